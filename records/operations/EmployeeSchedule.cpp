#include "records/operations/EmployeeSchedule.h"

const RecordTable<EmployeeSchedule>& EmployeeSchedule::recordTable() {
    using S = EmployeeSchedule;
    static const RecordTable<S> table{u"EmployeeSchedule",
                                      {
                                          recordColumn(u"EmployeeID", 40, &S::EmployeeID),
                                          recordColumn(u"DayNumber", &S::DayNumber),
                                          recordColumn(u"DayName", 10, &S::DayName),
                                          recordColumn(u"StartTime", 5, &S::StartTime),
                                          recordColumn(u"EndTime", 5, &S::EndTime),
                                      },
                                      {u"EmployeeID"}};
    return table;
}

int EmployeeSchedule::save(zekString& message) {
    if (DayName.length() == 0) {
        message = u"Invalid Day Name";
        return 0;
    }
    if (EmployeeID.length() == 0) {
        message = u"Invalid Employee ID";
        return 0;
    }
    return recordSave(*this, message);
}
