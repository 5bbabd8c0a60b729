#pragma once

#include "records/core/recordSupport.h"

// A request on the salon's waiting list: a customer asks for a stylist within a span of dates
// and times.
class AppointmentRequest {
public:
    AppointmentRequest() { clear(); }

    static const RecordTable<AppointmentRequest>& recordTable();
    static zekString tableName() { return recordTable().name; }
    static int createSchema(IDatabase* db) { return recordCreateSchema<AppointmentRequest>(db); }

    int clear() {
        recordResetColumns(*this);
        return 1;
    }
    int loadFromRecordset(int handle) { return recordLoad(*this, handle); }
    int loadByZekuid(const zekString& id) { return recordFindBy(*this, {{u"zekuid", id}}); }
    // Removes the row itself: a request leaves the waiting list for good once booked or dropped.
    static int deleteRow(const zekString& id) { return recordDeleteOneRow(tableName(), id); }
    int save(zekString& message);

    zekString getRecordZekuid() const { return zekuid; }
    zekString getRecordNativeId() const { return NativeID; }

    zekString zekuid;
    zekString NativeID;
    zekString CustomerID;
    zekString CustomerName;
    zekString StylistID;
    zekString StylistName;
    zekString Telephone;
    zekString RequestedService;
    zekString Note;
    zekString FromDate;
    zekString FromTime;
    zekString ToDate;
    zekString ToTime;
    int AppointmentLengthInMinutes = 0;
    zekString EmployeeID;
};
