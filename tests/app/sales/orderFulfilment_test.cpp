// Order fulfilment over a schema-built SQLite file: the lines of a saved order, the quantities to
// ship checked row by row, one shipment row per shipped line under the line's product, the order's
// shipped quantities and stock moved with them in one transaction, and the close question.
#include "app/sales/App_OrderFullfilment.h"
#include "app/sales/App_OrderFullfilmentDialog.h"
#include "app/shell/support/anotherTill.h"
#include "quotesFixture.h"
#include "records/core/OrderHeader.h"
#include "records/core/Product.h"
#include "records/core/ProductPart.h"

#include <functional>
#include <string>
#include <vector>

namespace {

using namespace quotestest;

// Runs the fulfilment panel and its dialog against a real database file and reads the results back
// with SQL, so a pass means the stored rows are right and not just the grid. SetUp switches the
// fulfilment mode on and creates one customer and two products; a test then saves an order with
// addOrder, loads it into a panel, enters quantities and saves. Quantities go in either through
// ship, which writes the cells directly, or through typeQuantity, which sends key events as the
// dialog tests need. The column, block, stock and shipments helpers flatten rows into one string,
// so one comparison covers the values, their order and their number.
class OrderFulfilment : public QuotesTest {
protected:
    void SetUp() override {
        // The base fixture goes first, because the statements below already write to its database.
        QuotesTest::SetUp();
        setOrderFulfillmentEnabled(1);
        ann = addCustomer(u"Ann", u"Lee");
        phone = addProduct(u"PH-1", u"Phone", 100);
        cable = addProduct(u"CB-1", u"Cable", 5);
        // With no WHERE clause this gives both products 10 in stock, so an expected stock further
        // down is 10 minus the units shipped.
        sql("UPDATE Product SET CurrentInventory = 10");
    }
    void TearDown() override {
        // The mode is switched off again here, before the base teardown, so it does not stay on
        // after a test of this fixture.
        setOrderFulfillmentEnabled(0);
        QuotesTest::TearDown();
    }
    // A saved order of the customer: the phone and the cable in those quantities.
    zekString addOrder(const zekString& customerId, double phones, double cables) {
        OrderHeader order;
        order.CustomerID = customerId;
        order.addLine(phone, u"PH-1", u"", u"CAT-1", u"Phone", phones, 100, u"", 0, 0, 0, 0, u"1", 0, 0, u"",
                      u"SALE");
        order.addLine(cable, u"CB-1", u"", u"CAT-1", u"Cable", cables, 5, u"", 0, 0, 0, 0, u"1", 0, 0, u"",
                      u"SALE");
        zekString message;
        // EXPECT rather than ASSERT, since a googletest ASSERT can only be used in a function
        // returning void and this one returns the order's key.
        EXPECT_EQ(order.saveWithLines({}, 0, message), 1) << utf8(message);
        return order.zekuid;
    }
    // Puts the quantities on the rows in order (as pasted: a typed one takes no sign) and saves;
    // answers the save's result.
    static int ship(App_OrderFullfilment& panel, const std::vector<const char16_t*>& quantities) {
        // The position in the list is the row number, so a row to be left blank before a filled
        // one still needs its own empty string.
        for (std::size_t row = 0; row < quantities.size(); ++row)
            panel.grid.setValue(static_cast<std::int64_t>(row), u"QuantityToShip", quantities[row]);
        return panel.saveShippedItems();
    }
    // Typed as the user does: Tab to the editable cell of the row, then the keys.
    static void typeQuantity(zekGrid& grid, std::int64_t row, const zekString& text) {
        // The row is selected before the Tab, which then moves to that row's editable cell; the
        // characters that follow are sent one at a time to the grid, not to a cell named by the
        // caller.
        grid.selectRow(row);
        KeyEvent tab;
        grid.onTab(tab);
        for (int i = 0; i < text.length(); ++i) {
            KeyEvent key;
            key.keyChar = text.charAt(i);
            grid.onChar(key);
        }
    }
    // Each value is closed by a bar, so empty cells still count: two rows with nothing in them
    // read "||".
    static std::string column(App_OrderFullfilment& panel, const char16_t* name) {
        std::string out;
        for (std::int64_t row = 0; row < panel.grid.getRowCount(); ++row) {
            zekString value;
            panel.grid.getValue(row, name, value);
            out += utf8(value) + "|";
        }
        return out;
    }
    // Label and text are trimmed separately and joined by one space, so a row without a label
    // starts with that space, as in " Portland|".
    static std::string block(const App_OrderFullfilment& panel) {
        std::string out;
        for (const zekTextGrid::Row& row : panel.customerBlock.getRows())
            out += utf8(zekString(row.cells.at(0).text).trim()) + " " +
                   utf8(zekString(row.cells.at(1).text).trim()) + "|";
        return out;
    }
    // The cast drops the decimal point, so a stored 8.0 compares as "8".
    std::string stock(const zekString& product) {
        return scalar("SELECT CAST(CurrentInventory AS INTEGER) FROM Product WHERE zekuid = '" +
                      utf8(product) + "'");
    }
    // The inner query sorts by quantity, which puts 2 phones before 3 cables in the result.
    // GROUP_CONCAT over no rows gives NULL, and COALESCE turns that into an empty string, the
    // expected value when nothing was shipped.
    std::string shipments() {
        return scalar("SELECT COALESCE(GROUP_CONCAT(ProductID || ':' || CAST(Quantity AS INTEGER), ','), '') "
                      "FROM (SELECT * FROM OrderFullfilment ORDER BY Quantity)");
    }

