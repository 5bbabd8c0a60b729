/*
 * Checks a receipt cart's totals and line editing against hand-worked figures, the stored order
 * record and a second cart. A list of Items feeds both sides of a comparison: fill() turns it into
 * cart lines and asOrder() into an OrderHeader. The two totalsOf() overloads bring the results
 * into Totals, which expectSameTotals() compares exactly. The tests build their own carts and
 * share no state; the CartLines tests work on line indexes and ids directly, without Items.
 */
#include "output/zekRestaurantSalesReceipt.h"

#include "records/core/OrderHeader.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// The trailing defaults let a table row stop early: {u"SALE", 1, 100} is an untaxed line without
// discount or add-ons. Rows are filled by position, so a field put in the middle shifts the values
// in the tables below.
struct Item {
    const char16_t* type;
    int quantity;
    double price;
    int exempt = 0;
    int vatIncluded = 0;
    double vatPerUnit = 0;
    double rate1 = 0;
    double rate2 = 0;
    double discount = 0;
    std::vector<double> addOns = {};
};

// Taxes and discount are set by the index addLine returns. Add-ons come last and are tied by line
// id; they land below their line, so index stays right while they are added.
void fill(zekRestaurantSalesReceipt& cart, const std::vector<Item>& items) {
    for (const Item& item : items) {
        int index = cart.addLine(item.type, item.quantity, u"item", item.price, 0);
        cart.setTaxes(index, item.exempt, item.vatIncluded, item.vatPerUnit, item.rate1, item.rate2, 0);
        cart.setDiscountRate(index, item.discount);
        // The price passes through text with two places, so 0.333 reaches the cart as 0.33.
        // asOrder() adds the doubles as they are, so a list given to both needs add-on prices of
        // at most two decimals.
        for (double price : item.addOns)
            cart.addAddOn(u"extra", zekString::fromDouble(price, 2), cart.getLineId(index), 0, 0);
    }
}

// The same order as the stored order record keeps it.
OrderHeader asOrder(const std::vector<Item>& items, double gratuity, double surcharge) {
    OrderHeader order;
    for (const Item& item : items) {
        OrderDetail line;
        line.ItemType = item.type;
        line.OrderQuantity = item.quantity;
        line.UnitPrice = item.price;
        line.IsTaxExempt = item.exempt;
        line.VATIncluded = item.vatIncluded;
        line.VATAmountPerUnit = item.vatPerUnit;
        line.Tax1Rate = item.rate1;
        line.Tax2Rate = item.rate2;
        // The cart refuses discounts on return lines, so the expected record has to drop the rate
        // as well or the two would disagree.
        line.DiscountRate = zekString(item.type).equalsNoCase(u"RETURN") ? 0 : item.discount;
        // The record holds one sum per unit where the cart has a row per add-on: 0.75 and 1.25
        // become 2.00.
        for (double price : item.addOns) line.AddOnsPricePerUnit += price;
        order.lines.push_back(line);
    }
    // This is an amount, not a rate: a percentage tip has to be worked out before the call.
    order.GratuityAmount = gratuity;
    order.SurchargeAmount = surcharge;
    return order;
}

struct Totals {
    double subtotal, tax, discount, tip, surcharge, total;
};

Totals totalsOf(zekRestaurantSalesReceipt& cart) {
    Totals t{};
    cart.getTotals(t.subtotal, t.tax, t.discount, t.tip, t.surcharge, t.total);
    return t;
}

Totals totalsOf(const OrderHeader& order) {
    Totals t{};
    // EXPECT rather than ASSERT, since a fatal assertion cannot be used in a function that returns
    // a value.
    EXPECT_EQ(order.computeTotals(t.subtotal, t.tax, t.discount, t.tip, t.surcharge, t.total), 1);
    return t;
}

// To the bit: the cart and the stored order add the same figures in the same order.
void expectSameTotals(const Totals& actual, const Totals& expected) {
    // Tip and surcharge are not compared on their own; a difference in them shows in the total.
    EXPECT_EQ(actual.subtotal, expected.subtotal);
    EXPECT_EQ(actual.tax, expected.tax);
    EXPECT_EQ(actual.discount, expected.discount);
    EXPECT_EQ(actual.total, expected.total);
}

} // namespace

