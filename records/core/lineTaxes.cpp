/*
 * Works out the money of lines and orders in two forms that have to agree to the cent: as C++
 * figures and as SQL text over stored columns. lineMoney rounds its inputs, takes the taxes from
 * computeLineTaxes, rounds each result and keeps signed whole cents. OrderMoney adds up those
 * cents, and close turns them into the public figures. The SQL builders nest in the same order: a
 * raw amount, a rounding around it, and a CASE that gives 0 for a line that does not count. A
 * change to a rounding step or a test on one side needs the same change on the other.
 */
#include "records/core/lineTaxes.h"

#include "foundation/textRoutines.h"

#include <cmath>

void computeLineTaxes(double quantity, double unitPrice, double extras, int isTaxExempt, int vatIncluded,
                      double vatAmountPerUnit, double tax1Rate, double tax2Rate, double tax3Rate,
                      double discountRate, double& tax1, double& tax2, double& tax3, double& discount) {
    // The outputs are cleared before the early return, so a line that counts nothing does not keep
    // figures the caller's variables held before.
    tax1 = tax2 = tax3 = discount = 0;
    const double amount = quantity * unitPrice + extras;
    if (amount <= 0) return;
    if (!isTaxExempt) {
        if (vatIncluded) {
            tax1 = quantity * vatAmountPerUnit;
        } else {
            tax1 = amount * tax1Rate / 100;
            tax2 = amount * tax2Rate / 100;
            tax3 = amount * tax3Rate / 100;
        }
    }
    discount = amount * discountRate / 100;
}

namespace {

// Far below a cent's smallest part that two-place inputs can make (quantity x price x rate has at
// most eight decimals), far above the error that binary arithmetic leaves on such figures.
constexpr double kMoneyNudge = 0.000000005;
constexpr const char16_t* kMoneyNudgeSql = u"0.000000005";

// The cents of a figure already at two places.
long long centsOf(double money) {
    // Rounded, not cut off: 1.15 * 100 comes out just under 115 in binary, and a plain cast would
    // make it 114.
    return std::llround(money * 100);
}

zekString coalesced(const char16_t* column) {
    return zekString(u"COALESCE(").append(column).append(u",0)");
}

// quantity x price + quantity x add-ons, before rounding: the test of whether the line counts.
zekString rawAmountSql(const LineMoneyColumns& c) {
    const zekString quantity = coalesced(c.quantity);
    zekString sql = zekString(u"(").append(quantity).append(u"*").append(coalesced(c.unitPrice));
    // The pointer is tested before its first character, so both a null and an empty name leave the
    // add-ons out of the sum.
    if (c.addOnsPricePerUnit && c.addOnsPricePerUnit[0])
        sql.append(u"+").append(quantity).append(u"*").append(coalesced(c.addOnsPricePerUnit));
    return sql.append(u")");
}

// Rounds a figure that is not below 0, as roundMoney does.
zekString roundedSql(const zekString& value) {
    return zekString(u"ROUND(").append(value).append(u"+").append(kMoneyNudgeSql).append(u",2)");
}

// Gives the figure only where the raw amount is above 0, the same test as lineMoney's early
// return, and 0 elsewhere. An empty condition adds no further test.
zekString whenCounted(const LineMoneyColumns& c, const zekString& condition, const zekString& figure) {
    zekString sql = zekString(u"(CASE WHEN ").append(rawAmountSql(c)).append(u">0");
    if (condition.length() > 0) sql.append(u" AND ").append(condition);
    return sql.append(u" THEN ").append(figure).append(u" ELSE 0 END)");
}

} // namespace

