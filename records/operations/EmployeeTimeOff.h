#pragma once

#include "records/core/recordSupport.h"

// One period of time off of an employee, from StartDate up to ReturnDate ('YYYYMMDD').
class EmployeeTimeOff {
public:
    EmployeeTimeOff() { clear(); }

    static const RecordTable<EmployeeTimeOff>& recordTable();
    static zekString tableName() { return recordTable().name; }
    static int createSchema(IDatabase* db) { return recordCreateSchema<EmployeeTimeOff>(db); }

    int clear() {
        recordResetColumns(*this);
        return 1;
    }
    int loadFromRecordset(int handle) { return recordLoad(*this, handle); }
    int loadByZekuid(const zekString& id) { return recordFindBy(*this, {{u"zekuid", id}}); }
    // Trims the employee id and both dates it checks; the record keeps the trimmed texts.
    int save(zekString& message);
    static int deleteRow(const zekString& id) { return recordDeleteRow(tableName(), id); }

    zekString getRecordZekuid() const { return zekuid; }
    zekString getRecordNativeId() const { return NativeID; }

    zekString zekuid;
    zekString NativeID;
    zekString EmployeeID;
    zekString StartDate;
    zekString ReturnDate;
    int VacationDays = 0;
    int IsTaken = 0;
    zekString Note;
};
