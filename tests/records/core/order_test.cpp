// Order records and their lines: the line and order arithmetic, the line operations, and loading an
// order with its lines and add-ons back from a real SQLite file.
#include "records/core/Customer.h"
#include "records/core/OrderHeader.h"
#include "records/core/OrderPayment.h"
#include "records/core/PaymentMethod.h"
#include "records/core/Product.h"
#include "records/core/ProductPart.h"
#include "records/core/Refund.h"
#include "records/core/support/RecordTestDatabase.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// These tests build orders in memory and compare line arithmetic, order totals and line edits with
// hand-worked figures, then save orders to a database and read them back. Cases are filled through
// addLine, which fixes the arguments the tests don't vary and leaves the rates, discount,
// exemption and item type to default. The arithmetic tests need no database, while the loading
// tests share a fixture that creates the tables anew for each test. There savedOrder writes one
// order of three lines, and its zekuid and NativeID are the keys for later lookups, direct SQL
// changes and payments.
int addLine(OrderHeader& order, const char16_t* name, double quantity, double price, double rate = 0,
            double discount = 0, int exempt = 0, const char16_t* itemType = u"SALE") {
    // The arguments are positional and many are plain numbers, so a swapped pair would still
    // compile. The discount comes after the rate and two zeros, not directly after the rate.
    return order.addLine(u"P-1", u"SKU-1", zekString(), u"CAT-1", name, quantity, price, zekString(), rate, 0,
                         0, discount, u"1", exempt, 0, zekString(), itemType);
}

TEST(OrderLineTest, TaxesAndTotalOfOneLine) {
    struct Case {
        const char* what;
        std::function<void(OrderHeader&)> build;
        double tax1, discount, total;
    };
    const std::vector<Case> cases = {
        {"add-ons taxed and discounted with the line",
         [](OrderHeader& o) {
             // Add-ons are priced per unit: 2 x (10 + 0.75 + 0.75) = 23. The 10% discount is 2.3,
             // and the 8% tax is taken on the full 23, not on the discounted 20.7, giving 1.84.
             // The total is 23 - 2.3 + 1.84 = 22.54.
             addLine(o, u"A", 2, 10, 8, 10);
             o.addLineAddOn(0, u"Cheese", 0.75);
             o.addLineAddOn(0, u"Bacon", 0.75);
         },
         1.84, 2.3, 22.54},
        {"tax-exempt",
         [](OrderHeader& o) {
             // The rate of 8 is still passed, so the zero tax comes from the exempt flag alone.
             // The discount applies as usual: 23 - 2.3 = 20.7.
             addLine(o, u"A", 2, 10, 8, 10, 1);
             o.addLineAddOn(0, u"Cheese", 1.5);
         },
         0, 2.3, 20.7},
        {"fixed tax per unit",
         [](OrderHeader& o) {
             addLine(o, u"A", 3, 10, 8);
             // With VATIncluded set, the per-unit amount replaces the percentage: 3 x 0.5 = 1.5,
             // where 8% of 30 would have been 2.4. The tax is still added on top, giving 31.5.
             o.lines[0].VATIncluded = 1;
             o.lines[0].VATAmountPerUnit = 0.5;
         },
         1.5, 0, 31.5},
        {"fractional quantity taxed and discounted on all of it",
         [](OrderHeader& o) { addLine(o, u"A", 2.5, 10, 10, 10); }, 2.5, 2.5, 25},
        {"price 0", [](OrderHeader& o) { addLine(o, u"A", 2, 0, 10, 10); }, 0, 0, 0},
    };
    for (const Case& c : cases) {
        OrderHeader order;
        c.build(order);
        // Starting at -1 means an expected 0 passes only if getLineTaxes really wrote it.
        double tax1 = -1, tax2 = -1, tax3 = -1, discount = -1;
        ASSERT_EQ(order.getLineTaxes(0, tax1, tax2, tax3, discount), 1) << c.what;
        EXPECT_NEAR(tax1, c.tax1, 1e-9) << c.what;
        EXPECT_NEAR(discount, c.discount, 1e-9) << c.what;
        EXPECT_NEAR(order.lines[0].lineTotal(order.lines[0].DiscountRate), c.total, 1e-9) << c.what;
    }
}

