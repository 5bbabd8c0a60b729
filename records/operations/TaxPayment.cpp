/*
 * Describes the columns of the tax payment table and checks a payment before it is written. The
 * table description is built once, on the first call, and the shared record functions work from
 * it.
 */
#include "records/operations/TaxPayment.h"

const RecordTable<TaxPayment>& TaxPayment::recordTable() {
    using T = TaxPayment;
    static const RecordTable<T> table{u"TaxPayment",
                                      {
                                          recordColumn(u"PaymentDate", 10, &T::PaymentDate),
                                          recordColumn(u"TaxType_1_2_or3", 2, &T::TaxType_1_2_or3),
                                          recordColumn(u"PaidByEmployeeID", 40, &T::PaidByEmployeeID),
                                          recordColumn(u"ReferenceNumber", 40, &T::ReferenceNumber),
                                          recordColumn(u"Note", 100, &T::Note),
                                          recordColumn(u"PaymentAmount", &T::PaymentAmount),
                                      },
                                      {}};
    return table;
}

// The checks run in order and the first that fails sets the message and returns 0, so nothing is
// written for a refused payment. The tax type is compared as a number: "2" gives 2 and passes, "4"
// is refused.
int TaxPayment::save(zekString& message) {
    if (PaymentDate.length() == 0) {
        message = u"Payment Date is not set";
        return 0;
    }
    long type = TaxType_1_2_or3.toLong();
    if (type < 1 || type > 3) {
        message = u"Tax Type must be set to a value of 1, 2, or 3";
        return 0;
    }
    if (!(PaymentAmount > 0.01)) {
        message = u"Payment Amount must be greater than zero";
        return 0;
    }
    return recordSave(*this, message);
}
