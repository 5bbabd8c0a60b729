#include "records/operations/EmployeeService.h"

const RecordTable<EmployeeService>& EmployeeService::recordTable() {
    using S = EmployeeService;
    static const RecordTable<S> table{u"EmployeeService",
                                      {
                                          recordColumn(u"EmployeeID", 40, &S::EmployeeID),
                                          recordColumn(u"ProductID", 40, &S::ProductID),
                                          recordColumn(u"Price", &S::Price),
                                      },
                                      {u"EmployeeID"}};
    return table;
}

int EmployeeService::save(zekString& message) {
    if (EmployeeID.length() == 0) {
        message = u"Employee ID not set";
        return 0;
    }
    if (ProductID.length() == 0) {
        message = u"Product ID not set";
        return 0;
    }
    return recordSave(*this, message);
}
