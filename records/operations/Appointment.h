#pragma once

#include "records/core/recordSupport.h"

#include <vector>

// A booked salon appointment of a customer with a service provider (the schedulee) on one date
// ('YYYYMMDD') at one time ('HHMM') for a length in minutes.
class Appointment {
public:
    Appointment() { clear(); }

    static const RecordTable<Appointment>& recordTable();
    static zekString tableName() { return recordTable().name; }
    static int createSchema(IDatabase* db) { return recordCreateSchema<Appointment>(db); }

    int clear() {
        recordResetColumns(*this);
        AppointmentStatus = u"Active";
        return 1;
    }
    int loadFromRecordset(int handle) { return recordLoad(*this, handle); }
    int loadByZekuid(const zekString& id) { return recordFindBy(*this, {{u"zekuid", id}}); }
    // The appointment with that key and those linked to it, newest update first, of any location
    // and activity. 1 when the query ran, also with no rows.
    static int loadWithLinked(const zekString& id, std::vector<Appointment>& appointments);
    int save(zekString& message);
    static int deleteRow(const zekString& id) { return recordDeleteRow(tableName(), id); }

    // 1 when the schedulee has another live appointment that day overlapping the span, and also
    // when that cannot be found out: a booking is never reported free on a guess.
    static int hasTimeConflict(const zekString& excludedId, const zekString& date,
                               const zekString& scheduleeId, int hour, int minute, int lengthInMinutes);

    zekString getRecordZekuid() const { return zekuid; }
    zekString getRecordNativeId() const { return NativeID; }

    zekString zekuid;
    zekString NativeID;
    zekString CustomerID;
    zekString Name;
    zekString Telephone;
    zekString RequestedService;
    zekString Description;
    zekString ServiceID;
    zekString ServiceName;
    zekString AppointmentDate;
    zekString AppointmentTime;
    int AppointmentLengthInMinutes = 0;
    // "Active"; the salon screens write "COMPLETED", "CANCELLED" and "CHECKEDOUT".
    zekString AppointmentStatus;
    zekString ScheduleeID;
    zekString EmployeeID;
    zekString LinkedToAppointmentID;
    int IsCheckedOut = 0;
};
