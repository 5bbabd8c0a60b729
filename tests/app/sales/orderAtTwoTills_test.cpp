// One held order open on two sale screens over the one file: till A opened it, till B worked on it
// meanwhile, then A adds a line and saves. A save puts back the lines and payments its screen
// holds, so A's would undo what B stored: it is refused with nothing written, A keeps its cart and
// its payment list, and A's order opened again saves as it always has. The refusal comes as A's
// command starts, before a screen asks for money; a change row that B's refunds screen edits in
// place overtakes the order too.
#include "foundation/dates.h"
#include "saleFixture.h"

#include <functional>
#include <string>
#include <vector>

namespace {

using saletest::SaleTest;
using shelltest::utf8;

const char* const kOvertaken = "This order was changed at another workstation after it was opened here. "
                               "Nothing was saved: close it without saving and open it again.";

class OrderAtTwoTills : public SaleTest {
protected:
    void SetUp() override {
        SaleTest::SetUp();
        addProduct(u"RADIO-1", u"Radio", 15.50, 100);
        addProduct(u"CABLE-4", u"Cable", 4.50, 100);
        addProduct(u"LAMP-8", u"Lamp", 8.00, 100);
        todayYmd(today);
    }

    // What the balance box shows, tendered in cash on the payments screen at "Pay and Finalize";
    // answers it.
    double payTheBalance(App_SaleDialog& sale) {
        const zekString due = sale.getBalanceValue().getText();
        thenTender(u"Cash", due.cStr());
        thenSavePayments();
        then([this] {
            if (auto* payments = top<App_OrderPaymentsDialog>()) payments->cancelButton.fireAction();
        });
        thenAllChangeIfAsked();
        command(sale, SaleCommand::Pay);
        scope.platform.script.clear();
        return due.toDouble();
    }
    // A's save: the cable added, then the command; an Exit's "Save changes?" Yes settles the list
    // with the balance added to it. Answers what was tendered.
    enum class Save { HoldAndClose, PayAndFinalize, ExitSaveChanges };
    double addCableAndSave(App_SaleDialog& sale, Save how) {
        scan(sale, u"CABLE-4");
        if (how == Save::HoldAndClose) {
            press(sale, SaleCommand::HoldAndClose);
            return 0;
        }
        if (how == Save::PayAndFinalize) return payTheBalance(sale);
        const double due = sale.getBalanceValue().getText().toDouble();
        std::vector<PaymentLine> list = sale.getPaymentList();
        list.push_back(cash(due, today, u"0"));
        sale.setPaymentList(list);
        press(sale, SaleCommand::Exit);
        return due;
    }

    // The radio held with a 5.00 cash deposit; answers its key.
    zekString holdRadio() {
        return holdNewOrder(customer, [&](App_SaleDialog& sale) {
            scan(sale, u"RADIO-1");
            sale.setPaymentList({cash(5, today, u"0")});
        });
    }
    // Another sale screen on the order, over whatever is open.
    void atTillB(const zekString& id, const std::function<void(App_SaleDialog&)>& work) {
        App_SaleDialog other{zekString()};
        runOrder(other, id, [&] { work(other); });
    }
    // B's hold with that much cash added to the payments.
    void addCashAndHoldAtTillB(const zekString& id, double amount) {
        atTillB(id, [&](App_SaleDialog& b) {
            std::vector<PaymentLine> list = b.getPaymentList();
            list.push_back(cash(amount, today, u"0"));
            b.setPaymentList(list);
            press(b, SaleCommand::HoldAndClose);
        });
    }

    // Till B's refunds screen edits the order's change row: its amount or its customer (each kept
    // when not given).
    struct ChangeEdit {
        const char16_t* amount = nullptr;
        zekString customer = zekString();
    };
    void editChangeAtTillB(const zekString& id, const ChangeEdit& edit) {
        const zekString key =
            zekString::utf8ToWide(scalar("SELECT zekuid FROM Refund WHERE OrderID = '" + utf8(id) + "'"));
        editOnRefundsScreen(key, {}, [&](App_RefundEntryDialog& entry) {
            if (edit.customer.length() > 0) {
                thenPick(edit.customer);
                entry.customerButton.fireAction();
            }
            if (edit.amount) entry.amountField.setValue(edit.amount);
        });
    }
    // The order's refund rows, oldest first: customer, amount and note.
    std::string refundRows(const zekString& id) {
        return scalar("SELECT COALESCE(group_concat(row, '|'), '') FROM (SELECT CASE CustomerID WHEN '" +
                      utf8(customer) +
                      "' THEN 'Cy' ELSE 'other' END || ' ' || printf('%.2f', RefundAmount) || "
                      "' ' || Note AS row FROM Refund WHERE OrderID = '" +
                      utf8(id) + "' ORDER BY rowid)");
    }