TEST(OrderLineTest, OrderTotals) {
    struct Case {
        const char* what;
        std::function<void(OrderHeader&)> build;
        double subtotal, tax, discount, total;
    };
    const std::vector<Case> cases = {
        {"a return counts against the sale",
         [](OrderHeader& o) {
             // The return line enters with its sign turned: subtotal 20 - 5 = 15, tax 1.6 - 0.5 =
             // 1.1, discount 2, so the total is 15 + 1.1 - 2 = 14.1. The item type is lower case
             // here and upper case in the last case, so matching must ignore case.
             addLine(o, u"A", 2, 10, 8, 10);
             addLine(o, u"B", 1, 5, 10, 0, 0, u"return");
         },
         15, 1.1, 2, 14.1},
        {"gratuity and surcharge added, gratuity percent ignored",
         [](OrderHeader& o) {
             addLine(o, u"A", 1, 10);
             o.GratuityAmount = 3;
             o.SurchargeAmount = 2;
             // If the percentage were used as well, it would add 5 to the expected 15.
             o.GratuityPercent = 50;
         },
         10, 0, 0, 15},
        {"a line of price 0 adds nothing", [](OrderHeader& o) { addLine(o, u"A", 3, 0, 10, 10); }, 0, 0, 0,
         0},
        {"each line's figures at two places: 0.825 of tax is 0.83 on each line",
         [](OrderHeader& o) {
             // Rounding happens per line before summing: 0.83 + 0.83 = 1.66. Rounding only the
             // sum, 1.65, would lose a cent.
             addLine(o, u"A", 1, 10, 8.25);
             addLine(o, u"B", 1, 10, 8.25);
         },
         20, 1.66, 0, 21.66},
        {"discounts of 5.997 and 1.305 are 6.00 and 1.31",
         [](OrderHeader& o) {
             // Subtotal 59.97 + 13.05 = 73.02; tax 4.947525 and 1.011375 round to 4.95 + 1.01 =
             // 5.96; discount 6.00 + 1.31 = 7.31. A double may hold 1.305 slightly low, so the
             // rounding must still carry such a half cent up.
             addLine(o, u"A", 3, 19.99, 8.25, 10);
             addLine(o, u"B", 3, 4.35, 7.75, 10);
         },
         73.02, 5.96, 7.31, 71.67},
        {"an order of returns only is negative",
         [](OrderHeader& o) { addLine(o, u"A", 1, 5, 10, 0, 0, u"RETURN"); }, -5, -0.5, 0, -5.5},
    };
    for (const Case& c : cases) {
        OrderHeader order;
        c.build(order);
        double subtotal = 0, tax = 0, discount = 0, gratuity = 0, surcharge = 0, total = 0;
        ASSERT_EQ(order.computeTotals(subtotal, tax, discount, gratuity, surcharge, total), 1) << c.what;
        EXPECT_NEAR(subtotal, c.subtotal, 1e-9) << c.what;
        EXPECT_NEAR(tax, c.tax, 1e-9) << c.what;
        EXPECT_NEAR(discount, c.discount, 1e-9) << c.what;
        EXPECT_NEAR(total, c.total, 1e-9) << c.what;
    }

    OrderHeader empty;
    empty.GratuityAmount = 3;
    empty.SurchargeAmount = 2;
    // An order with no lines returns 0 but still fills in gratuity and surcharge. The four 7s show
    // that the other outputs are not touched: 4 x 7 = 28.
    double subtotal = 7, tax = 7, discount = 7, gratuity = 0, surcharge = 0, total = 7;
    EXPECT_EQ(empty.computeTotals(subtotal, tax, discount, gratuity, surcharge, total), 0);
    EXPECT_EQ(gratuity, 3);
    EXPECT_EQ(surcharge, 2);
    EXPECT_EQ(subtotal + tax + discount + total, 28) << "left as the caller had them";
}

