// Layaways across a real SQLite file.
#include "records/core/Customer.h"
#include "records/core/Layaway.h"
#include "records/core/support/RecordTestDatabase.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Saves and reloads Layaway records and checks the order of the validations, the computed item
// total and what a load does with stored values out of range. Most tests start from one valid
// item, change a few fields and compare the object with the text of its row. Sums are compared as
// numbers with a small tolerance, because the column text of a double need not match digit for
// digit.
double number(const std::string& text) {
    return std::stod(text);
}

class LayawayTest : public ::testing::Test {
protected:
    void SetUp() override { db.create<Layaway, Customer>(); }

    // Gives a layaway that passes the checks as long as the quantity is above zero. Taxes,
    // payments and employee are left for the test to set.
    static Layaway item(double quantity, double price, double discountRate) {
        Layaway layaway;
        layaway.CustomerID = u"CUST-1";
        layaway.ProductID = u"P-1";
        layaway.Sku = u"RING-9";
        layaway.Name = u"Gold ring";
        layaway.OrderQuantity = quantity;
        layaway.UnitPrice = price;
        layaway.DiscountRate = discountRate;
        return layaway;
    }

    RecordTestDatabase db;
};

TEST_F(LayawayTest, SaveChecksSkuProductAndQuantityInThatOrder) {
    struct Case {
        const char16_t* sku;
        const char16_t* product;
        double quantity;
        const char* message;
    };
    // Each row mends the fault that the row before it reported, so the next check in line answers.
    // A negative quantity gets the same message as zero.
    const std::vector<Case> cases{
        {u"", u"", 0, "Sku is invalid"},
        {u"RING-9", u"", 0, "Product ID is ivalid"},
        {u"RING-9", u"P-1", 0, "Quantity cannot be zero"},
        {u"RING-9", u"P-1", -1, "Quantity cannot be zero"},
    };
    for (const Case& c : cases) {
        Layaway layaway = item(c.quantity, 10, 0);
        layaway.Sku = c.sku;
        layaway.ProductID = c.product;
        zekString message;
        EXPECT_EQ(layaway.save(message), 0);
        EXPECT_EQ(utf8(message), c.message);
    }
    EXPECT_EQ(db.count("Layaway"), 0);
}

TEST_F(LayawayTest, ItemTotalIsComputedOnTheRealQuantityAndStored) {
    struct Case {
        double quantity, price, discountRate, tax1, tax2;
        double itemTotal;
    };
    // The total is quantity x price, less the discount, plus the tax amounts: 20 - 2 + 1.5 = 19.5.
    // A quantity of 1.5 is not cut to a whole number: 15 - 1.5 = 13.5.
    const std::vector<Case> cases{
        {2, 10, 10, 1, 0.5, 19.5},
        {1.5, 10, 10, 0, 0, 13.5},
        {1, 99.99, 0, 0, 0, 99.99},
    };
    for (const Case& c : cases) {
        Layaway layaway = item(c.quantity, c.price, c.discountRate);
        layaway.Tax1Amount = c.tax1;
        layaway.Tax2Amount = c.tax2;
        // The rate is stored at two places, 8.38, but does not enter the total: the third case
        // stays at 99.99 with its tax amounts at 0.
        layaway.Tax1Rate = 8.375;
        layaway.IsTaxExempt = 1;
        zekString message;
        ASSERT_EQ(layaway.save(message), 1) << utf8(message);
        EXPECT_NEAR(layaway.ItemTotal, c.itemTotal, 1e-9) << c.quantity;
        EXPECT_NEAR(number(db.column("Layaway", layaway.zekuid, "ItemTotal")), c.itemTotal, 1e-9);
        EXPECT_NEAR(number(db.column("Layaway", layaway.zekuid, "Tax1Rate")), 8.38, 1e-9);
        EXPECT_EQ(db.column("Layaway", layaway.zekuid, "IsTaxExempt"), "Y");
        EXPECT_EQ(db.column("Layaway", layaway.zekuid, "VATIncluded"), "N");
    }
}

TEST_F(LayawayTest, RoundTripKeepsTheEmployeeMemberAndMovesNoBalance) {
    Customer customer;
    customer.FirstName = u"Ann";
    customer.LastName = u"Lee";
    zekString message;
    ASSERT_EQ(customer.save(message), 1) << utf8(message);

    Layaway layaway = item(1, 250, 5);
    layaway.CustomerID = customer.zekuid;
    layaway.PaymentsTotal = 40;
    ASSERT_EQ(layaway.save(message), 1) << utf8(message);
    EXPECT_EQ(db.column("Layaway", layaway.zekuid, "EmployeeID"), "EMP-1");
    // The current user's id goes into the row only; the member stays empty after the save.
    EXPECT_EQ(layaway.EmployeeID.length(), 0);
    // PaymentsTotal is 40, yet the customer's balance does not move. COALESCE lets a balance that
    // is still null read as 0.
    EXPECT_EQ(db.column("Customer", customer.zekuid, "COALESCE(Balance, 0)"), "0");

    // A second save updates the same row; a given employee is kept.
    layaway.EmployeeID = u"EMP-7";
    layaway.PaymentsTotal = 90;
    ASSERT_EQ(layaway.save(message), 1) << utf8(message);
    EXPECT_EQ(db.count("Layaway"), 1);

    struct Case {
        const char* stored;
        double loaded;
    };
    // A rate outside 0 to 100 loads as 0, while 100 itself is accepted. SQL writes the rates so
    // that no save can alter them first.
    for (const Case& c : std::vector<Case>{{"150", 0}, {"-1", 0}, {"100", 100}, {"12.5", 12.5}}) {
        ASSERT_TRUE(db.exec(std::string("UPDATE Layaway SET DiscountRate = ") + c.stored));
        Layaway back;
        ASSERT_EQ(back.loadByZekuid(layaway.zekuid), 1);
        EXPECT_DOUBLE_EQ(back.DiscountRate, c.loaded) << c.stored;
        EXPECT_EQ(utf8(back.EmployeeID), "EMP-7");
        EXPECT_NEAR(back.PaymentsTotal, 90, 1e-9);
        // 250 less 5 % is 237.5. It comes back as stored, even though the rate in the row has
        // changed since.
        EXPECT_NEAR(back.ItemTotal, 237.5, 1e-9);
        EXPECT_EQ(utf8(back.Sku), "RING-9");
    }
}

} // namespace