    std::string rows(const std::string& table, const std::string& id, const std::string& columns) {
        return scalar("SELECT COALESCE(group_concat(row, ','), '') FROM (SELECT " + columns +
                      " AS row FROM " + table + " WHERE OrderID = '" + id + "' ORDER BY zekuid)");
    }
    // The order as the file holds it, with the customer's balance and the stock.
    std::string stored(const zekString& order) {
        const std::string id = utf8(order);
        return scalar("SELECT OrderStatus || ' total ' || printf('%.2f', OrderTotal) || ' paid ' || "
                      "printf('%.2f', PaymentsTotal) FROM OrderHeader WHERE zekuid = '" +
                      id + "'") +
               "; lines " + rows("OrderDetail", id, "zekuid || ' ' || Sku") + "; payments " +
               rows("OrderPayment", id, "zekuid || ' ' || printf('%.2f', PaymentAmount)") + "; refunds " +
               rows("Refund", id, "zekuid || ' ' || printf('%.2f', RefundAmount)") + "; balance " +
               balanceText(customer) + "; stock " +
               scalar("SELECT group_concat(Sku || ' ' || CAST(CurrentInventory AS INTEGER), ',') FROM "
                      "(SELECT Sku, CurrentInventory FROM Product WHERE Sku IN ('RADIO-1', 'CABLE-4', "
                      "'LAMP-8') ORDER BY Sku)");
    }
    // What the customer owes by the rows: the orders not voided, less the payments, plus the refunds.
    std::string owedByTheRows() {
        const std::string key = "'" + utf8(customer) + "'";
        return scalar(
            "SELECT printf('%.2f', (SELECT COALESCE(SUM(OrderTotal), 0) FROM OrderHeader WHERE "
            "CustomerID = " +
            key +
            " AND OrderStatus <> 'Voided') - (SELECT COALESCE(SUM(PaymentAmount), 0) FROM "
            "OrderPayment WHERE CustomerID = " +
            key + ") + (SELECT COALESCE(SUM(RefundAmount), 0) FROM Refund WHERE CustomerID = " + key + "))");
    }
    // Each product's stock is its start less what the orders not voided took out.
    std::string stockByTheRows() {
        return scalar(
            "SELECT COUNT(*) FROM Product p WHERE p.Sku IN ('RADIO-1', 'CABLE-4', 'LAMP-8') AND "
            "CAST(p.CurrentInventory AS INTEGER) <> 100 - (SELECT COALESCE(SUM(d.OrderQuantity), 0) "
            "FROM OrderDetail d JOIN OrderHeader h ON h.zekuid = d.OrderID WHERE d.ProductID = "
            "p.zekuid AND h.OrderStatus <> 'Voided')");
    }
    std::string paid(const zekString& order) {
        return scalar("SELECT printf('%.2f', COALESCE(SUM(PaymentAmount), 0)) FROM OrderPayment WHERE "
                      "OrderID = '" +
                      utf8(order) + "'");
    }
    std::string status(const zekString& order) {
        return scalar("SELECT OrderStatus FROM OrderHeader WHERE zekuid = '" + utf8(order) + "'");
    }
    static std::string listTotal(const App_SaleDialog& sale) {
        return utf8(zekString::fromDouble(sale.sumPayments(), 2));
    }
    static int cartLines(App_SaleDialog& sale) {
        int count = 0;
        sale.getCart().getLineCount(count);
        return count;
    }
    bool shownUntitled(const std::string& text) const {
        for (const apptest::MessageLog::Box& box : messages.boxes)
            if (box.text == text && box.caption.empty()) return true;
        return false;
    }

