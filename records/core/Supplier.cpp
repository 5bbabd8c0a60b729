/*
 * Ties the Supplier table's columns to the members that hold them and checks a supplier before it
 * is saved. The table description serves schema, load and reset alike through the shared record
 * helpers, so a new field needs both a member and an entry here.
 */
#include "records/core/Supplier.h"

const RecordTable<Supplier>& Supplier::recordTable() {
    using S = Supplier;
    static const RecordTable<S> table{u"Supplier",
                                      {
                                          recordColumn(u"Name", 40, &S::Name),
                                          recordColumn(u"ContactName", 40, &S::ContactName),
                                          recordColumn(u"ContactTelephone", 20, &S::ContactTelephone),
                                          recordColumn(u"ContactEmail", 60, &S::ContactEmail),
                                          recordColumn(u"AddressLine1", 70, &S::AddressLine1),
                                          recordColumn(u"AddressLine2", 70, &S::AddressLine2),
                                          recordColumn(u"Website", 100, &S::Website),
                                          recordColumn(u"AccountNumber", 40, &S::AccountNumber),
                                          recordColumn(u"PaymentTerm", 10, &S::PaymentTerm),
                                      },
                                      {u"Name", u"AccountNumber"}};
    return table;
}

int Supplier::save(zekString& message) {
    // Only the length is tested: a name made of blanks passes.
    if (Name.length() == 0) {
        message = u"Supplier name is not set";
        return 0;
    }
    // Runs before the write; columns and values pair up by position, so both lists must keep one
    // order.
    if (recordRefuseDuplicate(*this, {u"Name", u"AddressLine1"}, {Name, AddressLine1}, message)) return 0;
    return recordSave(*this, message);
}
