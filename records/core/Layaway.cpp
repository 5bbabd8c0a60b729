/*
 * Ties a layaway to its columns, corrects the discount rate on loading and works out the item
 * total on saving. The total is derived afresh from quantity, price, taxes and discount at each
 * save, so a value set in ItemTotal beforehand is lost. The row values are copied from the members
 * after that, and the logged-in user is filled into the copy when no employee is set.
 */
#include "records/core/Layaway.h"

const RecordTable<Layaway>& Layaway::recordTable() {
    using L = Layaway;
    static const RecordTable<L> table{u"Layaway",
                                      {
                                          recordColumn(u"CustomerID", 40, &L::CustomerID),
                                          recordColumn(u"EmployeeID", 40, &L::EmployeeID),
                                          recordColumn(u"ProductID", 40, &L::ProductID),
                                          recordColumn(u"Sku", 40, &L::Sku),
                                          recordColumn(u"CategoryID", 40, &L::CategoryID),
                                          recordColumn(u"Name", 60, &L::Name),
                                          recordColumn(u"OrderQuantity", &L::OrderQuantity),
                                          recordColumn(u"UnitPrice", &L::UnitPrice),
                                          recordColumn(u"DiscountRate", &L::DiscountRate),
                                          recordColumn(u"VATAmountPerUnit", &L::VATAmountPerUnit),
                                          recordColumn(u"Tax1Amount", &L::Tax1Amount),
                                          recordColumn(u"Tax1Rate", &L::Tax1Rate),
                                          recordColumn(u"Tax2Amount", &L::Tax2Amount),
                                          recordColumn(u"Tax2Rate", &L::Tax2Rate),
                                          recordColumn(u"Tax3Amount", &L::Tax3Amount),
                                          recordColumn(u"Tax3Rate", &L::Tax3Rate),
                                          recordColumn(u"IsTaxExempt", 1, &L::IsTaxExempt),
                                          recordColumn(u"VATIncluded", 1, &L::VATIncluded),
                                          recordColumn(u"PaymentsTotal", &L::PaymentsTotal),
                                          recordColumn(u"ItemTotal", &L::ItemTotal),
                                      },
                                      {u"CustomerID", u"Sku", u"ProductID", u"Name"}};
    return table;
}

int Layaway::loadFromRecordset(int handle) {
    recordLoad(*this, handle);
    // 0 and 100 are kept; 120 or -5 loads as no discount, which keeps a bad stored rate out of the
    // next total.
    if (DiscountRate < 0 || DiscountRate > 100) DiscountRate = 0;
    return 1;
}

int Layaway::save(zekString& message) {
    if (Sku.length() == 0) {
        message = u"Sku is invalid";
        return 0;
    }
    if (ProductID.length() == 0) {
        message = u"Product ID is ivalid";
        return 0;
    }
    // Negative quantities are refused as well as zero; a fraction such as 0.5 passes.
    if (OrderQuantity <= 0) {
        message = u"Quantity cannot be zero";
        return 0;
    }
    const double amount = OrderQuantity * UnitPrice;
    // The tax amounts are added as the caller set them, not worked out from the rates, and the
    // discount is taken from quantity times price only. With 2 at 50, taxes of 8 in all and a rate
    // of 10, the total is 100 + 8 - 10 = 98.
    ItemTotal = amount + Tax1Amount + Tax2Amount + Tax3Amount - amount * DiscountRate / 100;

    // Copied after ItemTotal is set, otherwise the row would get the former total.
    std::vector<ColumnValuePair> values = recordRowValues(*this);
    if (EmployeeID.length() == 0) setRowValue(values, u"EmployeeID", getRecordCurrentUserId());
    return recordWrite(*this, values, message);
}
