#pragma once

#include "foundation/zekString.h"

// The tax and discount arithmetic of one line, shared by the order cart, the stored order and
// quote lines and the layaway screen.
//
// amount = quantity x unitPrice + extras. A line whose amount is 0 or less has no tax and no
// discount. Unless the line is tax-exempt, tax 1 is quantity x vatAmountPerUnit in per-unit mode
// (vatIncluded set; taxes 2 and 3 stay 0), otherwise each tax is amount x its rate / 100. The
// discount is amount x discountRate / 100, tax-exempt or not. Taxes are taken on the amount before
// discount; nothing is rounded.
void computeLineTaxes(double quantity, double unitPrice, double extras, int isTaxExempt, int vatIncluded,
                      double vatAmountPerUnit, double tax1Rate, double tax2Rate, double tax3Rate,
                      double discountRate, double& tax1, double& tax2, double& tax3, double& discount);

// Money at two places, half away from zero (a return rounds as its sale does). The value is moved
// a few billionths away from zero first, so that a half cent that binary holds just below itself
// (1.225 as 1.22499...) rounds up here and in the SQL below alike.
double roundMoney(double value);
// The whole cents of money rounded as roundMoney rounds it: sums of these gather no binary remainder.
long long moneyCents(double value);

// What one order line is worth, from the columns its row stores, so that the cart, the receipt,
// the stored order, the customer's balance and the account queries all count the same cents.
struct LineMoneyInputs {
    double quantity = 0;
    double unitPrice = 0;
    double addOnsPricePerUnit = 0;
    int isTaxExempt = 0;
    int vatIncluded = 0;
    double vatAmountPerUnit = 0;
    double tax1Rate = 0, tax2Rate = 0, tax3Rate = 0;
    double discountRate = 0;
    int isReturn = 0;
};

// Every figure at two places and not negated: amount = quantity x (price + add-ons); discount =
// that amount x rate / 100 (a rate outside 0..100 discounts nothing); each tax as computeLineTaxes
// gives it. The inputs are first taken at two places, as the row keeps them. A line whose amount
// is not above 0 is worth nothing.
struct LineMoney {
    double amount = 0, discount = 0, tax1 = 0, tax2 = 0, tax3 = 0;
    // -1 for a return line: it counts against the order.
    int sign = 1;
    // The signed figures in whole cents, for sums that gather no binary remainder.
    long long amountCents = 0, discountCents = 0, taxCents = 0;
    double tax() const;
    // amount - discount + taxes.
    double total() const;
};
LineMoney lineMoney(const LineMoneyInputs& line);

// An order's figures: the sums of its lines' (returns negative), tip and surcharge at two places,
// total = subtotal - discount + tax + tip + surcharge. The figures are set by close.
struct OrderMoney {
    double subtotal = 0, discount = 0, tax = 0, tip = 0, surcharge = 0, total = 0;
    void addLine(const LineMoney& line);
    // subtotal - discount + tax of the lines added so far: what a percentage tip is taken on.
    double lines() const;
    // Sets the tip and surcharge and works the figures out.
    void close(double tipAmount, double surchargeAmount);

private:
    long long m_subtotalCents = 0, m_discountCents = 0, m_taxCents = 0;
};

// The same figures in SQL over a stored row, for sums that agree with lineMoney on every database
// kind: column names as the statement can reach them; an empty add-ons column counts none.
struct LineMoneyColumns {
    const char16_t* quantity;
    const char16_t* unitPrice;
    const char16_t* addOnsPricePerUnit;
    const char16_t* discountRate;
};
// The order line columns of OrderDetail, unqualified.
LineMoneyColumns orderLineMoneyColumns();
zekString lineAmountSql(const LineMoneyColumns& columns);
zekString lineDiscountSql(const LineMoneyColumns& columns);
// A tax amount the row stores (its column).
zekString lineStoredTaxSql(const char16_t* taxAmountColumn);
// A tax the row keeps as a rate only (its column), on the amount.
zekString lineRateTaxSql(const LineMoneyColumns& columns, const char16_t* taxRateColumn);
// The three taxes of a row that keeps rates only, summed.
zekString lineRateTaxesSql(const LineMoneyColumns& columns, const char16_t* tax1Rate,
                           const char16_t* tax2Rate, const char16_t* tax3Rate);
// The three stored taxes of an OrderDetail row, summed.
zekString orderLineTaxSql();
// amount - discount + the three stored taxes of an OrderDetail row, not negated.
zekString orderLineTotalSql();
// The tip and the surcharge an OrderHeader row stores, each at two places as OrderMoney::close
// takes them: what an order's total holds beyond its lines.
zekString orderTipSql();
zekString orderSurchargeSql();
