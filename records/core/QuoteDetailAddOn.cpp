/*
 * Describes the add-on table to the record helpers, pairing each listed column with the member
 * that holds its value.
 */
#include "records/core/QuoteDetailAddOn.h"

// Built once, on the first call. The add-on's own two keys are not among the columns.
const RecordTable<QuoteDetailAddOn>& QuoteDetailAddOn::recordTable() {
    using A = QuoteDetailAddOn;
    static const RecordTable<A> table{u"QuoteDetailAddOn",
                                      {
                                          recordColumn(u"OrderID", 40, &A::OrderID),
                                          recordColumn(u"OrderDetailID", 40, &A::OrderDetailID),
                                          recordColumn(u"Description", 60, &A::Description),
                                          recordColumn(u"Price", &A::Price),
                                      },
                                      {}};
    return table;
}
