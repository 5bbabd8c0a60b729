/*
 * Maps a quote line to its table and prices it. getAmount is the base for the discount amount and
 * the line total, while the taxes come from computeLineTaxes. The pricing methods take the rate as
 * an argument, so the caller chooses which one applies; the line's own DiscountRate is touched
 * here only when loading.
 */
#include "records/core/QuoteDetail.h"

#include "records/core/lineTaxes.h"

const RecordTable<QuoteDetail>& QuoteDetail::recordTable() {
    using D = QuoteDetail;
    static const RecordTable<D> table{u"QuoteDetail",
                                      {
                                          recordColumn(u"CustomerID", 40, &D::CustomerID),
                                          recordColumn(u"EmployeeID", 40, &D::EmployeeID),
                                          recordColumn(u"QuoteID", 40, &D::QuoteID),
                                          recordColumn(u"ProductID", 40, &D::ProductID),
                                          recordColumn(u"Sku", 40, &D::Sku),
                                          recordColumn(u"CategoryID", 40, &D::CategoryID),
                                          recordColumn(u"Name", 60, &D::Name),
                                          recordColumn(u"QuoteQuantity", &D::QuoteQuantity),
                                          recordColumn(u"UnitPrice", &D::UnitPrice),
                                          recordColumn(u"AddOnsPricePerUnit", &D::AddOnsPricePerUnit),
                                          recordColumn(u"DiscountRate", &D::DiscountRate),
                                      },
                                      {u"QuoteID", u"Sku"}};
    return table;
}

int QuoteDetail::loadFromRecordset(int handle) {
    recordLoad(*this, handle);
    // A stored 150 becomes 0, not 100: a rate out of range means no discount.
    if (DiscountRate < 0 || DiscountRate > 100) DiscountRate = 0;
    return 1;
}

double QuoteDetail::getAmount() const {
    return QuoteQuantity * UnitPrice + QuoteQuantity * AddOnsPricePerUnit;
}

double QuoteDetail::getDiscountAmount(double rate) const {
    // The rate is a percentage: 3 units at 10 with add-ons of 2 each amount to 36, and a rate of
    // 25 gives 9. Rates below 0.01, negative ones included, give 0.
    return rate >= 0.01 ? rate * getAmount() / 100 : 0;
}

int QuoteDetail::computeTaxes(double rate, double& tax1, double& tax2, double& tax3, double& discount) const {
    // The real quantity: a fraction of a unit is discounted like the rest of the line.
    computeLineTaxes(QuoteQuantity, UnitPrice, QuoteQuantity * AddOnsPricePerUnit, 1, 0, 0, 0, 0, 0, rate,
                     tax1, tax2, tax3, discount);
    return 1;
}

double QuoteDetail::getLineTotal(double rate) const {
    double amount = getAmount();
    if (amount <= 0) return 0;
    double tax1 = 0, tax2 = 0, tax3 = 0, discount = 0;
    computeTaxes(rate, tax1, tax2, tax3, discount);
    return amount + tax1 + tax2 + tax3 - discount;
}