TEST(OrderLineTest, LineOperations) {
    OrderHeader order;
    addLine(order, u"A", 3, 10);
    zekString message;
    // The ordered quantity itself is allowed; 4 of 3 is refused with a message, and the earlier
    // value stays.
    EXPECT_EQ(order.setShippedQuantity(0, 3, message), 1);
    EXPECT_EQ(order.setShippedQuantity(0, 4, message), 0);
    EXPECT_EQ(utf8(message), "Shipped quantity cannot exceed ordered quantity");
    EXPECT_EQ(order.lines[0].ShippedQuantity, 3);
    // Unlike the shipped quantity, too large a printed quantity is accepted and cut down to the
    // ordered 3.
    EXPECT_EQ(order.setPrintedToKitchen(0, 5), 1);
    EXPECT_EQ(order.lines[0].OrderQuantityPrintedToKitchen, 3);

    OrderDetail line;
    double value = 0;
    // The order has one line, so only index 0 is valid. The value 1 equals the line count and
    // catches an off-by-one bound check.
    for (int index : {-1, 1}) {
        EXPECT_EQ(order.getLine(index, line), 0) << index;
        EXPECT_EQ(order.addLineAddOn(index, u"x", 1), 0) << index;
        EXPECT_EQ(order.setShippedQuantity(index, 1, message), 0) << index;
        EXPECT_EQ(order.setPrintedToKitchen(index, 1), 0) << index;
        EXPECT_EQ(order.setGiftCertificateId(index, u"G"), 0) << index;
        EXPECT_EQ(order.setPromotionId(index, u"P"), 0) << index;
        EXPECT_EQ(order.getLineTaxes(index, value, value, value, value), 0) << index;
    }
    // A rejected index must not put the add-on on the existing line instead.
    EXPECT_EQ(order.lines[0].addOns.size(), 0u);
}

// ---- Loading ----

class OrderLoadTest : public ::testing::Test {
protected:
    // Runs before each loading test. No TaxRate table is made here, which the first case of the
    // product test relies on.
    void SetUp() override {
        db.create<Customer, Product, ProductPart, OrderHeader, OrderPayment, PaymentMethod, Refund>();
    }

    // Returns the order as it stands after saving, with the keys the tests look it up by. The
    // add-ons are uneven on purpose: none on First, two on Second, one on Third. The save is
    // checked with EXPECT because GoogleTest's ASSERT macros need a function returning void.
    OrderHeader savedOrder() {
        OrderHeader order;
        order.CustomerID = u"99999999";
        order.ReferenceID = u"APPT-7";
        order.ReferenceType = u"APPOINTMENT";
        for (const char16_t* name : {u"First", u"Second", u"Third"}) addLine(order, name, 1, 10);
        order.addLineAddOn(1, u"one", 0.5);
        order.addLineAddOn(1, u"two", 0.25);
        order.addLineAddOn(2, u"three", 1);
        zekString message;
        EXPECT_EQ(order.saveWithLines({}, 0, message), 1) << utf8(message);
        return order;
    }

    RecordTestDatabase db;
};

TEST_F(OrderLoadTest, LinesComeBackInEntryOrderWithTheirAddOns) {
    const OrderHeader saved = savedOrder();
    // Touch the rows so that "most recently updated first" would give another order.
    ASSERT_TRUE(db.exec("UPDATE OrderDetail SET updatedatetime = NativeID"));
    ASSERT_TRUE(db.exec("UPDATE OrderDetailAddOn SET updatedatetime = NativeID"));
    // An add-on of no line of the order is left out.
    ASSERT_TRUE(db.exec("INSERT INTO OrderDetailAddOn (zekuid, locationid, isactive, OrderID, OrderDetailID, "
                        "Description, Price) VALUES ('X', '1', 'Y', '" +
                        utf8(saved.zekuid) + "', 'NO-LINE', 'stray', 9)"));
    // Written by SQL so that the out-of-range rates reach the load unchanged by any setter. On
    // loading, 150 and -5 both become 0, so a rate above the range is dropped rather than cut to
    // 100, while 100 itself is kept.
    ASSERT_TRUE(db.exec("UPDATE OrderDetail SET DiscountRate = 150 WHERE Name = 'First'"));
    ASSERT_TRUE(db.exec("UPDATE OrderDetail SET DiscountRate = -5 WHERE Name = 'Second'"));
    ASSERT_TRUE(db.exec("UPDATE OrderDetail SET DiscountRate = 100, VATIncluded = 'y' WHERE Name = 'Third'"));

    OrderHeader loaded;
    ASSERT_EQ(loaded.loadByZekuid(saved.zekuid), 1);
    ASSERT_EQ(loaded.getLineCount(), 3);
    std::vector<std::string> names, addOns;
    for (const OrderDetail& line : loaded.lines) {
        names.push_back(utf8(line.Name));
        for (const OrderDetailAddOn& addOn : line.addOns) {
            addOns.push_back(utf8(line.Name) + ":" + utf8(addOn.Description));
            // Each add-on must carry the key of the line it was attached to, not merely appear in
            // the right position.
            EXPECT_EQ(utf8(addOn.OrderDetailID), utf8(line.zekuid));
        }
    }
    EXPECT_EQ(names, (std::vector<std::string>{"First", "Second", "Third"}));
    EXPECT_EQ(addOns, (std::vector<std::string>{"Second:one", "Second:two", "Third:three"}));
    EXPECT_DOUBLE_EQ(loaded.lines[1].AddOnsPricePerUnit, 0.75);
    EXPECT_EQ(loaded.lines[0].DiscountRate, 0);
    EXPECT_EQ(loaded.lines[1].DiscountRate, 0);
    EXPECT_EQ(loaded.lines[2].DiscountRate, 100);
    EXPECT_EQ(loaded.lines[2].VATIncluded, 1);
    // Neither savedOrder nor addLine supplies this employee, so it must be filled in elsewhere, by
    // the save or the test setup.
    EXPECT_EQ(utf8(loaded.lines[0].EmployeeID), "EMP-1");
    EXPECT_EQ(utf8(loaded.ReferenceType), "APPOINTMENT");
}

