// A held order's money over two cashier shifts of one day on the real clock, through the real sale,
// payments, over-payment and shift screens: each close counts what its own shift took.
#include "app/sales/App_CloseCashierShiftDialog.h"
#include "app/sales/App_StartCashierShiftDialog.h"
#include "saleFixture.h"

#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

namespace {

using saletest::SaleTest;
using shelltest::utf8;

class HeldOrderShifts : public SaleTest {
protected:
    void SetUp() override {
        SaleTest::SetUp();
        addProduct(u"ITEM-5", u"Batteries", 5.00, 10);
        addProduct(u"ITEM-20", u"Headset", 20.00, 10);
        addProduct(u"CABLE-3", u"Cable", 3.00, 10);
        addProduct(u"SNACK-4", u"Charger", 4.00, 10);
        customer = addCustomer(u"Cy", u"Moss");
        ann = addEmployee(u"ann", u"ann-pass", u"1");
        bob = addEmployee(u"bob", u"bob-pass", u"1");
    }

    void as(const zekString& cashier) { logIn(cashier, cashier == ann ? u"ann" : u"bob"); }
    void answerPassword() {
        const std::string password = getApplication().getCurrentUserId() == ann ? "ann-pass" : "bob-pass";
        then([this, password] { salestest::answerStringPrompt(top<zekGetStringDialog>(), password); });
    }

    // The cashier's shift, started through its screen with 100.00 in the drawer.
    void startShift() {
        // A start later than every stamp of the shift before, as on a till.
        std::this_thread::sleep_for(std::chrono::milliseconds(3));
        App_StartCashierShiftDialog start;
        then([&] { start.getLoginButton().fireAction(); });
        answerPassword();
        then([&] {
            start.getBlock().otherTotal.setValue(u"100");
            ChangeEvent typed;
            typed.setSourceId(start.getBlock().otherTotal.getId());
            start.dataChanged(&typed);
            start.getSaveButton().fireAction();
        });
        messages.answer = kAnswerNo; // no receipt
        start.showModal(&owner);
        messages.answer = kAnswerYes;
    }
    // The close counted at what the drawer holds: "cash, refunds, SHOULD HAVE, over/short".
    std::string closeShift(const char16_t* drawer) {
        std::this_thread::sleep_for(std::chrono::milliseconds(3));
        App_CloseCashierShiftDialog close;
        std::string shown = "<not loaded>";
        then([&] { close.getLoginButton().fireAction(); });
        answerPassword();
        then([&] {
            close.getEndBlock().otherTotal.setValue(drawer);
            ChangeEvent typed;
            typed.setSourceId(close.getEndBlock().otherTotal.getId());
            close.dataChanged(&typed);
            using D = App_CloseCashierShiftDialog;
            shown = utf8(close.getSummaryValue(D::CashPayments).getText()) + ", " +
                    utf8(close.getSummaryValue(D::Refunds).getText()) + ", " +
                    utf8(close.getSummaryValue(D::ShouldHave).getText()) + ", " +
                    utf8(close.getSummaryCaption(D::ShortOver).getText()) + " " +
                    utf8(close.getSummaryValue(D::ShortOver).getText());
            close.getCloseShiftButton().fireAction();
        });
        close.showModal(&owner);
        return shown;
    }