    zekString customer, today;
};

TEST_F(OrderAtTwoTills, ASaveFromAScreenAnotherTillOvertookIsRefused) {
    enum Outcome { Refused, VoidRefused, AsToday };
    struct Work {
        const char* name;
        std::function<void(const zekString&)> atB;
        Outcome outcome;
    };
    const std::vector<Work> works = {
        {"B added 10.00 cash and held", [this](const zekString& id) { addCashAndHoldAtTillB(id, 10); },
         Refused},
        {"B deleted the deposit in the payment history",
         [this](const zekString&) { deleteNewestPayment(customer, u"Cy"); }, Refused},
        {"B settled it",
         [this](const zekString& id) { atTillB(id, [&](App_SaleDialog& b) { payTheBalance(b); }); }, Refused},
        {"B added a line and held",
         [this](const zekString& id) {
             atTillB(id, [&](App_SaleDialog& b) {
                 scan(b, u"LAMP-8");
                 press(b, SaleCommand::HoldAndClose);
             });
         },
         Refused},
        {"B added 20.00 and gave the change at its hold",
         [this](const zekString& id) { addCashAndHoldAtTillB(id, 20); }, Refused},
        {"B voided it",
         [this](const zekString& id) {
             atTillB(id, [&](App_SaleDialog& b) { command(b, SaleCommand::Void); });
         },
         VoidRefused},
        {"B did nothing", [](const zekString&) {}, AsToday},
    };
    struct How {
        const char* name;
        Save save;
        std::string listKept;   // A's payment list after its refused save (Pay's before any tender)
        std::string listAtVoid; // after the refusal of an order voided meanwhile
        std::string status;     // after A's save as today
        std::string paid;       // the same
    };
    const std::vector<How> hows = {
        {"Hold and Close", Save::HoldAndClose, "5.00", "5.00", "New", "5.00"},
        {"Pay and Finalize", Save::PayAndFinalize, "5.00", "5.00", "Settled", "20.00"},
        {"Exit, Save changes? Yes", Save::ExitSaveChanges, "20.00", "20.00", "Settled", "20.00"},
    };
    int cell = 0;
    for (const Work& work : works) {
        for (const How& how : hows) {
            SCOPED_TRACE(std::string(work.name) + " / A: " + how.name);
            customer = addCustomer(u"Cy", zekString::fromLong(++cell));
            const zekString id = holdRadio();
            messages.boxes.clear();
            scope.platform.ranDry = false;

            std::string byB, afterA, listAfter;
            int linesAfter = 0;
            bool stillOpen = false;
            App_SaleDialog a{zekString()};
            runOrder(a, id, [&] {
                work.atB(id);
                byB = stored(id);
                addCableAndSave(a, how.save);
                afterA = stored(id);
                stillOpen = top<App_SaleDialog>() == &a;
                listAfter = listTotal(a);
                linesAfter = cartLines(a);
            });

            if (work.outcome == AsToday) {
                EXPECT_FALSE(stillOpen) << "saved and closed";
                EXPECT_EQ(status(id), how.status);
                EXPECT_EQ(paid(id), how.paid);
            } else {
                EXPECT_TRUE(stillOpen) << "the refused save leaves the sale on the screen";
                EXPECT_EQ(afterA, byB) << "nothing written: B's rows as B stored them";
                EXPECT_EQ(linesAfter, 2) << "A's cart kept";
                EXPECT_EQ(listAfter, work.outcome == VoidRefused ? how.listAtVoid : how.listKept)
                    << "A's payment list kept";
            }
            if (work.outcome == Refused) {
                EXPECT_TRUE(shownUntitled(kOvertaken)) << "the overtaken save's box";
            } else {
                EXPECT_FALSE(shownUntitled(kOvertaken));
            }
            if (work.outcome == VoidRefused) {
                EXPECT_TRUE(shown("A voided sale cannot be changed"));
                EXPECT_EQ(status(id), "Voided");
            }

            // Opened again, the order saves as it always has, over what B stored.
            if (work.outcome == Refused && status(id) != "Settled") {
                const double paidByB = std::stod(paid(id));
                messages.boxes.clear();
                double tendered = 0;
                App_SaleDialog again{zekString()};
                runOrder(again, id, [&] {
                    tendered = addCableAndSave(again, how.save);
                    stillOpen = top<App_SaleDialog>() == &again;
                });
                EXPECT_FALSE(stillOpen) << "saved and closed";
                EXPECT_FALSE(shown(kOvertaken));
                EXPECT_EQ(status(id), how.status);
                EXPECT_EQ(paid(id), utf8(zekString::fromDouble(paidByB + tendered, 2)))
                    << "B's payments kept beside A's";
            }
            EXPECT_EQ(balanceText(customer), owedByTheRows());
            EXPECT_EQ(stockByTheRows(), "0");
            EXPECT_FALSE(scope.platform.ranDry) << "no screen opened unanswered";
        }
    }
}

// Till B's refunds screen rewrites the change row of an order open at till A under its key: A's
// screen counts the change it loaded, so its settle would stand on the old change.
TEST_F(OrderAtTwoTills, AChangeRowEditedOnTheRefundsScreenOvertakesTheOrder) {
    const zekString other = addCustomer(u"Di", u"Other");
    struct Case {
        const char* name;
        ChangeEdit edit;
        bool openedAfterTheEdit;
        std::string refunds; // the order's refund rows after A's Pay
    };
    const std::vector<Case> cases = {
        {"edited to 2.50", {.amount = u"2.50"}, false, "Cy 2.50 Change Amount"},
        {"edited to 6.00", {.amount = u"6.00"}, false, "Cy 6.00 Change Amount"},
        {"moved to another customer", {.customer = other}, false, "other 4.50 Change Amount"},
        // The screen opened after the edit counts the change as edited.
        {"edited to 2.50, then opened",
         {.amount = u"2.50"},
         true,
         "Cy 2.50 Change Amount|Cy 2.00 Change Amount"},
    };
    int number = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        customer = addCustomer(u"Cy", zekString::fromLong(++number));
        const zekString id = holdNewOrder(customer, [&](App_SaleDialog& sale) {
            scan(sale, u"RADIO-1");
            sale.setPaymentList({cash(20, today, u"0")});
        });
        ASSERT_EQ(refundRows(id), "Cy 4.50 Change Amount") << "4.50 given back at the hold";
        if (c.openedAfterTheEdit) editChangeAtTillB(id, c.edit);
        messages.boxes.clear();
        overPayments = 0;
        scope.platform.ranDry = false;

        std::string byB, afterA;
        bool stillOpen = false;
        App_SaleDialog a{zekString()};
        runOrder(a, id, [&] {
            if (!c.openedAfterTheEdit) editChangeAtTillB(id, c.edit);
            byB = stored(id);
            press(a, SaleCommand::Pay);
            afterA = stored(id);
            stillOpen = top<App_SaleDialog>() == &a;
        });

        EXPECT_EQ(refundRows(id), c.refunds);
        if (c.openedAfterTheEdit) {
            EXPECT_FALSE(stillOpen) << "settled and closed";
            EXPECT_EQ(status(id), "Settled");
            EXPECT_EQ(overPayments, 1);
            EXPECT_TRUE(shown("Change amount = 2.00"));
            EXPECT_EQ(paid(id), "20.00");
        } else {
            EXPECT_TRUE(stillOpen) << "the refused sale stays on the screen";
            EXPECT_EQ(afterA, byB) << "nothing written";
            EXPECT_EQ(status(id), "New");
            EXPECT_EQ(texts(), std::vector<std::string>{kOvertaken}) << "refused before Settle order?";
            EXPECT_TRUE(shownUntitled(kOvertaken));
        }
        EXPECT_EQ(balanceText(customer), owedByTheRows());
        EXPECT_FALSE(scope.platform.ranDry) << "no screen opened unanswered";
    }
}