double roundMoney(double value) {
    // The magnitude is rounded and the sign put back, so -1.225 gives -1.23 just as 1.225 gives
    // 1.23. A magnitude that rounds to 0 returns a plain 0.0, not a negative zero.
    if (value < 0) {
        const double magnitude = roundMoney(-value);
        return magnitude == 0 ? 0.0 : -magnitude;
    }
    // Written as a negated test so that a NaN, which fails every comparison, ends as 0 together
    // with zero itself.
    if (!(value > 0)) return 0;
    // Away from a half cent the nearest cent is the answer (the double nearest its decimal, as the
    // text rounding gives it); only near one do the decimal digits decide.
    const double cents = value * 100;
    const double nearest = std::round(cents);
    // 2.344 makes 234.4, which is 0.4 from 234, so 2.34 is returned here; 1.225 lies about 0.5
    // from its nearest cent and goes on to the digit rounding. The upper limit stays below 2^53,
    // up to which a double holds each whole number exactly.
    if (std::fabs(cents - nearest) < 0.49 && nearest < 9e15) return nearest / 100;
    return roundToDecimals(value + kMoneyNudge, 2);
}

long long moneyCents(double value) {
    return centsOf(roundMoney(value));
}

double LineMoney::tax() const {
    return roundMoney(tax1 + tax2 + tax3);
}

double LineMoney::total() const {
    return roundMoney(amount - discount + tax1 + tax2 + tax3);
}

LineMoney lineMoney(const LineMoneyInputs& in) {
    LineMoney money;
    // Set before the early return, so a return line worth nothing still carries -1.
    money.sign = in.isReturn ? -1 : 1;
    const double quantity = roundMoney(in.quantity);
    const double price = roundMoney(in.unitPrice);
    const double addOns = roundMoney(in.addOnsPricePerUnit);
    const double raw = quantity * price + quantity * addOns;
    if (!(raw > 0)) return money;
    money.amount = roundMoney(raw);
    // Unlike the taxes, the discount is taken on the rounded amount. With quantity 1.5 and price
    // 0.33 the raw amount is 0.495 and the amount 0.50: a 9% discount is 0.045, so 0.05, while a
    // 9% tax is 0.04455, so 0.04.
    const double rate = roundMoney(in.discountRate);
    if (rate > 0 && rate <= 100) money.discount = roundMoney(money.amount * rate / 100);
    double discount = 0;
    // The discount rate goes in as 0 because the discount is already set above; the local variable
    // only fills the output parameter.
    computeLineTaxes(quantity, price, quantity * addOns, in.isTaxExempt, in.vatIncluded,
                     roundMoney(in.vatAmountPerUnit), roundMoney(in.tax1Rate), roundMoney(in.tax2Rate),
                     roundMoney(in.tax3Rate), 0, money.tax1, money.tax2, money.tax3, discount);
    money.tax1 = roundMoney(money.tax1);
    money.tax2 = roundMoney(money.tax2);
    money.tax3 = roundMoney(money.tax3);
    // The sign goes into the cents alone. A return of 10.00 with 1.00 off and 0.72 tax keeps those
    // positive figures but has -1000, -100 and -72 cents.
    money.amountCents = money.sign * centsOf(money.amount);
    money.discountCents = money.sign * centsOf(money.discount);
    money.taxCents = money.sign * (centsOf(money.tax1) + centsOf(money.tax2) + centsOf(money.tax3));
    return money;
}

void OrderMoney::addLine(const LineMoney& line) {
    // The cents come signed, so a return subtracts itself with no test here. The public figures
    // stay as they were until close runs.
    m_subtotalCents += line.amountCents;
    m_discountCents += line.discountCents;
    m_taxCents += line.taxCents;
}

double OrderMoney::lines() const {
    return static_cast<double>(m_subtotalCents - m_discountCents + m_taxCents) / 100;
}

// The figures are worked out afresh from the running cents, which are not reset, so close may run
// again after further lines. The tip and surcharge are rounded before centsOf, which expects two
// places.
void OrderMoney::close(double tipAmount, double surchargeAmount) {
    subtotal = static_cast<double>(m_subtotalCents) / 100;
    discount = static_cast<double>(m_discountCents) / 100;
    tax = static_cast<double>(m_taxCents) / 100;
    tip = roundMoney(tipAmount);
    surcharge = roundMoney(surchargeAmount);
    total = static_cast<double>(m_subtotalCents - m_discountCents + m_taxCents + centsOf(tip) +
                                centsOf(surcharge)) /
            100;
}

