/*
 * Represents one order line: fills it from a product, works out its taxes and total, and ties it
 * to its columns. setFromProduct copies the product's data, picks either its VAT amount or the tax
 * rates in force, and then has computeTaxes fill the tax amounts from those members. computeTaxes
 * and money work with the discount rate passed to them, not with the DiscountRate member, so the
 * caller decides which rate applies.
 */
#include "records/core/OrderDetail.h"

#include "records/core/Product.h"

namespace {

// The tax rates in force: of the active rows of the current location whose end date is empty, the
// one with the greatest effective date (compared as text, without regard to case; the first of
// equal dates in the record set's order). 0 with the rates at 0 when there is none.
int loadRatesInForce(double& rate1, double& rate2, double& rate3) {
    // Set before the open, so the caller gets zero rates rather than leftovers when the table
    // cannot be opened.
    rate1 = rate2 = rate3 = 0;
    int handle = recordOpen(u"TaxRate", {});
    if (!handle) return 0;
    IDatabase* db = getRecordDatabase();
    int found = 0;
    zekString best;
    if (db->RecordsetMoveFirst(handle)) {
        do {
            zekString effective, ending;
            db->RecordsetGetFieldValue(handle, u"TaxEffectiveDate", effective);
            db->RecordsetGetFieldValue(handle, u"TaxEndDate", ending);
            ending.trim();
            // In a do-while loop, continue jumps to the condition, so the move to the next row
            // still happens. An end date of blanks counts as empty because it was trimmed; a row
            // without an effective date cannot be ranked and is skipped.
            if (ending.length() > 0 || effective.length() == 0) continue;
            // found lets the first usable row through while best is still empty. For effective
            // texts "a", "c", "b", "c" the first two are taken in turn, "b" is lower and the last
            // "c" is only equal, so the first "c" wins.
            if (found && effective.compareNoCase(best) <= 0) continue;
            zekString text1, text2, text3;
            db->RecordsetGetFieldValue(handle, u"Tax1Rate", text1);
            db->RecordsetGetFieldValue(handle, u"Tax2Rate", text2);
            db->RecordsetGetFieldValue(handle, u"Tax3Rate", text3);
            rate1 = text1.toDouble();
            rate2 = text2.toDouble();
            rate3 = text3.toDouble();
            // Kept in step with the three rates, so that the rates returned come from a single row
            // and are never mixed.
            best = effective;
            found = 1;
        } while (db->RecordsetMoveNext(handle));
    }
    recordClose(handle);
    return found;
}

} // namespace

const RecordTable<OrderDetail>& OrderDetail::recordTable() {
    using D = OrderDetail;
    // Built on the first call and shared by later ones. The member addOns has no column here, so
    // neither the reset nor the load by this table covers it.
    static const RecordTable<D> table{
        u"OrderDetail",
        {
            recordColumn(u"ItemType", 20, &D::ItemType),
            recordColumn(u"CustomerID", 40, &D::CustomerID),
            recordColumn(u"EmployeeID", 40, &D::EmployeeID),
            recordColumn(u"OrderID", 40, &D::OrderID),
            recordColumn(u"ProductID", 40, &D::ProductID),
            recordColumn(u"Sku", 40, &D::Sku),
            recordColumn(u"SerialNumber", 30, &D::SerialNumber),
            recordColumn(u"CategoryID", 40, &D::CategoryID),
            recordColumn(u"Name", 60, &D::Name),
            recordColumn(u"OrderQuantity", &D::OrderQuantity),
            recordColumn(u"ShippedQuantity", &D::ShippedQuantity),
            recordColumn(u"FullfilledQuantity", &D::FullfilledQuantity),
            recordColumn(u"OrderQuantityPrintedToKitchen", &D::OrderQuantityPrintedToKitchen),
            recordColumn(u"UnitPrice", &D::UnitPrice),
            recordColumn(u"AddOnsPricePerUnit", &D::AddOnsPricePerUnit),
            recordColumn(u"VATAmountPerUnit", &D::VATAmountPerUnit),
            recordColumn(u"Tax1Amount", &D::Tax1Amount),
            recordColumn(u"Tax1Rate", &D::Tax1Rate),
            recordColumn(u"Tax2Amount", &D::Tax2Amount),
            recordColumn(u"Tax2Rate", &D::Tax2Rate),
            recordColumn(u"Tax3Amount", &D::Tax3Amount),
            recordColumn(u"Tax3Rate", &D::Tax3Rate),
            recordColumn(u"DiscountRate", &D::DiscountRate),
            recordColumn(u"SeatOrCheckNo", 10, &D::SeatOrCheckNo),
            recordColumn(u"IsTaxExempt", 1, &D::IsTaxExempt),
            recordColumn(u"VATIncluded", 1, &D::VATIncluded),
            recordColumn(u"ProductCost", &D::ProductCost),
            recordColumn(u"CommissionRate", &D::CommissionRate),
            recordColumn(u"RentalStartDateTime", 20, &D::RentalStartDateTime),
            recordColumn(u"GiftCertificateID", 40, &D::GiftCertificateID),
            recordColumn(u"PromotionID", 40, &D::PromotionID),
        },
        // A customer's lines newest first, as the sale screen's histories read them.
        {u"ItemType", u"OrderID", u"ProductID", u"Sku", u"SerialNumber", u"Name",
         u"CustomerID,locationid,updatedatetime,ProductID"}};
    return table;
}

