// Phones sold by their serial numbers on the real sale screens over a schema-built SQLite file: one
// unit goes on one line of a cart, one unit taken at two tills is sold once, and a unit's in-stock
// flag follows what happened to it across orders (sold, returned, sold again, a held order saved
// again, a sale voided, a rental checked in).
#include "foundation/dates.h"
#include "records/core/OrderHeader.h"
#include "records/core/ProductPart.h"
#include "serialUnitsFixture.h"

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace {

using serialtest::SerialUnits;
using shelltest::utf8;

// Plays stories of serial-numbered units on real sale dialogs and compares what the cashier sees,
// boxes and cart, with what the SQLite file holds. The table tests call startOver for each row,
// which empties the order tables and puts the units in stock, then build the story with the
// SerialUnits helpers. Dialogs are answered by steps queued in the platform script before the
// command that opens them, so queue order must match dialog order. Refusals are proved by equal
// storedUnits() texts before and after; the parameterised UnitFlag tests look at the in-stock flag
// a story ends with.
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
             // ONE-1 has a single unit, so a scan puts it on without the part picker. The second
             // scan must add nothing but the message: the total stays 199.00 where a second line
             // would make it 398.00.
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
             // 350011 is already on the cart, so this second picker lists only 350012 and the pick
             // of 350011 adds no line. scanUnit clears listed first, which is why the row expects
             // this picker's list alone.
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
             // With 359001 already on the cart as a return, the picker offers nothing and listed
             // ends empty. No price is asked then, and returnUnit takes its unused price step back
             // out of the script, so the emptiness check at the end still holds.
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
        // Must come before the sale to Bob: it deletes the orders and sets every unit back to in
        // stock, so a row never sees the units sold by the row before.
        startOver();
        // The unit a return brings back was sold first.
        soldAndPaid(bob, "359001");
        // The sale to Bob filled listed through its own part picker. The one-part row never opens
        // a picker and expects an empty list, so the leftover has to go first.
        listed.clear();
        const zekString key = newSale(ann, c.entries);
        ASSERT_TRUE(key.length() > 0) << "held";
        EXPECT_EQ(storedLines(key), c.lines);
        EXPECT_EQ(
            scalar("SELECT printf('%.2f', OrderTotal) FROM OrderHeader WHERE zekuid = '" + utf8(key) + "'"),
            c.total);
        EXPECT_EQ(listed, c.offered);
        EXPECT_EQ(unitInStock(c.unsold), "Y");
        // A step is queued for a dialog that is expected to come. One still in the script means
        // its dialog never opened, which the checks on the stored rows alone could overlook.
        EXPECT_TRUE(scope.platform.script.empty()) << "every step ran";
    }
}

