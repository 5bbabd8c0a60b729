// Phones sold by their serial numbers on the real sale screens over a schema-built SQLite file: one
// unit goes on one line of a cart, and a unit's in-stock flag follows what happened to it across
// orders (sold, returned, sold again, a held order saved again, a sale voided).
#include "records/core/OrderHeader.h"
#include "records/core/ProductPart.h"
#include "saleFixture.h"

#include <functional>
#include <string>
#include <vector>

namespace {

using saletest::SaleTest;
using shelltest::utf8;

class SerialUnits : public SaleTest {
protected:
    void SetUp() override {
        SaleTest::SetUp();
        ann = addCustomer(u"Ann", u"Lee");
        bob = addCustomer(u"Bob", u"Ray");
        addProduct(u"CHG-1", u"Phone charger", 9.99);
        phone(u"ONE-1", {u"350001"});
        phone(u"DUO-1", {u"350011", u"350012"});
        held = phone(u"PH-9", {u"359001", u"359002"});
    }
    zekString phone(const char16_t* sku, const std::vector<const char16_t*>& serials) {
        const zekString key = addProduct(sku, u"Phone", 199.00, 0, [](Product& p) { p.IsSerialized = 1; });
        for (const char16_t* serial : serials) {
            ProductPart part;
            part.ProductID = key;
            part.SerialNumber = serial;
            zekString message;
            EXPECT_EQ(part.save(message), 1) << utf8(message);
        }
        return key;
    }

    // The unit of that serial scanned onto the cart through the part picker; what it listed is kept.
    void scanUnit(App_SaleDialog& sale, const zekString& sku, const std::string& serial) {
        listed.clear();
        thenPickPart(serial, listed);
        scan(sale, sku);
    }
    // "Return Item" of that unit at 199.00, when the part picker lists it.
    void returnUnit(App_SaleDialog& sale, const zekString& product, const std::string& serial) {
        listed.clear();
        thenPick(product);
        thenPickPart(serial, listed);
        bool priced = false;
        then([this, &priced] {
            priced = true;
            salestest::answerStringPrompt(top<zekGetStringDialog>(), "199.00");
        });
        command(sale, SaleCommand::Return);
        // The picker did not offer it: no price is asked.
        if (!priced) scope.platform.script.pop_back();
    }
    void payCash(App_SaleDialog& sale, const char16_t* amount) {
        thenTender(u"Cash", amount);
        thenSavePayments();
        command(sale, SaleCommand::Pay);
    }
    // The returned amount is given back as change when the return is held.
    void holdReturn(App_SaleDialog& sale) {
        thenAllChange();
        command(sale, SaleCommand::HoldAndClose);
    }
    zekString soldAndPaid(const zekString& customer, const std::string& serial) {
        return newSale(customer, [&](App_SaleDialog& s) {
            scanUnit(s, u"PH-9", serial);
            payCash(s, u"199.00");
        });
    }
    zekString returnHeld(const zekString& customer, const std::string& serial) {
        return newSale(customer, [&](App_SaleDialog& s) {
            returnUnit(s, held, serial);
            holdReturn(s);
        });
    }
    // The units of the phone that the next sale's part picker offers.
    std::string offeredNext() {
        newSale(ann, [&](App_SaleDialog& s) { scanUnit(s, u"PH-9", ""); });
        return listed;
    }
    // "type quantity price serial" of each stored line, in entry order.
    std::vector<std::string> storedLines(const zekString& key) {
        OrderHeader order;
        EXPECT_EQ(order.loadByZekuid(key), 1);
        std::vector<std::string> out;
        for (int index = 0; index < order.getLineCount(); ++index) {
            OrderDetail line;
            order.getLine(index, line);
            out.push_back(utf8(line.ItemType) + " " + utf8(zekString::fromDouble(line.OrderQuantity, 0)) +
                          " " + utf8(zekString::fromDouble(line.UnitPrice, 2)) + " " +
                          utf8(line.SerialNumber));
        }
        return out;
    }
    void startOver() {
        for (const char* table : {"OrderHeader", "OrderDetail", "OrderDetailAddOn", "OrderPayment", "Refund"})
            sql(std::string("DELETE FROM ") + table);
        sql("UPDATE ProductPart SET IsInStock = 'Y'");
        messages.boxes.clear();
    }

