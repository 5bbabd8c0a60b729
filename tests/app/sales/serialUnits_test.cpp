// Phones sold by their serial numbers on the real sale screens over a schema-built SQLite file: one
// unit goes on one line of a cart, one unit taken at two tills is sold once, and a unit's in-stock
// flag follows what happened to it across orders (sold, returned, sold again, a held order saved
// again, a sale voided, a rental checked in).
#include "foundation/dates.h"
#include "records/core/OrderHeader.h"
#include "records/core/ProductPart.h"
#include "saleFixture.h"

#include <algorithm>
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
        addPhone(u"ONE-1", {u"350001"});
        addPhone(u"DUO-1", {u"350011", u"350012"});
        held = addPhone(u"PH-9", {u"359001", u"359002"});
        rental = addProduct(u"RENT-1", u"Rental phone", 49.00, 0, [](Product& p) { p.IsRentalProduct = 1; });
        addUnit(rental, u"359901");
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
        // A phone of one part is taken back without the part picker.
        if (!onePart(product)) thenPickPart(serial, listed);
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
    // The key of the phone of that SKU.
    zekString phoneKey(const zekString& sku) {
        Product product;
        EXPECT_EQ(product.loadBySku(sku), 1);
        return product.zekuid;
    }
    bool onePart(const zekString& product) {
        return scalar("SELECT COUNT(*) FROM ProductPart WHERE ProductID = '" + utf8(product) + "'") == "1";
    }
    // The unit of that serial put on the cart: a phone of one part goes on by its scan, the others
    // through the part picker.
    void putUnit(App_SaleDialog& sale, const zekString& sku, const std::string& serial) {
        if (onePart(phoneKey(sku)))
            scan(sale, sku);
        else
            scanUnit(sale, sku, serial);
    }
    std::string storedUnits();
    void startOver() {
        for (const char* table : {"OrderHeader", "OrderDetail", "OrderDetailAddOn", "OrderPayment", "Refund"})
            sql(std::string("DELETE FROM ") + table);
        sql("UPDATE ProductPart SET IsInStock = 'Y'");
        messages.boxes.clear();
    }

    zekString ann, bob, held, rental;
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

// The units of the phones as the file holds them, with the orders, lines, payments and refunds.
std::string SerialUnits::storedUnits() {
    return scalar("SELECT (SELECT COUNT(*) FROM OrderHeader) || ' orders; lines ' || (SELECT "
                  "COALESCE(group_concat(ItemType || ' ' || COALESCE(SerialNumber, ''), ','), '') FROM "
                  "(SELECT ItemType, SerialNumber FROM OrderDetail ORDER BY rowid)) || '; ' || (SELECT "
                  "COUNT(*) FROM OrderPayment) || ' payments; ' || (SELECT printf('%.2f', "
                  "COALESCE(SUM(RefundAmount), 0)) FROM Refund) || ' given back; units ' || (SELECT "
                  "group_concat(SerialNumber || ' ' || COALESCE(IsInStock, 'NULL'), ',') FROM (SELECT "
                  "SerialNumber, IsInStock FROM ProductPart WHERE SerialNumber LIKE '35%' ORDER BY "
                  "SerialNumber))") +
           "; Ann owes " + balanceText(ann) + ", Bob " + balanceText(bob);
}

