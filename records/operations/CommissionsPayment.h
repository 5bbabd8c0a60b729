#pragma once

#include "records/core/recordSupport.h"

// A payment of commissions to an employee.
class CommissionsPayment {
public:
    CommissionsPayment() { clear(); }

    static const RecordTable<CommissionsPayment>& recordTable();
    static zekString tableName() { return recordTable().name; }
    static int createSchema(IDatabase* db) { return recordCreateSchema<CommissionsPayment>(db); }

    int clear() {
        recordResetColumns(*this);
        return 1;
    }
    int loadFromRecordset(int handle) { return recordLoad(*this, handle); }
    int loadByZekuid(const zekString& id) { return recordFindBy(*this, {{u"zekuid", id}}); }
    int save(zekString& message);
    static int deleteRow(const zekString& id) { return recordDeleteRow(tableName(), id); }

    zekString getRecordZekuid() const { return zekuid; }
    zekString getRecordNativeId() const { return NativeID; }

    zekString zekuid;
    zekString NativeID;
    zekString PaymentDate;
    double PaymentAmount = 0;
    // The employee shown in the "Paid By" column.
    zekString PaidByEmployeeID;
    zekString ReferenceNumber;
    zekString Note;
};
