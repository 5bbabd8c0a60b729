/*
 * Ties an expense to its columns and lets it be stored only with a payment type and an amount
 * above zero.
 */
#include "records/core/Expense.h"

const RecordTable<Expense>& Expense::recordTable() {
    using E = Expense;
    // Built on the first call and shared by later ones; load, save and schema creation go by this
    // one list, so a new member needs an entry here to be stored.
    static const RecordTable<E> table{u"Expense",
                                      {
                                          recordColumn(u"PaidToID", 40, &E::PaidToID),
                                          recordColumn(u"PaidToName", 40, &E::PaidToName),
                                          recordColumn(u"InvoiceNo", 40, &E::InvoiceNo),
                                          recordColumn(u"PaidByID", 40, &E::PaidByID),
                                          recordColumn(u"PaymentType", 40, &E::PaymentType),
                                          recordColumn(u"PaymentDate", 10, &E::PaymentDate),
                                          recordColumn(u"PaymentNumber", 25, &E::PaymentNumber),
                                          recordColumn(u"Description", 50, &E::Description),
                                          recordColumn(u"PaymentAmount", &E::PaymentAmount),
                                      },
                                      {u"PaidToID", u"PaidToName", u"InvoiceNo"}};
    return table;
}

int Expense::save(zekString& message) {
    if (PaymentType.length() == 0) {
        message = u"Payment type is not set";
        return 0;
    }
    // Refuses 0, the amount an expense starts with, and negative amounts too; 0.01 passes.
    if (PaymentAmount <= 0) {
        message = u"Payment amount is not set";
        return 0;
    }
    // Reached only when both checks pass; the result of the shared save is handed on unchanged,
    // with message for its error text.
    return recordSave(*this, message);
}