// Till A's sale and till B's take the same unit before either saves; B saves first. A is told of the
// unit as its command starts, before any screen asks for money: nothing is written, A's cart and
// payments as they were.
TEST_F(SerialUnits, AUnitSoldAtAnotherTillIsToldBeforeAnyMoney) {
    enum How { Pay, Hold, ExitSave };
    struct Case {
        const char* name;
        const char16_t* sku;
        std::string heldWith; // A's order: Ann's held order with that unit, reopened; else a new sale
        std::string atA, atB; // the unit each till puts on ("": none)
        How how;
        bool refused;
        bool returnAtA = false; // A takes atA back (sold to Bob before), B does nothing
    };
    const std::vector<Case> cases = {
        {"two parts, the same picked at both", u"DUO-1", "", "350011", "350011", Pay, true},
        {"a held order with 350012, 350011 added at A", u"DUO-1", "350012", "350011", "350011", Pay, true},
        {"single part at both", u"ONE-1", "", "350001", "350001", Pay, true},
        {"single part, held at both", u"ONE-1", "", "350001", "350001", Hold, true},
        {"the same at both, A's Exit and Save changes? Yes", u"DUO-1", "", "350011", "350011", ExitSave,
         true},
        {"guard: a unit each", u"DUO-1", "", "350011", "350012", Pay, false},
        {"guard: a held order with its own unit, reopened", u"DUO-1", "350011", "", "", Pay, false},
        {"guard: a sold unit taken back", u"DUO-1", "", "350011", "", Pay, false, true},
    };
    // A unit of the phone put on the cart, checked there.
    auto ringUp = [&](App_SaleDialog& s, const Case& c, const std::string& serial) {
        putUnit(s, c.sku, serial);
        int count = 0;
        zekString last;
        s.getCart().getLineCount(count);
        s.getCart().getSerialNumber(count - 1, last);
        EXPECT_EQ(utf8(last), serial) << "the unit is on the cart";
    };
    const std::string settleQuestion = "After Paying and finalizing an order, you will no longer be able to "
                                       "make any changes to it, are you sure you want to settle this order?";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        startOver();
        zekString held;
        if (c.heldWith.length() > 0)
            held = newSale(ann, [&](App_SaleDialog& s) {
                ringUp(s, c, c.heldWith);
                command(s, SaleCommand::HoldAndClose);
            });
        if (c.returnAtA)
            newSale(bob, [&](App_SaleDialog& s) {
                ringUp(s, c, c.atA);
                payCash(s, u"199.00");
            });
        std::string byB, afterA, listedAtA;
        std::vector<std::string> boxes;
        bool stillOpen = false, paymentsScreen = false;
        int linesBefore = 0, linesKept = 0;
        double paymentsKept = 0;
        App_SaleDialog a{zekString()};
        const auto atA = [&] {
            if (c.returnAtA) {
                returnUnit(a, phoneKey(c.sku), c.atA);
            } else if (c.atA.length() > 0) {
                ringUp(a, c, c.atA);
            }
            if (c.atB.length() > 0)
                EXPECT_TRUE(newSale(bob,
                                    [&](App_SaleDialog& b) {
                                        ringUp(b, c, c.atB);
                                        payCash(b, u"199.00");
                                    })
                                .length() > 0)
                    << "B saved";
            byB = storedUnits();
            messages.boxes.clear();
            a.getCart().getLineCount(linesBefore);
            const zekString due = a.getBalanceValue().getText();
            if (c.how == Pay) {
                then([&] { paymentsScreen = top<App_OrderPaymentsDialog>() != nullptr; });
                if (!c.returnAtA) {
                    thenTender(u"Cash", due.cStr());
                    thenSavePayments();
                }
            }
            press(a, c.how == Pay    ? SaleCommand::Pay
                     : c.how == Hold ? SaleCommand::HoldAndClose
                                     : SaleCommand::Exit);
            for (const apptest::MessageLog::Box& box : messages.boxes)
                boxes.push_back(box.text + (box.caption.empty() ? "" : " [" + box.caption + "]"));
            afterA = storedUnits();
            stillOpen = top<App_SaleDialog>() == &a;
            a.getCart().getLineCount(linesKept);
            paymentsKept = a.sumPayments();
        };
        if (held.length() > 0)
            runOrder(a, held, atA);
        else
            runNewOrder(a, ann, atA);

        if (!c.refused) {
            EXPECT_FALSE(stillOpen) << "saved and closed";
            EXPECT_EQ(paymentsScreen, !c.returnAtA) << "the payments screen";
            if (c.returnAtA) {
                EXPECT_TRUE(shown("Change amount = 199.00")) << "the refund given";
                EXPECT_EQ(unitInStock(c.atA), "Y");
            } else {
                for (const std::string& unit : {c.heldWith, c.atA, c.atB})
                    if (unit.length() > 0) EXPECT_EQ(unitInStock(unit), "N") << unit;
            }
            continue;
        }
        const std::string unitBox = "The unit with serial number [" + c.atA +
                                    "] was sold on another sale after it was put on this one. Nothing was "
                                    "saved: take it off this sale. [Error Saving the Cart]";
        const std::vector<std::string> expected =
            c.how == ExitSave ? std::vector<std::string>{"Save changes? [Confirm Save?]", unitBox}
                              : std::vector<std::string>{unitBox};
        EXPECT_EQ(boxes, expected) << "the unit's box first, before " << settleQuestion;
        EXPECT_FALSE(paymentsScreen) << "no payments screen";
        EXPECT_TRUE(stillOpen) << "the refused sale stays on the screen";
        EXPECT_EQ(afterA, byB) << "nothing written";
        EXPECT_EQ(linesKept, linesBefore) << "A's cart as it was";
        EXPECT_NEAR(paymentsKept, 0, 0.001) << "no tender on A's list";
    }
}

