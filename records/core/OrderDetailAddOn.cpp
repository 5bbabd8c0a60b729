/*
 * Maps the add-on's members to the columns of its row; tableName() takes its name from this same
 * table, so both always agree.
 */
#include "records/core/OrderDetailAddOn.h"

const RecordTable<OrderDetailAddOn>& OrderDetailAddOn::recordTable() {
    using A = OrderDetailAddOn;
    // Built once, on the first call, and handed out by reference afterwards.
    static const RecordTable<A> table{u"OrderDetailAddOn",
                                      {
                                          recordColumn(u"OrderID", 40, &A::OrderID),
                                          recordColumn(u"OrderDetailID", 40, &A::OrderDetailID),
                                          recordColumn(u"Description", 60, &A::Description),
                                          recordColumn(u"Price", &A::Price),
                                      },
                                      // Each save of an order removes its add-ons by the order.
                                      {u"OrderDetailID", u"OrderID"}};
    return table;
}