TEST_F(OrderLoadTest, FindersBySaleNumberAndReference) {
    const OrderHeader saved = savedOrder();

    OrderHeader bySaleNumber;
    ASSERT_EQ(bySaleNumber.loadByNativeId(saved.NativeID), 1);
    EXPECT_EQ(utf8(bySaleNumber.zekuid), utf8(saved.zekuid));
    EXPECT_EQ(bySaleNumber.getLineCount(), 3);

    bySaleNumber.OrderNote = u"kept";
    EXPECT_EQ(bySaleNumber.loadByNativeId(u"999"), 0);
    EXPECT_EQ(utf8(bySaleNumber.OrderNote), "kept") << "an unknown sale number leaves the record as it was";

    zekString id;
    // The reference matches regardless of case, but the type must match too: the same reference
    // under RESERVATION finds nothing and clears the id left by this call.
    EXPECT_EQ(OrderHeader::findByReference(u"appt-7", u"APPOINTMENT", id), 1);
    EXPECT_EQ(utf8(id), utf8(saved.zekuid));
    EXPECT_EQ(OrderHeader::findByReference(u"APPT-7", u"RESERVATION", id), 0);
    EXPECT_EQ(utf8(id), "");

    // A failed loadByZekuid resets the record to its defaults, the opposite of loadByNativeId
    // above, which keeps the caller's data.
    OrderHeader missing;
    missing.OrderNote = u"gone";
    EXPECT_EQ(missing.loadByZekuid(u"no such order"), 0);
    EXPECT_EQ(utf8(missing.OrderNote), "");
    EXPECT_EQ(utf8(missing.OrderStatus), "New");
}

TEST_F(OrderLoadTest, PaidAmountOfAnOrder) {
    const OrderHeader saved = savedOrder();
    for (double amount : {10.25, 4.5}) {
        OrderPayment payment;
        payment.OrderID = saved.zekuid;
        payment.PaymentType = u"Cash";
        payment.PaymentAmount = amount;
        zekString message;
        ASSERT_EQ(payment.save(message), 1) << utf8(message);
    }
    double total = 0;
    EXPECT_EQ(OrderHeader::sumPayments(saved.zekuid, total), 1);
    EXPECT_DOUBLE_EQ(total, 14.75);
    // No payments counts as success with a sum of 0. The variable still held 14.75, so the 0
    // proves it was overwritten.
    EXPECT_EQ(OrderHeader::sumPayments(u"no such order", total), 1);
    EXPECT_EQ(total, 0);

    EXPECT_EQ(OrderHeader::updatePaymentsTotal(saved.zekuid), 1);
    // Read from the row because the static update has no access to the saved object in memory.
    EXPECT_DOUBLE_EQ(std::stod(db.column("OrderHeader", saved.zekuid, "PaymentsTotal")), 14.75);
    EXPECT_EQ(OrderHeader::updatePaymentsTotal(u"no such order"), 0);

    std::vector<OrderPayment> payments;
    ASSERT_EQ(OrderPayment::loadForOrder(saved.zekuid, payments), 1);
    ASSERT_EQ(payments.size(), 2u);
    EXPECT_DOUBLE_EQ(payments[0].PaymentAmount, 10.25) << "in the order they were taken";
}

