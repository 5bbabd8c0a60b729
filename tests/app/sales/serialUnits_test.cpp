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

// Till A's sale and till B's take the same unit before either saves; B saves first. A's save is
// refused with nothing written, its cart and payments kept.
TEST_F(SerialUnits, AUnitTakenAtTwoTillsIsSoldOnce) {
    const std::string kTaken = "The unit with serial number [%] was sold on another sale after it was put on "
                               "this one. Nothing was saved: take it off this sale.";
    struct Case {
        const char* name;
        const char16_t* sku;
        std::string atA, atB; // the unit each till takes (the single part is scanned, the others picked)
        bool hold;            // "Hold and Close" at both, else "Pay and Finalize" with 199.00
        bool refused;         // A's save, else saved as today
    };
    const std::vector<Case> cases = {
        {"single part, paid at both", u"ONE-1", "350001", "350001", false, true},
        {"single part, held at both", u"ONE-1", "350001", "350001", true, true},
        {"two parts, the same picked at both", u"DUO-1", "350011", "350011", false, true},
        {"two parts, a unit each (guard)", u"DUO-1", "350011", "350012", false, false},
    };
    // Each till rings the phone up on its own screen, then holds or pays.
    auto ringUp = [&](App_SaleDialog& s, const Case& c, const std::string& serial) {
        if (serial == "350001") {
            scan(s, c.sku);
        } else {
            scanUnit(s, c.sku, serial);
            EXPECT_EQ(listed, "350011|350012") << "the picker lists both units";
        }
    };
    auto save = [&](App_SaleDialog& s, const Case& c) {
        if (c.hold)
            command(s, SaleCommand::HoldAndClose);
        else
            payCash(s, u"199.00");
    };
    // The rows and the units as the file holds them.
    auto stored = [&] {
        return scalar(
                   "SELECT (SELECT COUNT(*) FROM OrderHeader) || ' orders; lines ' || (SELECT "
                   "group_concat(COALESCE(SerialNumber, '') || ' ' || CustomerID, ',') FROM OrderDetail) || "
                   "'; ' || (SELECT COUNT(*) FROM OrderPayment) || ' payments; units ' || (SELECT "
                   "group_concat(SerialNumber || ' ' || IsInStock, ',') FROM (SELECT SerialNumber, "
                   "IsInStock FROM ProductPart WHERE SerialNumber LIKE '3500%' ORDER BY SerialNumber))") +
               "; Ann owes " + balanceText(ann);
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        startOver();
        std::string byB, afterA;
        bool stillOpen = false;
        int linesKept = 0;
        double paymentsKept = 0;
        App_SaleDialog a{zekString()};
        runNewOrder(a, ann, [&] {
            ringUp(a, c, c.atA);
            const zekString atB = newSale(bob, [&](App_SaleDialog& b) {
                ringUp(b, c, c.atB);
                save(b, c);
            });
            EXPECT_TRUE(atB.length() > 0) << "B saved";
            byB = stored();
            messages.boxes.clear();
            save(a, c);
            afterA = stored();
            stillOpen = top<App_SaleDialog>() == &a;
            a.getCart().getLineCount(linesKept);
            paymentsKept = a.sumPayments();
        });
        // A's box, by the unit A took.
        std::string box = kTaken, caption = "<not shown>";
        box.replace(box.find('%'), 1, c.atA);
        for (const apptest::MessageLog::Box& shownBox : messages.boxes)
            if (shownBox.text == box) caption = shownBox.caption;
        if (!c.refused) {
            EXPECT_FALSE(stillOpen) << "saved and closed";
            EXPECT_EQ(caption, "<not shown>");
            EXPECT_EQ(unitInStock(c.atA), "N");
            EXPECT_EQ(unitInStock(c.atB), "N");
            EXPECT_EQ(scalar("SELECT COUNT(*) FROM OrderHeader"), "2");
            continue;
        }
        EXPECT_EQ(caption, "Error Saving the Cart") << "A's box";
        EXPECT_TRUE(stillOpen) << "the refused sale stays on the screen";
        EXPECT_EQ(afterA, byB) << "nothing written";
        EXPECT_EQ(scalar("SELECT COUNT(*) FROM OrderDetail WHERE SerialNumber = '" + c.atA + "'"), "1")
            << "the unit on B's sale alone";
        EXPECT_EQ(linesKept, 1) << "A's cart kept";
        EXPECT_NEAR(paymentsKept, c.hold ? 0 : 199.00, 0.001) << "A's payments kept";
        EXPECT_TRUE(scope.platform.script.empty()) << "every step ran";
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
