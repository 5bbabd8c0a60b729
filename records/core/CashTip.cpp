#include "records/core/CashTip.h"

const RecordTable<CashTip>& CashTip::recordTable() {
    using T = CashTip;
    static const RecordTable<T> table{u"CashTip",
                                      {
                                          recordColumn(u"ReportedByID", 40, &T::ReportedByID),
                                          recordColumn(u"TippedEmployeeID", 40, &T::TippedEmployeeID),
                                          recordColumn(u"ReportedDate", 10, &T::ReportedDate),
                                          recordColumn(u"Amount", &T::Amount),
                                      },
                                      {u"TippedEmployeeID", u"ReportedDate"}};
    return table;
}

int CashTip::save(zekString& message) {
    if (TippedEmployeeID.length() == 0) {
        message = u"Tipped Employee ID is not set";
        return 0;
    }
    if (Amount <= 0) {
        message = u"Amount is not set";
        return 0;
    }
    std::vector<ColumnValuePair> values = recordRowValues(*this);
    setRowValue(values, u"ReportedByID", getRecordCurrentUserId());
    return recordWrite(*this, values, message);
}
