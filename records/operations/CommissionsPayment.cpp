#include "records/operations/CommissionsPayment.h"

const RecordTable<CommissionsPayment>& CommissionsPayment::recordTable() {
    using C = CommissionsPayment;
    static const RecordTable<C> table{u"CommissionsPayment",
                                      {
                                          recordColumn(u"PaymentDate", 10, &C::PaymentDate),
                                          recordColumn(u"PaidByEmployeeID", 40, &C::PaidByEmployeeID),
                                          recordColumn(u"ReferenceNumber", 40, &C::ReferenceNumber),
                                          recordColumn(u"Note", 100, &C::Note),
                                          recordColumn(u"PaymentAmount", &C::PaymentAmount),
                                      },
                                      {}};
    return table;
}

int CommissionsPayment::save(zekString& message) {
    if (PaymentDate.length() == 0) {
        message = u"Payment Date is not set";
        return 0;
    }
    if (!(PaymentAmount > 0.01)) {
        message = u"Payment Amount must be greater than zero";
        return 0;
    }
    return recordSave(*this, message);
}
