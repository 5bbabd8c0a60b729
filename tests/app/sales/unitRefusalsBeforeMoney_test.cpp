// A sale whose save would be refused for a phone's unit is told so as "Pay and Finalize" starts:
// before "Settle order?", the payments screen or the over-payment screen, so that no tender is
// taken and no refund shown for a sale that is not saved. Till B's work runs on its own sale
// screen while till A's stands open, over the one file.
#include "app/shell/support/anotherTill.h"
#include "serialUnitsFixture.h"

#include <functional>
#include <string>
#include <vector>

namespace {

using serialtest::SerialUnits;
using shelltest::utf8;

// Runs a table of sales that meet a change made at another till, or in the order itself, and
// checks what the till shows, keeps and stores. For each case the loop resets the data, lets
// `before` prepare a stored state, fills A's cart, lets the other tills work, and presses Pay or
// Hold. A case with a `box` must be refused with that one message and leave file and cart as they
// were. A case without one must be saved and leave the file as `after` tells it. Steps queued with
// `then` answer the screens that open during the press, so they are queued before it.
TEST_F(SerialUnits, AUnitsRefusalComesBeforeAnyMoney) {
    enum How { Pay, Hold };
    struct Case {
        const char* name;
        std::function<zekString()> before;        // the stored order A opens; "": a new sale for Ann
        std::function<void(App_SaleDialog&)> atA; // A's cart
        // May be empty; the loop tests it before the call.
        std::function<void()> meanwhile;          // the other tills, while A's cart stands
        How how;
        const char* box;                // the refusal ("<sale>": A's order's number); null: saved
        // A saved case must give this text, because the loop compares it there without a null
        // test. In a refused case it is optional.
        const char* after;              // the file as it is left (refused: when given)
        const char* reopened = nullptr; // refused: the serial numbers on A's order opened again
    };
    // Returns an empty key, so A starts a new sale for Ann; the unit she brings back is on Bob's
    // stored sale.
    const auto soldToBob = [&] {
        soldAndPaid(bob, "359001");
        return zekString();
    };
    const auto takenBackAtB = [&] { returnHeld(bob, "359001"); };
    // The key of the held order comes back, for A to open. The expected texts show the sums:
    // 199.00 owed for the phone alone, 208.99 with one charger, so a charger adds 9.99.
    const auto heldFor = [&](bool withCharger) {
        return newSale(ann, [&](App_SaleDialog& s) {
            scanUnit(s, u"PH-9", "359001");
            if (withCharger) scan(s, u"CHG-1");
            command(s, SaleCommand::HoldAndClose);
        });
    };
    const auto heldWithCharger = [&] { return heldFor(true); };
    const auto heldAlone = [&] { return heldFor(false); };
    const auto chargerAdded = [&](App_SaleDialog& s) { scan(s, u"CHG-1"); };
    // The returned and the new phone cancel out, 199.00 against 199.00, so the charger's 9.99 is
    // left to pay. This gives the Pay case a positive balance and thus a tender.
    const auto exchange = [&](App_SaleDialog& s) {
        returnUnit(s, held, "359001");
        scanUnit(s, u"PH-9", "359002");
        scan(s, u"CHG-1");
    };
    // Another workstation's "Edit Part" renames 359001 to 359801, the unit and its rows, on its own
    // connection to the file (and then 359002 to 359001: two labels swapped); its "Delete Part"
    // without the sales deactivates the unit alone.
    const auto atOtherWorkstation = [&](const std::string& statement) {
        // `statement` is captured by value because the closure runs long after the temporary
        // string passed in has gone. The rest is reached by reference, so `held` is read when the
        // closure runs.
        return [&, statement] {
            std::string written = statement;
            // The search starts from the front after each replacement and ends when no "<phone>"
            // is left, 7 being the length of that mark. It would not end if the product's id
            // itself contained the mark.
            for (size_t at = written.find("<phone>"); at != std::string::npos; at = written.find("<phone>"))
                written.replace(at, 7, utf8(held));
            EXPECT_EQ(shelltest::anotherTillWrites(folder.file("QuvoCellular.db"), written, 2000), 0)
                << "the other workstation wrote";
        };
    };
    // Builds one UPDATE for each of the four tables that carry the serial number, joined by "; ",
    // so that unit and order rows change together. "<phone>" stays in the text until
    // `atOtherWorkstation` fills it in.
    const auto renaming = [](const std::string& from, const std::string& to) {
        std::string statements;
        for (const char* table : {"ProductPart", "OrderDetail", "Returns", "OrderFullfilment"})
            statements += std::string(statements.empty() ? "" : "; ") + "UPDATE " + table +
                          " SET SerialNumber = '" + to +
                          "' WHERE ProductID = '<phone>' AND SerialNumber = '" + from + "'";
        return statements;
    };
    const auto renamed = atOtherWorkstation(renaming("359001", "359801"));
    // The order of the two renames matters. 359001 first moves out to 359801, then 359002 takes
    // the freed number. The other way round, both units would be 359001 for a moment and the
    // second rename would move both to 359801.
    const auto swapped =
        atOtherWorkstation(renaming("359001", "359801") + "; " + renaming("359002", "359001"));
    // Touches `ProductPart` alone, so order lines keep the serial number and the unit's row still
    // exists, unlike after a rename.
    const auto deleted = atOtherWorkstation(
        "UPDATE ProductPart SET isactive = 'N' WHERE ProductID = '<phone>' AND SerialNumber = '359001'");
    // Expected where the serial number is on a cart line not yet stored, a new sale or a return,
    // and no unit of the product bears it now.
    const char* const renamedAway =
        "The unit with serial number [359001] is no longer a unit of this product: it was renamed after it "
        "was put on this sale. Nothing was saved: take it off this sale.";
    // Expected where the unit was already on the stored order when A opened it. This also holds
    // when another unit has taken the old number since, so finding some unit called 359001 is not
    // enough to let the save through.
    const char* const renamedSinceOpened =
        "The unit with serial number [359001] was renamed after this sale was opened. Nothing was saved: "
        "close this sale and open it again.";
    const char* const putBack =
        "The unit with serial number [359001] was put back in stock after it was added "
        "to this sale, so it cannot be returned. Nothing was saved: take it off this "
        "sale.";
    // The cases named "guard:" are the ones with a null `box`: near neighbours of the refused
    // sales that must still be saved. Their `after` text lists the orders, the lines with serial
    // numbers (blank for a charger), the payments, the money given back, the units with a Y or N,
    // and what each customer owes.
    const std::vector<Case> cases = {
        {"a plain return, the unit taken back at B", soldToBob,
         [&](App_SaleDialog& s) { returnUnit(s, held, "359001"); }, takenBackAtB, Pay, putBack, nullptr},
        {"an exchange, the unit taken back at B", soldToBob, exchange, takenBackAtB, Pay, putBack, nullptr},
        {"a held sale taken back on itself, its sale line off",
         [&] {
             const zekString key = heldWithCharger();
             // Leaves one stored order holding both the sale and the return of 359001. A then
             // takes the SALE line off, which would leave a return with no sale before it. The
             // line type is named there because both lines are for PH-9.
             reopen(key, [&](App_SaleDialog& s) {
                 returnUnit(s, held, "359001");
                 command(s, SaleCommand::HoldAndClose);
             });
             return key;
         },
         [&](App_SaleDialog& s) { takeOffLine(s, u"PH-9", u"SALE"); },
         {},
         Pay,
         "The unit with serial number [359001] was returned on sale <sale> after this sale sold it, so its "
         "sale "
         "cannot be taken off. Nothing was saved.",
         nullptr},
        {"a held sale's phone line off, the unit taken back on it",
         heldWithCharger,
         [&](App_SaleDialog& s) {
             // The stored sale line goes first and the return is added after it, so a save would
             // store a return of a unit this order no longer sells.
             takeOffLine(s, u"PH-9");
             returnUnit(s, held, "359001");
         },
         {},
         Pay,
         "The unit with serial number [359001] was taken off this sale, so it cannot be returned on it. "
         "Nothing "
         "was saved: take its return off this sale.",
         nullptr},
        {"a held return's line off, the unit sold on it",
         [&] {
             // Bob's paid sale is needed first: Ann's held order is a return of the unit he
             // bought.
             soldAndPaid(bob, "359001");
             return returnHeld(ann, "359001");
         },
         [&](App_SaleDialog& s) {
             // With the return off, the unit would still be out on Bob's sale, so the new sale
             // line for it has nothing to stand on.
             takeOffLine(s, u"PH-9");
             scanUnit(s, u"PH-9", "359001");
         },
         {},
         Pay,
         "The unit with serial number [359001] had its return taken off this sale, so it cannot be sold on "
         "it. "
         "Nothing was saved: take it off this sale.",
         nullptr},
        // A unit renamed while a cart holds it: the cart's serial number names no unit any more.
        {"a new sale's unit renamed at another workstation", [] { return zekString(); },
         [&](App_SaleDialog& s) { scanUnit(s, u"PH-9", "359001"); }, renamed, Pay, renamedAway, nullptr},
        {"a held sale's unit renamed after it was opened", heldWithCharger, [](App_SaleDialog&) {}, renamed,
         Hold, renamedSinceOpened, nullptr, "359801"},
        // Its old serial number given to the phone's other unit meanwhile: a unit holds it again.
        {"a held sale's unit renamed after it was opened, the labels swapped", heldAlone, chargerAdded,
         swapped, Hold, renamedSinceOpened,
         "1 orders; lines SALE 359801; 0 payments; 0.00 given back; units 350001 Y,350011 Y,350012 Y,359001 "
         "Y,359801 N,359901 Y; Ann owes 199.00, Bob 0.00",
         "359801"},
        {"guard: a held sale reopened, a charger added, nothing renamed",
         heldAlone,
         chargerAdded,
         {},
         Hold,
         nullptr,
         "1 orders; lines SALE 359001,SALE ; 0 payments; 0.00 given back; units 350001 Y,350011 Y,350012 "
         "Y,359001 N,359002 Y,359901 Y; Ann owes 208.99, Bob 0.00"},
        {"guard: a held sale's unit swapped by the cashier",
         heldAlone,
         [&](App_SaleDialog& s) {
             // Both phones cost the same, so Ann still owes 199.00, while 359001 goes back to Y
             // and 359002 turns to N.
             takeOffLine(s, u"PH-9");
             scanUnit(s, u"PH-9", "359002");
         },
         {},
         Hold,
         nullptr,
         "1 orders; lines SALE 359002; 0 payments; 0.00 given back; units 350001 Y,350011 Y,350012 Y,359001 "
         "Y,359002 N,359901 Y; Ann owes 199.00, Bob 0.00"},
        {"guard: a held sale's unit exchanged on it",
         heldAlone,
         [&](App_SaleDialog& s) {
             // Here the original sale line stays, so the order reads sale, return, sale: 199.00 -
             // 199.00 + 199.00 leaves 199.00 owed.
             returnUnit(s, held, "359001");
             scanUnit(s, u"PH-9", "359002");
         },
         {},
         Hold,
         nullptr,
         "1 orders; lines SALE 359001,RETURN 359001,SALE 359002; 0 payments; 0.00 given back; units 350001 "
         "Y,350011 Y,350012 Y,359001 Y,359002 N,359901 Y; Ann owes 199.00, Bob 0.00"},
        {"guard: the labels swapped before the held sale was reopened",
         [&] {
             const zekString key = heldAlone();
             // The same swap as in the refused case, but made before A opens the order. A's cart
             // is then read with 359801 already on it, and nothing has changed under it when it is
             // held.
             swapped();
             return key;
         },
         chargerAdded,
         {},
         Hold,
         nullptr,
         "1 orders; lines SALE 359801,SALE ; 0 payments; 0.00 given back; units 350001 Y,350011 Y,350012 "
         "Y,359001 Y,359801 N,359901 Y; Ann owes 208.99, Bob 0.00"},
        {"a return's unit renamed at another workstation", soldToBob,
         [&](App_SaleDialog& s) { returnUnit(s, held, "359001"); }, renamed, Pay, renamedAway, nullptr},
        {"guard: renamed with no cart holding it, then sold",
         [&] {
             // The rename is over before A's screen opens, so A scans the new number 359801 and no
             // cart ever held the old one.
             renamed();
             return zekString();
         },
         [&](App_SaleDialog& s) { scanUnit(s, u"PH-9", "359801"); },
         {},
         Pay,
         nullptr,
         "1 orders; lines SALE 359801; 1 payments; 0.00 given back; units 350001 Y,350011 Y,350012 Y,359002 "
         "Y,359801 N,359901 Y; Ann owes 0.00, Bob 0.00"},
        {"guard: a new sale's unit deleted at another workstation, its sales kept",
         [] { return zekString(); }, [&](App_SaleDialog& s) { scanUnit(s, u"PH-9", "359001"); }, deleted, Pay,
         nullptr,
         "1 orders; lines SALE 359001; 1 payments; 0.00 given back; units 350001 Y,350011 Y,350012 Y,359001 "
         "Y,359002 Y,359901 Y; Ann owes 0.00, Bob 0.00"},
        {"guard: a held sale's unit deleted, its sales kept; reopened, a charger added",
         [&] {
             // The sale line was stored while the unit was active. Adding a second charger to such
             // an order must still work: 199.00 + 9.99 + 9.99 = 218.98.
             const zekString key = heldWithCharger();
             deleted();
             return key;
         },
         [&](App_SaleDialog& s) { scan(s, u"CHG-1"); },
         {},
         Hold,
         nullptr,
         "1 orders; lines SALE 359001,SALE ,SALE ; 0 payments; 0.00 given back; units 350001 Y,350011 "
         "Y,350012 Y,359001 N,359002 Y,359901 Y; Ann owes 218.98, Bob 0.00"},
        {"guard: a plain return, no other till",
         soldToBob,
         [&](App_SaleDialog& s) { returnUnit(s, held, "359001"); },
         {},
         Pay,
         nullptr,
         "2 orders; lines SALE 359001,RETURN 359001; 1 payments; 199.00 given back; units 350001 Y,350011 "
         "Y,350012 Y,359001 Y,359002 Y,359901 Y; Ann owes 0.00, Bob 0.00"},
        {"guard: an exchange, no other till",
         soldToBob,
         exchange,
         {},
         Pay,
         nullptr,
         "2 orders; lines SALE 359001,RETURN 359001,SALE 359002,SALE ; 2 payments; 0.00 given back; units "
         "350001 Y,350011 Y,350012 Y,359001 Y,359002 N,359901 Y; Ann owes 0.00, Bob 0.00"},
        {"guard: A's sale and return of a unit B sold and C took back meanwhile", [] { return zekString(); },
         [&](App_SaleDialog& s) {
             // The order of these steps makes the case: A scans the unit while it is in stock,
             // Bob's sale is stored while A's cart stands, and then the return can be looked up
             // from Bob's sale. `takenBackAtB` afterwards returns Bob's unit, so A's own sale and
             // return follow as a second pair.
             scanUnit(s, u"PH-9", "359001");
             soldAndPaid(bob, "359001");
             returnUnit(s, held, "359001");
             EXPECT_NE(listed.find("359001"), std::string::npos) << "the look-up lists it";
         },
         takenBackAtB, Hold, nullptr,
         "3 orders; lines SALE 359001,RETURN 359001,SALE 359001,RETURN 359001; 1 payments; 199.00 given "
         "back; "
         "units 350001 Y,350011 Y,350012 Y,359001 Y,359002 Y,359901 Y; Ann owes 0.00, Bob 0.00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both resets come before `before`, since the expected texts count orders and payments
        // from nothing and name the state of every unit.
        startOver();
        putUnitsBack();
        const zekString key = c.before();
        std::string before;
        std::vector<std::string> boxes;
        std::string firstScreen;
        bool stillOpen = false;
        int linesBefore = 0, linesKept = 0;
        double paymentsKept = 0;
        // Declared outside the closure so that its address can be compared with the top screen to
        // see whether A's sale is still open.
        App_SaleDialog a{zekString()};
        const auto atA = [&] {
            c.atA(a);
            if (c.meanwhile) c.meanwhile();
            // Taken after the other tills have written and before A presses anything, so a later
            // difference can come from A alone.
            before = storedUnits();
            // Drops messages raised while the cart was filled; the refusal is compared with the
            // whole list of boxes.
            messages.boxes.clear();
            a.getCart().getLineCount(linesBefore);
            const zekString due = a.getBalanceValue().getText();
            // This step runs on the next screen that opens. If none does, `firstScreen` stays
            // empty, which is what a refused sale must show.
            then([&] {
                if (top<App_OrderPaymentsDialog>())
                    firstScreen = "the payments screen";
                else if (top<App_OverPaymentAllocationDialog>())
                    firstScreen = "the over-payment screen";
            });
            // Queued for refused cases too, so that if the payments screen did open, a tender
            // would be taken and show up in `paymentsKept`. An exchange has 9.99 to pay and gets a
            // cash tender; a plain return has nothing due and gets none.
            if (c.how == Pay && due.toDouble() > 0) {
                thenTender(u"Cash", due.cStr());
                thenSavePayments();
            }
            press(a, c.how == Pay ? SaleCommand::Pay : SaleCommand::HoldAndClose);
            boxes = shownBoxes();
            // Read inside the closure, while A's screen can still be on top; once the run returns
            // it is too late to tell.
            stillOpen = top<App_SaleDialog>() == &a;
            a.getCart().getLineCount(linesKept);
            paymentsKept = a.sumPayments();
        };
        if (key.length() > 0)
            runOrder(a, key, atA);
        else
            runNewOrder(a, ann, atA);

        if (!c.box) {
            EXPECT_FALSE(stillOpen) << "saved and closed";
            EXPECT_EQ(storedUnits(), c.after);
            // The inner query sorts the lines of 359001 by time and then by `NativeID`, so lines
            // stored at the same time still come in a fixed order before they are joined.
            const std::string turns =
                scalar("SELECT group_concat(ItemType, ',') FROM (SELECT ItemType FROM "
                       "OrderDetail WHERE SerialNumber = '359001' ORDER BY updatedatetime, "
                       "NativeID)");
            std::string inTurn;
            // Builds SALE,RETURN,SALE and so on until it is at least as long as `turns`, so a
            // wrong order shows as a mismatch. For "SALE,SALE" it stops at "SALE,RETURN", which
            // differs. An empty `turns` gives an empty `inTurn`.
            for (size_t line = 0; inTurn.size() < turns.size(); ++line)
                inTurn += std::string(line > 0 ? "," : "") + (line % 2 == 0 ? "SALE" : "RETURN");
            EXPECT_EQ(turns, inTurn) << "359001's lines a sale, then a return, in turn";
            continue;
        }
        std::string box = c.box;
        // The sale number is known only once `before` has stored the order, so the table carries a
        // mark of 6 characters that is filled in here.
        const size_t mark = box.find("<sale>");
        if (mark != std::string::npos) box.replace(mark, 6, saleNumber(key));
        // Comparing the whole list also rules out a question asked before the refusal, as that
        // would be a second box.
        EXPECT_EQ(boxes, std::vector<std::string>{box + " [Error Saving the Cart]"}) << "nothing asked first";
        EXPECT_EQ(firstScreen, "") << "no screen for money";
        EXPECT_TRUE(stillOpen) << "the refused sale stays on the screen";
        EXPECT_EQ(linesKept, linesBefore) << "A's cart as it was";
        EXPECT_NEAR(paymentsKept, 0, 0.001) << "no tender on A's list";
        EXPECT_EQ(storedUnits(), before) << "nothing written";
        // `before` already equals the file at this point, so this fixes what the snapshot itself
        // must say, for instance that the added charger is not on the stored order.
        if (c.after) {
            EXPECT_EQ(before, c.after) << "the order as stored";
        }
        // Follows the advice in the message: the order opened again must show the unit under its
        // new number, 359801.
        if (c.reopened) {
            std::string shown;
            reopen(key, [&](App_SaleDialog& s) {
                int count = 0;
                s.getCart().getLineCount(count);
                for (int line = 0; line < count; ++line) {
                    zekString serial;
                    s.getCart().getSerialNumber(line, serial);
                    // Lines without a serial number, such as a charger, are passed over, so phone
                    // and charger together give just "359801".
                    if (serial.length() > 0) shown += (shown.empty() ? "" : ",") + utf8(serial);
                }
                command(s, SaleCommand::Exit);
            });
            EXPECT_EQ(shown, c.reopened) << "opened again";
        }
    }
}

} // namespace
