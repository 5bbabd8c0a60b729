#pragma once

#include "records/core/recordSupport.h"

// A cash tip that an employee reports.
class CashTip {
public:
    CashTip() { clear(); }

    static const RecordTable<CashTip>& recordTable();
    static zekString tableName() { return recordTable().name; }
    static int createSchema(IDatabase* db) { return recordCreateSchema<CashTip>(db); }

    int clear() {
        recordResetColumns(*this);
        return 1;
    }
    // Stamps ReportedByID with the logged-in user, whoever the record names.
    int save(zekString& message);
    static int deleteRow(const zekString& id) { return recordDeleteRow(tableName(), id); }

    zekString getRecordZekuid() const { return zekuid; }
    zekString getRecordNativeId() const { return NativeID; }

    zekString zekuid;
    zekString NativeID;
    zekString ReportedDate;
    zekString ReportedByID;
    zekString TippedEmployeeID;
    double Amount = 0;
};
