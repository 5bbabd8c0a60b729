// Refunds over a schema-built SQLite file: the entry's checks, the refund issued for a customer
// through the sales screens (the right checked), and the history's range, customer filter, entry,
// change and deletion with the customers' balances following.
#include "app/sales/App_RefundEntryDialog.h"
#include "app/sales/App_Refunds.h"
#include "app/sales/App_RefundsDialog.h"
#include "app/sales/SalesScreens.h"
#include "foundation/dates.h"
#include "gatewayFixture.h"
#include "records/core/Customer.h"
#include "records/core/Refund.h"
#include "ui/dialogs/zekCalendarDialog.h"
#include "ui/windowing/events.h"

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace {

using shelltest::utf8;

// Drives the refund entry and the refund history as modal screens and checks the results in the
// grid, the message log and the database. A step queued with then runs inside the loop of the next
// screen to open, so it has to be queued before the call or button that opens that screen. The
// entry step leaves the customer it saw in entryCustomer, which the tests read once the screen has
// closed. Two customers and today's date are set up afresh for each test, and balances are read
// straight from the Customer table.
class Refunds : public gatewaytest::PaymentScreenTest {
protected:
    void SetUp() override {
        PaymentScreenTest::SetUp();
        ann = addCustomer(u"Ann", u"Lee");
        bob = addCustomer(u"Bob", u"Ray");
        todayYmd(today);
    }
    // Saves through the record itself, with no screen involved and always as Cash. A refused save
    // is reported as a test failure, but the key is still returned.
    zekString addRefund(const zekString& customerId, const zekString& date, double amount,
                        const char16_t* note = u"") {
        Refund refund;
        refund.CustomerID = customerId;
        refund.RefundDate = date;
        refund.PaymentType = u"Cash";
        refund.RefundAmount = amount;
        refund.Note = note;
        zekString message;
        EXPECT_EQ(refund.save(message), 1) << utf8(message);
        return refund.zekuid;
    }
    // Fixed at two places so tests can compare exact text; a balance that was never set (NULL)
    // reads as 0.00.
    std::string balance(const zekString& customerId) {
        return scalar("SELECT printf('%.2f', COALESCE(Balance, 0)) FROM Customer WHERE zekuid = '" +
                      utf8(customerId) + "'");
    }
    // The entry that opens next runs before (the customer or date picked), gets the values and OK.
    void thenEntry(const char16_t* method, const char16_t* amount, const char16_t* note = u"",
                   std::function<void(App_RefundEntryDialog&)> before = {}) {
        // Captured by value because the step runs after thenEntry has returned. The char pointers
        // may be copied this way since the callers pass string literals.
        then([this, method, amount, note, before] {
            auto* entry = top<App_RefundEntryDialog>();
            ASSERT_NE(entry, nullptr) << "the refund entry is open";
            if (before) before(*entry);
            // Read after before has run, so a customer picked there is the one recorded, not the
            // one the entry opened with.
            entryCustomer = utf8(entry->customerField.getText());
            // An empty method leaves the combo as the entry set it, which is how an edit keeps the
            // stored method.
            if (method[0]) entry->methodCombo.selectText(method);
            entry->amountField.setValue(amount);
            entry->noteField.setText(note);
            entry->okButton.fireAction();
            // A refused OK leaves the entry on top, and its modal loop would never end without
            // this cancel. After an accepted OK the pointer is only compared, not used.
            if (top<App_RefundEntryDialog>() == entry) entry->cancelAction();
        });
    }
    // Runs the steps in the open history.
    void inHistory(const std::function<void(App_Refunds&)>& steps) {
        App_RefundsDialog dialog;
        // Capturing by reference works here because showModal returns only after the step has run
        // and closed the dialog.
        then([&] {
            steps(dialog.getPanel());
            dialog.getCloseButton().fireAction();
        });
        dialog.showModal(&owner);
    }
    // Joins the notes in grid order, each followed by a bar, so one comparison checks both which
    // rows are listed and their order; an empty list gives an empty string.
    static std::string notes(App_Refunds& panel) {
        std::string out;
        for (std::int64_t row = 0; row < panel.grid.getRowCount(); ++row) {
            zekString note;
            panel.grid.getValue(row, u"Note", note);
            out += utf8(note) + "|";
        }
        return out;
    }
    // Hands the panel the event a menu choice would send, with the menu as source and the command
    // as id, without opening the menu.
    static void menu(App_Refunds& panel, int id) {
        ActionEvent event;
        event.setSourceId(panel.commandMenu.getId());
        event.setId(id);
        panel.actionPerformed(&event);
    }
    std::vector<std::string> texts() const {
        std::vector<std::string> out;
        for (const apptest::MessageLog::Box& box : messages.boxes) out.push_back(box.text);
        return out;
    }

    zekString ann, bob, today;
    std::string entryCustomer;
};

// Each refused case has only one bad value, so the message names the check that stopped it. The
// last two rows mark the limit for the amount: 0.01 still counts as not set, 0.02 is accepted.
TEST_F(Refunds, TheEntryChecksEachValueInTurn) {
    struct Case {
        const char16_t* customer;
        const char16_t* method;
        const char16_t* amount;
        const char* refusal; // empty: accepted
    } cases[] = {
        {u"", u"Cash", u"5.00", "Please select the customer to whom the refund is issued"},
        {u"ann", u"", u"5.00", "Please select the refund method"},
        {u"ann", u"Check", u"0.01", "Refund amount is not set"},
        {u"ann", u"Check", u"0.02", ""},
    };
    for (const Case& c : cases) {
        // The log is compared as a whole below, so a message from the case before would fail this
        // one.
        messages.boxes.clear();
        App_RefundEntryDialog dialog(c.customer[0] ? ann : zekString(), 1, 1);
        std::vector<std::string> methods;
        then([&] {
            for (int i = 0; i < dialog.methodCombo.getItemCount(); ++i) {
                zekString text, value;
                dialog.methodCombo.getItem(i, text, value);
                methods.push_back(utf8(text));
            }
            if (c.method[0]) dialog.methodCombo.selectText(c.method);
            dialog.amountField.setValue(c.amount);
            dialog.noteField.setText(u"overcharged");
            dialog.okButton.fireAction();
            if (top<App_RefundEntryDialog>() == &dialog) dialog.cancelAction();
        });
        dialog.showModal(&owner);
        // Sorted first, so the test does not depend on the order in which the combo lists the
        // methods.
        std::sort(methods.begin(), methods.end());
        EXPECT_EQ(methods, (std::vector<std::string>{"Cash", "Check"})) << "cash and cheques only";
        EXPECT_EQ(dialog.isAccepted(), c.refusal[0] ? 0 : 1) << utf8(c.amount);
        if (c.refusal[0]) {
            EXPECT_EQ(texts(), std::vector<std::string>{c.refusal});
            continue;
        }
        EXPECT_EQ(dialog.customerId, ann);
        EXPECT_EQ(dialog.refundDate, today);
        EXPECT_EQ(utf8(dialog.refundMethod), "Check");
        EXPECT_EQ(utf8(dialog.note), "overcharged");
        EXPECT_DOUBLE_EQ(dialog.amount, 0.02);
    }
    // Without a cash or cheque method the refund goes without one.
    sql("UPDATE PaymentMethod SET isactive = 'N' WHERE PaymentType IN ('Cash', 'Check')");
    App_RefundEntryDialog dialog(ann, 1, 1);
    then([&] {
        dialog.amountField.setValue(u"3");
        dialog.okButton.fireAction();
    });
    dialog.showModal(&owner);
    EXPECT_EQ(dialog.isAccepted(), 1);
    EXPECT_EQ(utf8(dialog.refundMethod), "");
}

TEST_F(Refunds, IssuingARefundTakesTheRightAndSavesItForTheCashier) {
    SalesScreens screens;
    const zekString clerk = addEmployee(u"clerk", u"pw", u"1");
    // The refused pass comes first and must save nothing, since the query after the loop expects a
    // single refund row.
    for (bool allowed : {false, true}) {
        setRights(clerk, allowed ? std::initializer_list<const char16_t*>{u"EditRefunds"}
                                 : std::initializer_list<const char16_t*>{});
        logIn(clerk, u"clerk");
        messages.boxes.clear();
        // Queued only when the entry will open; without the right no screen opens to run the step,
        // and it would wait for some later one.
        if (allowed) thenEntry(u"Cash", u"12.50", u"goodwill");
        EXPECT_EQ(screens.enterRefund(&owner, ann), allowed ? 1 : 0);
        EXPECT_EQ(captions(),
                  allowed ? std::vector<std::string>{} : std::vector<std::string>{"Unauthorized"});
    }
    EXPECT_EQ(entryCustomer, "Ann Lee");
    // In SQLite, joining with a NULL gives NULL, so this comparison also fails if one of the
    // columns was left unset.
    EXPECT_EQ(
        scalar("SELECT CustomerID || '|' || EmployeeID || '|' || RefundDate || '|' || PaymentType || '|' || "
               "printf('%.2f', RefundAmount) || '|' || Note FROM Refund"),
        utf8(ann) + "|" + utf8(clerk) + "|" + utf8(today) + "|Cash|12.50|goodwill");
    // Issuing a refund raises the customer's balance by its amount, here from 0.00 to 12.50.
    EXPECT_EQ(balance(ann), "12.50");
}

TEST_F(Refunds, TheHistoryListsTheMonthAndOneCustomerOnRequest) {
    // The first of this month less one day gives the last day of the month before: 20240315
    // becomes 20240301, then 20240229. Together with tomorrow, it puts one refund just outside
    // each end of the default range.
    zekString tomorrow = today, lastMonth = today.left(6) + u"01";
    addDaysToYmd(tomorrow, 1);
    subtractDaysFromYmd(lastMonth, 1);
    addRefund(ann, today, 5, u"ann today");
    addRefund(bob, today, 6, u"bob today");
    addRefund(ann, tomorrow, 7, u"ann tomorrow");
    addRefund(ann, lastMonth, 8, u"ann last month");
    inHistory([&](App_Refunds& panel) {
        EXPECT_EQ(panel.getStartDate(), today.left(6) + u"01");
        EXPECT_EQ(panel.getEndDate(), today);
        EXPECT_EQ(notes(panel), "ann today|bob today|");
        EXPECT_EQ(utf8(panel.grid.getTitle()), "R E F U N D S  -  " +
                                                   utf8(formatDateForDisplay(panel.getStartDate())) + "-" +
                                                   utf8(formatDateForDisplay(today)));
        // The pick is queued before the button is fired, because firing it opens the picker that
        // runs the step.
        thenPick(bob);
        panel.customerButton.fireAction();
        EXPECT_EQ(utf8(panel.customerField.getText()), "Bob Ray");
        EXPECT_EQ(notes(panel), "bob today|");
        // Clear lifts the customer filter but leaves the dates, so the refunds of tomorrow and
        // last month stay out.
        panel.clearButton.fireAction();
        EXPECT_EQ(notes(panel), "ann today|bob today|");

        // Moving the end to tomorrow brings tomorrow's refund in.
        then([&] {
            auto* calendar = top<zekCalendarDialog>();
            ASSERT_NE(calendar, nullptr);
            calendar->getCalendar().setSelectedDate(tomorrow);
            calendar->getOkButton().fireAction();
        });
        panel.endButton.fireAction();
        EXPECT_EQ(panel.getEndDate(), tomorrow);
        EXPECT_EQ(notes(panel), "ann today|bob today|ann tomorrow|");
    });
}

// Follows one refund through its life: 20.00 added to Ann, then edited to 15.00 for Bob, which
// takes the full 20.00 back from Ann, then deleted, which takes the 15.00 from Bob.
TEST_F(Refunds, AddingEditingAndDeletingMoveTheBalances) {
    inHistory([&](App_Refunds& panel) {
        // Added for the customer picked in the entry.
        thenEntry(u"Cash", u"20", u"added", [&](App_RefundEntryDialog& entry) {
            thenPick(ann);
            entry.customerButton.fireAction();
        });
        menu(panel, App_Refunds::kAddRefund);
        EXPECT_EQ(entryCustomer, "Ann Lee");
        EXPECT_EQ(notes(panel), "added|");
        EXPECT_EQ(balance(ann), "20.00");

        // Edited: moved to Bob with a new amount.
        panel.grid.selectRow(0);
        thenEntry(u"", u"15", u"edited", [&](App_RefundEntryDialog& entry) {
            EXPECT_EQ(utf8(entry.customerField.getText()), "Ann Lee");
            EXPECT_EQ(utf8(entry.amountField.getValue()), "20.00");
            thenPick(bob);
            entry.customerButton.fireAction();
        });
        // A double click on the grid opens the selected refund for editing, the same entry the
        // menu command opens.
        MouseEvent click;
        click.setSourceId(panel.grid.getId());
        click.clickCount = 2;
        panel.mousePerformed(&click);
        EXPECT_EQ(notes(panel), "edited|");
        EXPECT_EQ(balance(ann), "0.00");
        EXPECT_EQ(balance(bob), "15.00");

        // Deleted: the amount leaves the balance with the row.
        messages.answer = kAnswerNo;
        // No row is selected again after the edit, so the edited refund must still be the selected
        // one for the deletion to reach it.
        menu(panel, App_Refunds::kDeleteRefund);
        EXPECT_EQ(notes(panel), "edited|");
        messages.answer = kAnswerYes;
        menu(panel, App_Refunds::kDeleteRefund);
        EXPECT_EQ(notes(panel), "");
        // Drops the two confirmation prompts, leaving only the refusals that the next two commands
        // give on an empty list.
        messages.boxes.clear();
        menu(panel, App_Refunds::kDeleteRefund);
        menu(panel, App_Refunds::kEditRefund);
    });
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Refund"), "0");
    EXPECT_EQ(balance(bob), "0.00");
    EXPECT_EQ(texts(), (std::vector<std::string>{"Please select the refund you wish to delete",
                                                 "Please select the refund you wish to modify"}));
}

TEST_F(Refunds, ARefundOutsideTheListIsSavedButNotShownAndTheWalkInIsNamed) {
    zekString tomorrow = today;
    addDaysToYmd(tomorrow, 1);
    // No customer record has this key; the entry is expected to show such a refund under the
    // walk-in name.
    addRefund(u"99999999", today, 4, u"walk-in");
    inHistory([&](App_Refunds& panel) {
        thenEntry(u"Cash", u"9", u"tomorrow", [&](App_RefundEntryDialog& entry) {
            // Queued from inside the entry's own step, so it runs in the calendar that the date
            // button opens, and before the customer pick queued after it.
            then([&] {
                auto* calendar = top<zekCalendarDialog>();
                ASSERT_NE(calendar, nullptr);
                calendar->getCalendar().setSelectedDate(tomorrow);
                calendar->getOkButton().fireAction();
            });
            entry.dateButton.fireAction();
            thenPick(ann);
            entry.customerButton.fireAction();
        });
        panel.addRefund();
        // The range still ends today, so the new refund dated tomorrow does not join the list.
        EXPECT_EQ(notes(panel), "walk-in|");

        panel.grid.selectRow(0);
        then([&] {
            auto* entry = top<App_RefundEntryDialog>();
            ASSERT_NE(entry, nullptr);
            entryCustomer = utf8(entry->customerField.getText());
            entry->cancelButton.fireAction();
        });
        panel.editSelectedRefund();
        EXPECT_EQ(entryCustomer, "Walk-in Customer");
    });
    EXPECT_EQ(scalar("SELECT RefundDate FROM Refund WHERE Note = 'tomorrow'"), utf8(tomorrow));
    // The balance moves at the save, even though the refund is dated tomorrow and is not listed.
    EXPECT_EQ(balance(ann), "9.00");
}

} // namespace
