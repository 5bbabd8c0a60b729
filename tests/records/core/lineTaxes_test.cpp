// The line tax and discount arithmetic shared by the cart and the stored lines.
#include "records/core/lineTaxes.h"

#include "foundation/zekString.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(LineTaxesTest, TaxesAndDiscountOfOneLine) {
    struct Case {
        const char* what;
        double quantity, unitPrice, extras;
        int exempt, perUnit;
        double vatPerUnit, rate1, rate2, rate3, discountRate;
        double tax1, tax2, tax3, discount;
    };
    const std::vector<Case> cases = {
        {"three rates on the amount before discount", 2, 10, 3, 0, 0, 0, 8, 2, 1, 10, 1.84, 0.46, 0.23, 2.3},
        {"tax-exempt still discounted", 3, 10, 0, 1, 0, 0.5, 8, 0, 0, 10, 0, 0, 0, 3},
        {"per unit: quantity x fixed tax, rates unused", 3, 10, 0, 0, 1, 0.5, 8, 5, 5, 0, 1.5, 0, 0, 0},
        {"fractional quantity taxed on all of it", 2.5, 10, 0, 0, 0, 0, 10, 0, 0, 10, 2.5, 0, 0, 2.5},
        {"price 0: nothing", 4, 0, 0, 0, 0, 0.5, 8, 0, 0, 10, 0, 0, 0, 0},
        {"amount below 0: nothing", 1, -5, 0, 0, 1, 0.5, 8, 0, 0, 10, 0, 0, 0, 0},
        {"extras alone make an amount", 0, 10, 4, 0, 0, 0, 25, 0, 0, 50, 1, 0, 0, 2},
    };
    for (const Case& c : cases) {
        double tax1 = -1, tax2 = -1, tax3 = -1, discount = -1;
        computeLineTaxes(c.quantity, c.unitPrice, c.extras, c.exempt, c.perUnit, c.vatPerUnit, c.rate1,
                         c.rate2, c.rate3, c.discountRate, tax1, tax2, tax3, discount);
        EXPECT_NEAR(tax1, c.tax1, 1e-9) << c.what;
        EXPECT_NEAR(tax2, c.tax2, 1e-9) << c.what;
        EXPECT_NEAR(tax3, c.tax3, 1e-9) << c.what;
        EXPECT_NEAR(discount, c.discount, 1e-9) << c.what;
    }
}

TEST(LineTaxesTest, NothingIsRounded) {
    double tax1 = 0, tax2 = 0, tax3 = 0, discount = 0;
    computeLineTaxes(1, 0.125, 0, 0, 0, 0, 10, 0, 0, 10, tax1, tax2, tax3, discount);
    EXPECT_DOUBLE_EQ(tax1, 0.0125);
    EXPECT_DOUBLE_EQ(discount, 0.0125);
}

// A line tax stays unrounded; shown at two places it rounds on its cents: 15.00 at 8.5 % is 1.275
// (held as 1.27499...) and shows 1.28.
TEST(LineTaxesTest, ALineTaxShowsRoundedOnItsCents) {
    struct Case {
        double quantity, unitPrice, rate;
        const char16_t* shown;
    };
    const std::vector<Case> cases = {
        {1, 15, 8.5, u"1.28"}, {3, 5, 8.5, u"1.28"}, {1, 10, 8.25, u"0.83"}, {-1, 15, 8.5, u"0.00"}};
    for (const Case& c : cases) {
        double tax1 = 0, tax2 = 0, tax3 = 0, discount = 0;
        computeLineTaxes(c.quantity, c.unitPrice, 0, 0, 0, 0, c.rate, 0, 0, 0, tax1, tax2, tax3, discount);
        EXPECT_EQ(zekString::fromDouble(tax1, 2).toUtf8(), zekString(c.shown).toUtf8())
            << c.quantity << " x " << c.unitPrice << " at " << c.rate;
    }
}

} // namespace
