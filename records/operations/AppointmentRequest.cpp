#include "records/operations/AppointmentRequest.h"

const RecordTable<AppointmentRequest>& AppointmentRequest::recordTable() {
    using A = AppointmentRequest;
    static const RecordTable<A> table{
        u"AppointmentRequest",
        {
            recordColumn(u"CustomerID", 40, &A::CustomerID),
            recordColumn(u"CustomerName", 50, &A::CustomerName),
            recordColumn(u"StylistID", 40, &A::StylistID),
            recordColumn(u"StylistName", 50, &A::StylistName),
            recordColumn(u"Telephone", 20, &A::Telephone),
            recordColumn(u"RequestedService", 60, &A::RequestedService),
            recordColumn(u"Note", 60, &A::Note),
            recordColumn(u"FromDate", 10, &A::FromDate),
            recordColumn(u"FromTime", 10, &A::FromTime),
            recordColumn(u"ToDate", 10, &A::ToDate),
            recordColumn(u"ToTime", 10, &A::ToTime),
            recordColumn(u"AppointmentLengthInMinutes", &A::AppointmentLengthInMinutes),
            recordColumn(u"EmployeeID", 40, &A::EmployeeID),
        },
        {u"CustomerID", u"StylistID", u"StylistName", u"CustomerName"}};
    return table;
}

int AppointmentRequest::save(zekString& message) {
    if (FromDate.length() != 8) {
        message = u"Invalid from-date, must be in the format YYYYMMDD";
        return 0;
    }
    if (FromTime.length() != 4) {
        message = u"Invalid from-time, must be in the format HHMM";
        return 0;
    }
    if (CustomerID.length() == 0) {
        message = u"Customer ID is not set";
        return 0;
    }
    if (Note.length() == 0) {
        message = u"Note is not set";
        return 0;
    }
    if (AppointmentLengthInMinutes <= 0) {
        message = u"Appointment length must be in 15-minute increment";
        return 0;
    }
    if (RequestedService.length() == 0) RequestedService = Note;
    return recordSave(*this, message);
}
