#include "records/operations/Appointment.h"

#include "database/ReadOnlyCursor.h"
#include "database/RecordsetFilter.h"
#include "database/zekDatabase.h"
#include "foundation/dates.h"

const RecordTable<Appointment>& Appointment::recordTable() {
    using A = Appointment;
    static const RecordTable<A> table{
        u"Appointment",
        {
            recordColumn(u"CustomerID", 40, &A::CustomerID),
            recordColumn(u"Name", 50, &A::Name),
            recordColumn(u"Telephone", 20, &A::Telephone),
            recordColumn(u"RequestedService", 60, &A::RequestedService),
            recordColumn(u"Description", 60, &A::Description),
            recordColumn(u"ServiceID", 40, &A::ServiceID),
            recordColumn(u"ServiceName", 60, &A::ServiceName),
            recordColumn(u"AppointmentDate", 10, &A::AppointmentDate),
            recordColumn(u"AppointmentTime", 10, &A::AppointmentTime),
            recordColumn(u"AppointmentLengthInMinutes", &A::AppointmentLengthInMinutes),
            recordColumn(u"AppointmentStatus", 15, &A::AppointmentStatus),
            recordColumn(u"ScheduleeID", 40, &A::ScheduleeID),
            recordColumn(u"EmployeeID", 40, &A::EmployeeID),
            recordColumn(u"LinkedToAppointmentID", 40, &A::LinkedToAppointmentID),
            recordColumn(u"IsCheckedOut", 1, &A::IsCheckedOut),
        },
        {u"CustomerID", u"Name", u"Telephone", u"ScheduleeID"}};
    return table;
}

int Appointment::save(zekString& message) {
    if (AppointmentDate.length() != 8) {
        message = u"Invalid appointment date, must be in the format YYYYMMDD";
        return 0;
    }
    if (AppointmentTime.length() != 4) {
        message = u"Invalid appointment time, must be in the format HHMM";
        return 0;
    }
    if (CustomerID.length() == 0) {
        message = u"Customer ID is not set";
        return 0;
    }
    if (AppointmentLengthInMinutes <= 0) {
        message = u"Appointment length must be in 15-minutes increment";
        return 0;
    }
    if (RequestedService.length() == 0) RequestedService = Description;
    return recordSave(*this, message);
}

int Appointment::loadWithLinked(const zekString& id, std::vector<Appointment>& appointments) {
    appointments.clear();
    IDatabase* db = getRecordDatabase();
    if (!db) return 0;
    int handle = 0;
    if (!db->RecordsetCreate(handle)) return 0;
    if (!db->RecordsetSetWhereGroupByAndOrderByClause(handle, u"zekuid=? or LinkedToAppointmentID=?",
                                                      {id, id}) ||
        !db->RecordsetOpen(handle, tableName(), zekString(), 1)) {
        db->RecordsetClose(handle);
        return 0;
    }
    if (db->RecordsetMoveFirst(handle)) {
        do {
            Appointment appointment;
            appointment.loadFromRecordset(handle);
            appointments.push_back(appointment);
        } while (db->RecordsetMoveNext(handle));
    }
    db->RecordsetClose(handle);
    return 1;
}

int Appointment::hasTimeConflict(const zekString& excludedId, const zekString& date,
                                 const zekString& scheduleeId, int hour, int minute, int lengthInMinutes) {
    auto* db = dynamic_cast<zekDatabase*>(getRecordDatabase());
    NativeConnection* connection = recordNativeConnection();
    if (!db || !connection) return 1;

    SqlStatement query(u"SELECT AppointmentTime, AppointmentLengthInMinutes FROM Appointment"
                       u" WHERE AppointmentDate = ? AND ScheduleeID = ? AND AppointmentStatus <> 'CANCELLED'"
                       u" AND zekuid <> ? AND locationid = ?");
    query.values = sqlTextValues({date, scheduleeId, excludedId, db->getLocationId()});
    ReadOnlyCursor cursor;
    if (!cursor.open(connection, db->GetConnectionType(), query)) return 1;

    const long long start = hour * 3600LL + minute * 60LL;
    const long long end = start + lengthInMinutes * 60LL;
    int conflict = 0;
    while (!conflict && cursor.moveNext()) {
        double length = cursor.getFieldValue(u"AppointmentLengthInMinutes").toDouble();
        if (!(length > 0)) continue;
        int seconds = 0;
        hhmmToSeconds(cursor.getFieldValue(u"AppointmentTime"), seconds);
        const long long rowStart = seconds;
        const long long rowEnd = rowStart + static_cast<long long>(length * 60);
        conflict =
            (start < rowStart && rowStart < end) || start == rowStart || (start > rowStart && start < rowEnd);
    }
    // A query that broke off part way has not shown the time to be free.
    if (!conflict && cursor.failed()) conflict = 1;
    cursor.close();
    return conflict;
}