// One sold unit taken back at two tills before either saves, or on the shelf again by the time the
// return is saved: the one save takes it back; the other is refused with nothing written, its cart
// kept.
TEST_F(SerialUnits, ASoldUnitIsTakenBackOnce) {
    struct Case {
        const char* name;
        std::function<void()> before;                    // the unit's story before the tills
        const char16_t* sku;                             // the phone A (and B) takes back
        std::string atA, atB;                            // the units ("" at B: B does nothing)
        std::function<void(const zekString&)> meanwhile; // B's other work, given Bob's held order
        bool refused;
        std::string after; // the returns and the units as the file holds them in the end
    };
    zekString bobsHeld;
    const auto soldToBob = [&](std::vector<std::string> serials, bool hold = false) {
        return [&, serials, hold] {
            bobsHeld = newSale(bob, [&](App_SaleDialog& s) {
                for (const std::string& serial : serials)
                    putUnit(s, serial == "350001" ? u"ONE-1" : u"PH-9", serial);
                if (hold) {
                    scan(s, u"CHG-1");
                    command(s, SaleCommand::HoldAndClose);
                } else {
                    payCash(s, serials.size() == 2 ? u"398.00" : u"199.00");
                }
            });
        };
    };
    const auto takenOnAsSold = [&](const char* flag) {
        return [&, flag] {
            sql(std::string("UPDATE ProductPart SET IsInStock = ") + flag + " WHERE SerialNumber = '350001'");
        };
    };
    const std::vector<Case> cases = {
        {"PH-9 359001 at both",
         soldToBob({"359001"}),
         u"PH-9",
         "359001",
         "359001",
         {},
         true,
         "1 returns 199.00; 359001 Y"},
        {"the one-part phone at both",
         soldToBob({"350001"}),
         u"ONE-1",
         "350001",
         "350001",
         {},
         true,
         "1 returns 199.00; 350001 Y"},
        {"359001's line taken off its held order at B", soldToBob({"359001"}, true), u"PH-9", "359001", "",
         [&](const zekString& heldOrder) {
             reopen(heldOrder, [&](App_SaleDialog& s) {
                 takeOffLine(s, u"PH-9");
                 command(s, SaleCommand::HoldAndClose);
             });
         },
         true, "0 returns 0.00; 359001 Y"},
        {"guard: 359001 and 359002, one at each",
         soldToBob({"359001", "359002"}),
         u"PH-9",
         "359001",
         "359002",
         {},
         false,
         "2 returns 398.00; 359001 Y, 359002 Y"},
        {"guard: the one-part phone taken on as sold",
         takenOnAsSold("'N'"),
         u"ONE-1",
         "350001",
         "",
         {},
         false,
         "1 returns 199.00; 350001 Y"},
        {"guard: the one-part phone's flag NULL",
         takenOnAsSold("NULL"),
         u"ONE-1",
         "350001",
         "",
         {},
         false,
         "1 returns 199.00; 350001 Y"},
    };
    const std::string putBack = "] was put back in stock after it was added to this sale, so it cannot be "
                                "returned. Nothing was saved: take it off this sale.";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        startOver();
        bobsHeld = zekString();
        c.before();
        const zekString product = phoneKey(c.sku);
        const auto returnsAndUnits = [&] {
            return scalar(
                "SELECT (SELECT COUNT(*) FROM OrderDetail WHERE ItemType = 'RETURN') || ' returns ' || "
                "(SELECT printf('%.2f', COALESCE(SUM(RefundAmount), 0)) FROM Refund) || '; ' || "
                "(SELECT group_concat(SerialNumber || ' ' || COALESCE(IsInStock, 'NULL'), ', ') FROM "
                "(SELECT SerialNumber, IsInStock FROM ProductPart WHERE SerialNumber IN ('" +
                c.atA + "', '" + c.atB + "') ORDER BY SerialNumber))");
        };
        std::string byB, afterA, box = "<not shown>";
        bool stillOpen = false;
        int linesKept = 0;
        App_SaleDialog a{zekString()};
        runNewOrder(a, ann, [&] {
            returnUnit(a, product, c.atA);
            if (c.atB.length() > 0)
                EXPECT_TRUE(newSale(ann,
                                    [&](App_SaleDialog& b) {
                                        returnUnit(b, product, c.atB);
                                        holdReturn(b);
                                    })
                                .length() > 0)
                    << "B's return held";
            if (c.meanwhile) c.meanwhile(bobsHeld);
            byB = storedUnits();
            messages.boxes.clear();
            holdReturn(a);
            scope.platform.script.clear();
            afterA = storedUnits();
            stillOpen = top<App_SaleDialog>() == &a;
            a.getCart().getLineCount(linesKept);
            for (const apptest::MessageLog::Box& shownBox : messages.boxes)
                if (shownBox.text == "The unit with serial number [" + c.atA + putBack)
                    box = shownBox.caption;
        });
        EXPECT_EQ(returnsAndUnits(), c.after);
        if (!c.refused) {
            EXPECT_FALSE(stillOpen) << "held and closed";
            EXPECT_EQ(box, "<not shown>");
            continue;
        }
        EXPECT_EQ(box, "Error Saving the Cart") << "A's box";
        EXPECT_TRUE(stillOpen) << "the refused return stays on the screen";
        EXPECT_EQ(afterA, byB) << "nothing written";
        EXPECT_EQ(linesKept, 1) << "A's cart kept";
    }
}

