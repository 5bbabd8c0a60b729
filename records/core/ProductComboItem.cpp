/*
 * Defines the ProductComboItem table by its columns alone: a product, a sub-product and a
 * quantity. The class has no data fields, so the columns are declared without member pointers.
 */
#include "records/core/ProductComboItem.h"

const RecordTable<ProductComboItem>& ProductComboItem::recordTable() {
    using P = ProductComboItem;
    static const RecordTable<P> table{u"ProductComboItem",
                                      {
                                          recordSchemaColumn<P>(u"ProductID", 40),
                                          recordSchemaColumn<P>(u"SubProductID", 40),
                                          recordSchemaColumn<P>(u"Quantity", 0),
                                      },
                                      {}};
    return table;
}