    zekString ann, phone, cable;
};

TEST_F(OrderFulfilment, QuantitiesToShipAreCheckedRowByRowAndShippedTogether) {
    struct Case {
        const char* name;
        double phones, cables;
        std::vector<const char16_t*> typed;
        int saved;
        // The message expected from the save; empty means that no box may appear.
        std::string box;
        std::string shipped; // the grid's shipped column after the save
        std::string phoneStock, cableStock;
        // Written as key:quantity pairs with the smaller quantity first, to match the sorting in
        // shipments().
        std::string rows; // shipment rows, by product key
    };
    const std::string p = utf8(phone), c = utf8(cable);
    // In the first case 2.75 phones ship as 2 and 3 cables as 3, leaving 10 - 2 = 8 and 10 - 3 =
    // 7. A refused row holds back the whole save: with 3 and -3 the valid 3 phones are not shipped
    // either. An order for 2.5 accepts 2, while 3 is over the limit.
    const std::vector<Case> cases = {
        {"a fraction ships whole units",
         5,
         3,
         {u"2.75", u"3"},
         1,
         "",
         "2|3|",
         "8",
         "7",
         p + ":2," + c + ":3"},
        {"text without digits ships nothing", 5, 3, {u"abc", u""}, 1, "", "0|0|", "10", "10", ""},
        {"a negative quantity is refused, not netted",
         5,
         3,
         {u"3", u"-3"},
         0,
         "The quantity to ship for item 2 cannot be negative.",
         "0|0|",
         "10",
         "10",
         ""},
        {"more than ordered",
         5,
         3,
         {u"6", u"1"},
         0,
         "The shipped quantity for item 1 cannot exceed the order quantity.",
         "0|0|",
         "10",
         "10",
         ""},
        {"ordered 2.5 allows 2", 2.5, 3, {u"2", u""}, 1, "", "2|0|", "8", "10", p + ":2"},
        {"ordered 2.5 refuses 3",
         2.5,
         3,
         {u"3", u""},
         0,
         "The shipped quantity for item 1 cannot exceed the order quantity.",
         "0|0|",
         "10",
         "10",
         ""},
    };
    for (const Case& k : cases) {
        // The cases share one database, so shipments and stock are put back first; the orders of
        // earlier cases stay, but each case loads its own.
        sql("DELETE FROM OrderFullfilment");
        sql("UPDATE Product SET CurrentInventory = 10");
        const zekString order = addOrder(ann, k.phones, k.cables);
        App_OrderFullfilment panel;
        ASSERT_EQ(panel.loadOrder(order), 1);
        // The column shows whole units, so an order for 2.5 phones is expected to read "2|3|".
        EXPECT_EQ(column(panel, u"OrderQuantity"), std::to_string(static_cast<int>(k.phones)) + "|3|")
            << k.name;
        messages.boxes.clear();
        EXPECT_EQ(ship(panel, k.typed), k.saved) << k.name;
        EXPECT_EQ(lastText(), k.box.empty() ? "<none>" : k.box) << k.name;
        if (!k.box.empty()) EXPECT_EQ(messages.boxes.back().caption, "Invalid shipping quantity") << k.name;
        // A second panel loads the order afresh, so the shipped column checked here comes from the
        // database and not from what the first panel still holds.
        App_OrderFullfilment reloaded;
        ASSERT_EQ(reloaded.loadOrder(order), 1);
        EXPECT_EQ(column(reloaded, u"ShippedQuantity"), k.shipped) << k.name;
        EXPECT_EQ(stock(phone), k.phoneStock) << k.name;
        EXPECT_EQ(stock(cable), k.cableStock) << k.name;
        EXPECT_EQ(shipments(), k.rows) << k.name;
        // Skipped for a refused save and for the one that succeeds without shipping anything.
        if (k.saved && !k.rows.empty()) {
            EXPECT_EQ(column(panel, u"QuantityToShip"), "||") << k.name << ": reloaded after the save";
            EXPECT_FALSE(panel.grid.isChanged()) << k.name;
            // DISTINCT folds the shipment rows into one when they agree on customer, employee and
            // order.
            EXPECT_EQ(scalar("SELECT DISTINCT f.CustomerID || '|' || f.EmployeeID || '|' || f.OrderID FROM "
                             "OrderFullfilment f"),
                      utf8(ann) + "|0|" + utf8(order))
                << k.name;
        }
    }
}

TEST_F(OrderFulfilment, AnOrderThatCannotBeSavedKeepsNoShipment) {
    const zekString order = addOrder(ann, 5, 3);
    App_OrderFullfilment panel;
    ASSERT_EQ(panel.loadOrder(order), 1);
    // The trigger is created after the order is saved and loaded, so it is the panel's own update
    // of the order header that aborts.
    sql("CREATE TRIGGER refuse BEFORE UPDATE ON OrderHeader BEGIN SELECT RAISE(ABORT, 'order locked'); END");
    EXPECT_EQ(ship(panel, {u"2", u"1"}), 0);
    EXPECT_EQ(messages.boxes.back().caption, "Error Saving the Order");
    EXPECT_EQ(shipments(), "") << "the shipments went with the order's save";
    EXPECT_EQ(stock(phone), "10");
    sql("DROP TRIGGER refuse");
    // A second save counts from the grid's shipped column, not from the failed attempt.
    EXPECT_EQ(ship(panel, {u"2", u"1"}), 1);
    // Counting the failed attempt as well would give "4|2|" here.
    EXPECT_EQ(column(panel, u"ShippedQuantity"), "2|1|");
    EXPECT_EQ(stock(phone), "8");
}

// Another workstation renames the order's phone unit, with its rows, while the order stands on the
// fulfilment screen: the screen's line still names the old serial number, so its save is refused
// and nothing is shipped; the stored line keeps the new one and the unit stays sold.
TEST_F(OrderFulfilment, AUnitRenamedWhileTheOrderStoodOpenShipsNothing) {
    Product handset;
    ASSERT_EQ(handset.loadByZekuid(phone), 1);
    handset.IsSerialized = 1;
    zekString message;
    ASSERT_EQ(handset.save(message), 1) << utf8(message);
    std::string labels;
    for (const char16_t* serial : {u"359001", u"359002"}) {
        ProductPart unit;
        unit.ProductID = phone;
        unit.SerialNumber = serial;
        ASSERT_EQ(unit.save(message), 1) << utf8(message);
        // Collects one CASE arm per unit, keyed by zekuid, because the serial numbers themselves
        // change during the cases.
        labels += " WHEN '" + utf8(unit.zekuid) + "' THEN '" + utf8(serial) + "'";
    }
    // "Edit Part" at another workstation: the unit and its order lines.
    const auto renaming = [&](const std::string& from, const std::string& to) {
        // Two statements without a closing semicolon, so that a caller can join several renamings
        // with "; ".
        return "UPDATE ProductPart SET SerialNumber = '" + to + "' WHERE SerialNumber = '" + from +
               "'; UPDATE OrderDetail SET SerialNumber = '" + to + "' WHERE ProductID = '" + utf8(phone) +
               "' AND SerialNumber = '" + from + "'";
    };
    struct Case {
        const char* name;
        // Left empty when nothing happens meanwhile; the loop takes that as the sign that the save
        // should succeed.
        std::string meanwhile; // at the other workstation, while the order stands open
        const char* line;      // the order's line: serial number and shipped quantity
        const char* units;     // the phone's units and their in-stock flags
    };
    // In the second case the order of the renamings matters: 359001 must become 359801 before
    // 359002 takes over the freed number, or both units would match the other renaming. The old
    // number then names a unit that is in stock, and the save must still be refused and leave that
    // unit at Y.
    const std::vector<Case> cases = {
        {"renamed meanwhile", renaming("359001", "359801"), "359801 0", "359002 Y,359801 N"},
        {"renamed meanwhile, its old serial number given to the other unit",
         renaming("359001", "359801") + "; " + renaming("359002", "359001"), "359801 0", "359001 Y,359801 N"},
        {"guard: nothing meanwhile", "", "359001 1", "359001 N,359002 Y"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const bool renamed = !c.meanwhile.empty();
        for (const char* table : {"OrderHeader", "OrderDetail", "OrderFullfilment"})
            sql(std::string("DELETE FROM ") + table);
        // Gives both units their first serial numbers back, whatever the previous case renamed,
        // and returns them to stock.
        sql("UPDATE ProductPart SET SerialNumber = CASE zekuid" + labels + " END, IsInStock = 'Y'");
        OrderHeader order;
        order.CustomerID = ann;
        order.addLine(phone, u"PH-1", u"359001", u"CAT-1", u"Phone", 1, 100, u"", 0, 0, 0, 0, u"1", 0, 0, u"",
                      u"SALE");
        ASSERT_EQ(order.saveWithLines({}, 0, message), 1) << utf8(message);
        App_OrderFullfilment panel;
        // Loaded before the other workstation writes, so the panel holds 359001 while the stored
        // line moves on to 359801.
        ASSERT_EQ(panel.loadOrder(order.zekuid), 1);
        if (renamed) {
            ASSERT_EQ(shelltest::anotherTillWrites(folder.file("QuvoCellular.db"), c.meanwhile, 2000), 0);
        }
        messages.boxes.clear();
        EXPECT_EQ(ship(panel, {u"1"}), renamed ? 0 : 1);
        EXPECT_EQ(
            scalar("SELECT SerialNumber || ' ' || CAST(ShippedQuantity AS INTEGER) FROM OrderDetail WHERE "
                   "OrderID = '" +
                   utf8(order.zekuid) + "'"),
            c.line);
        // Sorted by serial number, so the renamed unit comes last: "359002 Y,359801 N". The N
        // dates from saving the order, not from shipping it.
        EXPECT_EQ(
            scalar("SELECT group_concat(SerialNumber || ' ' || IsInStock, ',') FROM (SELECT SerialNumber, "
                   "IsInStock FROM ProductPart ORDER BY SerialNumber)"),
            c.units)
            << "the order's unit stays sold";
        if (renamed) {
            // Stops the test here if there is no box, since back() on an empty vector is
            // undefined.
            ASSERT_FALSE(messages.boxes.empty());
            EXPECT_EQ(
                messages.boxes.back().caption + "|" + messages.boxes.back().text,
                "Error Saving the Order|The unit with serial number [359001] was renamed after this sale "
                "was opened. Nothing was saved: close this sale and open it again.");
            EXPECT_EQ(shipments(), "") << "no shipment";
        } else {
            EXPECT_EQ(lastText(), "<none>");
            EXPECT_EQ(shipments(), utf8(phone) + ":1");
        }
    }
}

TEST_F(OrderFulfilment, OrdersLoadByKeyOrNumberAndShowTheirCustomer) {
    const zekString order = addOrder(ann, 5, 3);
    // An order under this customer key is shown as the walk-in customer, with address and
    // telephone unknown.
    const zekString walkIn = addOrder(u"99999999", 1, 1);
    sql("UPDATE Customer SET AddressLine1 = '12 Harbour Road', AddressLine2 = 'Portland', Telephone = "
        "'207-555-0142'");
    App_OrderFullfilment panel;
    // Saving before any order is loaded returns 0 without a message.
    EXPECT_EQ(panel.saveShippedItems(), 0) << "no order loaded";
    EXPECT_TRUE(messages.boxes.empty());
    // The order's number is read back from the stored row, because addOrder returns only its key
    // and loadOrder is to be tried with both.
    const std::string number =
        scalar("SELECT NativeID FROM OrderHeader WHERE zekuid = '" + utf8(order) + "'");
    ASSERT_EQ(panel.loadOrder(zekString::utf8ToWide(number)), 1);
    EXPECT_EQ(utf8(panel.grid.getTitle()), "O R D E R # " + number);
    EXPECT_EQ(column(panel, u"Sku"), "PH-1|CB-1|");
    EXPECT_EQ(column(panel, u"modelItemIndex"), "0|1|");
    EXPECT_EQ(block(panel), "Customer: Ann Lee|Address: 12 Harbour Road| Portland|Telephone: 207-555-0142|");

    // A failed load reports the error and leaves the previous order in place, so the panel can go
    // on to load the walk-in order below.
    EXPECT_EQ(panel.loadOrder(u"no-such-order"), 0);
    EXPECT_EQ(lastText(), "Error retrieving the order with the specified order id");
    EXPECT_EQ(panel.getOrder().zekuid, order) << "the shown order stays";

    ASSERT_EQ(panel.loadOrder(walkIn), 1);
    EXPECT_EQ(block(panel), "Customer: Walk-in Customer|Address: Unknown|Telephone: Unknown|");
}

TEST_F(OrderFulfilment, TheDialogAsksBeforeDroppingTypedQuantities) {
    const zekString order = addOrder(ann, 5, 3);
    struct Case {
        const char* name;
        std::function<void(App_OrderFullfilmentDialog&)> steps;
        int answer;
        std::vector<std::string> captions;
        bool open; // still open after the steps
        // Shipments are not cleared between the cases, which all use the same order, so this is
        // the running total: one phone after "Cancel, Yes" and a second after "OK saves".
        std::string rows;
    };
    const std::string p = utf8(phone);
    const std::vector<Case> cases = {
        {"OK without an order stays open",
         [](App_OrderFullfilmentDialog& d) { d.getOkButton().fireAction(); },
         kAnswerYes,
         {},
         true,
         ""},
        {"Cancel with nothing typed closes",
         [&](App_OrderFullfilmentDialog& d) {
             d.getPanel().loadOrder(order);
             d.getCancelButton().fireAction();
         },
         kAnswerYes,
         {},
         false,
         ""},
        {"Cancel, No: closed unsaved",
         [&](App_OrderFullfilmentDialog& d) {
             d.getPanel().loadOrder(order);
             typeQuantity(d.getPanel().grid, 0, u"1");
             d.getCancelButton().fireAction();
         },
         kAnswerNo,
         {"SAVE CHANGES?"},
         false,
         ""},
        {"Cancel, Yes: saved and closed",
         [&](App_OrderFullfilmentDialog& d) {
             d.getPanel().loadOrder(order);
             typeQuantity(d.getPanel().grid, 0, u"1");
             d.getCancelButton().fireAction();
         },
         kAnswerYes,
         {"SAVE CHANGES?"},
         false,
         p + ":1"},
        {"OK saves and closes without a question",
         [&](App_OrderFullfilmentDialog& d) {
             d.getPanel().loadOrder(order);
             typeQuantity(d.getPanel().grid, 0, u"1");
             d.getOkButton().fireAction();
         },
         kAnswerYes,
         {},
         false,
         p + ":1," + p + ":1"},
    };
    for (const Case& k : cases) {
        messages.boxes.clear();
        messages.answer = k.answer;
        App_OrderFullfilmentDialog dialog;
        bool open = false;
        // The steps are handed over before showModal, because they have to act on the dialog while
        // it is showing; the checks come after it has closed.
        then([&] {
            k.steps(dialog);
            open = top<App_OrderFullfilmentDialog>() == &dialog;
            // A dialog that the steps left open is cancelled here so that showModal can return.
            // Nothing was typed in that case, so no question is added to the captions.
            if (open) {
                messages.answer = kAnswerNo;
                dialog.getCancelButton().fireAction();
            }
        });
        dialog.showModal(&owner);
        EXPECT_EQ(open, k.open) << k.name;
        EXPECT_EQ(captions(), k.captions) << k.name;
        EXPECT_EQ(shipments(), k.rows) << k.name;
    }
}

TEST_F(OrderFulfilment, WithTheModeOffEverythingShowsShippedAndNothingMore) {
    setOrderFulfillmentEnabled(0);
    const zekString order = addOrder(ann, 5, 3);
    App_OrderFullfilment panel;
    ASSERT_EQ(panel.loadOrder(order), 1);
    EXPECT_EQ(column(panel, u"ShippedQuantity"), "5|3|");
    // The cable line already counts as 3 of 3 shipped, so one more would make 4 and is refused;
    // the blank phone row raises no objection, which is why the message names item 2.
    EXPECT_EQ(ship(panel, {u"", u"1"}), 0);
    EXPECT_EQ(lastText(), "The shipped quantity for item 2 cannot exceed the order quantity.");
    EXPECT_EQ(shipments(), "");
}

} // namespace
