/*
 * Maps one payroll payment to its columns and stores it once an employee is given. Every amount
 * goes into the row as the caller set it, with no sum checked against the others. The nine
 * deductions are fixed pairs of a name and an amount column, so a tenth needs a new pair both here
 * and in the class.
 */
#include "records/operations/PayrollRecord.h"

const RecordTable<PayrollRecord>& PayrollRecord::recordTable() {
    using P = PayrollRecord;
    // Built on the first call and kept for the rest of the run, so the returned reference stays
    // valid. Each entry ties a column name to a member, and a wrong member pointer of the same
    // type would still compile: keep the number in the name and in the member equal when editing
    // the deductions.
    static const RecordTable<P> table{u"PayrollRecord",
                                      {
                                          recordColumn(u"EmployeeID", 40, &P::EmployeeID),
                                          recordColumn(u"PaymentDate", 10, &P::PaymentDate),
                                          recordColumn(u"ReferenceNumber", 30, &P::ReferenceNumber),
                                          recordColumn(u"GrossPay", &P::GrossPay),
                                          recordColumn(u"NetPay", &P::NetPay),
                                          recordColumn(u"Deduction1Name", 30, &P::Deduction1Name),
                                          recordColumn(u"Deduction1Amount", &P::Deduction1Amount),
                                          recordColumn(u"Deduction2Name", 30, &P::Deduction2Name),
                                          recordColumn(u"Deduction2Amount", &P::Deduction2Amount),
                                          recordColumn(u"Deduction3Name", 30, &P::Deduction3Name),
                                          recordColumn(u"Deduction3Amount", &P::Deduction3Amount),
                                          recordColumn(u"Deduction4Name", 30, &P::Deduction4Name),
                                          recordColumn(u"Deduction4Amount", &P::Deduction4Amount),
                                          recordColumn(u"Deduction5Name", 30, &P::Deduction5Name),
                                          recordColumn(u"Deduction5Amount", &P::Deduction5Amount),
                                          recordColumn(u"Deduction6Name", 30, &P::Deduction6Name),
                                          recordColumn(u"Deduction6Amount", &P::Deduction6Amount),
                                          recordColumn(u"Deduction7Name", 30, &P::Deduction7Name),
                                          recordColumn(u"Deduction7Amount", &P::Deduction7Amount),
                                          recordColumn(u"Deduction8Name", 30, &P::Deduction8Name),
                                          recordColumn(u"Deduction8Amount", &P::Deduction8Amount),
                                          recordColumn(u"Deduction9Name", 30, &P::Deduction9Name),
                                          recordColumn(u"Deduction9Amount", &P::Deduction9Amount),
                                      },
                                      {u"PaymentDate", u"EmployeeID", u"ReferenceNumber"}};
    return table;
}

int PayrollRecord::save(zekString& message) {
    // The only condition for saving. Payment date, reference number and amounts may be left unset,
    // and EmployeeID is tested untrimmed, as the caller gave it.
    if (EmployeeID.length() == 0) {
        message = u"EmployeeID is not set";
        return 0;
    }
    // From here on the message and the result are those of recordSave.
    return recordSave(*this, message);
}