int OrderDetail::clear() {
    recordResetColumns(*this);
    // Must follow the reset, which covers the ItemType column and would overwrite it.
    ItemType = u"SALE";
    // Emptied separately because the reset works by columns; a reused line would otherwise keep
    // the add-ons of the one before.
    addOns.clear();
    return 1;
}

int OrderDetail::loadFromRecordset(int handle) {
    return recordLoadFromRecordset(*this, handle);
}

int OrderDetail::loadFromRow(RecordRowReader& row) {
    recordLoadRow(*this, row);
    // Both ends are valid, so 100 stays; 120 or -5 becomes 0, and the line counts as undiscounted.
    if (DiscountRate < 0 || DiscountRate > 100) DiscountRate = 0;
    return 1;
}

// Changes no member: the amounts go to the caller's variables, so a discount can be tried without
// touching the stored taxes. Add-ons are priced per unit, so they are multiplied by the quantity:
// 3 units with add-ons of 2 pass 6.
int OrderDetail::computeTaxes(double discountRate, double& tax1, double& tax2, double& tax3,
                              double& discount) const {
    // The real quantity: a fractional quantity is taxed and discounted on all of it.
    computeLineTaxes(OrderQuantity, UnitPrice, OrderQuantity * AddOnsPricePerUnit, IsTaxExempt, VATIncluded,
                     VATAmountPerUnit, Tax1Rate, Tax2Rate, Tax3Rate, discountRate, tax1, tax2, tax3,
                     discount);
    return 1;
}

// Gathers the members into the inputs of lineMoney, which does the arithmetic. Unlike computeTaxes
// it also passes on whether the line is a return.
LineMoney OrderDetail::money(double discountRate) const {
    LineMoneyInputs in;
    in.quantity = OrderQuantity;
    in.unitPrice = UnitPrice;
    in.addOnsPricePerUnit = AddOnsPricePerUnit;
    in.isTaxExempt = IsTaxExempt;
    in.vatIncluded = VATIncluded;
    in.vatAmountPerUnit = VATAmountPerUnit;
    in.tax1Rate = Tax1Rate;
    in.tax2Rate = Tax2Rate;
    in.tax3Rate = Tax3Rate;
    in.discountRate = discountRate;
    in.isReturn = isReturn() ? 1 : 0;
    return lineMoney(in);
}

double OrderDetail::lineTotal(double discountRate) const {
    return money(discountRate).total();
}

// Overwrites what depends on the product and leaves the order, customer, employee, seat and
// add-ons as they were. The add-ons price comes from the caller and is not summed from addOns.
int OrderDetail::setFromProduct(const Product& product, double quantity, double addOnsPricePerUnit,
                                double discountRate) {
    ItemType = u"SALE";
    CategoryID = product.CategoryID;
    ProductID = product.zekuid;
    Sku = product.Sku;
    Name = product.Name;
    // A serial number names one particular item, so the number from an earlier use of the line
    // must not carry over to this product.
    SerialNumber = zekString();
    OrderQuantity = quantity;
    ShippedQuantity = quantity;
    UnitPrice = product.Price;
    AddOnsPricePerUnit = addOnsPricePerUnit;
    DiscountRate = discountRate;
    IsTaxExempt = product.IsTaxExempt;
    VATIncluded = product.VATIncluded;
    // Zeroed before the choice below, because each branch sets only its own values: a line with
    // VAT included keeps zero rates, a line taxed by rates keeps a zero VAT amount, and an exempt
    // line keeps both at zero.
    VATAmountPerUnit = Tax1Rate = Tax2Rate = Tax3Rate = 0;
    Tax1Amount = Tax2Amount = Tax3Amount = 0;
    ProductCost = CommissionRate = 0;
    RentalStartDateTime = GiftCertificateID = PromotionID = zekString();
    // Three cases: exempt takes neither, VAT included takes the product's own amount, and
    // otherwise the current rates are read from the database. When no rate is in force they come
    // back as 0.
    if (!IsTaxExempt) {
        if (VATIncluded)
            VATAmountPerUnit = product.VATAmount;
        else
            loadRatesInForce(Tax1Rate, Tax2Rate, Tax3Rate);
    }
    double discount = 0;
    // Has to run last, since it reads the quantity, prices, flags and rates set above. The
    // discount is a required output but is not kept; only the three tax amounts stay on the line.
    computeTaxes(discountRate, Tax1Amount, Tax2Amount, Tax3Amount, discount);
    return 1;
}
