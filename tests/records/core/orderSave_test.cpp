// The money path across a real SQLite file: an order saved with its lines, add-ons and payments in
// one transaction, the customer's balance and the stock moving with it, failed steps rolling
// everything back, payments on their own, settling and voiding.
#include "foundation/dates.h"
#include "records/core/Customer.h"
#include "records/core/GiftCertificate.h"
#include "records/core/OrderHeader.h"
#include "records/core/OrderPayment.h"
#include "records/core/PaymentMethod.h"
#include "records/core/Product.h"
#include "records/core/ProductPart.h"
#include "records/core/Refund.h"
#include "records/core/recordContext.h"
#include "records/core/support/RecordTestDatabase.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// Runs orders and payments through the records against a database file and then reads the outcome
// back with SQL, so a test sees what was stored and not just what the objects hold in memory.
// GoogleTest builds a new fixture object for each test, and SetUp stocks it with two customers,
// three products, their units and a cash method. A test builds an order with addSale, sends it
// through save, which keeps the message in lastMessage, and compares balance, stock and inStock
// with figures worked out by hand. Several tests save the same order object again, because the
// record replaces the stored lines and must not charge for them twice. The fixture derived from
// this one near the end tests payments saved without an order.
class MoneyPathTest : public ::testing::Test {
protected:
    // The order of steps matters: part() copies the product's zekuid, which the product has once
    // it is saved. The cash method is needed because a payment of type Cash gets its
    // PaymentMethodName from it. A failed ASSERT here keeps the test body from running, so no test
    // works on half a setup.
    void SetUp() override {
        db.create<Customer, Product, ProductPart, OrderHeader, OrderPayment, PaymentMethod, GiftCertificate,
                  Refund>();
        ann = customer(u"Ann", u"Lee");
        bob = customer(u"Bob", u"Ray");
        // The trailing figures are price, serialized and rental. The three products cover the
        // three ways goods leave: the widget by its count, the phone by a unit with a serial
        // number, the tuxedo by a unit that goes out on rental.
        widget = product(u"W-1", u"Widget", 10, 0, 0);
        phone = product(u"PH-1", u"Phone", 100, 1, 0);
        tuxedo = product(u"TX-1", u"Tuxedo", 40, 0, 1);
        part(phone, u"SN-1");
        part(phone, u"SN-2");
        part(tuxedo, u"R-1");
        PaymentMethod cash;
        cash.Name = u"Cash Drawer";
        cash.PaymentType = u"Cash";
        zekString message;
        ASSERT_EQ(cash.validateAndSave(message), 1) << utf8(message);
    }

    // Returns the zekuid that the save gives the record. The check is an EXPECT since a fatal
    // ASSERT returns without a value and does not compile in a function that returns one; the same
    // holds for product().
    zekString customer(const char16_t* first, const char16_t* last) {
        Customer c;
        c.FirstName = first;
        c.LastName = last;
        zekString message;
        EXPECT_EQ(c.save(message), 1) << utf8(message);
        return c.zekuid;
    }

    // The returned record is a copy in memory, good for its zekuid, Sku, Name and Price. Its
    // CurrentInventory stays at 10 whatever is sold later, so tests ask stock() for the stored
    // count.
    Product product(const char16_t* sku, const char16_t* name, double price, int serialized, int rental) {
        Product p;
        p.Sku = sku;
        p.Name = name;
        p.CategoryID = u"CAT-1";
        p.Price = price;
        p.ProductCost = 4;
        // The two rates sit on either side of the 0.01 limit that applies when a line is written:
        // a widget line stores 12.5, a phone line stores 0 in place of 0.004.
        p.CommissionRate = serialized ? 0.004 : 12.5;
        p.IsSerialized = serialized;
        p.IsRentalProduct = rental;
        p.CurrentInventory = 10;
        zekString message;
        EXPECT_EQ(p.save(message), 1) << utf8(message);
        return p;
    }

    // IsInStock is not set here. A unit nobody has sold reads as "Y" after the save, and the tests
    // count on that as the starting point.
    void part(const Product& p, const char16_t* serial) {
        ProductPart unit;
        unit.ProductID = p.zekuid;
        unit.SerialNumber = serial;
        zekString message;
        EXPECT_EQ(unit.save(message), 1) << utf8(message);
    }

    double balance(const zekString& id) {
        return std::stod(db.column("Customer", id, "COALESCE(Balance, 0)"));
    }
    // Reads the count kept on the product row. Sales of the phone and the tuxedo leave that count
    // alone; their units are followed through inStock().
    double stock(const Product& p) { return std::stod(db.column("Product", p.zekuid, "CurrentInventory")); }
    // Looks the unit up by serial number without naming a product, so serial numbers have to stay
    // unique across the fixture's products.
    std::string inStock(const std::string& serial) {
        return db.scalar("SELECT IsInStock FROM ProductPart WHERE SerialNumber = '" + serial + "'");
    }

    // Takes identity, category and price from the product and returns the index of the new line.
    // The rate goes to the first of three taxes, the others stay 0. The discount is a percentage:
    // 10 on two widgets at 10 takes off 2.00. Passing "RETURN" as the item type turns the amounts
    // and the stock movement round.
    static int addSale(OrderHeader& order, const Product& p, double quantity, double rate = 0,
                       double discount = 0, const zekString& serial = zekString(),
                       const zekString& itemType = u"SALE") {
        return order.addLine(p.zekuid, p.Sku, serial, p.CategoryID, p.Name, quantity, p.Price, zekString(),
                             rate, 0, 0, discount, u"1", 0, 0, u"202401051200", itemType);
    }

    // The employee and the layaway item are filled with values no default would produce, so a test
    // can tell which of the caller's fields reach the stored row: the employee does, the layaway
    // item does not.
    static PaymentLine cashPayment(double amount) {
        PaymentLine payment;
        payment.PaymentType = u"Cash";
        payment.PaymentAmount = amount;
        payment.PaymentReferenceNo = u"DRAWER-7";
        payment.EmployeeID = u"SOMEONE-ELSE";
        payment.LayawayItemID = u"LAYAWAY-X";
        return payment;
    }

    // Payments are written exactly when some are given, unless the test says otherwise.
    int save(OrderHeader& order, const std::vector<PaymentLine>& payments, int writePayments = -1) {
        zekString message;
        // A negative value means the test did not choose. An empty list then gives 0, which leaves
        // stored payments alone, and a filled list gives 1, which puts the list in place of the
        // stored payments.
        if (writePayments < 0) writePayments = payments.empty() ? 0 : 1;
        int result = order.saveWithLines(payments, writePayments, message);
        // Kept in a member because the message local to this call is gone by the time a failed
        // check prints its text. Each save overwrites it, an empty text included.
        lastMessage = utf8(message);
        return result;
    }

    RecordTestDatabase db;
    zekString ann, bob;
    Product widget, phone, tuxedo;
    std::string lastMessage;
};

