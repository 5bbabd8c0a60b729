// A held order's money over two cashier shifts of one day on the real clock, through the real sale,
// payments, over-payment, refunds and shift screens: each close counts what its own shift took, and
// an edit of the order's change row on the refunds screen neither moves it nor hides it.
#include "app/sales/App_CloseCashierShiftDialog.h"
#include "app/sales/App_RefundEntryDialog.h"
#include "app/sales/App_RefundsDialog.h"
#include "app/sales/App_StartCashierShiftDialog.h"
#include "records/core/Refund.h"
#include "saleFixture.h"
#include "ui/dialogs/zekCalendarDialog.h"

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
        todayYmd(today);
        yesterday = today;
        subtractDaysFromYmd(yesterday, 1);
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
    // The held order opened again and the command pressed, nothing else done.
    void reopenedAndPressed(const zekString& id, int command) {
        App_SaleDialog sale{zekString()};
        runOrder(sale, id, [&] { press(sale, command); });
        EXPECT_EQ(sale.getResult(), 1) << "held or settled";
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

    // The next step answers the calendar the step before opened with that day.
    void thenDay(const zekString& day) {
        then([this, day] {
            auto* calendar = top<zekCalendarDialog>();
            ASSERT_NE(calendar, nullptr) << "the calendar is open";
            calendar->getCalendar().setSelectedDate(day);
            calendar->getOkButton().fireAction();
        });
    }
    // A cash refund entered for the customer, of the day picked when one is given; answers its key.
    zekString enterRefund(const char16_t* amount, const char16_t* note, const zekString& day = zekString()) {
        then([this, amount, note, day] {
            auto* entry = top<App_RefundEntryDialog>();
            ASSERT_NE(entry, nullptr) << "the refund entry is open";
            if (day.length() > 0) {
                thenDay(day);
                entry->dateButton.fireAction();
            }
            entry->methodCombo.selectText(u"Cash");
            entry->amountField.setValue(amount);
            entry->noteField.setText(note);
            entry->okButton.fireAction();
        });
        Refund refund;
        EXPECT_EQ(enterNewRefund(&owner, customer, refund), 1) << "entered";
        return refund.zekuid;
    }
    // What the refunds screen's Edit changes: the amount and note typed, the day picked, each when
    // given.
    struct RefundEdit {
        const char16_t* amount = nullptr;
        const char16_t* note = nullptr;
        zekString day = zekString();
    };
    // The refund edited on the refunds screen (listed from yesterday on), then OK; answers the
    // entry's note as it showed it, ", locked" when it took no typing.
    std::string editRefund(const zekString& key, const RefundEdit& edit) {
        std::string shown = "<not shown>";
        editOnRefundsScreen(
            key,
            [&](App_Refunds& panel) {
                thenDay(yesterday);
                panel.startButton.fireAction();
            },
            [&](App_RefundEntryDialog& entry) {
                shown = utf8(entry.noteField.getText()) + (entry.noteField.isEnabled() ? "" : ", locked");
                if (edit.day.length() > 0) {
                    thenDay(edit.day);
                    entry.dateButton.fireAction();
                }
                if (edit.amount) entry.amountField.setValue(edit.amount);
                if (edit.note) entry.noteField.setText(edit.note);
            });
        return shown;
    }
    zekString changeRowOf(const zekString& id) {
        return zekString::utf8ToWide(scalar("SELECT zekuid FROM Refund WHERE OrderID = '" + utf8(id) + "'"));
    }
    // The customer's refunds, oldest first: amount and note.
    std::string refundsOf(const zekString& customerId) {
        return scalar("SELECT COALESCE(group_concat(row, '|'), '') FROM (SELECT printf('%.2f', RefundAmount) "
                      "|| ' ' || Note AS row FROM Refund WHERE CustomerID = '" +
                      utf8(customerId) + "' ORDER BY rowid)");
    }

    zekString customer, ann, bob, today, yesterday;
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
             reopenedAndPressed(id, SaleCommand::HoldAndClose);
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

// An edit keeps the refund in the shift that paid it out, its drawer's money; one that moves its
// day places it anew.
TEST_F(HeldOrderShifts, ARefundEditedLaterStaysInTheShiftThatPaidItOut) {
    enum Edited { InTheLaterShift, BeforeTheFirstClose, InAnotherCashiersShift, ARefundOfTheDayBefore };
    struct Case {
        const char* name;
        RefundEdit edit;
        Edited edited;
        const char16_t* firstDrawer;
        std::string firstClose;
        const char16_t* laterDrawer;
        std::string laterClose;
    };
    const std::string given = "10.00, 5.00, 105.00, Over/Short: 0.00";
    const std::string nothing = "0.00, 0.00, 100.00, Over/Short: 0.00";
    const std::vector<Case> cases = {
        {"the change edited to 4.00", {.amount = u"4"}, InTheLaterShift, u"105", given, u"100", nothing},
        {"the change opened with Edit, OK pressed", {}, InTheLaterShift, u"105", given, u"100", nothing},
        {"the change edited to 4.00 before its shift's close",
         {.amount = u"4"},
         BeforeTheFirstClose,
         u"106",
         "10.00, 4.00, 106.00, Over/Short: 0.00",
         u"100",
         nothing},
        {"the change edited to 4.00 in another cashier's shift",
         {.amount = u"4"},
         InAnotherCashiersShift,
         u"105",
         given,
         u"100",
         nothing},
        {"a refund of the day before moved to today",
         {.day = today},
         ARefundOfTheDayBefore,
         u"105",
         given,
         u"97",
         "0.00, 3.00, 97.00, Over/Short: 0.00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const char* table : {"OrderHeader", "OrderDetail", "OrderPayment", "Refund", "CashierShift"})
            sql(std::string("DELETE FROM ") + table);
        as(ann);
        const zekString dayBefore =
            c.edited == ARefundOfTheDayBefore ? enterRefund(u"3", u"Goodwill", yesterday) : zekString();
        startShift();
        const zekString id = changeOnHeldOrder();
        const zekString key = dayBefore.length() > 0 ? dayBefore : changeRowOf(id);
        if (c.edited == BeforeTheFirstClose) editRefund(key, c.edit);
        EXPECT_EQ(closeShift(c.firstDrawer), c.firstClose) << "the first close";
        if (c.edited == InAnotherCashiersShift) as(bob);
        startShift();
        if (c.edited != BeforeTheFirstClose) editRefund(key, c.edit);
        EXPECT_EQ(closeShift(c.laterDrawer), c.laterClose) << "the later close";
        EXPECT_FALSE(scope.platform.ranDry) << "no screen opened unanswered";
    }
}

// An order knows the change it gave by its rows' note: the refunds screen shows that note and keeps
// it, so that the next settle gives only what is still over.
TEST_F(HeldOrderShifts, TheRefundsScreenKeepsTheNoteByWhichAnOrderKnowsItsChange) {
    struct Case {
        const char* name;
        RefundEdit edit;
        bool ofAnOrder;    // else entered for the customer with the change's note
        std::string entry; // the entry's note as shown; empty: not looked at
        std::string refunds;
        std::string balance;
    };
    const char16_t* const typedOver = u"Change Amount counted at till A";
    const std::vector<Case> cases = {
        {"the note typed over",
         {.note = typedOver},
         true,
         "Change Amount, locked",
         "5.00 Change Amount",
         "0.00"},
        {"the note emptied", {.note = u""}, true, "Change Amount, locked", "5.00 Change Amount", "0.00"},
        {"the note typed over, the amount 4.00",
         {.amount = u"4", .note = typedOver},
         true,
         "Change Amount, locked",
         "4.00 Change Amount|1.00 Change Amount",
         "0.00"},
        {"the amount 4.00, the note left",
         {.amount = u"4"},
         true,
         "",
         "4.00 Change Amount|1.00 Change Amount",
         "0.00"},
        {"a refund of no order",
         {.note = u"Case returned"},
         false,
         "Change Amount",
         "5.00 Case returned",
         "5.00"},
    };
    int number = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        customer = addCustomer(u"Cy", zekString::fromLong(++number));
        const zekString id = c.ofAnOrder ? changeOnHeldOrder() : zekString();
        const zekString key = c.ofAnOrder ? changeRowOf(id) : enterRefund(u"5", Refund::changeNote());
        const std::string shown = editRefund(key, c.edit);
        if (!c.entry.empty()) {
            EXPECT_EQ(shown, c.entry);
        }
        if (c.ofAnOrder) reopenedAndPressed(id, SaleCommand::Pay);
        EXPECT_EQ(refundsOf(customer), c.refunds);
        EXPECT_EQ(balanceText(customer), c.balance) << "what the customer owes";
        EXPECT_FALSE(scope.platform.ranDry) << "no screen opened unanswered";
    }
}

} // namespace
