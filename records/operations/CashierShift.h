#pragma once

#include "records/core/recordSupport.h"

// One employee's stint at the cash drawer: the money counted in at the start, the money counted
// out at closing and the closing screen's totals, all stored as the shift screens give them.
// Open while IsCheckedOut is 0. A cleared record reads as a closed shift.
class CashierShift {
public:
    CashierShift() { clear(); }

    static const RecordTable<CashierShift>& recordTable();
    static zekString tableName() { return recordTable().name; }
    static int createSchema(IDatabase* db) { return recordCreateSchema<CashierShift>(db); }

    // Today's date, the current time, closed, the twelve default denominations in both families.
    int clear();
    int loadFromRecordset(int handle) { return recordLoad(*this, handle); }
    // The logged-in employee's most recently updated open shift.
    int loadOpenShift();
    // Nothing is checked; every record can be saved.
    int save(zekString& message) { return recordSave(*this, message); }

    zekString getRecordZekuid() const { return zekuid; }
    zekString getRecordNativeId() const { return NativeID; }

    zekString zekuid;
    zekString NativeID;
    zekString EntryDate;
    zekString InDateTime;
    zekString OutDateTime;
    zekString EmployeeID;
    int IsCheckedOut = 1;
    // Face values ("0.25") and counts of the starting denominations, as text.
    zekString InDenomination1;
    zekString InDenomination2;
    zekString InDenomination3;
    zekString InDenomination4;
    zekString InDenomination5;
    zekString InDenomination6;
    zekString InDenomination7;
    zekString InDenomination8;
    zekString InDenomination9;
    zekString InDenomination10;
    zekString InDenomination11;
    zekString InDenomination12;
    zekString InDenomination1Count;
    zekString InDenomination2Count;
    zekString InDenomination3Count;
    zekString InDenomination4Count;
    zekString InDenomination5Count;
    zekString InDenomination6Count;
    zekString InDenomination7Count;
    zekString InDenomination8Count;
    zekString InDenomination9Count;
    zekString InDenomination10Count;
    zekString InDenomination11Count;
    zekString InDenomination12Count;
    double InAdditionalAmount = 0;
    // Face values ("0.25") and counts of the ending denominations, as text.
    zekString OutDenomination1;
    zekString OutDenomination2;
    zekString OutDenomination3;
    zekString OutDenomination4;
    zekString OutDenomination5;
    zekString OutDenomination6;
    zekString OutDenomination7;
    zekString OutDenomination8;
    zekString OutDenomination9;
    zekString OutDenomination10;
    zekString OutDenomination11;
    zekString OutDenomination12;
    zekString OutDenomination1Count;
    zekString OutDenomination2Count;
    zekString OutDenomination3Count;
    zekString OutDenomination4Count;
    zekString OutDenomination5Count;
    zekString OutDenomination6Count;
    zekString OutDenomination7Count;
    zekString OutDenomination8Count;
    zekString OutDenomination9Count;
    zekString OutDenomination10Count;
    zekString OutDenomination11Count;
    zekString OutDenomination12Count;
    double OutAmountOther = 0;
    double OutAmountCreditCards = 0;
    double OutAmountChecks = 0;
    double OutAmountNonCash = 0;
    double OutCreditCardPayments = 0;
    double OutOtherNonCashPayments = 0;
    double OutCashPayments = 0;
    double OutCashRefunds = 0;
    double OutCashPaidouts = 0;
    double OutTips = 0;
    zekString OutNote;
};