// Tax is taken on the full line amount, before the discount: 8% of 20 is 1.60, not 8% of 18. The
// lines come to 19.60 and 108.00, together 127.60; after the payment of 50 the customer owes
// 77.60.
TEST_F(MoneyPathTest, SaleOfTwoLinesWithTaxDiscountAndPayment) {
    OrderHeader order;
    order.CustomerID = ann;
    // Type and status are emptied on purpose, so that the save has to supply its defaults, DineIn
    // and New.
    order.OrderType = zekString();
    order.OrderStatus = zekString();
    addSale(order, widget, 2, 8, 10);        // 20 + 1.60 - 2.00
    addSale(order, phone, 1, 8, 0, u"SN-1"); // 100 + 8
    ASSERT_EQ(save(order, {cashPayment(50)}), 1) << lastMessage;
    EXPECT_EQ(lastMessage, "");

    EXPECT_EQ(utf8(order.OrderType), "DineIn");
    EXPECT_EQ(utf8(order.OrderStatus), "New");
    EXPECT_DOUBLE_EQ(order.OrderTotal, 127.6);
    EXPECT_DOUBLE_EQ(order.PaymentsTotal, 50);
    EXPECT_DOUBLE_EQ(std::stod(db.column("OrderHeader", order.zekuid, "OrderTotal")), 127.6);
    EXPECT_DOUBLE_EQ(std::stod(db.column("OrderHeader", order.zekuid, "PaymentsTotal")), 50);
    EXPECT_EQ(db.column("OrderHeader", order.zekuid, "NativeID"), utf8(order.NativeID));

    ASSERT_EQ(db.count("OrderDetail"), 2);
    // The line's zekuid is read after the save, which assigns it. Lines keep the order in which
    // they were added, so index 0 is the widget and index 1 the phone.
    const zekString widgetLine = order.lines[0].zekuid;
    EXPECT_EQ(db.column("OrderDetail", widgetLine, "OrderID"), utf8(order.zekuid));
    EXPECT_EQ(db.column("OrderDetail", widgetLine, "CustomerID"), utf8(ann));
    EXPECT_EQ(db.column("OrderDetail", widgetLine, "EmployeeID"), "EMP-1");
    EXPECT_DOUBLE_EQ(std::stod(db.column("OrderDetail", widgetLine, "ShippedQuantity")), 2);
    EXPECT_DOUBLE_EQ(std::stod(db.column("OrderDetail", widgetLine, "Tax1Amount")), 1.6);
    EXPECT_DOUBLE_EQ(std::stod(db.column("OrderDetail", widgetLine, "CommissionRate")), 12.5);
    EXPECT_DOUBLE_EQ(std::stod(db.column("OrderDetail", widgetLine, "ProductCost")), 4);
    EXPECT_DOUBLE_EQ(std::stod(db.column("OrderDetail", order.lines[1].zekuid, "CommissionRate")), 0)
        << "a commission below 0.01 is written as 0";

    ASSERT_EQ(db.count("OrderPayment"), 1);
    EXPECT_EQ(db.scalar("SELECT PaymentMethodName FROM OrderPayment"), "Cash Drawer");
    EXPECT_EQ(db.scalar("SELECT EmployeeID FROM OrderPayment"), "SOMEONE-ELSE") << "who took it";
    // cashPayment() puts LAYAWAY-X in this field, and a payment saved with an order drops it.
    // COALESCE makes NULL and an empty text count alike.
    EXPECT_EQ(db.scalar("SELECT COALESCE(LayawayItemID, '') FROM OrderPayment"), "");
    EXPECT_EQ(db.scalar("SELECT CustomerID FROM OrderPayment"), utf8(ann));
    EXPECT_NE(db.scalar("SELECT PaymentReferenceNo FROM OrderPayment"), "DRAWER-7") << "stored enciphered";

    EXPECT_DOUBLE_EQ(balance(ann), 77.6);
    EXPECT_DOUBLE_EQ(stock(widget), 8);
    EXPECT_DOUBLE_EQ(stock(phone), 10) << "a serialized product is counted by its parts";
    EXPECT_EQ(inStock("SN-1"), "N");
    EXPECT_EQ(inStock("SN-2"), "Y");
}

// Checks two things in each case: what the first save writes when date or employee is given or
// left empty, and that a second save under another user does not restamp the payment. An empty
// date becomes today and an empty employee becomes the current user; given values are kept.
TEST_F(MoneyPathTest, APaymentKeepsItsDayAndCashierThroughLaterSaves) {
    zekString today;
    todayYmd(today);
    struct Case {
        const char16_t *date, *employee;
        std::string storedDate, storedEmployee;
    } cases[] = {
        {u"20240105", u"EMP-9", "20240105", "EMP-9"},
        {u"", u"", utf8(today), "EMP-1"}, // a new tender: today, whoever is logged in
        {u"20240105", u"", "20240105", "EMP-1"},
    };
    for (const Case& c : cases) {
        // The queries below name no order, so the payment of the case before has to go first;
        // otherwise the count would be 2 and the scalar could read the wrong row.
        ASSERT_TRUE(db.exec("DELETE FROM OrderPayment"));
        PaymentLine line = cashPayment(5);
        line.PaymentDate = c.date;
        line.EmployeeID = c.employee;
        OrderHeader order;
        order.CustomerID = ann;
        addSale(order, widget, 1);
        ASSERT_EQ(save(order, {line}), 1) << lastMessage;
        // Reopened the next day by another cashier and saved with the payment read back.
        std::vector<OrderPayment> read;
        // The payment read back carries its stored date and employee. Handing it to the save is
        // what keeps them: a payment with both fields empty would be taken for a new one and
        // stamped with today and EMP-2.
        OrderPayment::loadForOrder(order.zekuid, read);
        ASSERT_EQ(read.size(), 1u);
        setRecordCurrentUser(u"EMP-2", u"second");
        ASSERT_EQ(save(order, {read[0]}), 1) << lastMessage;
        // The current user is set outside the order and would carry over into the next case. The
        // third case expects EMP-1 for its empty employee, so the user is put back here.
        setRecordCurrentUser(u"EMP-1", u"tester");
        EXPECT_EQ(db.scalar("SELECT PaymentDate || ' ' || EmployeeID FROM OrderPayment"),
                  c.storedDate + " " + c.storedEmployee)
            << utf8(c.date) << "/" << utf8(c.employee);
        EXPECT_EQ(db.count("OrderPayment"), 1);
    }
}

// Uses figures with more decimals than are stored. If a save charged the exact figure but took
// back the rounded one, or the other way round, the balance would drift a little with each
// repetition. The stock check shows the rounding: 2.999 counts as 3, so 7 of 10 remain, and still
// 7 after the repeats.
TEST_F(MoneyPathTest, SavingAgainMovesNothing) {
    OrderHeader order;
    order.CustomerID = ann;
    addSale(order, widget, 2.999, 8.375, 12.5); // figures that round when stored: 3 units leave
    addSale(order, phone, 1, 8, 0, u"SN-1");
    // Replaces the price of 10 that addSale copied from the product. The line has already been
    // built, so the save must work from the field as it stands now.
    order.lines[0].UnitPrice = 9.995;
    order.addLineAddOn(0, u"Gift wrap", 0.755);
    ASSERT_EQ(save(order, {cashPayment(20.005)}), 1) << lastMessage;
    const double owed = balance(ann);
    // These are copies, not references, because the save writes new line ids into the same order
    // object. The order's own zekuid and NativeID must survive; the line's id must not.
    const zekString key = order.zekuid, number = order.NativeID, firstLine = order.lines[0].zekuid;

    struct Case {
        const char* what;
        std::vector<PaymentLine> payments;
        int writePayments;
    };
    // The two cases take different routes to the same result. With 1 the stored payment is
    // replaced by an equal one, with 0 it is left untouched; both must end with one payment row
    // and the same balance.
    for (const Case& c : std::vector<Case>{{"the same payment written again", {cashPayment(20.005)}, 1},
                                           {"payments left as they are", {}, 0}}) {
        ASSERT_EQ(save(order, c.payments, c.writePayments), 1) << c.what << ": " << lastMessage;
        EXPECT_DOUBLE_EQ(balance(ann), owed) << c.what;
        EXPECT_DOUBLE_EQ(stock(widget), 7) << c.what;
        EXPECT_EQ(inStock("SN-1"), "N") << c.what;
        EXPECT_EQ(db.count("OrderDetail"), 2) << c.what;
        EXPECT_EQ(db.count("OrderDetailAddOn"), 1) << c.what;
        EXPECT_EQ(db.count("OrderPayment"), 1) << c.what;
        EXPECT_EQ(utf8(order.zekuid), utf8(key)) << c.what;
        EXPECT_EQ(utf8(order.NativeID), utf8(number)) << c.what;
        EXPECT_NE(utf8(order.lines[0].zekuid), utf8(firstLine)) << c.what << ": lines are written anew";
        // An add-on points to its line by id. Since the lines get new ids, the add-on has to be
        // written again with them, or it would hang on a line that no longer exists.
        EXPECT_EQ(db.scalar("SELECT OrderDetailID FROM OrderDetailAddOn"), utf8(order.lines[0].zekuid))
            << c.what;
        // 20.005 has no exact binary form, so whether it rounds up or down is not obvious. The
        // expected value goes through the same rounding function instead of fixing 20.00 or 20.01
        // by hand.
        EXPECT_DOUBLE_EQ(std::stod(db.column("OrderHeader", key, "PaymentsTotal")),
                         zekString::fromDouble(20.005, 2).toDouble())
            << c.what;
    }
}

