#pragma once

#include "records/core/OrderDetailAddOn.h"
#include "records/core/lineTaxes.h"
#include "records/core/recordSupport.h"

#include <vector>

class Product;

// One line of an order: a product sold ("SALE") or taken back ("RETURN"), its quantities, price,
// taxes and discount, with its add-ons by value. Lines are loaded and saved only with their order
// (OrderHeader); every save writes them as new rows.
class OrderDetail {
public:
    OrderDetail() { clear(); }

    static const RecordTable<OrderDetail>& recordTable();
    static zekString tableName() { return recordTable().name; }

    // The defaults of a new line: ItemType "SALE", everything else empty or 0, no add-ons.
    int clear();
    // Every column of the row; a DiscountRate outside 0..100 loads as 0. Add-ons are not read here.
    int loadFromRecordset(int handle);
    int loadFromRow(RecordRowReader& row);

    // Taxes and discount of the line at that discount rate, the add-ons taxed and discounted with
    // it. Always 1.
    int computeTaxes(double discountRate, double& tax1, double& tax2, double& tax3, double& discount) const;
    // A product taken back: its figures count against the order and its units come back.
    bool isReturn() const { return ItemType.equalsNoCase(u"RETURN"); }
    // What the line is worth at that discount rate, every figure at two places (lineMoney), the
    // add-ons with it; negative on a return line.
    LineMoney money(double discountRate) const;
    LineMoney money() const { return money(DiscountRate); }
    // Amount plus its taxes minus its discount at two places, not negated; 0 for a line whose amount
    // is not above 0.
    double lineTotal(double discountRate) const;
    // A sale line of the product at the tax rates in force (none when there are none).
    int setFromProduct(const Product& product, double quantity, double addOnsPricePerUnit,
                       double discountRate);

    zekString getRecordZekuid() const { return zekuid; }
    zekString getRecordNativeId() const { return NativeID; }

    zekString zekuid;
    zekString NativeID;
    zekString ItemType;
    zekString CustomerID;
    zekString EmployeeID;
    zekString OrderID;
    zekString ProductID;
    zekString Sku;
    zekString SerialNumber;
    zekString CategoryID;
    zekString Name;
    zekString GiftCertificateID;
    zekString PromotionID;
    double OrderQuantity = 0;
    double ShippedQuantity = 0;
    double FullfilledQuantity = 0;
    double OrderQuantityPrintedToKitchen = 0;
    double UnitPrice = 0;
    double AddOnsPricePerUnit = 0;
    double VATAmountPerUnit = 0;
    double Tax1Rate = 0;
    double Tax2Rate = 0;
    double Tax3Rate = 0;
    double Tax1Amount = 0;
    double Tax2Amount = 0;
    double Tax3Amount = 0;
    double DiscountRate = 0;
    double ProductCost = 0;
    double CommissionRate = 0;
    zekString SeatOrCheckNo;
    int IsTaxExempt = 0;
    int VATIncluded = 0;
    zekString RentalStartDateTime;
    std::vector<OrderDetailAddOn> addOns;
};
