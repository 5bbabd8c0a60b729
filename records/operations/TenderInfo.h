#pragma once

#include "records/core/recordSupport.h"

// One tender (means of payment) of a journal transaction.
class TenderInfo {
public:
    TenderInfo() { clear(); }

    static const RecordTable<TenderInfo>& recordTable();
    static zekString tableName() { return recordTable().name; }
    static int createSchema(IDatabase* db) { return recordCreateSchema<TenderInfo>(db); }

    int clear() {
        recordResetColumns(*this);
        return 1;
    }
    int loadFromRecordset(int handle) { return recordLoad(*this, handle); }
    int loadByZekuid(const zekString& id) { return recordFindBy(*this, {{u"zekuid", id}}); }
    // Requires TenderName and an eight-character EntryDate (trimmed in place); masks AccountNumber
    // in place; writes a new tender only once per event, transaction, cashier, register and
    // tender name (existed 1 for one stored already).
    int saveImported(zekString& message, int& existed);
    static int deleteRow(const zekString& id) { return recordDeleteRow(tableName(), id); }

    // Every digit but the last four becomes "*"; other characters stay.
    static zekString maskAccountNumber(const zekString& accountNumber);

    zekString getRecordZekuid() const { return zekuid; }
    zekString getRecordNativeId() const { return NativeID; }

    zekString zekuid;
    zekString NativeID;
    zekString EntryDate;
    zekString EventDate;
    zekString EventTime;
    zekString TransactionID;
    zekString CashierID;
    zekString RegisterID;
    zekString TenderName;
    double Amount = 0;
    zekString CardType;
    zekString AuthorizationResponseCode;
    zekString ApprovalReferenceCode;
    zekString ApprovalDate;
    zekString ApprovalTime;
    // Only ever held and stored masked to its last four digits once saved.
    zekString AccountNumber;
    zekString AccountFirstName;
    zekString AccountLastName;
};
