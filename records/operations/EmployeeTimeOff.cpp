#include "records/operations/EmployeeTimeOff.h"

const RecordTable<EmployeeTimeOff>& EmployeeTimeOff::recordTable() {
    using T = EmployeeTimeOff;
    static const RecordTable<T> table{u"EmployeeTimeOff",
                                      {
                                          recordColumn(u"EmployeeID", 40, &T::EmployeeID),
                                          recordColumn(u"StartDate", 10, &T::StartDate),
                                          recordColumn(u"ReturnDate", 10, &T::ReturnDate),
                                          recordColumn(u"VacationDays", &T::VacationDays),
                                          recordColumn(u"IsTaken", 1, &T::IsTaken),
                                          recordColumn(u"Note", 256, &T::Note),
                                      },
                                      {u"EmployeeID", u"StartDate", u"ReturnDate", u"IsTaken"}};
    return table;
}

int EmployeeTimeOff::save(zekString& message) {
    if (EmployeeID.trim().length() == 0) {
        message = u"Employee ID is not set";
        return 0;
    }
    if (StartDate.trim().length() != 8) {
        message = u"Start Date must be in the format YYYYMMDD";
        return 0;
    }
    if (ReturnDate.trim().length() != 8) {
        message = u"Return Date must be in the format YYYYMMDD";
        return 0;
    }
    if (StartDate.toLong() >= ReturnDate.toLong()) {
        message = u"Start Date must be earlier than the Return Date";
        return 0;
    }
    return recordSave(*this, message);
}
