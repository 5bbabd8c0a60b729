// Promotions and cash tips over a schema-built SQLite file: the promotion save's refusals and what
// it stores, deleting after the question; reporting a tip and the list of a date range.
#include "app/sales/App_CashTipEntryDialog.h"
#include "app/sales/App_CashTipsDialog.h"
#include "app/sales/App_PromotionDialog.h"
#include "foundation/dates.h"
#include "records/core/CashTip.h"
#include "shiftsFixture.h"

namespace {

using shelltest::utf8;
using shiftstest::ShiftsTest;

using Promotions = ShiftsTest;
using CashTips = ShiftsTest;

// The cases share one database and run in list order, so each accepted save is visible to the
// cases after it. The number-in-use case needs the P1 stored by the case before it. The closing
// query reads the whole table, so a refused case that stored a row would show up there too.
TEST_F(Promotions, SavingRefusesInOrderAndStoresTheDatesAsTyped) {
    struct Case {
        const char* name;
        const char16_t* number;
        const char16_t* label;
        const char16_t* rate;
        const char16_t* expires;
        std::string refusal; // empty: saved
    };
    // The number is trimmed before it is stored: " P1 " ends up as "P1", which is why the later
    // plain "P1" collides. A rate of 150 is accepted, so the rate has a lower bound here but no
    // cap at 100.
    const std::vector<Case> cases = {
        {"blank number", u"  ", u"Spring", u"5", u"", "You must enter the Promotion number"},
        {"no name", u"P1", u"  ", u"5", u"", "Promotion name cannot be null or blank"},
        {"rate 0", u"P1", u"Spring", u"0", u"", "Discount rate cannot be zero or less"},
        {"rate no number", u"P1", u"Spring", u"abc", u"", "Discount rate cannot be zero or less"},
        {"a rate above 100", u" P1 ", u"Spring", u"150", u"06/30/2027", ""},
        {"number in use", u"P1", u"Again", u"5", u"",
         "The Promotion number you have entered is already in use."},
        {"the smallest rate, dates left empty", u"P2", u"Tiny", u"0.01", u"", ""},
    };
    for (const Case& c : cases) {
        messages.boxes.clear();
        App_PromotionDialog dialog(1, zekString());
        // The step is queued before showModal because showModal blocks; the step runs while the
        // dialog is open.
        then([&] {
            // P2 starts from newPromotion and leaves the expiration field alone, and both of its
            // dates are then expected as 20991231. P1 takes the other path: its effective date is
            // today, and the typed 06/30/2027 is stored as 20270630.
            if (utf8(c.number) == "P2") dialog.newPromotion();
            dialog.getNumberField().setText(c.number);
            dialog.getNameField().setText(c.label);
            dialog.getRateField().setText(c.rate);
            if (utf8(c.number) != "P2") dialog.getExpirationField().setValue(c.expires);
            dialog.getSaveButton().fireAction();
            // A refused save keeps the dialog open, so Close is pressed to let showModal return.
            // An accepted save closes the dialog by itself, with result 1.
            if (!c.refusal.empty()) dialog.getCloseButton().fireAction();
        });
        dialog.showModal(&owner);
        EXPECT_EQ(boxes(), c.refusal) << c.name;
        EXPECT_EQ(dialog.getResult(), c.refusal.empty() ? 1 : 0) << c.name;
    }
    zekString today;
    todayYmd(today);
    EXPECT_EQ(
        scalar("SELECT group_concat(x, ',') FROM (SELECT PromotionNumber || ' ' || DiscountRate || ' ' || "
               "EffectiveDate || ' ' || ExpirationDate || ' ' || DiscountRateIsPercentagePoint || ' [' || "
               "ProductID || ']' AS x FROM Promotion ORDER BY PromotionNumber)"),
        "P1 150 " + utf8(today) + " 20270630 Y [],P2 0.01 20991231 20991231 Y []");
}

// One dialog stores P9, then two more find it and press Delete, answering No and then Yes. No has
// to come first, because the Yes round still needs the record to find.
TEST_F(Promotions, DeletingAsksAndLeavesAnEmptyForm) {
    App_PromotionDialog first(1, zekString());
    then([&] {
        first.getNumberField().setText(u"P9");
        first.getNameField().setText(u"Gone soon");
        first.getRateField().setText(u"3");
        first.getSaveButton().fireAction();
    });
    first.showModal(&owner);
    std::string shown, after;
    for (int answer : {kAnswerNo, kAnswerYes}) {
        App_PromotionDialog dialog(1, zekString());
        // Find opens a nested prompt, so the work is split into steps: this one opens the prompt,
        // the next answers it, and the third runs once the promotion is loaded.
        then([&] { dialog.getFindButton().fireAction(); });
        then([&] {
            auto* prompt = top<zekGetStringDialog>();
            ASSERT_NE(prompt, nullptr);
            prompt->getTextField().setText(u"P9");
            prompt->getOkButton().fireAction();
        });
        then([&] {
            // Read before Delete is pressed, since deleting clears the form. The rate typed as 3
            // comes back as 3.00, and the final 1 says that Delete is enabled for a loaded
            // promotion.
            shown = utf8(dialog.getNameField().getText()) + " " + utf8(dialog.getRateField().getText()) +
                    " " + std::to_string(dialog.getDeleteButton().isEnabled());
            // The answer must be set before the press, because the question is asked and answered
            // inside fireAction.
            messages.answer = answer;
            dialog.getDeleteButton().fireAction();
            after = utf8(dialog.getNumberField().getText()) + "|" +
                    std::to_string(dialog.getNumberField().isEnabled());
            dialog.getCloseButton().fireAction();
        });
        dialog.showModal(&owner);
        EXPECT_EQ(shown, "Gone soon 3.00 1");
        EXPECT_EQ(scalar("SELECT count(*) FROM Promotion"), answer == kAnswerYes ? "0" : "1");
    }
    // Both rounds write this value and the last one wins, so it describes the form after the Yes:
    // an empty number field that can be typed into again.
    EXPECT_EQ(after, "|1");
}

TEST_F(CashTips, OnlyAnEmployeeReportsAndTheFormWantsADateAndMoreThanACent) {
    zekString date, error;
    // Nobody is logged in as an employee and no step is queued, so the refusal has to come before
    // the entry form opens.
    EXPECT_EQ(reportCashTip(&owner, date, error), 0);
    EXPECT_EQ(boxes(),
              "You must be logged in with your employee credentials in order to report your cash tips");
    const zekString ann = addEmployee(u"ann", u"ann-pass", u"1");
    logIn(ann, u"ann");
    struct Case {
        const char* name;
        const char16_t* day;
        const char16_t* amount;
        std::string refusal;
    };
    // The limit lies between the last two cases: 0.01 is refused and 0.02 is accepted. The date is
    // left out only in the first case, whose amount is valid, so each refusal has a single cause.
    for (const Case& c : std::vector<Case>{{"no date", u"", u"5", "Reported date is not set"},
                                           {"a cent", u"20270315", u"0.01", "Amount is not set"},
                                           {"two cents", u"20270315", u"0.02", ""}}) {
        messages.boxes.clear();
        then([&] {
            auto* form = top<App_CashTipEntryDialog>();
            ASSERT_NE(form, nullptr);
            form->chosenDate = c.day;
            form->getAmountField().setValue(c.amount);
            form->getOkButton().fireAction();
            // A refused OK leaves the form open, and Cancel then ends it, which makes
            // reportCashTip return 0.
            if (!c.refusal.empty()) form->getCancelButton().fireAction();
        });
        EXPECT_EQ(reportCashTip(&owner, date, error), c.refusal.empty() ? 1 : 0) << c.name;
        EXPECT_EQ(boxes(), c.refusal) << c.name;
    }
    // The date comes back through the reference argument. The stored row must name Ann both as the
    // reporter and as the one tipped; SQLite yields 1 for each comparison that holds.
    EXPECT_EQ(utf8(date), "20270315");
    EXPECT_EQ(
        scalar("SELECT ReportedDate || ' ' || Amount || ' ' || (ReportedByID = TippedEmployeeID) || ' ' || "
               "(ReportedByID = '" +
               utf8(ann) + "') FROM CashTip"),
        "20270315 0.02 1 1");
}

TEST_F(CashTips, TheListShowsTheMonthUpToTodayOldestFirstWithNames) {
    {
        // With no rows there is nothing selected, so Delete only shows a message. The log is not
        // cleared afterwards, which makes this text the first half of the joined messages checked
        // at the end.
        App_CashTipsDialog empty;
        then([&] {
            empty.getDeleteButton().fireAction();
            empty.getCloseButton().fireAction();
        });
        empty.showModal(&owner);
    }
    const zekString ann = addEmployee(u"ann", u"ann-pass", u"1");
    logIn(ann, u"ann");
    zekString today, tomorrow, first, before;
    // The four dates surround the default range. If today were 20270315, they would be 20270315,
    // 20270316, 20270301 and 20270228, and the list would show just 20270301 and 20270315.
    todayYmd(today);
    tomorrow = today;
    addDaysToYmd(tomorrow, 1);
    first = today.left(6) + u"01";
    before = first;
    previousDay(before);
    // Today is saved before the first of the month, so an oldest-first list can't come from
    // insertion order alone.
    for (const zekString& day : {today, tomorrow, first, before}) {
        CashTip tip;
        tip.TippedEmployeeID = ann;
        tip.ReportedDate = day;
        tip.Amount = 4;
        zekString message;
        ASSERT_EQ(tip.save(message), 1) << utf8(message);
    }
    App_CashTipsDialog dialog;
    std::string dates, names, title;
    then([&] {
        zekGridDatabase& grid = dialog.getPanel().getGrid();
        for (std::int64_t row = 0; row < grid.getRowCount(); ++row) {
            zekString value, shown;
            grid.getValue(row, u"ReportedDate", value);
            dates += utf8(value) + " ";
            // The formatted text of column 0 is checked, since that is where the employee's name
            // appears. It is overwritten on each pass, so the name check looks at the last row.
            grid.formatCellValue(row, 0, false, shown);
            names = utf8(shown);
        }
        messages.answer = kAnswerYes;
        dialog.getDeleteButton().fireAction(); // the oldest row, selected on loading
        dialog.getCloseButton().fireAction();
    });
    dialog.showModal(&owner);
    const std::string expected = today == first ? utf8(first) + " " : utf8(first) + " " + utf8(today) + " ";
    EXPECT_EQ(dates, expected);
    EXPECT_NE(names.find("ann Clerk"), std::string::npos) << names;
    EXPECT_EQ(
        boxes(),
        "Please select the cash tip you want to delete|Are you sure you want to delete the selected record?");
    EXPECT_EQ(scalar("SELECT count(*) FROM CashTip WHERE ReportedDate = '" + utf8(first) + "'"), "0");
    // Four tips were saved and one deleted. The tips outside the listed range stay in the table
    // and count here.
    EXPECT_EQ(scalar("SELECT count(*) FROM CashTip"), "3");
}

} // namespace