LineMoneyColumns orderLineMoneyColumns() {
    // The names are matched to the fields by position, so they must stay in the order the struct
    // declares them.
    return {u"OrderQuantity", u"UnitPrice", u"AddOnsPricePerUnit", u"DiscountRate"};
}

zekString lineAmountSql(const LineMoneyColumns& c) {
    return whenCounted(c, zekString(), roundedSql(rawAmountSql(c)));
}

zekString lineDiscountSql(const LineMoneyColumns& c) {
    const zekString rate = coalesced(c.discountRate);
    // The range test mirrors lineMoney's, and the inner rounding makes the discount start from the
    // rounded amount as it does there. A NULL rate reads as 0 and gives no discount.
    return whenCounted(c, rate + u">0 AND " + rate + u"<=100",
                       roundedSql(roundedSql(rawAmountSql(c)) + u"*" + rate + u"/100.0"));
}

zekString lineStoredTaxSql(const char16_t* taxAmountColumn) {
    // The save stores the taxes at two places, and none on a line that counts nothing; a negative
    // one is at two places too, so the nudge leaves it be.
    return roundedSql(coalesced(taxAmountColumn));
}

zekString lineRateTaxSql(const LineMoneyColumns& c, const char16_t* taxRateColumn) {
    // Uses the unrounded amount, as computeLineTaxes does. The divisor is 100.0 because
    // whole-number columns divided by a whole 100 would lose their fraction on some databases:
    // 35/100 would be 0.
    const zekString tax = rawAmountSql(c) + u"*" + coalesced(taxRateColumn) + u"/100.0";
    // A negative rate makes a negative tax, so the nudge takes the tax's own sign and half a cent
    // moves away from zero as in roundMoney.
    return whenCounted(c, zekString(),
                       zekString(u"ROUND(")
                           .append(tax)
                           .append(u"+(CASE WHEN ")
                           .append(tax)
                           .append(u"<0 THEN -")
                           .append(kMoneyNudgeSql)
                           .append(u" ELSE ")
                           .append(kMoneyNudgeSql)
                           .append(u" END),2)"));
}

zekString lineRateTaxesSql(const LineMoneyColumns& c, const char16_t* tax1Rate, const char16_t* tax2Rate,
                           const char16_t* tax3Rate) {
    return zekString(u"(")
        .append(lineRateTaxSql(c, tax1Rate))
        .append(u"+")
        .append(lineRateTaxSql(c, tax2Rate))
        .append(u"+")
        .append(lineRateTaxSql(c, tax3Rate))
        .append(u")");
}

zekString orderLineTaxSql() {
    // Each tax is rounded before the sum, as lineMoney adds cents that are already whole. The
    // outer parentheses keep the sum together when a caller subtracts or multiplies it.
    return zekString(u"(")
        .append(lineStoredTaxSql(u"Tax1Amount"))
        .append(u"+")
        .append(lineStoredTaxSql(u"Tax2Amount"))
        .append(u"+")
        .append(lineStoredTaxSql(u"Tax3Amount"))
        .append(u")");
}

zekString orderLineTotalSql() {
    const LineMoneyColumns c = orderLineMoneyColumns();
    return zekString(u"(")
        .append(lineAmountSql(c))
        .append(u"-")
        .append(lineDiscountSql(c))
        .append(u"+")
        .append(orderLineTaxSql())
        .append(u")");
}

zekString orderTipSql() {
    return roundedSql(coalesced(u"GratuityAmount"));
}

zekString orderSurchargeSql() {
    return roundedSql(coalesced(u"SurchargeAmount"));
}
