#pragma once

#include "records/core/recordSupport.h"

// A prepaid airtime payment taken for a customer's mobile line and passed on to the carrier.
class AirtimePayment {
public:
    AirtimePayment() { clear(); }

    static const RecordTable<AirtimePayment>& recordTable();
    static zekString tableName() { return recordTable().name; }
    static int createSchema(IDatabase* db) { return recordCreateSchema<AirtimePayment>(db); }

    int clear() {
        recordResetColumns(*this);
        return 1;
    }
    int loadFromRecordset(int handle) { return recordLoad(*this, handle); }
    int loadByZekuid(const zekString& id) { return recordFindBy(*this, {{u"zekuid", id}}); }
    // The payment number shown to the user; compared exactly.
    int loadByNativeID(const zekString& id) { return recordFindBy(*this, {{u"NativeID", id}}); }
    // Requires CarrierID; trims and requires CustomerID, EmployeeID, IMEI and Telephone (they stay
    // trimmed, also when a later check fails); the amount must be at least 1.
    int save(zekString& message);

    zekString getRecordZekuid() const { return zekuid; }
    zekString getRecordNativeId() const { return NativeID; }

    zekString zekuid;
    zekString NativeID;
    zekString CarrierID;
    zekString CustomerID;
    zekString EmployeeID;
    zekString IMEI;
    zekString Telephone;
    zekString Description;
    zekString ReferenceNumber;
    zekString EntryDate;
    double PaymentAmount = 0;
};
