// An order's money over several saves through the real sale, payments and over-payment screens: the
// change a save gives is given once, and what the order still owes counts it, in the balance box,
// the payments screen's due, the settle's own check and a settled order's payments.
#include "foundation/dates.h"
#include "saleFixture.h"

#include <functional>
#include <string>
#include <vector>

namespace {

using saletest::SaleTest;
using shelltest::utf8;

class ChangeGiven : public SaleTest {
protected:
    void SetUp() override {
        SaleTest::SetUp();
        radio = addProduct(u"RADIO-1", u"Radio", 15.50, 10);
        addProduct(u"CABLE-3", u"Cable", 3.00, 10);
        addProduct(u"LAMP-8", u"Lamp", 8.00, 10);
        todayYmd(today);
    }

    // "Pay and Finalize" with a cash tender; the payments screen's due is read as it opens, and a
    // save it refuses leaves it to be cancelled.
    void pay(App_SaleDialog& sale, const char16_t* tender) {
        then([this] {
            auto* payments = top<App_OrderPaymentsDialog>();
            if (payments == nullptr) return;
            shownDue.push_back(utf8(payments->dueValue.getText()) + " / " +
                               utf8(payments->remainingValue.getText()));
        });
        thenTender(u"Cash", tender);
        thenSavePayments();
        then([this] {
            if (auto* payments = top<App_OrderPaymentsDialog>()) payments->cancelButton.fireAction();
        });
        press(sale, SaleCommand::Pay);
    }

    // A new sale for the case's customer, filled, then "Hold and Close"; answers its key.
    zekString hold(const std::function<void(App_SaleDialog&)>& fill) { return holdNewOrder(customer, fill); }
    // The cart with 20.00 in cash, as the payments screen hands it back.
    std::function<void(App_SaleDialog&)> paidTwenty(std::vector<const char16_t*> skus) {
        return [this, skus](App_SaleDialog& sale) {
            for (const char16_t* sku : skus) scan(sale, sku);
            sale.setPaymentList({cash(20, today, u"0")});
        };
    }
    // The radio with 20.00 tendered on the payments screen, and the settle refused at its commit.
    void refusedAtTheCommit(App_SaleDialog& sale) {
        scan(sale, u"RADIO-1");
        payRefusedAtTheCommit(sale, u"20");
    }
    // The customer's one payment deleted in the payment history.
    void deleteThePayment() {
        deleteNewestPayment(customer, u"Cy");
        ASSERT_EQ(scalar("SELECT COUNT(*) FROM OrderPayment WHERE CustomerID = '" + utf8(customer) + "'"),
                  "0");
    }

    // The order's change rows, oldest first.
    std::string changeRows(const zekString& id) {
        return scalar(
            "SELECT COALESCE(group_concat(amount, '|'), '') FROM (SELECT printf('%.2f', RefundAmount) "
            "AS amount FROM Refund WHERE Note = 'Change Amount' AND OrderID = '" +
            utf8(id) + "' ORDER BY rowid)");
    }
    std::string paid(const zekString& id) {
        return scalar(
            "SELECT printf('%.2f', COALESCE(SUM(PaymentAmount), 0)) FROM OrderPayment WHERE OrderID = '" +
            utf8(id) + "'");
    }
    // What the customer left with the shop is what the order came to.
    std::string paidNetOfChangeIsTheTotal(const zekString& id) {
        const std::string key = "'" + utf8(id) + "'";
        return scalar("SELECT printf('%.2f', (SELECT COALESCE(SUM(PaymentAmount), 0) FROM OrderPayment WHERE "
                      "OrderID = " +
                      key + ") - (SELECT COALESCE(SUM(RefundAmount), 0) FROM Refund WHERE OrderID = " + key +
                      ")) = printf('%.2f', OrderTotal) FROM OrderHeader WHERE zekuid = " + key);
    }
    std::string status(const zekString& id) {
        return scalar("SELECT OrderStatus FROM OrderHeader WHERE zekuid = '" + utf8(id) + "'");
    }
    // A settled order reopens read-only; answers whether its payments are open.
    int paymentsOpenOnReopen(const zekString& id) {
        App_SaleDialog sale{zekString()};
        int open = -1;
        runOrder(sale, id, [&] {
            EXPECT_EQ(sale.isEditable(), 0);
            open = sale.arePaymentsOpen();
        });
        return open;
    }

    // Each case its own customer, so that a cent owed shows in that case's balance alone.
    void startCase(const char* name) {
        customer = addCustomer(u"Cy", zekString::utf8ToWide(name));
        messages.boxes.clear();
        overPayments = 0;
        shownDue.clear();
        scope.platform.ranDry = false;
    }

