// The shift start over a schema-built SQLite file: nothing counts before the cashier's password,
// the first save makes the open shift and later ones update it, and the starting-cash receipt as
// its PDF reads.
#include "app/sales/App_StartCashierShiftDialog.h"
#include "output/support/pdfOutput.h"
#include "records/operations/CashierShift.h"
#include "records/operations/CurrencyDenominations.h"
#include "shiftsFixture.h"
#include "ui/windowing/events.h"

#include <regex>

namespace {

using shelltest::utf8;
using shiftstest::ShiftsTest;

// Drives the start dialog through login, counting, saving and cancelling, and checks its texts,
// the message boxes, the CashierShift table and the printed receipt. Steps queued with then run in
// order inside showModal: the login button opens the password prompt, the next step answers it,
// and only after that can counts be typed and saved. Ann is logged in before each test, so the
// shifts saved here are hers.
class ShiftStart : public ShiftsTest {
protected:
    void SetUp() override {
        ShiftsTest::SetUp();
        ann = addEmployee(u"ann", u"ann-pass", u"1");
        logIn(ann, u"ann");
    }
    // Sets the value and then passes the dialog a change event that names the field by its id, so
    // the amounts beside the counts are current when a step reads them.
    void type(App_StartCashierShiftDialog& dialog, zekMaskedField& field, const char16_t* text) {
        field.setValue(text);
        ChangeEvent event;
        event.setSourceId(field.getId());
        dialog.dataChanged(&event);
    }
    // Folds the table into one line. With a single row each min is simply that row's value, and
    // the leading count shows if there are more. The bar stands right before the values that a
    // second save may change.
    std::string stored() {
        return scalar(
            "SELECT count(*) || ' ' || min(IsCheckedOut) || ' ' || min(length(InDateTime)) || ' ' || "
            "min(InDateTime) || ' ' || min(InDenomination4) || '|' || min(InDenomination4Count) || ' ' || "
            "min(InAdditionalAmount) || ' ' || min(EmployeeID) FROM CashierShift");
    }
    zekString ann;
};

TEST_F(ShiftStart, TheFirstSaveOpensTheShiftAndLaterOnesUpdateIt) {
    messages.answer = kAnswerNo; // no receipt
    std::string before, amounts;
    {
        App_StartCashierShiftDialog dialog;
        then([&] {
            // Four flags added up, so the text is 0 only if every one of them is still locked.
            before = std::to_string(dialog.getSaveButton().isEnabled() + dialog.getPrintButton().isEnabled() +
                                    dialog.getBlock().counts[0].isEnabled() +
                                    dialog.getBlock().otherTotal.isEnabled());
            dialog.getLoginButton().fireAction();
        });
        thenCashierPassword(u"ann-pass");
        then([&] {
            // Index 3 is the fourth denomination, 0.25, so three of them make 0.75, while the
            // untouched first row stays at 0.00.
            type(dialog, dialog.getBlock().counts[3], u"3");
            type(dialog, dialog.getBlock().otherTotal, u"12.5");
            amounts = utf8(dialog.getBlock().amounts[3].getText()) + " " +
                      utf8(dialog.getBlock().amounts[0].getText()) + " " +
                      utf8(dialog.getBlock().denominations[9].getText()) + "|";
            dialog.getSaveButton().fireAction();
        });
        dialog.showModal(&owner);
    }
    EXPECT_EQ(before, "0");
    // The denomination text is padded to ten characters, 20.0 and six blanks; the closing bar
    // makes the blanks visible.
    EXPECT_EQ(amounts, "0.75 0.00 20.0      |");
    const std::string first = stored();
    // The start stamp differs from run to run, so the pattern asks only for its 17 digits and
    // spells out the rest.
    EXPECT_TRUE(std::regex_match(first, std::regex("1 N 17 \\d{17} 0\\.25      \\|3 12\\.5 " + utf8(ann))))
        << first;

    std::string started, count, other;
    {
        // The first dialog is gone with its block, so what this one shows after the login has to
        // come from the saved row.
        App_StartCashierShiftDialog dialog;
        then([&] { dialog.getLoginButton().fireAction(); });
        thenCashierPassword(u"ann-pass");
        then([&] {
            started = utf8(dialog.getShiftStartedLabel().getText());
            count = utf8(dialog.getBlock().counts[3].getText());
            other = utf8(dialog.getBlock().otherTotal.getText());
            type(dialog, dialog.getBlock().counts[3], u"4");
            dialog.getSaveButton().fireAction();
        });
        dialog.showModal(&owner);
    }
    EXPECT_EQ(started.rfind("Shift started on: ", 0), 0u) << started;
    EXPECT_EQ(count, "3");
    EXPECT_EQ(other, "12.50");
    const std::string second = stored();
    // The first 24 characters are "1 N 17 " (7) and the 17 digits of the start: still one row,
    // still open, with the same start.
    EXPECT_EQ(second.substr(0, 24), first.substr(0, 24)) << "the same row keeps its start";
    // The count comes right after the bar, so this finds the updated 4 and no other digit of the
    // line.
    EXPECT_NE(second.find("|4 "), std::string::npos) << second;
}

TEST_F(ShiftStart, AWrongPasswordOpensNothingAndCancelAsksOnlyAfterTyping) {
    App_StartCashierShiftDialog dialog;
    int enabled = -1;
    then([&] { dialog.getLoginButton().fireAction(); });
    thenCashierPassword(u"nope");
    then([&] {
        enabled = dialog.getSaveButton().isEnabled();
        dialog.getLoginButton().fireAction();
    });
    thenCashierPassword(u"ann-pass");
    then([&] {
        type(dialog, dialog.getBlock().counts[0], u"9");
        // The answer is switched between the two clicks because each click asks at once: No leaves
        // the dialog up, Yes closes it.
        messages.answer = kAnswerNo;
        dialog.getCancelButton().fireAction(); // kept
        messages.answer = kAnswerYes;
        dialog.getCancelButton().fireAction();
    });
    dialog.showModal(&owner);
    EXPECT_EQ(enabled, 0);
    EXPECT_EQ(
        boxes(),
        "Invalid username and/or password|Are you sure you wish to cancel?|Are you sure you wish to cancel?");
    // The typed 9 was never saved, so the table has to be empty.
    EXPECT_EQ(scalar("SELECT count(*) FROM CashierShift"), "0");
}

TEST_F(ShiftStart, TheReceiptListsTheCountedRowsTheOtherAmountAndTheTotal) {
    CurrencyDenominations row;
    row.Denomination1 = u"1.00";
    // Blanks here and empty strings in the rows after the third: neither form may give a line on
    // the receipt.
    row.Denomination2 = u"   ";
    row.Denomination3 = u"5.00";
    for (zekString* rest :
         {&row.Denomination4, &row.Denomination5, &row.Denomination6, &row.Denomination7, &row.Denomination8,
          &row.Denomination9, &row.Denomination10, &row.Denomination11, &row.Denomination12})
        *rest = zekString();
    zekString message;
    ASSERT_EQ(row.save(message), 1) << utf8(message);
    // Has to be in place before the save, which prints the receipt that opened and path then refer
    // to.
    outputtest::PrintToPdf pdf(folder.path());
    App_StartCashierShiftDialog dialog;
    then([&] { dialog.getLoginButton().fireAction(); });
    thenCashierPassword(u"ann-pass");
    then([&] {
        type(dialog, dialog.getBlock().counts[0], u"7");
        type(dialog, dialog.getBlock().counts[2], u"2");
        type(dialog, dialog.getBlock().otherTotal, u"0.5");
        dialog.getSaveButton().fireAction(); // Yes: print
    });
    dialog.showModal(&owner);
    ASSERT_EQ(pdf.opened(), 1);
    const std::string text = outputtest::pdfText(pdf.path(1));
    for (const char* line :
         {"Date:", "Shift Start Date/Time:", "STARTING CASH", "Denomination +Count +Amount",
          "1\\.00 +7 +7\\.00", "5\\.00 +2 +10\\.00", "Other Amount +0\\.50", "Total: +17\\.50"})
        EXPECT_TRUE(std::regex_search(text, std::regex(line))) << line << "\n" << text;
    // The blank denomination is no row of its own.
    EXPECT_EQ(std::regex_search(text, std::regex("\n +0\\.00\n")), false) << text;
}

} // namespace