// Till A's sale and till B's take the same unit before either saves; B saves first. A is told of the
// unit as its command starts, before any screen asks for money: nothing is written, A's cart and
// payments as they were.
TEST_F(SerialUnits, AUnitSoldAtAnotherTillIsToldBeforeAnyMoney) {
    // The command that ends A's visit. ExitSave presses Exit and goes on through the "Save
    // changes?" question, so it reaches the save by another path than Hold and shows one box more.
    enum How { Pay, Hold, ExitSave };
    // One row describes both tills. A's cart is made of heldWith, when set, plus atA; B's is atB
    // alone. Rows with refused false are the guards: they keep the check from turning away sales
    // that share the phone but not the unit.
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
        // A new line goes to the end of the cart, so count - 1 is the line just put on. Checking
        // it here makes sure that a later refusal is about this unit, and not the result of a scan
        // that added nothing.
        s.getCart().getSerialNumber(count - 1, last);
        EXPECT_EQ(utf8(last), serial) << "the unit is on the cart";
    };
    // Serves only as text for the failure message below. The refusal has to come before this
    // question, so the expected boxes leave it out.
    const std::string settleQuestion = "After Paying and finalizing an order, you will no longer be able to "
                                       "make any changes to it, are you sure you want to settle this order?";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        startOver();
        // Inside this loop held is the key of Ann's held order and hides the fixture's member of
        // that name, the key of PH-9. Returns here therefore take their product from
        // phoneKey(c.sku). An empty key makes A start a new sale.
        zekString held;
        if (c.heldWith.length() > 0)
            held = newSale(ann, [&](App_SaleDialog& s) {
                ringUp(s, c, c.heldWith);
                command(s, SaleCommand::HoldAndClose);
            });
        // A return needs a unit that was sold, so Bob buys it before A's screen opens. With B idle
        // in this row, the unit is still sold when A saves.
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
        // Declared outside the steps because atA, run while this dialog is open, compares its
        // address with the top dialog and reads its cart after the command.
        App_SaleDialog a{zekString()};
        const auto atA = [&] {
            if (c.returnAtA) {
                returnUnit(a, phoneKey(c.sku), c.atA);
            } else if (c.atA.length() > 0) {
                ringUp(a, c, c.atA);
            }
            // B's whole sale, from opening to payment, runs nested inside A's open one. A's unit
            // is on A's cart but not saved, so B can still take the same unit and store it first.
            if (c.atB.length() > 0) {
                EXPECT_TRUE(newSale(bob,
                                    [&](App_SaleDialog& b) {
                                        ringUp(b, c, c.atB);
                                        payCash(b, u"199.00");
                                    })
                                .length() > 0)
                    << "B saved";
            }
            // Taken after B's save and before A's command, so any difference from afterA is A's
            // doing. The boxes are cleared at the same point, which leaves only those of A's
            // command to compare.
            byB = storedUnits();
            messages.boxes.clear();
            a.getCart().getLineCount(linesBefore);
            // The balance as the screen shows it is tendered to the cent, so an accepted sale is
            // settled with nothing owing and no change to give.
            const zekString due = a.getBalanceValue().getText();
            if (c.how == Pay) {
                // This first step only notes whether the payments screen is on top; the tender
                // follows in steps of its own. A return has nothing to collect, so that row queues
                // no tender and expects no payments screen.
                then([&] { paymentsScreen = top<App_OrderPaymentsDialog>() != nullptr; });
                if (!c.returnAtA) {
                    thenTender(u"Cash", due.cStr());
                    thenSavePayments();
                }
            }
            press(a, c.how == Pay    ? SaleCommand::Pay
                     : c.how == Hold ? SaleCommand::HoldAndClose
                                     : SaleCommand::Exit);
            boxes = shownBoxes();
            afterA = storedUnits();
            // Read while atA still runs inside the dialog. Once runOrder or runNewOrder has
            // returned, the dialog is no longer on top whatever the save did, and a refusal could
            // not be told from a save.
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
                // Units left empty in the row are skipped. In the guard with a unit each, 350011
                // from A and 350012 from B must both end as N; in the reopened one only 350011 is
                // looked at.
                for (const std::string& unit : {c.heldWith, c.atA, c.atB})
                    if (unit.length() > 0) {
                        EXPECT_EQ(unitInStock(unit), "N") << unit;
                    }
            }
            continue;
        }
        // The box names the unit added at A. In the row where Ann's held order already owns 350012
        // and 350011 is added, only 350011 may be named, as 350012 was sold by that very order.
        const std::string unitBox = "The unit with serial number [" + c.atA +
                                    "] was sold on another sale after it was put on this one. Nothing was "
                                    "saved: take it off this sale. [Error Saving the Cart]";
        // The exact list is compared, so an extra question, such as the one about settling, fails
        // the row just as a box that never came does. Only the Exit path has a question before the
        // refusal.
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
    // The row's two ways to get ahead of A are atB, a second return saved first, and meanwhile,
    // other work on Bob's held order. Whatever the outcome for A, after is compared with the file
    // at the end of the row.
    struct Case {
        const char* name;
        std::function<void()> before;                    // the unit's story before the tills
        const char16_t* sku;                             // the phone A (and B) takes back
        std::string atA, atB;                            // the units ("" at B: B does nothing)
        std::function<void(const zekString&)> meanwhile; // B's other work, given Bob's held order
        bool refused;
        std::string after; // the returns and the units as the file holds them in the end
    };
    // Written by the soldToBob stories and handed to meanwhile. It is emptied for each row, since
    // the takenOnAsSold stories store no order and would otherwise leave the key of an earlier
    // row.
    zekString bobsHeld;
    const auto soldToBob = [&](std::vector<std::string> serials, bool hold = false) {
        // The story runs long after soldToBob has returned, so serials and hold are copied into
        // it, while bobsHeld stays a reference because the result has to reach the loop.
        return [&, serials, hold] {
            bobsHeld = newSale(bob, [&](App_SaleDialog& s) {
                for (const std::string& serial : serials)
                    putUnit(s, serial == "350001" ? u"ONE-1" : u"PH-9", serial);
                if (hold) {
                    // The charger keeps a line on Bob's order once the phone is taken off it, so
                    // that order can still be held again.
                    scan(s, u"CHG-1");
                    command(s, SaleCommand::HoldAndClose);
                } else {
                    // Each phone costs 199.00, so the row selling both 359001 and 359002 pays
                    // 398.00.
                    payCash(s, serials.size() == 2 ? u"398.00" : u"199.00");
                }
            });
        };
    };
    const auto takenOnAsSold = [&](const char* flag) {
        return [&, flag] {
            // flag goes into the SQL as it stands: the rows pass 'N' with its quotes and NULL
            // without. The unit gets no sale line, which makes it a unit taken on as sold.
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
             // B's edit puts 359001 back on the shelf without a return line. That is why the row
             // ends with 0 returns and 0.00 refunded, yet the unit at Y, and why A's return has
             // nothing left to take back.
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
            // Counts return lines and sums refunds over the whole file, then lists the row's
            // units. An empty atB matches no unit, and the same serial in atA and atB gives one
            // entry: both tills on 359001 read "1 returns 199.00; 359001 Y".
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
            if (c.atB.length() > 0) {
                // B's return is opened, held and refunded while A's return of the same product
                // waits on its cart. It is a second sale of Ann's, so the refusal cannot come from
                // a difference in customer.
                EXPECT_TRUE(newSale(ann,
                                    [&](App_SaleDialog& b) {
                                        returnUnit(b, product, c.atB);
                                        holdReturn(b);
                                    })
                                .length() > 0)
                    << "B's return held";
            }
            if (c.meanwhile) c.meanwhile(bobsHeld);
            byB = storedUnits();
            messages.boxes.clear();
            holdReturn(a);
            // A refused hold never reaches the change dialog, so the step queued by holdReturn is
            // still in the script. Left there, it would answer a dialog of the next row.
            scope.platform.script.clear();
            afterA = storedUnits();
            stillOpen = top<App_SaleDialog>() == &a;
            a.getCart().getLineCount(linesKept);
            // Only a box with exactly this text hands over its caption, so the one comparison of
            // box below checks text and caption together; "<not shown>" stays when no such box
            // came.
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
    // The refused rows keep the order as first held: 199.00 + 9.99 = 208.99, a phone line and a
    // charger line whose serial is blank, and the unit at N. In the guard the phone line really
    // goes, leaving 9.99, the charger and the unit at Y.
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
            // The line goes off the cart only; the file still has the unit as sold. That is why
            // the return look-up offers it right after, and why the refusal can come no earlier
            // than the save.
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
            // Used in the guard row too, where no money is given back and the queued change step
            // finds no dialog. Clearing the script afterwards covers that row as well as the
            // refused ones.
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
        // One flag decides both checks: a row with the return must stay open and show the box, and
        // the guard must close without it. The guard thus shows that taking the line off is
        // allowed by itself.
        EXPECT_EQ(stillOpen, c.returned) << "a refused save stays on the screen";
        EXPECT_EQ(shown("The unit with serial number [" + c.serial +
                        "] was taken off this sale, so it cannot be returned on it. Nothing was saved: take "
                        "its return off this sale."),
                  c.returned);
    }
}

