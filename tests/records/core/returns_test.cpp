// Shipments of orders (OrderFullfilment) and the returns table, with the order fulfilment mode on,
// across a real SQLite file.
#include "database/zekDatabase.h"
#include "records/core/Customer.h"
#include "records/core/OrderFullfilment.h"
#include "records/core/OrderHeader.h"
#include "records/core/OrderPayment.h"
#include "records/core/PaymentMethod.h"
#include "records/core/Product.h"
#include "records/core/ProductPart.h"
#include "records/core/Refund.h"
#include "records/core/Returns.h"
#include "records/core/support/RecordTestDatabase.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace {

// One customer and two products with 20 in stock each; the gadget also has a unit with its own
// serial number. Shipments and orders are saved against these, and the tests read the stock and
// balance from the file, not from the objects held in memory.
class FulfilmentTest : public ::testing::Test {
protected:
    void SetUp() override {
        db.create<Customer, Product, ProductPart, OrderHeader, OrderPayment, PaymentMethod, OrderFullfilment,
                  Returns, Refund>();
        Customer c;
        c.FirstName = u"Ann";
        c.LastName = u"Lee";
        zekString message;
        ASSERT_EQ(c.save(message), 1) << utf8(message);
        ann = c.zekuid;
        widget = product(u"W-1");
        gadget = product(u"G-1");
        // A serial-numbered unit has a row of its own with an IsInStock flag, apart from the
        // product's CurrentInventory.
        ProductPart unit;
        unit.ProductID = gadget.zekuid;
        unit.SerialNumber = u"SN-9";
        ASSERT_EQ(unit.save(message), 1) << utf8(message);
    }
    // The mode is a setting outside the fixture, so it is switched off even after a failed test;
    // left on, it would change how orders in later tests count stock.
    void TearDown() override { setOrderFulfillmentEnabled(0); }

    Product product(const char16_t* sku) {
        Product p;
        p.Sku = sku;
        p.Name = sku;
        p.CategoryID = u"CAT-1";
        p.Price = 10;
        p.CurrentInventory = 20;
        zekString message;
        EXPECT_EQ(p.save(message), 1) << utf8(message);
        return p;
    }

    // Read from the file because the Product members keep the figure from setup and do not follow
    // later saves.
    double stock(const Product& p) { return std::stod(db.column("Product", p.zekuid, "CurrentInventory")); }
    double balance() { return std::stod(db.column("Customer", ann, "COALESCE(Balance, 0)")); }

    // Left empty, the order id makes a shipment that stands alone and moves stock itself; with an
    // order id, the order's lines do that.
    OrderFullfilment shipment(const Product& p, double quantity, const zekString& orderId = zekString()) {
        OrderFullfilment s;
        s.CustomerID = ann;
        s.OrderID = orderId;
        s.ProductID = p.zekuid;
        s.Quantity = quantity;
        // A wrong employee on purpose: the save replaces it with the current user, checked as
        // EMP-1 below.
        s.EmployeeID = u"SOMEONE-ELSE";
        return s;
    }

    RecordTestDatabase db;
    zekString ann;
    Product widget, gadget;
};

TEST_F(FulfilmentTest, AShipmentWithoutAnOrderTakesItsWholeUnitsOutOfStock) {
    struct Case {
        const char* what;
        std::function<void(OrderFullfilment&)> change;
        double widget, gadget; // stock after the save
        const char* serialInStock;
    };
    OrderFullfilment s = shipment(widget, 3);
    // Each save gives back what the stored shipment took and then takes the new quantity in whole
    // units. Widgets go 20 - 3 = 17, 17 + 3 - 5 = 15, then 15 + 5 - 2 = 18 because 2.5 counts as
    // 2. The move to the gadget returns those 2 widgets and takes 2 gadgets.
    const std::vector<Case> steps = {
        {"3 units", [](OrderFullfilment&) {}, 17, 20, "Y"},
        {"changed to 5: 3 back, 5 out", [](OrderFullfilment& f) { f.Quantity = 5; }, 15, 20, "Y"},
        {"2.5 units: 2 out", [](OrderFullfilment& f) { f.Quantity = 2.5; }, 18, 20, "Y"},
        {"moved to another product", [&](OrderFullfilment& f) { f.ProductID = gadget.zekuid; }, 20, 18, "Y"},
        {"a serial-numbered unit",
         [](OrderFullfilment& f) {
             // With a serial number the unit's flag goes to "N" and CurrentInventory is left
             // alone. The gadgets therefore return to 20 instead of stopping at 19.
             f.SerialNumber = u"SN-9";
             f.Quantity = 1;
         },
         20, 20, "N"},
    };
    for (const Case& c : steps) {
        // The same object is changed and saved each time, so the first pass inserts and the later
        // ones update that single row.
        c.change(s);
        zekString message;
        ASSERT_EQ(s.save(message), 1) << c.what << ": " << utf8(message);
        EXPECT_DOUBLE_EQ(stock(widget), c.widget) << c.what;
        EXPECT_DOUBLE_EQ(stock(gadget), c.gadget) << c.what;
        EXPECT_EQ(db.scalar("SELECT IsInStock FROM ProductPart WHERE SerialNumber = 'SN-9'"), c.serialInStock)
            << c.what;
        EXPECT_EQ(db.column("OrderFullfilment", s.zekuid, "EmployeeID"), "EMP-1") << c.what;
    }
    EXPECT_EQ(db.count("OrderFullfilment"), 1);
}

