#pragma once

#include "records/core/recordSupport.h"

// The working hours of one employee on one weekday (DayNumber 1 Sunday to 7 Saturday).
class EmployeeSchedule {
public:
    EmployeeSchedule() { clear(); }

    static const RecordTable<EmployeeSchedule>& recordTable();
    static zekString tableName() { return recordTable().name; }
    static int createSchema(IDatabase* db) { return recordCreateSchema<EmployeeSchedule>(db); }

    int clear() {
        recordResetColumns(*this);
        return 1;
    }
    int loadFromRecordset(int handle) { return recordLoad(*this, handle); }
    int loadByZekuid(const zekString& id) { return recordFindBy(*this, {{u"zekuid", id}}); }
    int loadByEmployeeAndDay(const zekString& employeeId, const zekString& dayName) {
        return recordFindBy(*this, {{u"EmployeeID", employeeId}, {u"DayName", dayName}});
    }
    int save(zekString& message);

    zekString getRecordZekuid() const { return zekuid; }
    zekString getRecordNativeId() const { return NativeID; }

    zekString zekuid;
    zekString NativeID;
    zekString EmployeeID;
    int DayNumber = 0;
    zekString DayName;
    zekString StartTime;
    zekString EndTime;
};
