#pragma once

#include "records/core/recordSupport.h"

// One shift of an employee on the time clock. Dates are 'YYYYMMDD', times 'HHMM'; the clock-out
// fields stay empty while the employee is clocked in.
class ClockInOutRecord {
public:
    ClockInOutRecord() { clear(); }

    static const RecordTable<ClockInOutRecord>& recordTable();
    static zekString tableName() { return recordTable().name; }
    static int createSchema(IDatabase* db) { return recordCreateSchema<ClockInOutRecord>(db); }

    int clear() {
        recordResetColumns(*this);
        return 1;
    }
    int loadFromRecordset(int handle) { return recordLoad(*this, handle); }
    int loadByZekuid(const zekString& id) { return recordFindBy(*this, {{u"zekuid", id}}); }
    // The employee's most recently updated record that was clocked in today.
    int loadTodaysRecord(const zekString& employeeId);
    // Trims the three required fields it checks; the record keeps the trimmed texts.
    int save(zekString& message);
    static int deleteRow(const zekString& id) { return recordDeleteRow(tableName(), id); }

    zekString getRecordZekuid() const { return zekuid; }
    zekString getRecordNativeId() const { return NativeID; }

    zekString zekuid;
    zekString NativeID;
    zekString ClockedInEmployeeID;
    zekString ClockedOutEmployeeID;
    zekString ClockInDate;
    zekString ClockOutDate;
    zekString ClockInTime;
    zekString ClockOutTime;
};