TEST_F(FulfilmentTest, RefusedShipmentsMoveNoStock) {
    OrderFullfilment noProduct = shipment(widget, 3);
    noProduct.ProductID = zekString();
    // The serial number is real, so a save that looked at the unit before checking for a product
    // could have marked it as gone.
    noProduct.SerialNumber = u"SN-9";
    zekString message;
    EXPECT_EQ(noProduct.save(message), 0);
    EXPECT_EQ(utf8(message), "Product ID is not set");

    OrderFullfilment gone = shipment(widget, 3);
    ASSERT_EQ(gone.save(message), 1);
    // Needs no WHERE, as there is just one shipment so far.
    ASSERT_TRUE(db.exec("UPDATE OrderFullfilment SET isactive = 'N'"));
    message = u"untouched";
    gone.Quantity = 1;
    // The row is out of sight, so its 3 units must not come back; a save that adjusted stock first
    // would leave 19.
    EXPECT_EQ(gone.save(message), 0);
    EXPECT_EQ(utf8(message), "untouched");

    ASSERT_TRUE(db.exec("CREATE TRIGGER refuse BEFORE INSERT ON OrderFullfilment BEGIN SELECT RAISE(ABORT, "
                        "'shipment refused'); END"));
    OrderFullfilment refused = shipment(widget, 4);
    EXPECT_EQ(refused.save(message), 0);
    EXPECT_NE(utf8(message).find("shipment refused"), std::string::npos) << utf8(message);
    // 20 - 3 from the first shipment. The 4 of the refused one would have made it 13.
    EXPECT_DOUBLE_EQ(stock(widget), 17) << "only the first shipment left stock";
}

// The order's lines carry its stock: shipping it through the fulfilment screen (a shipment row, then
// the order saved with the raised shipped quantity) counts each unit once.
TEST_F(FulfilmentTest, ShippingAnOrderCountsEachUnitOnce) {
    setOrderFulfillmentEnabled(1);
    OrderHeader order;
    order.CustomerID = ann;
    // One line of 5 units at 10, which gives the balance of 50 below.
    order.addLine(widget.zekuid, widget.Sku, zekString(), widget.CategoryID, widget.Name, 5, 10, zekString(),
                  0, 0, 0, 0, u"1", 0, 0, zekString(), u"SALE");
    zekString message;
    ASSERT_EQ(order.saveWithLines({}, 0, message), 1) << utf8(message);
    EXPECT_DOUBLE_EQ(stock(widget), 20) << "nothing shipped yet";
    EXPECT_DOUBLE_EQ(balance(), 50) << "the customer owes for what was ordered";

    struct Step {
        int shipNow;
        double stock;
    };
    int shipped = 0;
    // The middle step ships nothing and saves the order again, which must not take the 3 units a
    // second time.
    for (const Step& step : std::vector<Step>{{3, 17}, {0, 17}, {2, 15}}) {
        if (step.shipNow > 0) {
            RecordTransaction transaction;
            ASSERT_TRUE(transaction.begun());
            // Because it names the order, this row takes no stock itself. If it did, the first
            // step would end at 14 instead of 17.
            OrderFullfilment s = shipment(widget, step.shipNow, order.zekuid);
            ASSERT_EQ(s.save(message), 1) << utf8(message);
            ASSERT_EQ(transaction.commit(), 1);
        }
        shipped += step.shipNow;
        // Takes the line's position and the running total, not the amount just shipped: 3, 3 and
        // 5.
        ASSERT_EQ(order.setShippedQuantity(0, shipped, message), 1);
        ASSERT_EQ(order.saveWithLines({}, 0, message), 1) << utf8(message);
        EXPECT_DOUBLE_EQ(stock(widget), step.stock) << shipped << " shipped";
        // Shipping moves stock but not money, since the customer was charged when the order was
        // saved.
        EXPECT_DOUBLE_EQ(balance(), 50) << shipped << " shipped";
    }
    // The step with 0 units writes no shipment row.
    EXPECT_EQ(db.count("OrderFullfilment"), 2);

    // With the mode off every ordered unit counts as shipped at once.
    setOrderFulfillmentEnabled(0);
    OrderHeader counter;
    counter.CustomerID = ann;
    counter.addLine(widget.zekuid, widget.Sku, zekString(), widget.CategoryID, widget.Name, 4, 10,
                    zekString(), 0, 0, 0, 0, u"1", 0, 0, zekString(), u"SALE");
    ASSERT_EQ(counter.saveWithLines({}, 0, message), 1) << utf8(message);
    // The save itself filled in the shipped quantity; nothing here set it.
    EXPECT_DOUBLE_EQ(counter.lines[0].ShippedQuantity, 4);
    // 15 left from the first order, less 4.
    EXPECT_DOUBLE_EQ(stock(widget), 11);
}

TEST_F(FulfilmentTest, ReturnsTableHasItsColumns) {
    std::vector<ColumnDescription> columns;
    db.db.getColumnNames(Returns::tableName(), columns);
    std::vector<std::string> names;
    for (const ColumnDescription& column : columns) names.push_back(utf8(column.name));
    // A sample of names. The total below is exact, so a column added to Returns or dropped from it
    // needs that figure changed too.
    for (const char* expected :
         {"zekuid", "NativeID", "CustomerID", "SerialNumber", "InvoiceItemID", "ReturnsBatchID", "Quantity",
          "AddOnsPricePerUnit", "Tax3Rate", "VATIncluded"})
        EXPECT_NE(std::find(names.begin(), names.end(), expected), names.end()) << expected;
    EXPECT_EQ(names.size(), 8u + 16u);
    // Written by SQL, as the columns and not the record are under test. 2.5 shows that Quantity
    // keeps a fraction.
    EXPECT_TRUE(db.exec("INSERT INTO Returns (zekuid, Quantity, IsTaxExempt) VALUES ('R', 2.5, 'Y')"));
    EXPECT_EQ(db.scalar("SELECT Quantity FROM Returns"), "2.5");
}

} // namespace