// A unit whose sale line the cart takes off is not sold: taken back on that same cart, the save is
// refused with nothing written.
TEST_F(SerialUnits, AUnitTakenOffACartIsNotTakenBackOnIt) {
    struct Case {
        const char* name;
        const char16_t* sku;
        std::string serial;
        bool returned; // the unit taken back on the cart its line came off
        std::string after;
    };
    const std::vector<Case> cases = {
        {"PH-9 359001", u"PH-9", "359001", true, "208.99; SALE 359001,SALE ; 0.00 given back; N"},
        {"the one-part phone", u"ONE-1", "350001", true, "208.99; SALE 350001,SALE ; 0.00 given back; N"},
        {"guard: the phone line taken off only", u"PH-9", "359001", false, "9.99; SALE ; 0.00 given back; Y"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        startOver();
        const zekString key = newSale(ann, [&](App_SaleDialog& s) {
            putUnit(s, c.sku, c.serial);
            scan(s, u"CHG-1");
            command(s, SaleCommand::HoldAndClose);
        });
        ASSERT_TRUE(key.length() > 0) << "held";
        messages.boxes.clear();
        bool stillOpen = false;
        reopen(key, [&](App_SaleDialog& s) {
            takeOffLine(s, c.sku);
            if (c.returned) {
                returnUnit(s, phoneKey(c.sku), c.serial);
                int count = 0;
                zekString type, serial;
                s.getCart().getLineCount(count);
                s.getCart().getItemType(count - 1, type);
                s.getCart().getSerialNumber(count - 1, serial);
                EXPECT_EQ(utf8(type) + " " + utf8(serial), "RETURN " + c.serial) << "the look-up offers it";
            }
            holdReturn(s);
            scope.platform.script.clear();
            stillOpen = top<App_SaleDialog>() == &s;
        });
        const std::string stored =
            scalar("SELECT printf('%.2f', OrderTotal) || '; ' || (SELECT group_concat(ItemType || ' ' || "
                   "COALESCE(SerialNumber, ''), ',') FROM (SELECT ItemType, SerialNumber FROM OrderDetail "
                   "WHERE OrderID = '" +
                   utf8(key) +
                   "' ORDER BY rowid)) || '; ' || (SELECT printf('%.2f', COALESCE(SUM(RefundAmount), "
                   "0)) FROM Refund) || ' given back; ' || (SELECT IsInStock FROM ProductPart WHERE "
                   "SerialNumber = '" +
                   c.serial + "') FROM OrderHeader WHERE zekuid = '" + utf8(key) + "'");
        EXPECT_EQ(stored, c.after);
        EXPECT_EQ(stillOpen, c.returned) << "a refused save stays on the screen";
        EXPECT_EQ(shown("The unit with serial number [" + c.serial +
                        "] was taken off this sale, so it cannot be returned on it. Nothing was saved: take "
                        "its return off this sale."),
                  c.returned);
    }
}

// The steps the flag's rows are told in, each on the real sale screen.
class UnitFlag : public SerialUnits, public ::testing::WithParamInterface<std::string> {
public:
    using SerialUnits::returnHeld;
    using SerialUnits::soldAndPaid;

    // A new sale of 359001 held, with a charger when asked.
    zekString soldHeld(const zekString& customer, bool charger = false) {
        return newSale(customer, [&](App_SaleDialog& s) {
            scanUnit(s, u"PH-9", "359001");
            if (charger) scan(s, u"CHG-1");
            command(s, SaleCommand::HoldAndClose);
        });
    }
    // The rental unit rented on a new held sale.
    zekString rentedHeld(const zekString& customer) {
        return newSale(customer, [&](App_SaleDialog& s) {
            scan(s, u"RENT-1");
            command(s, SaleCommand::HoldAndClose);
        });
    }
    // The rental unit checked in as "Return Rental" writes it: back now, in stock.
    void checkedIn() {
        ProductPart part;
        ASSERT_EQ(part.loadBySerialNumber(u"359901"), 1);
        ASSERT_TRUE(part.RentalStartDateTime.compare(part.RentalLastReturnDateTime) > 0) << "out on rental";
        nowYmdHhmmss(part.RentalLastReturnDateTime);
        part.IsInStock = 1;
        zekString message;
        ASSERT_EQ(part.save(message), 1) << utf8(message);
    }
    // The stored order reopened, a charger added, held again.
    void chargerAdded(const zekString& key) {
        reopen(key, [&](App_SaleDialog& s) {
            scan(s, u"CHG-1");
            command(s, SaleCommand::HoldAndClose);
        });
    }
    // The stored order reopened, its phone line taken off (for 359002 when asked), held again.
    void phoneTakenOff(const zekString& key, bool swapped = false) {
        reopen(key, [&](App_SaleDialog& s) {
            takeOffLine(s, u"PH-9");
            if (swapped) scanUnit(s, u"PH-9", "359002");
            command(s, SaleCommand::HoldAndClose);
        });
    }
    void voided(const zekString& key) {
        reopen(key, [&](App_SaleDialog& s) { command(s, SaleCommand::Void); });
        EXPECT_EQ(scalar("SELECT OrderStatus FROM OrderHeader WHERE zekuid = '" + utf8(key) + "'"), "Voided");
    }
    // Ann buys 359001 and brings it back on a held return (refunded at the hold); Bob buys it.
    // Answers Ann's sale and return.
    std::pair<zekString, zekString> soldReturnedSoldAgain() {
        const zekString first = soldAndPaid(ann, "359001");
        const zekString giveBack = returnHeld(ann, "359001");
        EXPECT_EQ(unitInStock("359001"), "Y") << "back after the return";
        bobsSale = soldAndPaid(bob, "359001");
        EXPECT_EQ(unitInStock("359001"), "N") << "Bob's";
        return {first, giveBack};
    }
    // Bob's sale of the steps above.
    zekString lastSale() const { return bobsSale; }
    std::string offeredNext() { return SerialUnits::offeredNext(); }
    std::vector<std::string> storedLines(const zekString& key) { return SerialUnits::storedLines(key); }
    std::string unitInStock(const std::string& serial) { return SerialUnits::unitInStock(serial); }
    void setUnitInStock(const std::string& serial, const char* flag) {
        sql("UPDATE ProductPart SET IsInStock = '" + std::string(flag) + "' WHERE SerialNumber = '" + serial +
            "'");
    }
    zekString annKey() const { return ann; }
    zekString bobKey() const { return bob; }

private:
    zekString bobsSale;
};

struct FlagCase {
    const char* id;
    std::function<void(UnitFlag&)> steps;
    const char* serial;  // the unit looked at
    const char* inStock; // its flag at the end
    const char* offered; // the next sale's part picker of PH-9; null: not looked at
};

const std::vector<FlagCase>& flagCases() {
    static const std::vector<FlagCase> cases = {
        {"HeldSaleSavedAgainAfterItsUnitWasReturnedAndSoldAgainThenVoided",
         [](UnitFlag& t) {
             const zekString first = t.soldHeld(t.annKey());
             t.returnHeld(t.annKey(), "359001");
             t.soldAndPaid(t.bobKey(), "359001");
             t.chargerAdded(first);
             t.voided(first);
         },
         "359001", "N", "359002"},
        {"PhoneTakenOffAHeldSaleWhoseUnitWasReturnedAndSoldAgain",
         [](UnitFlag& t) {
             const zekString first = t.soldHeld(t.annKey(), true);
             t.returnHeld(t.annKey(), "359001");
             t.soldAndPaid(t.bobKey(), "359001");
             t.phoneTakenOff(first);
             EXPECT_EQ(t.storedLines(first), std::vector<std::string>{"SALE 1 9.99 "});
         },
         "359001", "N", "359002"},
        {"PhoneSwappedOnAHeldSaleWhoseUnitWasReturnedAndSoldAgain",
         [](UnitFlag& t) {
             const zekString first = t.soldHeld(t.annKey(), true);
             t.returnHeld(t.annKey(), "359001");
             t.soldAndPaid(t.bobKey(), "359001");
             t.phoneTakenOff(first, true);
             EXPECT_EQ(t.unitInStock("359002"), "N");
         },
         "359001", "N", ""},
        {"SaleVoidedThenItsReturn",
         [](UnitFlag& t) {
             const zekString first = t.soldAndPaid(t.annKey(), "359001");
             const zekString giveBack = t.returnHeld(t.annKey(), "359001");
             t.voided(first);
             t.voided(giveBack);
         },
         "359001", "Y", "359001|359002"},
        {"FirstOfTwoReturnsVoided",
         [](UnitFlag& t) {
             const zekString giveBack = t.soldReturnedSoldAgain().second;
             t.returnHeld(t.bobKey(), "359001");
             t.voided(giveBack);
         },
         "359001", "Y", "359001|359002"},
        {"ReturnVoidedThenTheLaterSale",
         [](UnitFlag& t) {
             const zekString giveBack = t.soldReturnedSoldAgain().second;
             t.voided(giveBack);
             t.voided(t.lastSale());
         },
         "359001", "N", "359002"},
        {"RentalCheckedInAndRentedAgainFirstOrderSavedAgainSecondVoided",
         [](UnitFlag& t) {
             const zekString first = t.rentedHeld(t.annKey());
             t.checkedIn();
             const zekString second = t.rentedHeld(t.bobKey());
             EXPECT_EQ(t.unitInStock("359901"), "N") << "Bob's";
             t.chargerAdded(first);
             t.voided(second);
         },
         "359901", "Y", nullptr},
        {"HeldReturnSavedAgain",
         [](UnitFlag& t) {
             const zekString giveBack = t.soldReturnedSoldAgain().second;
             t.chargerAdded(giveBack);
             EXPECT_EQ(t.storedLines(giveBack),
                       (std::vector<std::string>{"RETURN 1 199.00 359001", "SALE 1 9.99 "}));
         },
         "359001", "N", "359002"},
        {"VoidOfTheFirstSale", [](UnitFlag& t) { t.voided(t.soldReturnedSoldAgain().first); }, "359001", "N",
         "359002"},
        {"Guard_SoldReturnedAndSoldAgain", [](UnitFlag& t) { t.soldReturnedSoldAgain(); }, "359001", "N",
         "359002"},
        {"Guard_HeldReturnSavedAgainThenTheSaleBeforeItVoided",
         [](UnitFlag& t) {
             const auto [first, giveBack] = t.soldReturnedSoldAgain();
             t.chargerAdded(giveBack);
             t.voided(first);
         },
         "359001", "N", "359002"},
        {"Guard_RentalCheckedInTheNextRentalVoided",
         [](UnitFlag& t) {
             t.rentedHeld(t.annKey());
             t.checkedIn();
             t.voided(t.rentedHeld(t.bobKey()));
         },
         "359901", "Y", nullptr},
        {"Guard_UnitTakenOnAsSoldReturnedTheReturnVoided",
         [](UnitFlag& t) {
             t.setUnitInStock("359001", "N");
             t.voided(t.returnHeld(t.annKey(), "359001"));
         },
         "359001", "N", "359002"},
        {"Guard_PhoneTakenOffAHeldSaleNobodyElseTouched",
         [](UnitFlag& t) {
             const zekString key = t.soldHeld(t.annKey(), true);
             EXPECT_EQ(t.unitInStock("359001"), "N");
             t.phoneTakenOff(key);
             EXPECT_EQ(t.storedLines(key), std::vector<std::string>{"SALE 1 9.99 "});
         },
         "359001", "Y", "359001|359002"},
        {"Guard_VoidOfASaleNoLaterOrderHolds",
         [](UnitFlag& t) { t.voided(t.soldAndPaid(t.annKey(), "359001")); }, "359001", "Y", "359001|359002"},
    };
    return cases;
}

std::vector<std::string> flagCaseIds() {
    std::vector<std::string> ids;
    for (const FlagCase& c : flagCases()) ids.emplace_back(c.id);
    return ids;
}

// A unit is out of stock exactly when the latest line of it on an order that stands sells it.
TEST_P(UnitFlag, FollowsTheLatestLineOfTheOrdersThatStand) {
    const FlagCase& c = *std::find_if(flagCases().begin(), flagCases().end(),
                                      [&](const FlagCase& f) { return f.id == GetParam(); });
    c.steps(*this);
    EXPECT_EQ(unitInStock(c.serial), c.inStock);
    if (c.offered) {
        EXPECT_EQ(offeredNext(), c.offered);
    }
    EXPECT_TRUE(scope.platform.script.empty()) << "every step ran";
}

INSTANTIATE_TEST_SUITE_P(Rows, UnitFlag, ::testing::ValuesIn(flagCaseIds()),
                         [](const ::testing::TestParamInfo<std::string>& info) { return info.param; });

} // namespace