TEST(CartTotals, LinesTipsAndSurcharges) {
    struct Case {
        const char* name;
        std::vector<Item> items;
        double tip;
        int tipIsPercent;
        double surcharge;
        Totals expected;
    };
    // Expected figures run subtotal, tax, discount, tip, surcharge, total. The return line ignores
    // its 50 % discount: -20 and 10 % tax make -22. The percentage tip is taken on subtotal plus
    // tax: 10 % of 108 is 10.8. The add-on line is 2 x (10 + 1.5 + 0.5) = 24, with tax and
    // discount both 10 % of that, so tax is taken before the discount.
    const Case cases[] = {
        {"empty cart with a surcharge", {}, 0, 0, 2.5, {0, 0, 0, 0, 2.5, 2.5}},
        {"empty cart with a tip", {}, 5, 0, 1, {0, 0, 0, 5, 1, 6}},
        {"tax-exempt, discounted", {{u"SALE", 3, 10, 1, 0, 0, 8, 0, 10}}, 0, 0, 0, {30, 0, 3, 0, 0, 27}},
        {"per-unit tax ignores the rate",
         {{u"SALE", 3, 10, 0, 1, 0.5, 8}},
         0,
         0,
         0,
         {30, 1.5, 0, 0, 0, 31.5}},
        {"free line carries nothing", {{u"SALE", 2, 0, 0, 0, 0, 8, 2, 10}}, 0, 0, 0, {0, 0, 0, 0, 0, 0}},
        {"return line", {{u"return", 1, 20, 0, 0, 0, 10, 0, 50}}, 0, 0, 0, {-20, -2, 0, 0, 0, -22}},
        {"percentage tip on the sums",
         {{u"SALE", 1, 100, 0, 0, 0, 8}},
         10,
         1,
         0,
         {100, 8, 0, 10.8, 0, 118.8}},
        {"tip of 0.01 is no tip", {{u"SALE", 1, 100}}, 0.01, 0, 0, {100, 0, 0, 0, 0, 100}},
        {"negative surcharge", {{u"SALE", 1, 10}}, 0, 0, -1, {10, 0, 0, 0, -1, 9}},
        {"add-ons taxed and discounted with their line",
         {{u"SALE", 2, 10, 0, 0, 0, 10, 0, 10, {1.5, 0.5}}},
         0,
         0,
         0,
         {24, 2.4, 2.4, 0, 0, 24}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        zekRestaurantSalesReceipt cart;
        fill(cart, c.items);
        cart.setTip(c.tip, c.tipIsPercent, u"7");
        cart.setSurcharge(c.surcharge);
        Totals t = totalsOf(cart);
        // The tolerance absorbs binary rounding, as figures like 10.8 have no exact double.
        EXPECT_NEAR(t.subtotal, c.expected.subtotal, 1e-9);
        EXPECT_NEAR(t.tax, c.expected.tax, 1e-9);
        EXPECT_NEAR(t.discount, c.expected.discount, 1e-9);
        EXPECT_NEAR(t.tip, c.expected.tip, 1e-9);
        EXPECT_NEAR(t.surcharge, c.expected.surcharge, 1e-9);
        EXPECT_NEAR(t.total, c.expected.total, 1e-9);
    }
}

TEST(CartTotals, CartAndStoredOrderAgree) {
    // The list mixes what could part the two computations: a price finer than a cent, a return
    // with an add-on, an exempt line, a per-unit tax and a negative price.
    const std::vector<Item> items = {
        {u"SALE", 3, 4.99, 0, 0, 0, 8.25, 1.5, 0, {0.75, 1.25}},
        {u"SALE", 1, 0.125, 0, 0, 0, 7},
        {u"RETURN", 2, 12.49, 0, 0, 0, 8.25, 1.5, 0, {2.1}},
        {u"SALE", 5, 1.99, 1, 0, 0, 8.25, 0, 15, {0.33}},
        {u"SALE", 2, 6.5, 0, 1, 0.41, 8.25, 0, 5},
        {u"SALE", 1, -3, 0, 0, 0, 8.25},
    };
    zekRestaurantSalesReceipt cart;
    fill(cart, items);
    cart.setSurcharge(1.75);
    cart.setTip(3.5, 0, u"");
    Totals t = totalsOf(cart);

    // The tip comes from the cart's own result, so the record is given the amount the cart arrived
    // at.
    OrderHeader order = asOrder(items, t.tip, 1.75);
    expectSameTotals(t, totalsOf(order));

    // Each line's tax as the order line computes it, add-ons included.
    for (int index = 0, line = 0; line < static_cast<int>(items.size()); ++index) {
        if (cart.isAddOnLine(index)) continue;
        int exempt, vat;
        double perUnit, r1, r2, r3, lineTax;
        cart.getTaxes(index, exempt, vat, perUnit, r1, r2, r3, lineTax);
        double t1 = 0, t2 = 0, t3 = 0, d = 0;
        order.lines[line].computeTaxes(order.lines[line].DiscountRate, t1, t2, t3, d);
        // The sum of three taxes may differ from the cart's figure in the last bits, which
        // EXPECT_DOUBLE_EQ allows.
        EXPECT_DOUBLE_EQ(lineTax, t1 + t2 + t3) << "line " << line;
        ++line;
    }
}

// The totals are kept per line: after every kind of edit (a line inserted between a line and its
// add-ons, add-ons removed and rejoined, prices, quantities, taxes and discounts changed) they are
// bit for bit those of a cart filled directly with the final lines, and of the stored order.
TEST(CartTotals, EditedCartAgreesWithOneFilledDirectly) {
    zekRestaurantSalesReceipt cart;
    int phone = cart.addLine(u"SALE", 1, u"Phone", 199.99, 0);
    cart.setTaxes(phone, 0, 0, 0, 8.25, 1.5, 0);
    // The id stays with the phone while inserts and deletions shift the indexes.
    int phoneId = cart.getLineId(phone);
    cart.addAddOn(u"Case", u"12.49", phoneId, 0, 0);
    cart.addAddOn(u"Film", u"4.99", phoneId, 0, 0);
    int cable = cart.addLine(u"RETURN", 2, u"Cable", 9.99, 0);
    cart.setTaxes(cable, 0, 0, 0, 8.25, 0, 0);
    // 199.99 + 12.49 + 4.99 is 217.47, less the returned 2 x 9.99.
    EXPECT_NEAR(totalsOf(cart).subtotal, 217.47 - 19.98, 1e-9);

    // A line inserted below the phone cuts its add-ons off; removing it joins them again.
    int charger = cart.insertLine(phone + 1, u"SALE", 1, u"Charger", 19.99, 0);
    cart.setTaxes(charger, 0, 0, 0, 8.25, 0, 0);
    EXPECT_NEAR(totalsOf(cart).subtotal, 199.99 + 19.99 - 19.98, 1e-9)
        << "the parted add-ons count with neither line";
    cart.deleteLine(charger);
    EXPECT_NEAR(totalsOf(cart).subtotal, 217.47 - 19.98, 1e-9) << "joined again";
    cart.deleteLine(phone + 2); // the film, alone
    // The quantity calls take no index and act on the selected line. Two steps up and one down
    // bring the phone from 1 to 2.
    cart.selectLine(phone);
    cart.incrementQuantity();
    cart.incrementQuantity();
    cart.decrementQuantity();
    cart.setUnitPrice(phone, 189.5);
    cart.setUnitPrice(phone + 1, 11.25); // the case
    // This 5 is replaced by the 7.5 set for all lines below, so a leftover of it would show in the
    // comparison.
    cart.setDiscountRate(phone, 5);
    int screen = cart.addLine(u"SALE", 3, u"Screen guard", 6.75, 0);
    cart.setTaxes(screen, 0, 1, 0.41, 0, 0, 0);
    cart.addAddOn(u"Fitting", u"2.5", cart.getLineId(screen), 0, 0);
    cart.setDiscountRateForAllLines(7.5);
    Totals edited = totalsOf(cart);

    // These are the lines as the edits leave them, in row order. The subtotal is 2 x 200.75 -
    // 19.98 + 3 x 9.25 = 409.27.
    const std::vector<Item> items = {
        {u"SALE", 2, 189.5, 0, 0, 0, 8.25, 1.5, 7.5, {11.25}},
        {u"RETURN", 2, 9.99, 0, 0, 0, 8.25},
        {u"SALE", 3, 6.75, 0, 1, 0.41, 0, 0, 7.5, {2.5}},
    };
    zekRestaurantSalesReceipt direct;
    fill(direct, items);
    expectSameTotals(edited, totalsOf(direct));
    expectSameTotals(edited, totalsOf(asOrder(items, 0, 0)));
}

// The totals are the figures shown, each at two places and adding up from their cents: the
// balance of a receipt paid to the cent is 0.00, never -0.01.
TEST(CartTotals, ShownFiguresAddUpFromTheirCents) {
    struct Case {
        const char* name;
        Item item;
        double tipPercent;
        const char16_t* payments;
        double total, shownTax, shownTip, shownTotal, shownBalance;
    };
    // Tax is rounded to the cent before it is added: 10.00 at 8.25 % gives 0.825, shown as 0.83.
    // The 14 % tip is taken on 10.83, giving 1.5162 and so 1.52. A payment of 20 against 12.35
    // leaves -7.65.
    const Case cases[] = {
        {"10.00 at 8.25 %", {u"SALE", 1, 10, 0, 0, 0, 8.25}, 0, u"10.83", 10.83, 0.83, 0, 10.83, 0},
        {"3 x 5.00 at 8.5 %", {u"SALE", 3, 5, 0, 0, 0, 8.5}, 0, u"16.28", 16.28, 1.28, 0, 16.28, 0},
        {"a percentage tip on the figures shown: 10.00 + 0.83 + 1.52",
         {u"SALE", 1, 10, 0, 0, 0, 8.25},
         14,
         u"20",
         12.35,
         0.83,
         1.52,
         12.35,
         -7.65},
        {"a return", {u"RETURN", 3, 5, 0, 0, 0, 8.5}, 0, u"0", -16.28, -1.28, 0, -16.28, -16.28},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        zekRestaurantSalesReceipt cart;
        fill(cart, {c.item});
        // The percent flag is set for all cases; a rate of 0 gives no tip.
        cart.setTip(c.tipPercent, 1, u"");
        cart.setPaymentsTotal(c.payments);
        EXPECT_NEAR(totalsOf(cart).total, c.total, 1e-9);
        const zekRestaurantSalesReceipt::ShownTotals shown = cart.getShownTotals();
        // The compare is exact, so a shown figure must be the very double of its two-place
        // literal.
        EXPECT_EQ(shown.tax, c.shownTax);
        EXPECT_EQ(shown.tipAmount, c.shownTip);
        EXPECT_EQ(shown.total, c.shownTotal);
        EXPECT_EQ(cart.getShownBalance(), c.shownBalance);
    }
}

// Each row shows its amount at two places on the price as stored, and the rows add up to the
// subtotal.
TEST(CartTotals, RowsAddUpToTheSubtotal) {
    zekRestaurantSalesReceipt cart;
    fill(cart, {{u"SALE", 3, 0.125, 0, 0, 0, 7.75, 0, 0, {0.333}}, {u"SALE", 2, 4.35, 0, 0, 0, 8.25}});
    // The unit price is rounded before it is multiplied; 3 x 0.125 rounded afterwards would give
    // 0.38. The rows make 0.39 + 0.99 + 8.70 = 10.08.
    EXPECT_EQ(cart.getLineAmount(0), 0.39) << "3 x 0.13";
    EXPECT_EQ(cart.getLineAmount(1), 0.99) << "3 x 0.33";
    EXPECT_EQ(cart.getLineAmount(2), 8.7);
    EXPECT_EQ(cart.getShownTotals().subtotal, 10.08);
}

TEST(CartLines, AddOnsFollowTheirLineAndGoWithIt) {
    zekRestaurantSalesReceipt cart;
    int burger = cart.addLine(u"SALE", 2, u"Burger", 8, 0);
    int fries = cart.addLine(u"SALE", 1, u"Fries", 3, 0);
    int burgerId = cart.getLineId(burger);
    EXPECT_EQ(cart.addAddOn(u"Cheese", u"1.00", burgerId, 0, 0), 1);
    EXPECT_EQ(cart.addAddOn(u"Bacon", u"1.50", burgerId, 0, 0), 2);
    EXPECT_EQ(cart.addAddOn(u"Onion", u"0.25", burgerId, 0, 0), 3) << "after the line's add-ons";
    // Three add-ons above have moved the fries from row 1 to row 4, hence fries + 3.
    EXPECT_EQ(cart.addAddOn(u"Salt", u"0.10", cart.getLineId(fries + 3), 0, 0), 5) << "appended";
    // An unknown parent id adds no row, which the count of 6 confirms.
    EXPECT_EQ(cart.addAddOn(u"Orphan", u"1", 999, 0, 0), -1);
    int count = 0;
    cart.getLineCount(count);
    ASSERT_EQ(count, 6);
    EXPECT_EQ(cart.getParentLineId(2), burgerId);
    EXPECT_DOUBLE_EQ(cart.getLineAmount(2), 3.0) << "an add-on row shows it for its line's quantity";

    // Row 2 is the bacon. Burger, cheese, onion, fries and salt remain, and deleting row 0 then
    // takes the first three.
    cart.deleteLine(2);
    cart.getLineCount(count);
    EXPECT_EQ(count, 5) << "an add-on goes alone";
    cart.deleteLine(0);
    cart.getLineCount(count);
    EXPECT_EQ(count, 2) << "a main line takes its add-ons";
    zekString name;
    cart.getName(0, name);
    EXPECT_EQ(name.toUtf8(), "Fries");
    EXPECT_GT(cart.getLineId(0), 0);
    EXPECT_EQ(cart.getLineId(7), -1);
}

TEST(CartLines, QuantitiesDiscountsAndProperties) {
    zekRestaurantSalesReceipt cart;
    int sale = cart.addLine(u"SALE", 1, u"Case", 10, 0);
    int ret = cart.addLine(u"RETURN", 1, u"Cable", 5, 0);
    // The wrap goes in at row 1, below the sale line, and pushes the return to row 2, which is ret
    // + 1 from here on.
    cart.addAddOn(u"Wrap", u"1", cart.getLineId(sale), 0, 0);
    cart.selectLine(sale);
    EXPECT_EQ(cart.decrementQuantity(), 0);
    EXPECT_EQ(cart.incrementQuantity(), 1);
    int quantity = 0;
    cart.getQuantity(sale, quantity);
    EXPECT_EQ(quantity, 2);
    cart.selectLine(1);
    EXPECT_EQ(cart.incrementQuantity(), 0) << "add-on lines keep quantity 1";

    cart.setDiscountRate(ret + 1, 20);
    cart.setDiscountRateForAllLines(10);
    // Starting at -1 makes a getter that leaves the value alone fail the check.
    double rate = -1;
    cart.getDiscountRate(ret + 1, rate);
    EXPECT_EQ(rate, 0) << "return lines are never discounted";
    cart.getDiscountRate(1, rate);
    EXPECT_EQ(rate, 10);

    zekString value = u"stale";
    EXPECT_EQ(cart.getLineProperty(sale, u"ISNEW", value), 0);
    EXPECT_TRUE(value.toUtf8().empty());
    cart.setLineProperty(sale, u"ISNEW", u"TRUE");
    // Property names match without regard to case, so this overwrites the first value and the list
    // stays at one entry.
    cart.setLineProperty(sale, u"isNew", u"FALSE");
    EXPECT_EQ(cart.getLineProperty(sale, u"IsNew", value), 1);
    EXPECT_EQ(value.toUtf8(), "FALSE");
    EXPECT_EQ(cart.lineAt(sale)->properties.size(), 1u);

    // The flag is reset first, so that the next check sees just the effect of the call with an
    // index out of range.
    cart.clearModified();
    cart.setName(9, u"outside");
    EXPECT_EQ(cart.isModified(), 0);
    cart.setName(sale, u"Phone case");
    EXPECT_EQ(cart.isModified(), 1);
    cart.clear();
    EXPECT_EQ(cart.getSelectedLine(), -1);
    EXPECT_EQ(cart.isModified(), 0);
}
