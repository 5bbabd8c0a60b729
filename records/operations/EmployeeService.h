#pragma once

#include "records/core/recordSupport.h"

// The price at which one employee performs one service (a service is a product).
class EmployeeService {
public:
    EmployeeService() { clear(); }

    static const RecordTable<EmployeeService>& recordTable();
    static zekString tableName() { return recordTable().name; }
    static int createSchema(IDatabase* db) { return recordCreateSchema<EmployeeService>(db); }

    int clear() {
        recordResetColumns(*this);
        return 1;
    }
    int loadFromRecordset(int handle) { return recordLoad(*this, handle); }
    int save(zekString& message);
    static int deleteRow(const zekString& id) { return recordDeleteRow(tableName(), id); }

    zekString getRecordZekuid() const { return zekuid; }
    zekString getRecordNativeId() const { return NativeID; }

    zekString zekuid;
    zekString NativeID;
    zekString EmployeeID;
    zekString ProductID;
    double Price = 0;
};
