#include "records/operations/ClockInOutRecord.h"

#include "foundation/dates.h"

const RecordTable<ClockInOutRecord>& ClockInOutRecord::recordTable() {
    using C = ClockInOutRecord;
    static const RecordTable<C> table{u"ClockInOutRecord",
                                      {
                                          recordColumn(u"ClockedInEmployeeID", 40, &C::ClockedInEmployeeID),
                                          recordColumn(u"ClockedOutEmployeeID", 40, &C::ClockedOutEmployeeID),
                                          recordColumn(u"ClockInDate", 10, &C::ClockInDate),
                                          recordColumn(u"ClockOutDate", 10, &C::ClockOutDate),
                                          recordColumn(u"ClockInTime", 10, &C::ClockInTime),
                                          recordColumn(u"ClockOutTime", 10, &C::ClockOutTime),
                                      },
                                      {u"ClockedInEmployeeID", u"ClockedOutEmployeeID"}};
    return table;
}

int ClockInOutRecord::loadTodaysRecord(const zekString& employeeId) {
    zekString today;
    todayYmd(today);
    return recordFindBy(*this, {{u"ClockedInEmployeeID", employeeId}, {u"ClockInDate", today}});
}

int ClockInOutRecord::save(zekString& message) {
    if (ClockedInEmployeeID.trim().length() == 0) {
        message = u"Employee ID is not set";
        return 0;
    }
    if (ClockInDate.trim().length() != 8) {
        message = u"Invalid Clock-In date";
        return 0;
    }
    if (ClockInTime.trim().length() != 4) {
        message = u"Invalid Clock-In time";
        return 0;
    }
    return recordSave(*this, message);
}