// An order as saves of before left it: each tax kept at the line's building (the add-on's not in
// it) and the total rounded from unrounded sums. Loaded and saved unchanged, it moves neither stock
// nor balance, and its rows then add up to its total.
TEST_F(MoneyPathTest, AnOlderOrderSavedAgainMovesNothingAndAddsUp) {
    OrderHeader order;
    order.CustomerID = ann;
    addSale(order, widget, 1, 8.25); // 0.825 of tax on each line
    addSale(order, widget, 1, 8.25);
    addSale(order, widget, 1, 8.25);
    order.addLineAddOn(2, u"Gift wrap", 1.25);
    // This save provides rows with the right ids and charges the customer. The two updates that
    // follow change the figures in the rows but not the balance.
    ASSERT_EQ(save(order, {}), 1) << lastMessage;
    const std::string id = utf8(order.zekuid);
    ASSERT_TRUE(db.exec("UPDATE OrderDetail SET Tax1Amount = 0.83 WHERE OrderID = '" + id + "'"));
    // 33.72 is the sum with unrounded taxes: 30 + 1.25 + 3 x 0.825 = 33.725, cut to cents. The
    // save below raises the total to 33.84 and still must not move the balance, so the balance
    // cannot simply follow the difference of the two totals, which would add 0.12.
    ASSERT_TRUE(db.exec("UPDATE OrderHeader SET OrderTotal = 33.72 WHERE zekuid = '" + id + "'"));
    const double owed = balance(ann);

    OrderHeader older;
    ASSERT_EQ(older.loadByZekuid(order.zekuid), 1);
    ASSERT_EQ(save(older, {}), 1) << lastMessage;
    EXPECT_DOUBLE_EQ(balance(ann), owed);
    EXPECT_DOUBLE_EQ(stock(widget), 7);
    // 10.00 + 0.83, twice, and 11.25 + 0.93
    EXPECT_EQ(db.scalar("SELECT printf('%.2f', OrderTotal) FROM OrderHeader WHERE zekuid = '" + id + "'"),
              "33.84");
    // Adds the rows up as a reader of the table would, each amount rounded before the tax is
    // added. The third row gives 11.25 + 0.93 = 12.18, because its tax now covers the add-on:
    // 8.25% of 11.25 is 0.928.
    EXPECT_EQ(
        db.scalar("SELECT printf('%.2f', SUM(ROUND(OrderQuantity * (UnitPrice + AddOnsPricePerUnit), 2) "
                  "+ Tax1Amount + Tax2Amount + Tax3Amount)) FROM OrderDetail WHERE OrderID = '" +
                  id + "'"),
        "33.84");
}

// A save writes the lines anew, yet FullfilledQuantity can be changed in the table by someone else
// between two saves. The stored value is therefore carried over to the new row, and what the
// caller's object holds for it is ignored.
TEST_F(MoneyPathTest, ASaveAgainKeepsWhatTheKitchenStruckOff) {
    OrderHeader order;
    order.CustomerID = ann;
    addSale(order, widget, 3);
    addSale(order, phone, 1, 0, 0, u"SN-1");
    ASSERT_EQ(save(order, {}), 1) << lastMessage;
    // The kitchen strikes off two widgets while the sale screen still holds the order.
    ASSERT_TRUE(db.exec("UPDATE OrderDetail SET FullfilledQuantity = 2 WHERE zekuid = '" +
                        utf8(order.lines[0].zekuid) + "'"));

    // The screen's own copy (0 struck) with a line added to it.
    order.lines[1].FullfilledQuantity = 1; // a stale value on a line the kitchen has not touched
    addSale(order, widget, 1);
    order.lines[2].FullfilledQuantity = 0;
    ASSERT_EQ(save(order, {}), 1) << lastMessage;
    // Looks the id up at the moment of the call. An id remembered from before the save would point
    // to a row that has been replaced.
    auto struck = [&](int index) {
        return std::stod(
            db.column("OrderDetail", order.lines[index].zekuid, "COALESCE(FullfilledQuantity, 0)"));
    };
    EXPECT_DOUBLE_EQ(struck(0), 2);
    EXPECT_DOUBLE_EQ(struck(1), 0) << "the stored value wins over the caller's";
    EXPECT_DOUBLE_EQ(struck(2), 0) << "a new line starts unstruck";
    EXPECT_EQ(db.count("OrderDetail"), 3);

    // An order loaded again, struck once more after the load: the save keeps the newer strike.
    OrderHeader loaded;
    ASSERT_EQ(loaded.loadByZekuid(order.zekuid), 1);
    ASSERT_TRUE(db.exec("UPDATE OrderDetail SET FullfilledQuantity = 3 WHERE zekuid = '" +
                        utf8(order.lines[0].zekuid) + "'"));
    // At this point the loaded object holds 2 and the row holds 3. The result of 3 shows that the
    // strike is read from the table during the save and not taken from the load.
    ASSERT_EQ(save(loaded, {}), 1) << lastMessage;
    EXPECT_DOUBLE_EQ(std::stod(db.column("OrderDetail", loaded.lines[0].zekuid, "FullfilledQuantity")), 3);
}