    zekString radio, customer, today;
    // "Total Due / Remaining Balance" of each payments screen that opened.
    std::vector<std::string> shownDue;
};

// The change given at one save is not given again by a later one, held or settled.
TEST_F(ChangeGiven, IsGivenOnceOverTheOrdersLaterSaves) {
    struct Case {
        const char* name;
        std::function<void(App_SaleDialog&)> fill;
        std::function<void(App_SaleDialog&)> reopened; // before the last command
        int lastCommand;
        std::string box, caption, status, changes;
        int overPayments;
    };
    const std::vector<Case> cases = {
        {"held, then held again", paidTwenty({u"RADIO-1"}), [](App_SaleDialog&) {}, SaleCommand::HoldAndClose,
         "0.00", "Refund Amount", "New", "4.50", 1},
        {"held, then paid and finalized", paidTwenty({u"RADIO-1"}), [](App_SaleDialog&) {}, SaleCommand::Pay,
         "0.00", "Refund Amount", "Settled", "4.50", 1},
        // The screen opens for the refused press and for the hold, not at the settle.
        {"a settle refused at the commit, held, then settled",
         [this](App_SaleDialog& s) { refusedAtTheCommit(s); }, [](App_SaleDialog&) {}, SaleCommand::Pay,
         "0.00", "Refund Amount", "Settled", "4.50", 2},
        {"held with a 3.00 line, the line taken off, then settled", paidTwenty({u"RADIO-1", u"CABLE-3"}),
         [this](App_SaleDialog& s) { takeOffLine(s, u"CABLE-3"); }, SaleCommand::Pay, "-3.00",
         "Refund Amount", "Settled", "1.50|3.00", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        startCase(c.name);
        const zekString id = hold(c.fill);
        std::string box, caption;
        App_SaleDialog sale{zekString()};
        runOrder(sale, id, [&] {
            c.reopened(sale);
            box = utf8(sale.getBalanceValue().getText());
            caption = utf8(sale.getBalanceCaption().getText());
            press(sale, c.lastCommand);
        });
        EXPECT_EQ(sale.getResult(), 1);
        EXPECT_EQ(box, c.box);
        EXPECT_EQ(caption, c.caption);
        EXPECT_EQ(overPayments, c.overPayments);
        EXPECT_EQ(status(id), c.status);
        EXPECT_EQ(changeRows(id), c.changes);
        EXPECT_EQ(paid(id), "20.00");
        EXPECT_EQ(paidNetOfChangeIsTheTotal(id), "1");
        EXPECT_EQ(balanceText(customer), "0.00");
        // Paid in full once its change is counted.
        if (c.status == "Settled") {
            EXPECT_EQ(paymentsOpenOnReopen(id), 0);
        }
        EXPECT_FALSE(scope.platform.ranDry) << "no screen opened unanswered";
    }
}

// A reopened order owes its total less its payments net of the change it gave: the box and the
// payments screen ask for that, a short tender is refused by the payments screen, a short list by
// the settle itself (Exit, "Save changes?" Yes), and the full amount settles it.
TEST_F(ChangeGiven, AReopenedOrderOwesWhatItsChangeLeftUnpaid) {
    enum Held { PaidTwenty, PaymentDeleted, Returned, Unpaid };
    struct Case {
        const char* name;
        Held held;
        std::function<void(App_SaleDialog&)> change;
        std::string box, caption, due;
        const char16_t* shortTender;
        double shortListCash; // added to the list for the settle's own check
        std::string shortBy;
        const char16_t* fullTender;
        std::string payments, changes;
        int overPayments;
    };
    const std::vector<Case> cases = {
        {"an 8.00 lamp added", PaidTwenty, [](App_SaleDialog& s) { scan(s, u"LAMP-8"); }, "8.00", "Balance",
         "28.00 / 8.00", u"3.50", 3.50, "4.50", u"8", "28.00", "4.50", 1},
        {"a 2.00 surcharge added", PaidTwenty,
         [this](App_SaleDialog& s) {
             thenString("2.00");
             command(s, SaleCommand::Surcharge);
         },
         "2.00", "Balance", "22.00 / 2.00", u"1", 0, "2.00", u"2", "22.00", "4.50", 1},
        {"the 20.00 deleted in the payment history", PaymentDeleted, [](App_SaleDialog&) {}, "20.00",
         "Balance", "20.00 / 20.00", u"15.50", 15.50, "4.50", u"20", "20.00", "4.50", 1},
        {"a held return exchanged for a radio", Returned, [](App_SaleDialog& s) { scan(s, u"RADIO-1"); },
         "15.50", "Balance", "15.50 / 15.50", u"10", 0, "15.50", u"15.50", "15.50", "15.50", 1},
        // As before: an order that never gave change.
        {"held unpaid", Unpaid, [](App_SaleDialog&) {}, "15.50", "Balance", "15.50 / 15.50", u"10", 0,
         "15.50", u"15.50", "15.50", "", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        startCase(c.name);
        const zekString id = hold([&](App_SaleDialog& sale) {
            if (c.held == Unpaid) {
                scan(sale, u"RADIO-1");
            } else if (c.held == Returned) {
                thenPick(radio);
                thenString("15.50");
                command(sale, SaleCommand::Return);
            } else {
                paidTwenty({u"RADIO-1"})(sale);
            }
        });
        if (c.held == PaymentDeleted) deleteThePayment();
        std::string box, caption;
        bool shortListRefusedOnScreen = false;
        App_SaleDialog sale{zekString()};
        runOrder(sale, id, [&] {
            const auto open = [&] { return top<App_SaleDialog>() == &sale; };
            c.change(sale);
            box = utf8(sale.getBalanceValue().getText());
            caption = utf8(sale.getBalanceCaption().getText());
            pay(sale, c.shortTender);
            if (!open()) return;
            const std::vector<PaymentLine> stored = sale.getPaymentList();
            std::vector<PaymentLine> list = stored;
            if (c.shortListCash > 0) list.push_back(cash(c.shortListCash, today, u"0"));
            sale.setPaymentList(list);
            press(sale, SaleCommand::Exit);
            if (!open()) return;
            shortListRefusedOnScreen = true;
            sale.setPaymentList(stored);
            pay(sale, c.fullTender);
        });
        EXPECT_EQ(box, c.box);
        EXPECT_EQ(caption, c.caption);
        EXPECT_EQ(shownDue, (std::vector<std::string>{c.due, c.due}))
            << "the payments screen's due at each Pay";
        EXPECT_TRUE(shown("Balance must be fully paid")) << "the short tender refused";
        EXPECT_TRUE(shown("You must pay the balance of " + c.shortBy + " before you may settle this order"));
        EXPECT_TRUE(shortListRefusedOnScreen) << "the short list leaves the sale on the screen";
        EXPECT_EQ(overPayments, c.overPayments);
        EXPECT_EQ(status(id), "Settled");
        EXPECT_EQ(paid(id), c.payments);
        EXPECT_EQ(changeRows(id), c.changes);
        EXPECT_EQ(paidNetOfChangeIsTheTotal(id), "1");
        EXPECT_EQ(balanceText(customer), "0.00");
        EXPECT_EQ(paymentsOpenOnReopen(id), 0);
        EXPECT_FALSE(scope.platform.ranDry) << "no screen opened unanswered";
    }
}

// An order held for one customer and settled for another takes its change with it: both customers
// owe nothing and the change rows name the customer the order was settled for.
TEST_F(ChangeGiven, GoesWithTheOrderToTheCustomerItIsSettledFor) {
    struct Case {
        const char* name;
        std::function<void(App_SaleDialog&)> fill;
        std::string changes;
    };
    const std::vector<Case> cases = {
        {"a held sale paid 20.00", paidTwenty({u"RADIO-1"}), "4.50"},
        {"a held return",
         [this](App_SaleDialog& sale) {
             thenPick(radio);
             thenString("15.50");
             command(sale, SaleCommand::Return);
         },
         "15.50"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        startCase(c.name);
        const zekString first = customer;
        const zekString id = hold(c.fill);
        const zekString second = addCustomer(u"Dee", zekString::utf8ToWide(c.name));
        App_SaleDialog sale{zekString()};
        runOrder(sale, id, [&] {
            thenPickWhere(u"zekuid", second);
            ActionEvent select;
            select.setSourceId(sale.getSelectCustomerButton().getId());
            sale.actionPerformed(&select);
            ASSERT_EQ(utf8(sale.getCustomerKey()), utf8(second));
            press(sale, SaleCommand::Pay);
        });
        EXPECT_EQ(sale.getResult(), 1);
        EXPECT_EQ(status(id), "Settled");
        EXPECT_EQ(changeRows(id), c.changes);
        EXPECT_EQ(overPayments, 1) << "the change given once, at the hold";
        EXPECT_EQ(balanceText(customer), "0.00") << "the customer it was held for";
        customer = second;
        EXPECT_EQ(balanceText(customer), "0.00") << "the customer it was settled for";
        EXPECT_EQ(scalar("SELECT COUNT(*) FROM Refund WHERE OrderID = '" + utf8(id) +
                         "' AND CustomerID <> '" + utf8(second) + "'"),
                  "0")
            << "the change rows on the second customer";
        EXPECT_EQ(paidNetOfChangeIsTheTotal(id), "1");
        EXPECT_FALSE(scope.platform.ranDry) << "no screen opened unanswered";
    }
}

} // namespace
