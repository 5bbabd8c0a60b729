/*
 * Describes the Returns table for createSchema: its name, its columns and a second list of column
 * names. No column is bound to a member, since the class has none. The SQL in accountQueries.cpp
 * spells out Quantity, UnitPrice and the rate columns itself, so a renamed column has to change
 * there too.
 */
#include "records/core/Returns.h"

const RecordTable<Returns>& Returns::recordTable() {
    using R = Returns;
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const RecordTable<R> table{
        u"Returns",
        {
            recordSchemaColumn<R>(u"CustomerID", 40),
            recordSchemaColumn<R>(u"EmployeeID", 40),
            recordSchemaColumn<R>(u"ProductID", 40),
            recordSchemaColumn<R>(u"SerialNumber", 40),
            recordSchemaColumn<R>(u"InvoiceItemID", 40),
            recordSchemaColumn<R>(u"ReturnsBatchID", 40),
            recordSchemaColumn<R>(u"Quantity", 0),
            recordSchemaColumn<R>(u"UnitPrice", 0),
            recordSchemaColumn<R>(u"AddOnsPricePerUnit", 0),
            recordSchemaColumn<R>(u"VATAmountPerUnit", 0),
            recordSchemaColumn<R>(u"Tax1Rate", 0),
            recordSchemaColumn<R>(u"Tax2Rate", 0),
            recordSchemaColumn<R>(u"Tax3Rate", 0),
            recordSchemaColumn<R>(u"DiscountRate", 0),
            recordSchemaColumn<R>(u"IsTaxExempt", 1),
            recordSchemaColumn<R>(u"VATIncluded", 1),
        },
        {u"CustomerID", u"EmployeeID", u"ProductID", u"SerialNumber", u"InvoiceItemID", u"ReturnsBatchID"}};
    return table;
}