// Runs one order for each kind of line and compares changes, not absolute values, since the cases
// share one database and their effects add up. The order of cases counts: the return of SN-2 needs
// the sale just before it, which marked the unit as sold.
TEST_F(MoneyPathTest, EachKindOfLineMovesBalanceAndStock) {
    struct Case {
        const char* what;
        std::function<void(OrderHeader&)> fill;
        double owed;        // change of Ann's balance
        double widgetStock; // change of the widget's count
        const char* serial;
        const char* serialInStock;
    };
    // Worked figures: three widgets owe 3 x 10 = 30. A return of 5 with 10% tax gives back 5.50. A
    // quantity of 2.5 owes 25 + 2.50 = 27.50, while the count drops by 2, the whole units in it.
    // Units with a serial number move their own flag and leave the widget's count at 0 change.
    const std::vector<Case> cases = {
        {"sale of counted units", [&](OrderHeader& o) { addSale(o, widget, 3); }, 30, -3, "", ""},
        {"return of a counted unit at tax 10",
         [&](OrderHeader& o) {
             o.addLine(widget.zekuid, widget.Sku, zekString(), widget.CategoryID, widget.Name, 1, 5,
                       zekString(), 10, 0, 0, 0, u"1", 0, 0, zekString(), u"RETURN");
         },
         -5.5, 1, "", ""},
        {"fractional quantity: taxed on all of it, whole units leave",
         [&](OrderHeader& o) { addSale(o, widget, 2.5, 10); }, 27.5, -2, "", ""},
        {"sale of a serial-numbered unit", [&](OrderHeader& o) { addSale(o, phone, 1, 0, 0, u"SN-2"); }, 100,
         0, "SN-2", "N"},
        {"return of that unit puts it back in stock",
         [&](OrderHeader& o) { addSale(o, phone, 1, 0, 0, u"SN-2", u"RETURN"); }, -100, 0, "SN-2", "Y"},
        {"rental unit goes out to the customer", [&](OrderHeader& o) { addSale(o, tuxedo, 1, 0, 0, u"R-1"); },
         40, 0, "R-1", "N"},
    };
    for (const Case& c : cases) {
        const double owedBefore = balance(ann), stockBefore = stock(widget);
        OrderHeader order;
        order.CustomerID = ann;
        c.fill(order);
        ASSERT_EQ(save(order, {}), 1) << c.what << ": " << lastMessage;
        // The first pass checks the first save and then saves again; the second pass repeats the
        // checks on the result of that second save. Charging or moving stock twice would show up
        // in pass 1.
        for (int pass = 0; pass < 2; ++pass) {
            EXPECT_NEAR(balance(ann) - owedBefore, c.owed, 1e-9) << c.what << " pass " << pass;
            EXPECT_DOUBLE_EQ(stock(widget) - stockBefore, c.widgetStock) << c.what << " pass " << pass;
            if (*c.serial) {
                EXPECT_EQ(inStock(c.serial), c.serialInStock) << c.what << " pass " << pass;
            }
            EXPECT_DOUBLE_EQ(stock(phone), 10) << c.what;
            ASSERT_EQ(save(order, {}), 1) << c.what << ": " << lastMessage; // and again: nothing moves
        }
    }
    EXPECT_EQ(db.scalar("SELECT RentedByCustomerID FROM ProductPart WHERE SerialNumber = 'R-1'"), utf8(ann));
    // The start of the rental is the date and time addSale passes for the line.
    EXPECT_EQ(db.scalar("SELECT RentalStartDateTime FROM ProductPart WHERE SerialNumber = 'R-1'"),
              "202401051200");
}

// A save again keeps the units of the lines it keeps and moves those of the lines it changes; a kept
// rental unit still goes to the order's customer.
TEST_F(MoneyPathTest, ASaveAgainMovesTheUnitsOfTheLinesItChanges) {
    // The change is made to an order that has already been saved with SN-1 and R-1, and the second
    // save has to work out which units the stored lines and the new lines have in common. Units in
    // both stay out, units dropped go back to "Y", units added become "N".
    struct Case {
        const char* what;
        std::function<void(OrderHeader&)> change;
        std::vector<std::string> units; // SN-1, SN-2, R-1 in stock, then R-1's renter
    };
    const std::vector<Case> cases = {
        {"unchanged", [](OrderHeader&) {}, {"N", "Y", "N", utf8(ann)}},
        {"for another customer", [&](OrderHeader& o) { o.CustomerID = bob; }, {"N", "Y", "N", utf8(bob)}},
        {"the phone swapped for another unit",
         [&](OrderHeader& o) {
             // clearLines() drops the rental line too, so R-1 is added again. Although it is a
             // newly built line, its unit was on the stored order, and the save must treat it as
             // kept instead of refusing it as already out.
             o.clearLines();
             addSale(o, phone, 1, 0, 0, u"SN-2");
             addSale(o, tuxedo, 1, 0, 0, u"R-1");
         },
         {"Y", "N", "N", utf8(ann)}},
        {"the phone line taken off",
         [&](OrderHeader& o) {
             o.clearLines();
             addSale(o, tuxedo, 1, 0, 0, u"R-1");
         },
         {"Y", "Y", "N", utf8(ann)}},
    };
    for (const Case& c : cases) {
        // Puts all units back in stock and clears the renter, so each case starts from the same
        // state. Balances are left as they are, since this test does not compare them.
        db.exec("DELETE FROM OrderHeader; DELETE FROM OrderDetail; UPDATE ProductPart SET IsInStock = 'Y', "
                "RentedByCustomerID = ''");
        OrderHeader order;
        order.CustomerID = ann;
        addSale(order, phone, 1, 0, 0, u"SN-1");
        addSale(order, tuxedo, 1, 0, 0, u"R-1");
        ASSERT_EQ(save(order, {}), 1) << c.what << ": " << lastMessage;
        c.change(order);
        ASSERT_EQ(save(order, {}), 1) << c.what << ": " << lastMessage;
        EXPECT_EQ((std::vector<std::string>{inStock("SN-1"), inStock("SN-2"), inStock("R-1"),
                                            db.scalar("SELECT RentedByCustomerID FROM ProductPart WHERE "
                                                      "SerialNumber = 'R-1'")}),
                  c.units)
            << c.what;
    }
}

// A line a save keeps stays where it was among its unit's lines: its row keeps the stored update
// stamp, while the date and time a report's period reads are the save's own.
TEST_F(MoneyPathTest, AKeptLineKeepsItsPlaceAmongItsUnitsLines) {
    OrderHeader order;
    order.CustomerID = ann;
    addSale(order, phone, 1, 0, 0, u"SN-1");
    addSale(order, widget, 1);
    ASSERT_EQ(save(order, {}), 1) << lastMessage;
    // Moves the stamps to a fixed day in the past. Without this the first and the second save
    // would carry the same day, and a stamp that was kept could not be told from a new one.
    ASSERT_TRUE(db.exec("UPDATE OrderDetail SET updatedatetime = '20240105120000000', lastupdatedate = "
                        "'20240105', lastupdatetime = '120000000'"));
    ASSERT_EQ(save(order, {}), 1) << lastMessage;
    zekString today;
    todayYmd(today);
    auto stamps = [&](int index) {
        return db.column("OrderDetail", order.lines[static_cast<size_t>(index)].zekuid,
                         "updatedatetime || ' ' || lastupdatedate");
    };
    // Two dates are expected in one row: updatedatetime still holds the old stamp, while
    // lastupdatedate is the day of the second save. The widget's line has no unit to keep a place
    // for, so the first eight digits of its updatedatetime are today's.
    EXPECT_EQ(stamps(0), "20240105120000000 " + utf8(today)) << "the kept unit's line";
    EXPECT_EQ(stamps(1).substr(0, 8), utf8(today)) << "a line of no unit is stamped now";
}