// An order another till saved meanwhile is refused as its command starts, before a screen asks for
// money; what another till does once the money screens are up is refused at the save, before the
// next one, and at last under the save's lock.
TEST_F(OrderAtTwoTills, AnOvertakenOrderIsRefusedBeforeAnyScreenAsksForMoney) {
    enum When { Before, PaymentsScreenUp, OverPaymentScreenUp, RefundsUnreadable };
    const std::string settleQuestion = "After Paying and finalizing an order, you will no longer be able to "
                                       "make any changes to it, are you sure you want to settle this order?";
    struct Case {
        const char* name;
        Save how;
        When when; // B's hold of 10.00 cash, or the file's refunds unreadable
        std::vector<std::string> boxes;
        bool paymentsScreen;
        int overPayments;
        std::string listKept;
    };
    const std::vector<Case> cases = {
        {"Pay and Finalize", Save::PayAndFinalize, Before, {kOvertaken}, false, 0, "5.00"},
        {"Hold and Close", Save::HoldAndClose, Before, {kOvertaken}, false, 0, "25.00"},
        {"Exit, Save changes? Yes",
         Save::ExitSaveChanges,
         Before,
         {"Save changes?", kOvertaken},
         false,
         0,
         "25.00"},
        {"Pay, B's hold while the payments screen is up",
         Save::PayAndFinalize,
         PaymentsScreenUp,
         {settleQuestion, kOvertaken},
         true,
         0,
         "25.00"},
        // Guard: what comes after the last screen is refused under the lock, as before.
        {"Hold, B's hold while the over-payment screen is up",
         Save::HoldAndClose,
         OverPaymentScreenUp,
         {kOvertaken},
         false,
         1,
         "25.00"},
        {"Pay, the order's refunds unreadable",
         Save::PayAndFinalize,
         RefundsUnreadable,
         {},
         false,
         0,
         "5.00"},
    };
    int number = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        customer = addCustomer(u"Cy", zekString::fromLong(++number));
        const zekString id = holdRadio();
        messages.boxes.clear();
        overPayments = 0;
        scope.platform.ranDry = false;

        std::string byB, afterA, listAfter;
        std::vector<apptest::MessageLog::Box> boxes; // as A's command left them
        bool stillOpen = false, paymentsScreen = false;
        App_SaleDialog a{zekString()};
        runOrder(a, id, [&] {
            const auto atB = [&] {
                meanwhile([&] { addCashAndHoldAtTillB(id, 10); });
                byB = stored(id);
            };
            if (c.when == Before) atB();
            if (c.when == RefundsUnreadable) {
                byB = stored(id);
                sql("ALTER TABLE Refund RENAME TO RefundAside");
            }
            // A's tender of 20.00 over the 5.00 deposit, on the payments screen or straight on the list.
            if (c.how == Save::PayAndFinalize) {
                then([&] { paymentsScreen = top<App_OrderPaymentsDialog>() != nullptr; });
                thenTender(u"Cash", u"20");
                if (c.when == PaymentsScreenUp) then(atB);
                thenSavePayments();
            } else {
                a.setPaymentList({a.getPaymentList()[0], cash(20, today, u"0")});
            }
            if (c.when == OverPaymentScreenUp) then(atB);
            press(a, c.how == Save::PayAndFinalize ? SaleCommand::Pay
                     : c.how == Save::HoldAndClose ? SaleCommand::HoldAndClose
                                                   : SaleCommand::Exit);
            if (c.when == RefundsUnreadable) sql("ALTER TABLE RefundAside RENAME TO Refund");
            boxes = messages.boxes;
            afterA = stored(id);
            stillOpen = top<App_SaleDialog>() == &a;
            listAfter = listTotal(a);
        });

        EXPECT_TRUE(stillOpen) << "the refused sale stays on the screen";
        EXPECT_EQ(afterA, byB) << "nothing written";
        EXPECT_EQ(paymentsScreen, c.paymentsScreen) << "the payments screen";
        EXPECT_EQ(overPayments, c.overPayments) << "the over-payment screen";
        EXPECT_EQ(listAfter, c.listKept) << "A's payment list kept";
        std::vector<std::string> shownByA;
        for (const apptest::MessageLog::Box& box : boxes) shownByA.push_back(box.text);
        if (c.when == RefundsUnreadable) {
            ASSERT_EQ(boxes.size(), 1u) << "the read's failure alone";
            EXPECT_EQ(boxes[0].caption, "Error Saving the Cart");
            EXPECT_EQ(boxes[0].text, "no such table: Refund") << "the engine's own text";
        } else {
            EXPECT_EQ(shownByA, c.boxes);
        }
        EXPECT_EQ(balanceText(customer), owedByTheRows());
        EXPECT_FALSE(scope.platform.ranDry) << "no screen opened unanswered";
    }
}

} // namespace