// A unit's lines on the orders that stand go in turn, a sale, then a return. A save that takes one
// of its lines off, or a void of its order, is refused while the unit's next line is of the other
// kind: nothing is written and the order stays on the screen as it was. Lines the same visit takes
// off together, or a later line that is gone, let it go.
TEST_F(SerialUnits, AUnitsSaleAndReturnStayInTurn) {
    enum How { Hold, Void, Pay };
    // A row either has box, when the visit's command is refused, or after, the complete
    // storedUnits() text, when it goes through. The other one is null.
    struct Case {
        const char* name;
        // The unit's story; answers the order the last visit opens and the order of the unit's
        // later line (none for the mirror's box).
        std::function<std::pair<zekString, zekString>()> before;
        std::function<void(App_SaleDialog&)> edit; // the last visit, before its command
        How how;
        const char* box;   // its refusal, "<later>" the later line's sale; null: saved
        const char* after; // a save's: the file as it is left
    };
    const auto taken = [this](const char16_t* sku, const char16_t* type = nullptr) {
        // Rows give no type when the order has a single line of the phone. An order holding both
        // its sale and its return needs the type to say which of the two goes.
        return [sku, type, this](App_SaleDialog& s) { takeOffLine(s, sku, type); };
    };
    // 359001 and the charger held for Ann, no deposit.
    const auto heldWithCharger = [&] {
        return newSale(ann, [&](App_SaleDialog& s) {
            scanUnit(s, u"PH-9", "359001");
            scan(s, u"CHG-1");
            command(s, SaleCommand::HoldAndClose);
        });
    };
    // Held for Ann with the charger, then reopened: 359001 taken back beside its sale, held (9.99).
    const auto soldAndTakenBackOnOne = [&] {
        const zekString key = heldWithCharger();
        reopen(key, [&](App_SaleDialog& s) {
            returnUnit(s, held, "359001");
            command(s, SaleCommand::HoldAndClose);
        });
        // The return stands on the same order as the sale, so the order is its own later one:
        // taking the sale line off is refused with this order's own sale number in the box.
        return std::make_pair(key, key);
    };
    // Sold to Bob and paid, then taken back on Ann's new sale, held; the unit picked again on it.
    const auto returnedThenSoldOnIt = [&](const char16_t* sku, const std::string& serial) {
        return [&, sku, serial] {
            newSale(bob, [&](App_SaleDialog& s) {
                putUnit(s, sku, serial);
                payCash(s, u"199.00");
            });
            const zekString key = newSale(ann, [&](App_SaleDialog& s) {
                returnUnit(s, phoneKey(sku), serial);
                holdReturn(s);
            });
            // No later order is answered because the refusal for this story names none. The empty
            // key turns into empty text when the box is put together.
            return std::make_pair(key, zekString());
        };
    };
    const auto soldAgain = [&](const char16_t* sku, const std::string& serial) {
        return [&, sku, serial](App_SaleDialog& s) {
            takeOffLine(s, sku);
            // Cleared so that listed holds what this picker offers. The unit must be on offer,
            // since Ann's stored return has put it in stock; the refusal is left to the save. A
            // one-part phone shows no picker, so there is no list to look at.
            listed.clear();
            putUnit(s, sku, serial);
            if (!onePart(phoneKey(sku))) {
                EXPECT_NE(listed.find(serial), std::string::npos) << "the picker lists it";
            }
            int count = 0;
            zekString type, onCart;
            s.getCart().getLineCount(count);
            s.getCart().getItemType(count - 1, type);
            s.getCart().getSerialNumber(count - 1, onCart);
            EXPECT_EQ(utf8(type) + " " + utf8(onCart), "SALE " + serial) << "sold on the cart";
        };
    };
    // Held for Ann with the charger; taken back on a new held sale of the customer's.
    const auto heldThenReturnedBy = [&](const zekString* customer) {
        return [&, customer] {
            const zekString key = heldWithCharger();
            // The return is stored after the held sale, which makes it the unit's next line. The
            // customer is read through the pointer only when the story runs.
            return std::make_pair(key, returnHeld(*customer, "359001"));
        };
    };
    // 359001 and the charger sold to Ann and paid; she brings the unit back on a new held sale.
    const auto paidThenReturned = [&] {
        const zekString key = newSale(ann, [&](App_SaleDialog& s) {
            scanUnit(s, u"PH-9", "359001");
            scan(s, u"CHG-1");
            payCash(s, u"208.99");
        });
        return std::make_pair(key, returnHeld(ann, "359001"));
    };
    // 359001 sold to Ann and paid; her second order takes it back beside the charger, held.
    const auto paidThenBackWithCharger = [&] {
        soldAndPaid(ann, "359001");
        // The order comes to 9.99 - 199.00 = -189.01, and holdReturn gives that 189.01 back as
        // change. It answers only the key, so that each row pairs it with the later order it
        // needs.
        return newSale(ann, [&](App_SaleDialog& s) {
            returnUnit(s, held, "359001");
            scan(s, u"CHG-1");
            holdReturn(s);
        });
    };
    const auto bothPhoneLinesOff = [this](App_SaleDialog& s) {
        // Called twice without a type: each call takes one PH-9 line off, so the sale and the
        // return both go whichever is found first.
        takeOffLine(s, u"PH-9");
        takeOffLine(s, u"PH-9");
    };
    // As that, and 359001 sold to Bob and paid since; the later line answered is Bob's, or Ann's own.
    const auto takenBackOnOneThenSoldToBob = [&](bool bobsLater) {
        return [&, bobsLater] {
            const zekString key = soldAndTakenBackOnOne().first;
            const zekString bobs = soldAndPaid(bob, "359001");
            // The unit's lines run: sale on key, return on key, sale to Bob. With the sale off,
            // the next line is key's own return, so the box names key; with the return off, the
            // next is Bob's sale, so it names his. bobsLater picks the answer that fits the row's
            // edit.
            return std::make_pair(key, bobsLater ? bobs : key);
        };
    };
    // 359003, taken on as sold (no line of it), brought back by Ann on a new sale, then sold to Bob.
    const auto takenOnAsSoldBackThenSold = [&] {
        const zekString key = takenOnAsSoldBroughtBack();
        return std::make_pair(key, soldAndPaid(bob, "359003"));
    };
    // 359001 sold to Bob, paid or held with the charger; Ann brings it back on a new sale. First,
    // when asked, a voided return and a phone line taken off leave 359001 a voided return alone.
    const auto soldToBobBackFromAnn = [&](bool voidedReturnFirst, bool bobsHeld) {
        return [&, voidedReturnFirst, bobsHeld] {
            if (voidedReturnFirst) returnVoidedHeldPhoneOff();
            const zekString bobs = bobsHeld ? soldHeld(bob, true) : soldAndPaid(bob, "359001");
            return std::make_pair(bobs, returnHeld(ann, "359001"));
        };
    };
    // <unit> stays open because the story is played with both 359001 and 350001; the loop fills in
    // the serial it finds on the cart.
    const char* const mirror = "The unit with serial number [<unit>] had its return taken off this sale, so "
                               "it cannot be sold on it. Nothing was saved: take it off this sale.";
    const char* const saleOff =
        "The unit with serial number [359001] was returned on sale <later> after this "
        "sale sold it, so its sale cannot be taken off. Nothing was saved.";
    const char* const saleVoid = "The unit with serial number [359001] was returned on sale <later> after "
                                 "this sale sold it, so this sale cannot be voided. Nothing was voided.";
    // Rows marked guard bound the rule from the other side or repeat a refusal on a neighbouring
    // story. The money can be traced too: Ann's second order was held at -189.01 and that sum
    // handed to her; with its return line off the order is 9.99, so she owes 189.01 + 9.99 =
    // 199.00.
    const std::vector<Case> cases = {
        {"1. Bob's unit taken back on Ann's sale, its return off and the unit sold on it",
         returnedThenSoldOnIt(u"PH-9", "359001"), soldAgain(u"PH-9", "359001"), Hold, mirror, nullptr},
        {"2. the same with the one-part phone", returnedThenSoldOnIt(u"ONE-1", "350001"),
         soldAgain(u"ONE-1", "350001"), Hold, mirror, nullptr},
        {"3. a held sale taken back on itself, its sale line off", soldAndTakenBackOnOne,
         taken(u"PH-9", u"SALE"), Hold, saleOff, nullptr},
        {"4. Ann's unit back on her second order and rung up again there, its return off",
         [&] {
             const zekString key = paidThenBackWithCharger();
             reopen(key, [&](App_SaleDialog& s) {
                 // Ann's second order now has the unit's return and, after it, its sale. Taking
                 // the return off would leave two sales in a row, the paid one and this, so the
                 // row expects a refusal that names this same order.
                 scanUnit(s, u"PH-9", "359001");
                 command(s, SaleCommand::HoldAndClose);
             });
             return std::make_pair(key, key);
         },
         taken(u"PH-9", u"RETURN"), Hold,
         "The unit with serial number [359001] was sold again on sale <later> after this return took it "
         "back, "
         "so its return cannot be taken off. Nothing was saved.",
         nullptr},
        {"5. Ann's held unit taken back by Bob, her phone line off", heldThenReturnedBy(&bob), taken(u"PH-9"),
         Hold, saleOff, nullptr},
        {"6. the same, Ann bringing it back", heldThenReturnedBy(&ann), taken(u"PH-9"), Hold, saleOff,
         nullptr},
        {"7. as 5, Ann's held order voided", heldThenReturnedBy(&bob), {}, Void, saleVoid, nullptr},
        {"8. Ann's paid sale voided after she brought the unit back",
         paidThenReturned,
         {},
         Void,
         saleVoid,
         nullptr},
        // An order's own sale and return of a unit go together, whatever came after them.
        {"a held sale taken back on itself, the unit sold to Bob since, voided",
         takenBackOnOneThenSoldToBob(true),
         {},
         Void,
         nullptr,
         "2 orders; lines SALE 359001,SALE ,RETURN 359001,SALE 359001; 1 payments; 0.00 given back; units "
         "350001 Y,350011 Y,350012 Y,359001 N,359002 Y,359901 Y; Ann owes 0.00, Bob 0.00"},
        {"the same, both phone lines off in one visit, paid and finalized", takenBackOnOneThenSoldToBob(true),
         bothPhoneLinesOff, Pay, nullptr,
         "2 orders; lines SALE 359001,SALE ; 2 payments; 0.00 given back; units 350001 Y,350011 Y,350012 "
         "Y,359001 N,359002 Y,359901 Y; Ann owes 0.00, Bob 0.00"},
        {"guard: the same, its sale line alone off", takenBackOnOneThenSoldToBob(false),
         taken(u"PH-9", u"SALE"), Hold, saleOff, nullptr},
        {"guard: the same, its return line alone off", takenBackOnOneThenSoldToBob(true),
         taken(u"PH-9", u"RETURN"), Pay,
         "The unit with serial number [359001] was sold again on sale <later> after this return took it "
         "back, so its return cannot be taken off. Nothing was saved.",
         nullptr},
        {"guard: a unit taken on as sold, brought back, sold to Bob; the return voided",
         takenOnAsSoldBackThenSold,
         {},
         Void,
         "The unit with serial number [<unit>] was sold again on sale <later> after this return took it "
         "back, so this sale cannot be voided. Nothing was voided.",
         nullptr},
        // Where the unit started is told by the lines that stand or go, not by an earlier void's.
        {"a voided return and a phone line off before; 359001 sold to Bob, brought back by Ann; Bob's "
         "sale voided",
         soldToBobBackFromAnn(true, false),
         {},
         Void,
         saleVoid,
         nullptr},
        {"the same, Bob's sale held with the charger, its phone line off", soldToBobBackFromAnn(true, true),
         taken(u"PH-9"), Hold, saleOff, nullptr},
        {"guard: 359001 sold to Bob, brought back by Ann; Bob's sale voided",
         soldToBobBackFromAnn(false, false),
         {},
         Void,
         saleVoid,
         nullptr},
        {"guard: the same, Bob's sale held with the charger, its phone line off",
         soldToBobBackFromAnn(false, true), taken(u"PH-9"), Hold, saleOff, nullptr},
        {"guard: Ann's second order's return line off",
         [&] { return std::make_pair(paidThenBackWithCharger(), zekString()); }, taken(u"PH-9"), Hold,
         nullptr,
         "2 orders; lines SALE 359001,SALE ; 1 payments; 189.01 given back; "
         "units 350001 Y,350011 Y,350012 Y,359001 N,359002 Y,359901 Y; Ann "
         "owes 199.00, Bob 0.00"},
        {"guard: a held sale taken back on itself, the return line off", soldAndTakenBackOnOne,
         taken(u"PH-9", u"RETURN"), Hold, nullptr,
         "1 orders; lines SALE 359001,SALE ; 0 payments; 0.00 given back; units 350001 Y,350011 Y,350012 "
         "Y,359001 N,359002 Y,359901 Y; Ann owes 208.99, Bob 0.00"},
        {"guard: both phone lines off in one visit", soldAndTakenBackOnOne, bothPhoneLinesOff, Hold, nullptr,
         "1 orders; lines SALE ; 0 payments; 0.00 given back; units 350001 Y,350011 Y,350012 Y,359001 "
         "Y,359002 Y,359901 Y; Ann owes 9.99, Bob 0.00"},
        {"guard: the order with the phone, its return and the charger voided",
         soldAndTakenBackOnOne,
         {},
         Void,
         nullptr,
         "1 orders; lines SALE 359001,SALE ,RETURN 359001; 0 payments; 0.00 given back; units 350001 "
         "Y,350011 Y,350012 Y,359001 Y,359002 Y,359901 Y; Ann owes 0.00, Bob 0.00"},
        {"guard: sold and returned by Ann, then by Bob",
         [&] {
             // Four orders give the unit the lines sale, return, sale, return. The last one is
             // reopened and held unchanged, which must pass: the two payments and 2 x 199.00 =
             // 398.00 given back stay as they were.
             soldAndPaid(ann, "359001");
             returnHeld(ann, "359001");
             soldAndPaid(bob, "359001");
             return std::make_pair(returnHeld(bob, "359001"), zekString());
         },
         {},
         Hold,
         nullptr,
         "4 orders; lines SALE 359001,RETURN 359001,SALE 359001,RETURN 359001; 2 payments; 398.00 given "
         "back; units 350001 Y,350011 Y,350012 Y,359001 Y,359002 Y,359901 Y; Ann owes 0.00, Bob 0.00"},
        {"guard: an exchange held, then voided",
         [&] {
             soldAndPaid(ann, "359001");
             const zekString key = newSale(ann, [&](App_SaleDialog& s) {
                 // The return of 359001 and the sale of 359002 cancel out at 0.00, so a plain hold
                 // is enough and no change step is queued. Voiding the exchange puts 359002 back
                 // in stock and leaves 359001 at N, since Ann's paid sale stands again.
                 returnUnit(s, held, "359001");
                 scanUnit(s, u"PH-9", "359002");
                 command(s, SaleCommand::HoldAndClose);
             });
             return std::make_pair(key, zekString());
         },
         {},
         Void,
         nullptr,
         "2 orders; lines SALE 359001,RETURN 359001,SALE 359002; 1 payments; 0.00 given back; units 350001 "
         "Y,350011 Y,350012 Y,359001 N,359002 Y,359901 Y; Ann owes 0.00, Bob 0.00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        startOver();
        // startOver keeps the units themselves, and one story adds 359003. It has to go before the
        // next row, which would otherwise find it in its storedUnits() text.
        sql("DELETE FROM ProductPart WHERE SerialNumber = '359003'");
        const auto [key, later] = c.before();
        ASSERT_TRUE(key.length() > 0) << "stored";
        // Taken once the story is complete, so a refused visit has to leave exactly this text
        // behind, balances included.
        const std::string before = storedUnits();
        const std::string status = orderStatus(key);
        std::vector<std::string> boxes;
        bool stillOpen = false;
        int linesBefore = 0, linesKept = 0;
        std::string unit = "359001";
        reopen(key, [&](App_SaleDialog& s) {
            if (c.edit) c.edit(s);
            // Counted after the edit: a refusal must leave the cart as the cashier edited it, not
            // as the order was stored.
            s.getCart().getLineCount(linesBefore);
            for (int line = 0; line < linesBefore; ++line) {
                zekString serial;
                s.getCart().getSerialNumber(line, serial);
                // The last serial on the edited cart names the unit for <unit>, for example 350001
                // or 359003. When the edit took off every phone line, none is found and the
                // default stays.
                if (serial.length() > 0) unit = utf8(serial);
            }
            messages.boxes.clear();
            const zekString due = s.getBalanceValue().getText();
            if (c.how == Hold)
                holdReturn(s);
            else if (c.how == Pay)
                payCash(s, due.cStr());
            else
                command(s, SaleCommand::Void);
            // A refused hold or payment leaves its change or tender steps unused, as does a hold
            // with nothing to give back. They must not reach the dialogs of the next row.
            scope.platform.script.clear();
            boxes = shownBoxes();
            stillOpen = top<App_SaleDialog>() == &s;
            s.getCart().getLineCount(linesKept);
        });
        if (!c.box) {
            if (c.how == Void) {
                EXPECT_EQ(orderStatus(key), "Voided");
            } else {
                EXPECT_FALSE(stillOpen) << "saved and closed";
            }
            EXPECT_EQ(storedUnits(), c.after);
            // No unit's box: only the questions of the command itself.
            for (const std::string& box : boxes)
                if (box != "Are you sure you want to void this sale? [Confirm Void]" &&
                    box.rfind("After Paying and finalizing an order", 0) != 0 &&
                    box != "Print receipt now? [Confirm printing]")
                    ADD_FAILURE() << box;
            continue;
        }
        std::string box = c.box;
        const auto put = [&box](const std::string& mark, const std::string& text) {
            // A text without the mark is left alone, so every box can go through both
            // replacements: the mirror text has no <later>, and the texts with 359001 written out
            // have no <unit>.
            const size_t at = box.find(mark);
            if (at != std::string::npos) box.replace(at, mark.size(), text);
        };
        put("<later>", later.length() > 0 ? saleNumber(later) : "");
        put("<unit>", unit);
        // A void asks for confirmation before the units are looked at, and its refusal has a
        // caption of its own; hold and pay show the refusal as their only box.
        const std::vector<std::string> expected =
            c.how != Void
                ? std::vector<std::string>{box + " [Error Saving the Cart]"}
                : std::vector<std::string>{"Are you sure you want to void this sale? [Confirm Void]",
                                           box + " [Sale Not Voided]"};
        EXPECT_EQ(boxes, expected);
        EXPECT_TRUE(stillOpen) << "the refused order stays on the screen";
        EXPECT_EQ(linesKept, linesBefore) << "its cart as it was";
        EXPECT_EQ(storedUnits(), before) << "nothing written";
        EXPECT_EQ(orderStatus(key), status);
    }
}

// The steps the flag's rows are told in, each on the real sale screen.
class UnitFlag : public SerialUnits, public ::testing::WithParamInterface<std::string> {
public:
    using SerialUnits::addUnit359003;
    using SerialUnits::returnHeld;
    using SerialUnits::returnVoidedHeldPhoneOff;
    using SerialUnits::soldAndPaid;
    using SerialUnits::soldHeld;
    using SerialUnits::takenOnAsSoldBroughtBack;
    using SerialUnits::voided;

    // The rental unit rented on a new held sale.
    zekString rentedHeld(const zekString& customer) {
        return newSale(customer, [&](App_SaleDialog& s) {
            // RENT-1 has the single unit 359901, so the scan takes it without a part picker step.
            scan(s, u"RENT-1");
            command(s, SaleCommand::HoldAndClose);
        });
    }
    // The rental unit checked in as "Return Rental" writes it: back now, in stock.
    void checkedIn() {
        ProductPart part;
        ASSERT_EQ(part.loadBySerialNumber(u"359901"), 1);
        // A start later than the last return is what marks the unit as out, so this must hold
        // before the check-in is written. A failed ASSERT leaves only this method; the story that
        // called it goes on.
        ASSERT_TRUE(part.RentalStartDateTime.compare(part.RentalLastReturnDateTime) > 0) << "out on rental";
        nowYmdHhmmss(part.RentalLastReturnDateTime);
        part.IsInStock = 1;
        zekString message;
        ASSERT_EQ(part.save(message), 1) << utf8(message);
    }
    // The stored order reopened, a charger added, held again.
    void chargerAdded(const zekString& key) {
        reopen(key, [&](App_SaleDialog& s) {
            // The unit's own line is left alone. Saving an old order again must not move the flag
            // to what that order says: with the unit sold to Bob since, adding a charger to Ann's
            // earlier return has to leave it at N.
            scan(s, u"CHG-1");
            command(s, SaleCommand::HoldAndClose);
        });
    }
    // The stored order reopened, its phone line taken off (for 359002 when asked), held again. When
    // 359001 came back on the order returnedOn since, the hold is refused with nothing written.
    void phoneTakenOff(const zekString& key, bool swapped = false, const zekString& returnedOn = {}) {
        const std::string before = storedUnits();
        bool stillOpen = false;
        std::vector<std::string> shown;
        reopen(key, [&](App_SaleDialog& s) {
            takeOffLine(s, u"PH-9");
            if (swapped) scanUnit(s, u"PH-9", "359002");
            // Cleared after the edit, so the list compared below has the boxes of the hold alone.
            messages.boxes.clear();
            command(s, SaleCommand::HoldAndClose);
            shown = shownBoxes();
            stillOpen = top<App_SaleDialog>() == &s;
        });
        // Without a returning order the hold is expected to go through, and the caller checks the
        // lines and the flag itself.
        if (returnedOn.length() == 0) return;
        EXPECT_EQ(shown,
                  std::vector<std::string>{"The unit with serial number [359001] was returned on sale " +
                                           saleNumber(returnedOn) +
                                           " after this sale sold it, so its sale cannot be taken "
                                           "off. Nothing was saved. [Error Saving the Cart]"});
        EXPECT_TRUE(stillOpen) << "the refused sale stays on the screen";
        EXPECT_EQ(storedUnits(), before) << "nothing written";
    }
    // The stored order reopened, the unit sold on it, or taken back on it, held again.
    void soldOn(const zekString& key, const std::string& serial) {
        reopen(key, [&](App_SaleDialog& s) {
            scanUnit(s, u"PH-9", serial);
            command(s, SaleCommand::HoldAndClose);
        });
    }
    // A plain hold does here, without a change step: the order already has the unit's unpaid sale,
    // and 199.00 less 199.00 leaves nothing to give back.
    void returnedOn(const zekString& key, const std::string& serial) {
        reopen(key, [&](App_SaleDialog& s) {
            returnUnit(s, held, serial);
            command(s, SaleCommand::HoldAndClose);
        });
    }
    // The stored order of phone lines only reopened, the charger added, every phone line taken off,
    // held again.
    void chargerAddedPhoneLinesOff(const zekString& key) {
        // Counted from the file before the charger is added, so the charger is not among them.
        // This works only for an order whose stored lines are all PH-9. The charger goes on first,
        // which keeps the cart from running empty as the phone lines come off.
        const size_t phoneLines = storedLines(key).size();
        reopen(key, [&](App_SaleDialog& s) {
            scan(s, u"CHG-1");
            for (size_t line = 0; line < phoneLines; ++line) takeOffLine(s, u"PH-9");
            command(s, SaleCommand::HoldAndClose);
        });
        EXPECT_EQ(storedLines(key), std::vector<std::string>{"SALE 1 9.99 "});
    }
    // "Void Sale" refused: 359001's line on that order (its sale, or its return) has a later line of
    // the other kind on the order later. The box, the order on the screen and the file as they were.
    void voidRefused(const zekString& key, const zekString& later) {
        const std::string before = storedUnits();
        const std::string status = orderStatus(key);
        // The order's own line of 359001 decides which of the two texts is due. This relies on the
        // order having just one line of that unit, as a sale and return on one order would make
        // the answer ambiguous.
        const bool sells = scalar("SELECT ItemType FROM OrderDetail WHERE OrderID = '" + utf8(key) +
                                  "' AND SerialNumber = '359001'") == "SALE";
        messages.boxes.clear();
        bool stillOpen = false;
        int lines = 0;
        reopen(key, [&](App_SaleDialog& s) {
            command(s, SaleCommand::Void);
            stillOpen = top<App_SaleDialog>() == &s;
            s.getCart().getLineCount(lines);
        });
        const std::string box =
            "The unit with serial number [359001] " +
            (sells ? "was returned on sale " + saleNumber(later) + " after this sale sold it"
                   : "was sold again on sale " + saleNumber(later) + " after this return took it back") +
            ", so this sale cannot be voided. Nothing was voided. [Sale Not Voided]";
        // Both boxes are expected in this order and no other: the confirmation is answered first,
        // and only then is the void turned down.
        EXPECT_EQ(shownBoxes(),
                  (std::vector<std::string>{"Are you sure you want to void this sale? [Confirm Void]", box}));
        EXPECT_TRUE(stillOpen) << "the order stays on the screen";
        EXPECT_EQ(lines, static_cast<int>(storedLines(key).size())) << "its cart as it was";
        EXPECT_EQ(orderStatus(key), status);
        EXPECT_EQ(storedUnits(), before) << "nothing written";
    }
    // Ann buys 359001 and brings it back on a held return (refunded at the hold); Bob buys it.
    // Answers Ann's sale and return.
    std::pair<zekString, zekString> soldReturnedSoldAgain() {
        const zekString first = soldAndPaid(ann, "359001");
        const zekString giveBack = returnHeld(ann, "359001");
        EXPECT_EQ(unitInStock("359001"), "Y") << "back after the return";
        // Kept in a member because the pair answered has room only for Ann's two orders;
        // lastSale() hands it to the stories that need the later sale.
        bobsSale = soldAndPaid(bob, "359001");
        EXPECT_EQ(unitInStock("359001"), "N") << "Bob's";
        return {first, giveBack};
    }
    // Bob's sale of the steps above.
    zekString lastSale() const { return bobsSale; }
    // The steps are functions outside the class and cannot reach protected members of the fixture,
    // so these forwarders and the using lines above make public what the stories call.
    std::string offeredNext() { return SerialUnits::offeredNext(); }
    std::vector<std::string> storedLines(const zekString& key) { return SerialUnits::storedLines(key); }
    std::string unitInStock(const std::string& serial) { return SerialUnits::unitInStock(serial); }
    void setUnitInStock(const std::string& serial, const char* flag) {
        // Writes the flag with no order line behind it, which makes a unit that was taken on as
        // sold. flag is put in quotes here, so it cannot stand for NULL.
        sql("UPDATE ProductPart SET IsInStock = '" + std::string(flag) + "' WHERE SerialNumber = '" + serial +
            "'");
    }
    zekString annKey() const { return ann; }
    zekString bobKey() const { return bob; }

private:
    zekString bobsSale;
};

struct FlagCase {
    // Becomes the last part of the test's name and is also the key its row is found by, so it has
    // to be unique and use only letters, digits and underscores.
    const char* id;
    std::function<void(UnitFlag&)> steps;
    const char* serial;  // the unit looked at
    const char* inStock; // its flag at the end
    const char* offered; // the next sale's part picker of PH-9; null: not looked at
};

const std::vector<FlagCase>& flagCases() {
    // Built once, on the first call, so every caller gets the same vector. The search in the test
    // relies on that: its begin() and end() come from two separate calls.
    static const std::vector<FlagCase> cases = {
        {"HeldSaleSavedAgainAfterItsUnitWasReturnedAndSoldAgainItsVoidRefused",
         [](UnitFlag& t) {
             const zekString first = t.soldHeld(t.annKey());
             const zekString giveBack = t.returnHeld(t.annKey(), "359001");
             t.soldAndPaid(t.bobKey(), "359001");
             // Ann's first order is stored again while the unit is Bob's. The flag must stay N for
             // his sale, and the void is refused over the next line after hers, the return, not
             // over Bob's.
             t.chargerAdded(first);
             t.voidRefused(first, giveBack);
         },
         "359001", "N", "359002"},
        {"PhoneTakenOffAHeldSaleWhoseUnitWasReturnedAndSoldAgainRefused",
         [](UnitFlag& t) {
             const zekString first = t.soldHeld(t.annKey(), true);
             const zekString giveBack = t.returnHeld(t.annKey(), "359001");
             t.soldAndPaid(t.bobKey(), "359001");
             t.phoneTakenOff(first, false, giveBack);
             EXPECT_EQ(t.storedLines(first),
                       (std::vector<std::string>{"SALE 1 199.00 359001", "SALE 1 9.99 "}));
         },
         "359001", "N", "359002"},
        {"PhoneSwappedOnAHeldSaleWhoseUnitWasReturnedAndSoldAgainRefused",
         [](UnitFlag& t) {
             const zekString first = t.soldHeld(t.annKey(), true);
             const zekString giveBack = t.returnHeld(t.annKey(), "359001");
             t.soldAndPaid(t.bobKey(), "359001");
             t.phoneTakenOff(first, true, giveBack);
             // 359002 had been put on the cart for the swap. The refused hold must not have taken
             // it out of stock, or the next picker would offer nothing.
             EXPECT_EQ(t.unitInStock("359002"), "Y");
         },
         "359001", "N", "359002"},
        {"SaleVoidRefusedUntilItsReturnIsVoided",
         [](UnitFlag& t) {
             const zekString first = t.soldAndPaid(t.annKey(), "359001");
             const zekString giveBack = t.returnHeld(t.annKey(), "359001");
             t.voidRefused(first, giveBack);
             // Voids go through from the latest line back: with the return voided, the sale is the
             // unit's last standing line, and voiding that one too puts the unit back on the
             // shelf.
             t.voided(giveBack);
             t.voided(first);
         },
         "359001", "Y", "359001|359002"},
        {"FirstOfTwoReturnsVoidRefused",
         [](UnitFlag& t) {
             const zekString giveBack = t.soldReturnedSoldAgain().second;
             t.returnHeld(t.bobKey(), "359001");
             // The unit's lines are Ann's sale, her return, Bob's sale and his return. Ann's
             // return is held fast by Bob's sale right after it, while the flag follows Bob's
             // return at the end and reads Y.
             t.voidRefused(giveBack, t.lastSale());
         },
         "359001", "Y", "359001|359002"},
        {"ReturnVoidRefusedUntilTheLaterSaleIsVoided",
         [](UnitFlag& t) {
             const zekString giveBack = t.soldReturnedSoldAgain().second;
             t.voidRefused(giveBack, t.lastSale());
             t.voided(t.lastSale());
             // With Bob's sale and the return both voided, Ann's paid sale is the latest line that
             // stands, so the unit ends as sold and not on the shelf.
             t.voided(giveBack);
         },
         "359001", "N", "359002"},
        {"RentalCheckedInAndRentedAgainFirstOrderSavedAgainSecondVoided",
         [](UnitFlag& t) {
             const zekString first = t.rentedHeld(t.annKey());
             t.checkedIn();
             const zekString second = t.rentedHeld(t.bobKey());
             EXPECT_EQ(t.unitInStock("359901"), "N") << "Bob's";
             // Ann's rental is over since the check-in, though her line stands. Neither this save
             // nor the void of Bob's rental may bring it back to life, so the unit ends at Y.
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
        {"VoidOfTheFirstSaleRefused",
         [](UnitFlag& t) {
             const auto [first, giveBack] = t.soldReturnedSoldAgain();
             t.voidRefused(first, giveBack);
         },
         "359001", "N", "359002"},
        {"Guard_SoldReturnedAndSoldAgain", [](UnitFlag& t) { t.soldReturnedSoldAgain(); }, "359001", "N",
         "359002"},
        {"HeldReturnSavedAgainThenTheSaleBeforeItVoidRefused",
         [](UnitFlag& t) {
             const auto [first, giveBack] = t.soldReturnedSoldAgain();
             t.chargerAdded(giveBack);
             t.voidRefused(first, giveBack);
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
             // Once the return is voided no line of the unit stands, and the flag goes back to the
             // N it had before any order touched it.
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
        // With no line standing, the unit is where it started, as the lines that went tell it.
        {"TakenOnAsSoldBackSoldToBobHisSaleVoidedThenTheReturn",
         [](UnitFlag& t) {
             const zekString giveBack = t.takenOnAsSoldBroughtBack();
             t.voided(t.soldAndPaid(t.bobKey(), "359003"));
             t.voided(giveBack);
         },
         "359003", "N", "359001|359002"},
        {"TakenOnAsSoldBackAndSoldBackOnOneOrderVoided",
         [](UnitFlag& t) {
             const zekString giveBack = t.takenOnAsSoldBroughtBack();
             // The order's first line of the unit is a return, which tells that the unit started
             // out as sold. Voiding both lines together therefore ends at N, not at Y.
             t.soldOn(giveBack, "359003");
             EXPECT_EQ(t.storedLines(giveBack),
                       (std::vector<std::string>{"RETURN 1 199.00 359003", "SALE 1 199.00 359003"}));
             t.voided(giveBack);
         },
         "359003", "N", "359001|359002"},
        {"TakenOnAsSoldBackSoldToBobHisSaleVoidedThenTheReturnTakenOff",
         [](UnitFlag& t) {
             const zekString giveBack = t.takenOnAsSoldBroughtBack();
             t.voided(t.soldAndPaid(t.bobKey(), "359003"));
             // Here the return line is taken off and not voided, and Bob's voided sale is still in
             // the file. The unit must go back to N as it does when the return is voided.
             t.chargerAddedPhoneLinesOff(giveBack);
         },
         "359003", "N", "359001|359002"},
        {"Guard_VoidedReturnOfAHeldSaleItsPhoneLineOff", [](UnitFlag& t) { t.returnVoidedHeldPhoneOff(); },
         "359001", "Y", "359001|359002"},
        {"Guard_OnTheShelfSoldAndTakenBackOnOneHeldOrderBothLinesOff",
         [](UnitFlag& t) {
             t.addUnit359003(false);
             const zekString key = t.soldHeld(t.annKey(), false, "359003");
             // The same edit as in the story after this one, with the lines the other way round:
             // the sale comes first, so the unit was on the shelf at the start and ends at Y once
             // both lines are off.
             t.returnedOn(key, "359003");
             t.chargerAddedPhoneLinesOff(key);
         },
         "359003", "Y", "359001|359002|359003"},
        {"Guard_TakenOnAsSoldBackAndSoldBackOnOneHeldOrderBothLinesOff",
         [](UnitFlag& t) {
             const zekString key = t.takenOnAsSoldBroughtBack();
             t.soldOn(key, "359003");
             // The return comes first here, so with both lines off the unit is back at N.
             t.chargerAddedPhoneLinesOff(key);
         },
         "359003", "N", "359001|359002"},
        {"Guard_OnTheShelfSoldAndBroughtBackTheReturnVoidedThenTheSale",
         [](UnitFlag& t) {
             t.addUnit359003(false);
             const zekString sale = t.soldAndPaid(t.bobKey(), "359003");
             t.voided(t.returnHeld(t.bobKey(), "359003"));
             t.voided(sale);
         },
         "359003", "Y", "359001|359002|359003"},
        {"Guard_VoidOfASaleNoLaterOrderHolds",
         [](UnitFlag& t) { t.voided(t.soldAndPaid(t.annKey(), "359001")); }, "359001", "Y", "359001|359002"},
    };
    return cases;
}

std::vector<std::string> flagCaseIds() {
    std::vector<std::string> ids;
    // The ids are handed to the tests as parameters in place of the rows, which hold functions;
    // the test finds its row again by the id.
    for (const FlagCase& c : flagCases()) ids.emplace_back(c.id);
    return ids;
}

// A unit is out of stock exactly when the latest line of it on an order that stands sells it.
TEST_P(UnitFlag, FollowsTheLatestLineOfTheOrdersThatStand) {
    // The result is used without comparing it to end(): the parameters come from flagCaseIds(),
    // which reads the same table, so a row with that id exists.
    const FlagCase& c = *std::find_if(flagCases().begin(), flagCases().end(),
                                      [&](const FlagCase& f) { return f.id == GetParam(); });
    c.steps(*this);
    EXPECT_EQ(unitInStock(c.serial), c.inStock);
    if (c.offered) {
        // Comes after the flag is read, because it opens one more sale to look at the picker. It
        // asks for an empty serial and only collects the list, for example 359001|359002 when both
        // units are on offer.
        EXPECT_EQ(offeredNext(), c.offered);
    }
    EXPECT_TRUE(scope.platform.script.empty()) << "every step ran";
}

INSTANTIATE_TEST_SUITE_P(Rows, UnitFlag, ::testing::ValuesIn(flagCaseIds()),
                         [](const ::testing::TestParamInfo<std::string>& info) { return info.param; });

} // namespace