TEST_F(OrderLoadTest, SaleLineFromAProductAtTheRatesInForce) {
    Product product;
    product.zekuid = u"PRODUCT-1";
    product.Sku = u"W-1";
    product.Name = u"Widget";
    product.CategoryID = u"CAT-1";
    product.Price = 10;
    product.VATAmount = 0.4;

    struct Case {
        const char* what;
        int exempt, vatIncluded;
        bool ratesTable;
        double vatPerUnit, rate1, rate3, tax1;
    };
    // Case order matters: the first needs the TaxRate table to be absent, and once a later case
    // creates it, it stays for the rest.
    const std::vector<Case> cases = {
        {"no tax rates kept", 0, 0, false, 0, 0, 0, 0},
        {"fixed tax per unit", 0, 1, true, 0.4, 0, 0, 1.2},
        {"the newest rates still in force", 0, 0, true, 0, 8, 1, 2.4},
        {"tax-exempt", 1, 0, true, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        if (c.ratesTable && db.scalar("SELECT name FROM sqlite_master WHERE name = 'TaxRate'") == "<none>") {
            db.db.createTable(u"TaxRate");
            for (const char16_t* column : {u"TaxEffectiveDate", u"TaxEndDate"})
                db.db.addColumn(u"TaxRate", column, u"varchar", 10, 10, 0, 0, 0, 0, 0, zekString());
            for (const char16_t* column : {u"Tax1Rate", u"Tax2Rate", u"Tax3Rate"})
                db.db.addColumn(u"TaxRate", column, u"decimal", 0, 0, 0, 0, 0, 0, 0, zekString());
            // Each row has a different first rate, so the rate on the line tells which row was
            // picked. Only R2 passes every condition, giving 8 and 1.
            for (const std::string& row : {
                     std::string("'R1', '1', 'Y', '20230101', '', 5, 0, 0"),         // older
                     std::string("'R2', '1', 'Y', '20240101', '', 8, 0, 1"),         // in force
                     std::string("'R3', '1', 'Y', '20250101', '20250102', 9, 9, 9"), // ended
                     std::string("'R4', '1', 'N', '20260101', '', 7, 7, 7"),         // deactivated
                     std::string("'R5', '1', 'Y', '', '', 6, 6, 6"),                 // no date
                 })
                ASSERT_TRUE(db.exec("INSERT INTO TaxRate (zekuid, locationid, isactive, TaxEffectiveDate, "
                                    "TaxEndDate, Tax1Rate, Tax2Rate, Tax3Rate) VALUES (" +
                                    row + ")"))
                    << db.lastError();
        }
        // The product is shared between cases, so both flags are set each time to keep one case
        // from leaking into the next.
        product.IsTaxExempt = c.exempt;
        product.VATIncluded = c.vatIncluded;
        OrderDetail line;
        // A stale value, to show that setFromProduct clears what the line held before.
        line.SerialNumber = u"OLD";
        ASSERT_EQ(line.setFromProduct(product, 3, 0, 10), 1);
        EXPECT_EQ(utf8(line.ItemType), "SALE") << c.what;
        EXPECT_EQ(utf8(line.ProductID), "PRODUCT-1") << c.what;
        EXPECT_EQ(utf8(line.SerialNumber), "") << c.what;
        EXPECT_EQ(line.ShippedQuantity, 3) << c.what;
        EXPECT_EQ(line.UnitPrice, 10) << c.what;
        EXPECT_DOUBLE_EQ(line.VATAmountPerUnit, c.vatPerUnit) << c.what;
        EXPECT_DOUBLE_EQ(line.Tax1Rate, c.rate1) << c.what;
        EXPECT_DOUBLE_EQ(line.Tax3Rate, c.rate3) << c.what;
        // For 3 units at 10, the rate gives 30 x 8% = 2.4 and the fixed amount gives 3 x 0.4 =
        // 1.2.
        EXPECT_NEAR(line.Tax1Amount, c.tax1, 1e-9) << c.what;
    }
}

} // namespace