    zekString ann, bob, held;
    std::string listed;
};

TEST_F(SerialUnits, OneUnitGoesOnOneLineOfACart) {
    struct Case {
        const char* name;
        std::function<void(App_SaleDialog&)> entries; // what the cashier rings up on one cart
        std::vector<std::string> lines;               // the held order's lines
        const char* total;                            // its stored total
        const char* offered;                          // the last part picker's list
        const char* unsold;                           // the unit still in stock
    };
    const std::vector<Case> cases = {
        {"one part scanned twice",
         [&](App_SaleDialog& s) {
             scan(s, u"ONE-1");
             scan(s, u"ONE-1");
             EXPECT_TRUE(shown("The unit with serial number [350001] is already on this sale."));
             EXPECT_NEAR(cartTotal(s), 199.00, 0.001);
             command(s, SaleCommand::HoldAndClose);
         },
         {"SALE 1 199.00 350001"},
         "199.00",
         "",
         "350012"},
        {"two parts, the same picked twice",
         [&](App_SaleDialog& s) {
             scanUnit(s, u"DUO-1", "350011");
             scanUnit(s, u"DUO-1", "350011");
             command(s, SaleCommand::HoldAndClose);
         },
         {"SALE 1 199.00 350011"},
         "199.00",
         "350012",
         "350012"},
        {"a unit returned twice",
         [&](App_SaleDialog& s) {
             returnUnit(s, held, "359001");
             returnUnit(s, held, "359001");
             holdReturn(s);
         },
         {"RETURN 1 199.00 359001"},
         "-199.00",
         "",
         "359001"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        startOver();
        // The unit a return brings back was sold first.
        soldAndPaid(bob, "359001");
        listed.clear();
        const zekString key = newSale(ann, c.entries);
        ASSERT_TRUE(key.length() > 0) << "held";
        EXPECT_EQ(storedLines(key), c.lines);
        EXPECT_EQ(
            scalar("SELECT printf('%.2f', OrderTotal) FROM OrderHeader WHERE zekuid = '" + utf8(key) + "'"),
            c.total);
        EXPECT_EQ(listed, c.offered);
        EXPECT_EQ(unitInStock(c.unsold), "Y");
        EXPECT_TRUE(scope.platform.script.empty()) << "every step ran";
    }
}

TEST_F(SerialUnits, AUnitStaysWithTheOrderThatHoldsItNow) {
    struct Case {
        const char* name;
        std::function<void()> steps;
        const char* inStock;      // 359001 at the end
        const char* offeredAfter; // the next sale's part picker
    };
    // Ann buys 359001 and brings it back on a held return (refunded at the hold); Bob buys it.
    auto soldReturnedSoldAgain = [&] {
        const zekString first = soldAndPaid(ann, "359001");
        const zekString giveBack = returnHeld(ann, "359001");
        EXPECT_EQ(unitInStock("359001"), "Y") << "back after the return";
        soldAndPaid(bob, "359001");
        EXPECT_EQ(unitInStock("359001"), "N") << "Bob's";
        return std::vector<zekString>{first, giveBack};
    };
    const std::vector<Case> cases = {
        {"the held return saved again",
         [&] {
             const zekString giveBack = soldReturnedSoldAgain()[1];
             reopen(giveBack, [&](App_SaleDialog& s) {
                 scan(s, u"CHG-1");
                 command(s, SaleCommand::HoldAndClose);
             });
             EXPECT_EQ(storedLines(giveBack),
                       (std::vector<std::string>{"RETURN 1 199.00 359001", "SALE 1 9.99 "}));
         },
         "N", "359002"},
        {"the void of the first sale",
         [&] {
             const zekString first = soldReturnedSoldAgain()[0];
             reopen(first, [&](App_SaleDialog& s) { command(s, SaleCommand::Void); });
             EXPECT_EQ(scalar("SELECT OrderStatus FROM OrderHeader WHERE zekuid = '" + utf8(first) + "'"),
                       "Voided");
         },
         "N", "359002"},
        {"sold, returned and sold again (guard)", [&] { soldReturnedSoldAgain(); }, "N", "359002"},
        {"a phone line taken off a reopened held sale (guard)",
         [&] {
             const zekString key = newSale(ann, [&](App_SaleDialog& s) {
                 scanUnit(s, u"PH-9", "359001");
                 scan(s, u"CHG-1");
                 command(s, SaleCommand::HoldAndClose);
             });
             EXPECT_EQ(unitInStock("359001"), "N");
             reopen(key, [&](App_SaleDialog& s) {
                 takeOffLine(s, u"PH-9");
                 command(s, SaleCommand::HoldAndClose);
             });
             EXPECT_EQ(storedLines(key), std::vector<std::string>{"SALE 1 9.99 "});
         },
         "Y", "359001|359002"},
        {"the void of a sale no later order holds (guard)",
         [&] {
             const zekString first = soldAndPaid(ann, "359001");
             reopen(first, [&](App_SaleDialog& s) { command(s, SaleCommand::Void); });
         },
         "Y", "359001|359002"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        startOver();
        c.steps();
        EXPECT_EQ(unitInStock("359001"), c.inStock);
        EXPECT_EQ(offeredNext(), c.offeredAfter);
        EXPECT_TRUE(scope.platform.script.empty()) << "every step ran";
    }
}

} // namespace