// A new line takes its unit by one write that holds only while the unit is where the line finds it:
// a sale's in stock, a return's sold.
TEST_F(MoneyPathTest, ANewSerialLineTakesItsUnitOnlyWhereItFindsIt) {
    // The three texts are compared in full, so a change of wording in the record has to be made
    // here as well.
    const std::string taken = "The unit with serial number [SN-1] was sold on another sale after it was put "
                              "on this one. Nothing was saved: take it off this sale.";
    const std::string putBack = "The unit with serial number [SN-1] was put back in stock after it was added "
                                "to this sale, so it cannot be returned. Nothing was saved: take it off this "
                                "sale.";
    const std::string renamed = "The unit with serial number [SN-1] is no longer a unit of this product: it "
                                "was renamed after it was put on this sale. Nothing was saved: take it off "
                                "this sale.";
    struct Case {
        const char* what;
        const char* before; // the unit's stored flag; "none": it has no part; "deleted": in stock, deleted
        const char* itemType;
        const char* message; // empty: saved
        const char* after;   // the flag then
    };
    // A flag that was never written fits both directions: a sale takes it as in stock, a return as
    // sold. The order of the cases matters too. Once SN-1's row is deactivated nothing here
    // activates it again, and once it is deleted nothing creates it again, so the cases that need
    // an active unit come first and the ones without a row come last.
    const std::vector<Case> cases = {
        {"in stock", "'Y'", "SALE", "", "N"},
        {"flag never written", "NULL", "SALE", "", "N"},
        {"sold meanwhile", "'N'", "SALE", taken.c_str(), "N"},
        {"returned", "'N'", "RETURN", "", "Y"},
        {"returned, flag never written", "NULL", "RETURN", "", "Y"},
        {"returned, flag empty", "''", "RETURN", "", "Y"},
        {"returned, back in stock meanwhile", "'Y'", "RETURN", putBack.c_str(), "Y"},
        // A deleted unit's row still holds it, and its line is left alone.
        {"part deleted", "deleted", "SALE", "", "Y"},
        {"returned, part deleted", "deleted", "RETURN", "", "Y"},
        // No row of the phone holds the serial number: its unit was renamed since it went on.
        {"no part", "none", "SALE", renamed.c_str(), "<none>"},
        {"returned, no part", "none", "RETURN", renamed.c_str(), "<none>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The balance is set to 0 as well, because a refused case checks for exactly 0 and the
        // saved cases before it have charged the customer.
        ASSERT_TRUE(
            db.exec("DELETE FROM OrderHeader; DELETE FROM OrderDetail; UPDATE Customer SET Balance = 0"));
        if (std::string(c.before) == "none")
            ASSERT_TRUE(db.exec("DELETE FROM ProductPart WHERE SerialNumber = 'SN-1'"));
        else if (std::string(c.before) == "deleted")
            ASSERT_TRUE(db.exec(
                "UPDATE ProductPart SET IsInStock = 'Y', isactive = 'N' WHERE SerialNumber = 'SN-1'"));
        else
            ASSERT_TRUE(db.exec(std::string("UPDATE ProductPart SET IsInStock = ") + c.before +
                                " WHERE SerialNumber = 'SN-1'"));
        OrderHeader order;
        order.CustomerID = ann;
        // The widget line and the payment would be valid without the phone. They are there so that
        // a refusal has to keep out more than the line that caused it.
        addSale(order, widget, 1);
        addSale(order, phone, 1, 0, 0, u"SN-1", zekString::utf8ToWide(c.itemType));
        EXPECT_EQ(save(order, {cashPayment(5)}), *c.message ? 0 : 1);
        EXPECT_EQ(lastMessage, c.message);
        EXPECT_EQ(
            db.scalar("SELECT COALESCE(IsInStock, '<none>') FROM ProductPart WHERE SerialNumber = 'SN-1'"),
            c.after);
        if (*c.message) {
            EXPECT_EQ(db.count("OrderHeader") + db.count("OrderDetail"), 0) << "nothing written";
            EXPECT_DOUBLE_EQ(balance(ann), 0);
            // After a refusal the order object has no id, so it still counts as new and can be
            // saved once the line is taken off.
            EXPECT_EQ(utf8(order.zekuid), "");
        }
    }
}

// A void whose look at a unit's lines fails is refused with the database's words.
TEST_F(MoneyPathTest, AVoidThatCannotReadItsUnitsLinesIsRefused) {
    OrderHeader order;
    order.CustomerID = ann;
    addSale(order, phone, 1, 0, 0, u"SN-1");
    ASSERT_EQ(save(order, {}), 1) << lastMessage;
    // The column is renamed after the save, so the order is stored normally and a later statement
    // that names ItemType fails. The error text from the database contains that name, which is
    // what the check below looks for. Status, balance and unit must all stay as the save left
    // them.
    ASSERT_TRUE(db.exec("ALTER TABLE OrderDetail RENAME COLUMN ItemType TO Kind")) << db.lastError();
    zekString message;
    EXPECT_EQ(OrderHeader::setOrderStatus(order.zekuid, u"Voided", message), 0);
    EXPECT_NE(utf8(message).find("ItemType"), std::string::npos) << utf8(message);
    EXPECT_EQ(db.column("OrderHeader", order.zekuid, "OrderStatus"), "New");
    EXPECT_DOUBLE_EQ(balance(ann), 100);
    EXPECT_EQ(inStock("SN-1"), "N");
}

// A tip and a surcharge are paid with the order's total: owed with its lines, taken back with them
// by a save again (from the customer who owed them) and by a void, each at the cents the total took.
TEST_F(MoneyPathTest, ATipAndASurchargeAreOwedWithTheLinesAndGoBackWithThem) {
    struct Case {
        const char* what;
        double price, tip, tipPercent, surcharge;
        const char* total;
    };
    // The second case aims at the rounding: 15% of 6.70 is 1.005, which makes 7.705 and a total of
    // 7.71. Charging by one rounding and taking back by another would leave up to a cent on the
    // balance, far above the tolerance of 1e-9 used below.
    const std::vector<Case> cases = {
        {"tip", 10, 2, 0, 0, "12.00"},
        {"percentage tip of half a cent", 6.70, 6.70 * 15 / 100, 15, 0, "7.71"},
        {"surcharge", 10, 0, 0, 1.5, "11.50"},
        {"tip and surcharge", 10, 2, 0, 1.5, "13.50"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case ends with Ann in credit by the whole payment, so her balance has to be
        // cleared. Bob's is back at 0 after the void.
        ASSERT_TRUE(db.exec("UPDATE Customer SET Balance = 0"));
        // A copy of the widget with another price in memory. It keeps the widget's zekuid, so the
        // line still belongs to the stored product, whose own price does not change.
        Product item = widget;
        item.Price = c.price;
        OrderHeader order;
        order.CustomerID = ann;
        order.GratuityAmount = c.tip;
        order.GratuityPercent = c.tipPercent;
        order.SurchargeAmount = c.surcharge;
        addSale(order, item, 1);
        double subtotal = 0, tax = 0, discount = 0, tip = 0, surcharge = 0, total = 0;
        // Called before the save because the payment below has to match the total exactly. The
        // other five figures are filled in by the call but not used.
        ASSERT_EQ(order.computeTotals(subtotal, tax, discount, tip, surcharge, total), 1);
        ASSERT_EQ(utf8(zekString::fromDouble(total, 2)), c.total);
        ASSERT_EQ(save(order, {cashPayment(total)}), 1) << lastMessage;
        ASSERT_EQ(OrderHeader::setOrderStatus(order.zekuid, u"Settled"), 1);
        EXPECT_NEAR(balance(ann), 0, 1e-9) << "paid in full";

        OrderHeader stored;
        ASSERT_EQ(stored.loadByZekuid(order.zekuid), 1);
        ASSERT_EQ(save(stored, {}), 1) << lastMessage;
        EXPECT_NEAR(balance(ann), 0, 1e-9) << "saved again unchanged";

        // Moved to Bob: Ann keeps only her payment, Bob owes the whole order.
        stored.CustomerID = bob;
        ASSERT_EQ(save(stored, {}), 1) << lastMessage;
        EXPECT_NEAR(balance(ann), -total, 1e-9) << "moved";
        EXPECT_NEAR(balance(bob), total, 1e-9) << "moved";

        ASSERT_EQ(OrderHeader::voidOrder(order.zekuid), 1);
        EXPECT_NEAR(balance(bob), 0, 1e-9) << "voided";
        EXPECT_NEAR(balance(ann), -total, 1e-9) << "voided: the payment stays as credit";
    }
}

// The order comes to 2 x 10 + 100 = 120. Paid with 120, Ann owes 0; with the payment replaced by
// one of 100 she owes 20. When the order then goes to Bob together with its payments, both the
// charge and the payment leave Ann, so she ends at 0 and Bob at 20.
TEST_F(MoneyPathTest, PaymentEditAndMoveToAnotherCustomer) {
    OrderHeader order;
    order.CustomerID = ann;
    addSale(order, widget, 2);
    addSale(order, phone, 1, 0, 0, u"SN-1");
    ASSERT_EQ(save(order, {cashPayment(120)}), 1) << lastMessage;
    EXPECT_DOUBLE_EQ(balance(ann), 0);

    ASSERT_EQ(save(order, {cashPayment(100)}), 1) << lastMessage;
    EXPECT_DOUBLE_EQ(balance(ann), 20);
    EXPECT_EQ(db.count("OrderPayment"), 1);
    EXPECT_DOUBLE_EQ(std::stod(db.scalar("SELECT PaymentAmount FROM OrderPayment")), 100);
    EXPECT_DOUBLE_EQ(order.PaymentsTotal, 100);

    // The stored lines are taken back from the customer they were charged to, not from the new one.
    order.CustomerID = bob;
    ASSERT_EQ(save(order, {cashPayment(100)}), 1) << lastMessage;
    EXPECT_DOUBLE_EQ(balance(ann), 0);
    EXPECT_DOUBLE_EQ(balance(bob), 20);
    EXPECT_EQ(db.scalar("SELECT CustomerID FROM OrderPayment"), utf8(bob));
    EXPECT_EQ(db.scalar("SELECT COUNT(*) FROM OrderDetail WHERE CustomerID = '" + utf8(bob) + "'"), "2");
    EXPECT_DOUBLE_EQ(stock(widget), 8);
    EXPECT_EQ(inStock("SN-1"), "N");
}

TEST_F(MoneyPathTest, AFailedStepRollsTheWholeSaveBack) {
    struct Case {
        const char* what;
        const char* trigger; // SQL that makes one step fail; empty for a refused payment
        const char* message;
        bool withPayment = true;
    };
    // Each trigger makes one write fail with a text of its own, and finding that text in the
    // message proves that the intended step failed. In SQLite, RAISE(ABORT) undoes just the
    // statement that hit it and leaves the transaction open, so undoing the earlier steps is up to
    // the save. The first case has no trigger; its payment of 0 is refused by the record.
    const std::vector<Case> cases = {
        {"payment of 0", "", "Payment amount cannot be zero"},
        {"balance update of the lines",
         "CREATE TRIGGER refuse BEFORE UPDATE OF Balance ON Customer BEGIN SELECT RAISE(ABORT, 'balance "
         "locked'); "
         "END",
         "balance locked", false},
        {"balance update with payments",
         "CREATE TRIGGER refuse BEFORE UPDATE OF Balance ON Customer BEGIN SELECT RAISE(ABORT, 'balance "
         "locked'); "
         "END",
         "balance locked"},
        {"stock update",
         "CREATE TRIGGER refuse BEFORE UPDATE OF CurrentInventory ON Product BEGIN SELECT RAISE(ABORT, "
         "'stock "
         "locked'); END",
         "stock locked"},
        {"serial-numbered part",
         "CREATE TRIGGER refuse BEFORE UPDATE ON ProductPart BEGIN SELECT RAISE(ABORT, 'part locked'); END",
         "part locked"},
        {"add-on row",
         "CREATE TRIGGER refuse BEFORE INSERT ON OrderDetailAddOn BEGIN SELECT RAISE(ABORT, 'add-on "
         "refused'); END",
         "add-on refused"},
        {"payment row",
         "CREATE TRIGGER refuse BEFORE INSERT ON OrderPayment BEGIN SELECT RAISE(ABORT, 'payment refused'); "
         "END",
         "payment refused"},
        {"line row",
         "CREATE TRIGGER refuse BEFORE INSERT ON OrderDetail BEGIN SELECT RAISE(ABORT, 'line refused'); END",
         "line refused"},
    };
    // The saved order's second save adds a unit, so that its part is written too; a new order sells
    // the unit the saved one does not hold.
    auto fill = [&](OrderHeader& order, double quantity, const char16_t* unit = u"SN-1") {
        order.clearLines();
        addSale(order, widget, quantity);
        order.addLineAddOn(0, u"Engraving", 1.5);
        addSale(order, phone, 1, 0, 0, unit);
        if (quantity > 1) addSale(order, phone, 1, 0, 0, u"SN-2");
    };
    // Gathers the row counts, the order totals, the customer's balance, the widget's count and
    // both flags as text, so that one comparison covers everything a half-finished save could
    // leave behind.
    auto snapshot = [&] {
        return std::vector<std::string>{std::to_string(db.count("OrderHeader")),
                                        std::to_string(db.count("OrderDetail")),
                                        std::to_string(db.count("OrderDetailAddOn")),
                                        std::to_string(db.count("OrderPayment")),
                                        db.scalar("SELECT group_concat(OrderTotal) FROM OrderHeader"),
                                        std::to_string(balance(ann)),
                                        std::to_string(stock(widget)),
                                        inStock("SN-1"),
                                        inStock("SN-2")};
    };

    // An order already saved stays as it was.
    OrderHeader stored;
    stored.CustomerID = ann;
    fill(stored, 1);
    ASSERT_EQ(save(stored, {cashPayment(10)}), 1) << lastMessage;
    // Taken once and used for all cases. This works because every save in the loop is expected to
    // fail, so the database must look the same after each of them.
    const std::vector<std::string> before = snapshot();

    for (const Case& c : cases) {
        if (*c.trigger) {
            ASSERT_TRUE(db.exec(c.trigger)) << db.lastError();
        }
        const double amount = *c.trigger ? 10 : 0;

        std::vector<PaymentLine> payments;
        if (c.withPayment) payments.push_back(cashPayment(amount));

        // Refills the object each time, as a failed save leaves the stored rows alone but the
        // lines in memory are still those of the attempt. Two widgets and a second phone differ
        // from the stored order, so a partial write would show in the snapshot.
        fill(stored, 2);
        // withPayment becomes 0 or 1, so the helper's own choice for negative values does not come
        // into play.
        EXPECT_EQ(save(stored, payments, c.withPayment), 0) << c.what;
        EXPECT_NE(lastMessage.find(c.message), std::string::npos) << c.what << ": " << lastMessage;
        EXPECT_EQ(snapshot(), before) << c.what << ": saved order";

        OrderHeader fresh;
        fresh.CustomerID = ann;
        fill(fresh, 1, u"SN-2");
        EXPECT_EQ(save(fresh, payments, c.withPayment), 0) << c.what;
        // An order that failed on its first save must not keep an id or a number, since nothing in
        // the database answers to them.
        EXPECT_EQ(utf8(fresh.zekuid), "") << c.what;
        EXPECT_EQ(utf8(fresh.NativeID), "") << c.what;
        EXPECT_EQ(snapshot(), before) << c.what << ": new order";

        if (*c.trigger) {
            // The triggers share one name. Leaving this one in place would make the next CREATE
            // TRIGGER fail, and would also block the steps of the cases that follow.
            ASSERT_TRUE(db.exec("DROP TRIGGER refuse"));
        }
    }
}

// A date has to be eight characters long, so one too short and one too long are tried. The counts
// are checked once after the loop: a write by any of the three cases would still be there.
TEST_F(MoneyPathTest, ChecksBeforeAnythingIsWritten) {
    struct Case {
        const char* what;
        std::function<void(OrderHeader&)> spoil;
        const char* message;
    };
    for (const Case& c : std::vector<Case>{
             {"date of seven characters", [](OrderHeader& o) { o.OrderDate = u"2024010"; },
              "Invalid Order Date"},
             {"date of nine characters", [](OrderHeader& o) { o.OrderDate = u"202401050"; },
              "Invalid Order Date"},
             {"no customer", [](OrderHeader& o) { o.CustomerID = zekString(); }, "CustomerID not set"},
         }) {
        OrderHeader order;
        order.CustomerID = ann;
        addSale(order, widget, 1);
        c.spoil(order);
        EXPECT_EQ(save(order, {cashPayment(5)}), 0) << c.what;
        EXPECT_EQ(lastMessage, c.message) << c.what;
    }
    EXPECT_EQ(db.count("OrderHeader"), 0);
    EXPECT_EQ(db.count("OrderPayment"), 0);
    EXPECT_DOUBLE_EQ(stock(widget), 10);
}

TEST_F(MoneyPathTest, AHeaderThatCannotBeWrittenFailsTheSave) {
    struct Case {
        const char* what;
        const char* spoil;
    };
    // Three ways to make the header row out of reach for the save: gone, inactive, or belonging to
    // another location. The order object still carries its id, so the save must notice that the
    // row it expects to update is not there and must not insert a new one.
    for (const Case& c :
         std::vector<Case>{{"row deleted", "DELETE FROM OrderHeader"},
                           {"row deactivated", "UPDATE OrderHeader SET isactive = 'N'"},
                           {"row of another location", "UPDATE OrderHeader SET locationid = '2'"}}) {
        ASSERT_TRUE(db.exec("DELETE FROM OrderHeader"));
        OrderHeader order;
        order.CustomerID = ann;
        addSale(order, widget, 1);
        ASSERT_EQ(save(order, {}), 1) << lastMessage;
        // Taken after the first save and compared with later values, because the widgets sold in
        // earlier cases stay sold; deleting the headers does not bring them back.
        const double owed = balance(ann), count = stock(widget);
        ASSERT_TRUE(db.exec(c.spoil));

        // Gives the failing save something to move. Had it gone through, the balance would rise by
        // 30 and the stock fall by 3.
        order.lines[0].OrderQuantity = 4;
        EXPECT_EQ(save(order, {}), 0) << c.what;
        // Its own words, not whatever the connection last failed at.
        EXPECT_EQ(lastMessage, "This sale is not stored in the database") << c.what;
        EXPECT_DOUBLE_EQ(balance(ann), owed) << c.what;
        EXPECT_DOUBLE_EQ(stock(widget), count) << c.what;
        // The line from the first save must still be there: a save that removed the old lines
        // before noticing the missing header would leave 0.
        EXPECT_EQ(db.scalar("SELECT COUNT(*) FROM OrderDetail WHERE OrderID = '" + utf8(order.zekuid) + "'"),
                  "1")
            << c.what;
    }
}

TEST_F(MoneyPathTest, AStaleRecordKeepsThePaidTotalThatOtherPaymentsGave) {
    OrderHeader order;
    order.CustomerID = ann;
    addSale(order, widget, 3);
    ASSERT_EQ(save(order, {cashPayment(20)}), 1) << lastMessage;

    // Meanwhile the payment history takes another payment on the order.
    OrderPayment late;
    late.OrderID = order.zekuid;
    late.CustomerID = ann;
    late.PaymentType = u"Cash";
    late.PaymentAmount = 5;
    zekString message;
    ASSERT_EQ(late.save(message), 1) << utf8(message);
    // Saving a payment by itself lowers the customer's balance. The paid total on the order's
    // header is brought up to date by this separate call, which makes it 20 + 5 = 25.
    ASSERT_EQ(OrderHeader::updatePaymentsTotal(order.zekuid), 1);
    ASSERT_DOUBLE_EQ(std::stod(db.column("OrderHeader", order.zekuid, "PaymentsTotal")), 25);

    // The object still says 20 was paid. The save must not write that back over the stored 25, and
    // it refreshes the object's own figure. The balance is 30 - 25 = 5.
    ASSERT_EQ(save(order, {}, 0), 1) << lastMessage;
    EXPECT_DOUBLE_EQ(std::stod(db.column("OrderHeader", order.zekuid, "PaymentsTotal")), 25);
    EXPECT_DOUBLE_EQ(order.PaymentsTotal, 25);
    EXPECT_DOUBLE_EQ(balance(ann), 5);
    EXPECT_EQ(db.count("OrderPayment"), 2);
}

TEST_F(MoneyPathTest, SettleAndVoid) {
    // Two certificates on the same order, one of them used before the void. Voiding may remove the
    // unused one, but the used one has to stay, since a payment was made with it.
    GiftCertificate unspent, spent;
    for (auto [certificate, number] : {std::pair{&unspent, u"GC-1"}, std::pair{&spent, u"GC-2"}}) {
        certificate->CertificateNumber = number;
        certificate->CustomerID = ann;
        certificate->IssuedToName = u"Cy";
        certificate->PurchaseValue = 25;
        zekString message;
        ASSERT_EQ(certificate->save(message), 1) << utf8(message);
    }
    OrderPayment giftCardSpend;
    giftCardSpend.CustomerID = bob;
    giftCardSpend.PaymentType = u"GiftCard";
    // The reference number of a GiftCard payment names the certificate, and this is what marks
    // GC-2 as spent. The payment belongs to no order, so the link runs through the number alone.
    giftCardSpend.PaymentReferenceNo = u"GC-2";
    giftCardSpend.PaymentAmount = 10;
    zekString message;
    ASSERT_EQ(giftCardSpend.save(message), 1) << utf8(message);

    OrderHeader order;
    order.CustomerID = ann;
    order.ReferenceID = u"APPT-1";
    order.ReferenceType = u"APPOINTMENT";
    addSale(order, widget, 2);
    addSale(order, phone, 1, 0, 0, u"SN-1");
    for (const GiftCertificate* certificate : {&unspent, &spent}) {
        int line = order.addLine(zekString(), u"giftcard", zekString(), zekString(), u"Gift card", 1, 25,
                                 zekString(), 0, 0, 0, 0, u"1", 1, 0, zekString(), u"SALE");
        // The index returned by addLine ties the certificate to its line. The void later finds
        // through it which certificates the order had sold.
        order.setGiftCertificateId(line, certificate->zekuid);
    }
    ASSERT_EQ(save(order, {cashPayment(30)}), 1) << lastMessage;
    ASSERT_DOUBLE_EQ(balance(ann), 20 + 100 + 50 - 30);

    EXPECT_EQ(OrderHeader::setOrderStatus(order.zekuid, u"Settled"), 1);
    EXPECT_EQ(db.column("OrderHeader", order.zekuid, "OrderStatus"), "Settled");
    // The status is compared without regard to upper and lower case, and asking for the status the
    // order already has counts as success.
    EXPECT_EQ(OrderHeader::setOrderStatus(order.zekuid, u"settled"), 1) << "already so: nothing to do";

    ASSERT_EQ(OrderHeader::voidOrder(order.zekuid), 1);
    EXPECT_EQ(db.column("OrderHeader", order.zekuid, "OrderStatus"), "Voided");
    // The reference is cleared by the void, so a search for the appointment no longer finds this
    // order.
    EXPECT_EQ(db.column("OrderHeader", order.zekuid, "ReferenceID"), "");
    zekString found;
    EXPECT_EQ(OrderHeader::findByReference(u"APPT-1", u"APPOINTMENT", found), 0);
    // The sale no longer counts; the money received stays with the customer as credit.
    EXPECT_DOUBLE_EQ(balance(ann), -30);
    EXPECT_DOUBLE_EQ(stock(widget), 10);
    EXPECT_EQ(inStock("SN-1"), "Y");
    EXPECT_EQ(db.count("OrderPayment"), 2);
    EXPECT_EQ(db.column("GiftCertificate", unspent.zekuid, "zekuid"), "<none>");
    EXPECT_EQ(db.column("GiftCertificate", spent.zekuid, "zekuid"), utf8(spent.zekuid));

    // Voided is final.
    EXPECT_EQ(OrderHeader::voidOrder(order.zekuid), 0);
    EXPECT_EQ(OrderHeader::setOrderStatus(order.zekuid, u"Settled"), 0);
    EXPECT_EQ(save(order, {}, 0), 0);
    EXPECT_EQ(lastMessage, "A voided sale cannot be changed");
    EXPECT_DOUBLE_EQ(balance(ann), -30);
    EXPECT_DOUBLE_EQ(stock(widget), 10);

    // By sale number.
    OrderHeader other;
    other.CustomerID = bob;
    addSale(other, widget, 1);
    ASSERT_EQ(save(other, {}), 1) << lastMessage;
    // setOrderStatus accepts the sale number as well as the zekuid. An identifier that matches
    // neither gives 0.
    EXPECT_EQ(OrderHeader::setOrderStatus(other.NativeID, u"Settled"), 1);
    EXPECT_EQ(db.column("OrderHeader", other.zekuid, "OrderStatus"), "Settled");
    EXPECT_EQ(OrderHeader::setOrderStatus(u"no such order", u"Settled"), 0);
}

// ---- Payments on their own ----

class OrderPaymentTest : public MoneyPathTest {
protected:
    // Builds a payment without order, date, employee or method name. Tests add the fields they
    // need.
    OrderPayment payment(const zekString& customerId, double amount) {
        OrderPayment p;
        p.CustomerID = customerId;
        p.PaymentType = u"Cash";
        p.PaymentAmount = amount;
        return p;
    }
};

TEST_F(OrderPaymentTest, ChecksInOrder) {
    struct Case {
        const char* date;
        double amount;
        const char* type;
        const char* message; // empty: saved
    };
    // The date is checked first, then the amount, then the type: the third case is wrong in all
    // three and reports the date. The amount has to be above 0.01, so 0.02 is the first cent value
    // to pass. For the date the length decides, which is why eight letters are accepted.
    for (const Case& c : std::vector<Case>{{"2024010", 5, "Cash", "Payment date is invalid"},
                                           {"202401051", 5, "Cash", "Payment date is invalid"},
                                           {"2024010", 0, "", "Payment date is invalid"},
                                           {"20240105", 0.01, "Cash", "Payment amount cannot be zero"},
                                           {"20240105", 0, "Cash", "Payment amount cannot be zero"},
                                           {"20240105", -5, "Cash", "Payment amount cannot be zero"},
                                           {"20240105", 5, "", "Payment Type is not set"},
                                           {"abcdefgh", 0.02, "Cash", ""}}) {
        OrderPayment p = payment(ann, c.amount);
        p.PaymentDate.assignUtf8(c.date);
        p.PaymentType.assignUtf8(c.type);
        zekString message;
        EXPECT_EQ(p.save(message), *c.message ? 0 : 1) << c.date << " " << c.amount;
        EXPECT_EQ(utf8(message), c.message) << c.date << " " << c.amount;
    }
    EXPECT_EQ(db.count("OrderPayment"), 1);
    // One payment got through, the last one of 0.02, and a payment lowers what the customer owes.
    // The refused ones have left no trace in the balance.
    EXPECT_DOUBLE_EQ(balance(ann), -0.02);
}

TEST_F(OrderPaymentTest, BalanceFollowsTheStoredPayment) {
    // Without a WHERE this sets both customers to 100, so a move from Ann to Bob can be read off
    // two known figures.
    ASSERT_TRUE(db.exec("UPDATE Customer SET Balance = 100"));
    OrderPayment p = payment(ann, 25.5);
    p.EmployeeID = u"SOMEONE-ELSE";
    p.PaymentReferenceNo = u"CHK-1";
    p.GatewayTransactionID = u"T-1";
    p.GatewayAuthorizationCode = u"A-1";
    p.GatewayCancelAuthorizationCode = u"C-1";
    p.CardSecurityCode = u"123";
    zekString message;

    struct Step {
        const char* what;
        std::function<void()> change;
        double ann, bob;
    };
    // The steps build on one another and save the same object. 100 - 25.50 = 74.50; with the
    // amount changed to 30 the old 25.50 goes back first, giving 70; an unchanged save leaves 70;
    // the move returns 30 to Ann and takes it from Bob. The row is updated in place, so the count
    // stays 1.
    for (const Step& s : std::vector<Step>{
             {"new payment", [] {}, 74.5, 100},
             {"amount changed", [&] { p.PaymentAmount = 30; }, 70, 100},
             {"saved again unchanged", [] {}, 70, 100},
             {"moved to another customer", [&] { p.CustomerID = bob; }, 100, 70},
         }) {
        s.change();
        ASSERT_EQ(p.save(message), 1) << s.what << ": " << utf8(message);
        EXPECT_DOUBLE_EQ(balance(ann), s.ann) << s.what;
        EXPECT_DOUBLE_EQ(balance(bob), s.bob) << s.what;
    }
    EXPECT_EQ(db.count("OrderPayment"), 1);
    EXPECT_EQ(db.column("OrderPayment", p.zekuid, "EmployeeID"), "SOMEONE-ELSE");
    EXPECT_EQ(db.column("OrderPayment", p.zekuid, "PaymentMethodName"), "Cash Drawer");
    // The sample values all contain a hyphen, so a stored text that is not empty and has no hyphen
    // cannot be the plain value. The load below shows that the reference and the cancel code come
    // back readable.
    for (const char* column : {"PaymentReferenceNo", "GatewayTransactionID", "GatewayAuthorizationCode",
                               "GatewayCancelAuthorizationCode"}) {
        const std::string stored = db.column("OrderPayment", p.zekuid, column);
        EXPECT_TRUE(stored != "" && stored.find('-') == std::string::npos) << column << " = " << stored;
    }

    OrderPayment loaded;
    ASSERT_EQ(loaded.loadByZekuid(p.zekuid), 1);
    EXPECT_EQ(utf8(loaded.PaymentReferenceNo), "CHK-1");
    EXPECT_EQ(utf8(loaded.GatewayCancelAuthorizationCode), "C-1");
    EXPECT_EQ(utf8(loaded.CardSecurityCode), "") << "card data is never stored";

    // Deleting gives the amount back to the customer who paid it.
    EXPECT_EQ(OrderPayment::deleteRow(p.zekuid), 1);
    EXPECT_EQ(db.count("OrderPayment"), 0);
    EXPECT_DOUBLE_EQ(balance(bob), 100);
    EXPECT_EQ(OrderPayment::deleteRow(zekString()), 0);
}

TEST_F(OrderPaymentTest, WalkInAndUnknownTypes) {
    // No customer row has this id, so there is no balance to move, and the payment must be saved
    // all the same. The second payment has no customer at all.
    OrderPayment walkIn = payment(u"99999999", 12);
    zekString message;
    ASSERT_EQ(walkIn.save(message), 1) << utf8(message);
    OrderPayment noCustomer = payment(zekString(), 12);
    noCustomer.PaymentType = u"Transfer";
    // A method name set by the caller is not kept. It is looked up by payment type, and since the
    // fixture has a method for Cash alone, Transfer ends up with an empty name.
    noCustomer.PaymentMethodName = u"Typed by hand";
    ASSERT_EQ(noCustomer.save(message), 1) << utf8(message);
    EXPECT_EQ(utf8(noCustomer.PaymentMethodName), "") << "no active method of that type";
    EXPECT_DOUBLE_EQ(balance(ann), 0);

    // The list starts with one element, so an empty result shows that loadForOrder clears what it
    // is given. Finding no payments is a success and returns 1, not 0.
    std::vector<OrderPayment> payments{OrderPayment()};
    EXPECT_EQ(OrderPayment::loadForOrder(u"no order", payments), 1);
    EXPECT_TRUE(payments.empty());
}

} // namespace