    // A held order of the 5.00 item paid 5.00 on the payments screen (the settle refused at its
    // commit) and the 20.00 item added: 25.00 with a 5.00 deposit.
    zekString depositOnHeldOrder() {
        return holdNewOrder(customer, [this](App_SaleDialog& sale) {
            scan(sale, u"ITEM-5");
            payRefusedAtTheCommit(sale, u"5");
            scan(sale, u"ITEM-20");
        });
    }
    // The 5.00 item paid 10.00 (the settle refused at its commit), held with 5.00 back.
    zekString changeOnHeldOrder() {
        return holdNewOrder(customer, [this](App_SaleDialog& sale) {
            scan(sale, u"ITEM-5");
            payRefusedAtTheCommit(sale, u"10");
        });
    }
    // The held order opened again, a 3.00 line added, held again.
    void lineAddedAndHeld(const zekString& id) {
        App_SaleDialog sale{zekString()};
        runOrder(sale, id, [&] {
            scan(sale, u"CABLE-3");
            press(sale, SaleCommand::HoldAndClose);
        });
        EXPECT_EQ(sale.getResult(), 1) << "held again";
    }
    void heldAgain(const zekString& id) {
        App_SaleDialog sale{zekString()};
        runOrder(sale, id, [&] { press(sale, SaleCommand::HoldAndClose); });
        EXPECT_EQ(sale.getResult(), 1) << "held again";
    }
    // The held order settled with 20.00 more in cash.
    void settledWithTwenty(const zekString& id) {
        App_SaleDialog sale{zekString()};
        runOrder(sale, id, [&] {
            thenTender(u"Cash", u"20");
            thenSavePayments();
            messages.answer = kAnswerYes;
            press(sale, SaleCommand::Pay);
        });
        EXPECT_EQ(sale.getResult(), 1) << "settled";
    }
    void fourDollarSale() {
        App_SaleDialog sale{zekString()};
        runNewOrder(sale, customer, [&] {
            scan(sale, u"SNACK-4");
            thenTender(u"Cash", u"4");
            thenSavePayments();
            press(sale, SaleCommand::Pay);
        });
        EXPECT_EQ(sale.getResult(), 1) << "settled";
    }

    zekString customer, ann, bob;
};

TEST_F(HeldOrderShifts, EachCloseCountsTheMoneyItsShiftTook) {
    struct Case {
        const char* name;
        std::function<zekString()> first; // in the first shift, before its close
        const char16_t* firstDrawer;
        std::string firstClose;
        std::function<void(const zekString&)> second; // in the second shift
        const char16_t* secondDrawer;
        std::string secondClose;
        bool othersShift = false; // the second shift another cashier's
    };
    const std::vector<Case> cases = {
        {"a deposit, then a line added and held again", [this] { return depositOnHeldOrder(); }, u"105",
         "5.00, 0.00, 105.00, Over/Short: 0.00", [this](const zekString& id) { lineAddedAndHeld(id); },
         u"100", "0.00, 0.00, 100.00, Over/Short: 0.00"},
        {"a deposit, then settled with 20.00 more", [this] { return depositOnHeldOrder(); }, u"105",
         "5.00, 0.00, 105.00, Over/Short: 0.00", [this](const zekString& id) { settledWithTwenty(id); },
         u"120", "20.00, 0.00, 120.00, Over/Short: 0.00"},
        {"10.00 on a 5.00 order with 5.00 back, then a line added and held again",
         [this] { return changeOnHeldOrder(); }, u"105", "10.00, 5.00, 105.00, Over/Short: 0.00",
         [this](const zekString& id) { lineAddedAndHeld(id); }, u"100",
         "0.00, 0.00, 100.00, Over/Short: 0.00"},
        {"a deposit, then another cashier holds it again", [this] { return depositOnHeldOrder(); }, u"105",
         "5.00, 0.00, 105.00, Over/Short: 0.00",
         [this](const zekString& id) {
             as(bob);
             heldAgain(id);
             as(ann);
         },
         u"100", "0.00, 0.00, 100.00, Over/Short: 0.00"},
        // As before: nothing saved again, or the later shift another cashier's.
        {"a deposit, then a 4.00 sale", [this] { return depositOnHeldOrder(); }, u"105",
         "5.00, 0.00, 105.00, Over/Short: 0.00", [this](const zekString&) { fourDollarSale(); }, u"104",
         "4.00, 0.00, 104.00, Over/Short: 0.00"},
        {"a deposit, then settled with 20.00 in another cashier's shift",
         [this] { return depositOnHeldOrder(); }, u"105", "5.00, 0.00, 105.00, Over/Short: 0.00",
         [this](const zekString& id) { settledWithTwenty(id); }, u"120",
         "20.00, 0.00, 120.00, Over/Short: 0.00", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const char* table : {"OrderHeader", "OrderDetail", "OrderPayment", "Refund", "CashierShift"})
            sql(std::string("DELETE FROM ") + table);
        as(ann);
        startShift();
        const zekString id = c.first();
        EXPECT_EQ(closeShift(c.firstDrawer), c.firstClose) << "the first close";
        if (c.othersShift) as(bob);
        startShift();
        c.second(id);
        EXPECT_EQ(closeShift(c.secondDrawer), c.secondClose) << "the later close";
        EXPECT_FALSE(scope.platform.ranDry) << "no screen opened unanswered";
    }
}

} // namespace
