// The shift close over a schema-built SQLite file: the period sums of the shift's days at this
// location, the summary the drawer count gives, and the row the close leaves.
#include "app/sales/App_CloseCashierShiftDialog.h"
#include "app/sales/App_StartCashierShiftDialog.h"
#include "app/sales/periodSums.h"
#include "foundation/dates.h"
#include "records/operations/CashierShift.h"
#include "shiftsFixture.h"
#include "ui/windowing/events.h"

namespace {

using shelltest::utf8;
using shiftstest::ShiftsTest;

// Checks the money side of closing a cashier's shift, first through the period sums on their own,
// then through the close dialog that shows such sums and stores them with the shift. SetUp leaves
// two employees, ann logged in, and one cash method; the tests write their own payments, refunds
// and expenses straight into the tables. The dialog tests queue their steps with then, and
// showModal runs them in that order while the dialog is up. Whatever the steps capture by
// reference therefore has to outlive that call, and the recorded values are checked after it
// returns.
class ShiftClose : public ShiftsTest {
protected:
    void SetUp() override {
        ShiftsTest::SetUp();
        ann = utf8(addEmployee(u"ann", u"ann-pass", u"1"));
        // Bob's rows show that a sum for one employee leaves the others out; he never logs in, so
        // openShift gives its shift to ann.
        bob = utf8(addEmployee(u"bob", u"bob-pass", u"1"));
        logIn(zekString::utf8ToWide(ann), u"ann");
        // The split into cash and non-cash goes by this method. SetUp adds none for Visa, and the
        // close test expects Visa money under non-cash.
        method(u"Cash", PaymentMethod::cashTypeName());
    }
    // An open shift of the logged-in user started at that moment with the starting count.
    void openShift(const char16_t* started, const char16_t* twenties, double other) {
        CashierShift shift;
        shift.clear();
        shift.InDateTime = started;
        shift.EmployeeID = getApplication().getCurrentUserId();
        shift.IsCheckedOut = 0;
        // The tenth denomination, 20.00 in these tests, is the one the dialog edits through
        // counts[9].
        shift.InDenomination10Count = twenties;
        shift.InAdditionalAmount = other;
        zekString message;
        // ASSERT_EQ returns from this helper only, so after a failed save the calling test would
        // run on without a shift.
        ASSERT_EQ(shift.save(message), 1) << utf8(message);
    }
    std::string ann, bob;
};

// The payments are distinct powers of two, so a wrong total tells which row slipped in or fell
// out: 14 is 2 + 4 + 8, and 30 adds bob's 16.
TEST_F(ShiftClose, PeriodSumsTakeTheShiftsDaysAtThisLocation) {
    payment("20270310235959999", 1.0, "Cash", ann);   // the day before the shift
    // One millisecond too early and expected out, while the next row, stamped exactly at the
    // start, counts: the lower bound is inclusive.
    payment("20270311143000122", 128.0, "Cash", ann); // the shift's first day, just before its start
    payment("20270311143000123", 2.0, "Cash", ann);   // at its start
    payment("20270312000000000", 4.0, "cash", ann);   // the method's name in other letters
    payment("20270312080000000", 8.0, "Visa", ann);
    payment("20270312090000000", 16.0, "Cash", bob); // another cashier
    // The rows at location 2 are ann's and lie inside the period, so only their location can keep
    // the 32, 64 and 30 out.
    payment("20270312090000000", 32.0, "Cash", ann, "2");
    payment("20270312090000000", 64.0, "Visa", ann, "2");
    refund("20270311100000000", 256.0, ann);
    refund("20270311150000000", 3.0, ann);
    refund("20270311150000000", 30.0, ann, "2");
    expense("20270311143000000", 512.0, ann);
    expense("20270312100000000", 5.0, ann);
    expense("20270312100000000", 50.0, bob);
    // The end lies far beyond the seeded rows, so only the start decides what counts.
    const zekString from = u"20270311143000123", to = u"22001231235959999";
    const zekString annId = zekString::utf8ToWide(ann);
    struct Case {
        const char* name;
        zekString employee;
        double payments, refunds, expenses;
    };
    // Id 0 lifts the employee filter: expenses go from 5 to 55 with bob's 50, while refunds stay
    // at 3 because bob has none.
    for (const Case& c :
         std::vector<Case>{{"one cashier", annId, 14, 3, 5}, {"everyone (id 0)", u"0", 30, 3, 55}}) {
        EXPECT_DOUBLE_EQ(sumPaymentsInPeriod(from, to, zekString(), c.employee), c.payments) << c.name;
        EXPECT_DOUBLE_EQ(sumRefundsInPeriod(from, to, zekString(), c.employee), c.refunds) << c.name;
        EXPECT_DOUBLE_EQ(sumExpensesInPeriod(from, to, zekString(), c.employee), c.expenses) << c.name;
    }
    std::string grouped;
    // The cast loses nothing as the seeded amounts are whole. The blank after each entry keeps a
    // search for Cash=2 from matching Cash=20.
    for (const zekProperty& entry : sumPaymentsByMethodInPeriod(from, to, zekString(), annId))
        grouped += utf8(entry.key) + "=" + std::to_string(static_cast<int>(entry.value)) + " ";
    // Letter case splits the groups; the close joins them again by the cash method's name.
    EXPECT_NE(grouped.find("Cash=2 "), std::string::npos) << grouped;
    EXPECT_NE(grouped.find("cash=4 "), std::string::npos) << grouped;
    EXPECT_NE(grouped.find("Visa=8 "), std::string::npos) << grouped;
    EXPECT_EQ(grouped.find("64"), std::string::npos) << grouped;
}

// Both shifts begin on the same date, so sums that went by the day alone would give the second one
// 150 in payments instead of 120.
TEST_F(ShiftClose, ASecondShiftOfTheDaySumsOnlyItsOwnMoney) {
    // The first shift of the day from 05:00, the second from 05:15:35, both of ann.
    payment("20270311050700000", 10.0, "Cash", ann);
    payment("20270311051000000", 20.0, "Visa", ann);
    refund("20270311051200000", 1.0, ann);
    expense("20270311051400000", 2.0, ann);
    payment("20270311052000000", 40.0, "Cash", ann);
    payment("20270312010000000", 80.0, "Visa", ann); // the next day, still the second shift
    refund("20270311053000000", 4.0, ann);
    expense("20270311054000000", 8.0, ann);
    const zekString annId = zekString::utf8ToWide(ann), to = u"22001231235959999";
    struct Case {
        const char16_t* start;
        double payments, refunds, expenses;
        std::string grouped;
    };
    // From 05:00 the payments are 10 + 20 + 40 + 80 = 150, the refunds 1 + 4 and the expenses 2 +
    // 8. From 05:15:35 the rows of 05:07 to 05:14 drop out, which leaves 40 + 80 = 120, 4 and 8.
    for (const Case& c : std::vector<Case>{{u"20270311050000000", 150, 5, 10, "Cash=50 Visa=100 "},
                                           {u"20270311051535000", 120, 4, 8, "Cash=40 Visa=80 "}}) {
        const std::string name = utf8(c.start);
        EXPECT_DOUBLE_EQ(sumPaymentsInPeriod(c.start, to, zekString(), annId), c.payments) << name;
        EXPECT_DOUBLE_EQ(sumRefundsInPeriod(c.start, to, zekString(), annId), c.refunds) << name;
        EXPECT_DOUBLE_EQ(sumExpensesInPeriod(c.start, to, zekString(), annId), c.expenses) << name;
        std::string grouped;
        for (const zekProperty& entry : sumPaymentsByMethodInPeriod(c.start, to, zekString(), annId))
            grouped += utf8(entry.key) + "=" + std::to_string(static_cast<int>(entry.value)) + " ";
        // Compared as a whole, so the order of the groups matters too: Cash before Visa.
        EXPECT_EQ(grouped, c.grouped) << name;
    }
}

// The drawer should hold 100 from the start + 50 in cash - 10 refunded - 5 in expenses = 135.00.
// The 7.00 by Visa is shown as non-cash and stays out of that figure.
TEST_F(ShiftClose, TheCountShowsShortOverAndTheCloseChecksTheShiftOut) {
    zekString today;
    todayYmd(today);
    openShift((today + u"080000000").cStr(), u"5", 0); // 5 x 20.00 = 100.00 at the start
    const std::string earlier = utf8(today) + "070000000", during = utf8(today) + "090000000";
    payment(during, 30.0, "Cash", ann);
    payment(during, 20.0, "CASH", ann);
    payment(during, 7.0, "Visa", ann);
    refund(during, 10.0, ann);
    expense(during, 5.0, ann);
    // An earlier shift's money of the same day stays out of this drawer.
    payment(earlier, 300.0, "Cash", ann);
    payment(earlier, 70.0, "Visa", ann);
    refund(earlier, 100.0, ann);
    expense(earlier, 50.0, ann);

    App_CloseCashierShiftDialog dialog;
    struct Shown {
        std::string caption, value, have, shouldHave, cash, nonCash;
        zekColor colour;
    };
    std::vector<Shown> shown;
    // Copies the summary texts at this moment, because the next typed value changes them.
    auto look = [&] {
        using D = App_CloseCashierShiftDialog;
        shown.push_back({utf8(dialog.getSummaryCaption(D::ShortOver).getText()),
                         utf8(dialog.getSummaryValue(D::ShortOver).getText()),
                         utf8(dialog.getSummaryValue(D::Have).getText()),
                         utf8(dialog.getSummaryValue(D::ShouldHave).getText()),
                         utf8(dialog.getSummaryValue(D::CashPayments).getText()),
                         utf8(dialog.getSummaryValue(D::NonCashPayments).getText()),
                         dialog.getSummaryCaption(D::ShortOver).getForegroundColor()});
    };
    // Hands the dialog the change event with the field's id as its source, so that the summary is
    // up to date when look reads it.
    auto type = [&](zekMaskedField& field, const char16_t* text) {
        field.setValue(text);
        ChangeEvent event;
        event.setSourceId(field.getId());
        dialog.dataChanged(&event);
    };
    int enabledBefore = -1, enabledAfter = -1;
    then([&] {
        // Adds two flags: 0 means both are locked, 2 both open, and 1 would mean that only one of
        // them followed the login.
        enabledBefore = dialog.getCloseShiftButton().isEnabled() + dialog.getEndBlock().counts[0].isEnabled();
        dialog.getLoginButton().fireAction();
    });
    thenCashierPassword(u"ann-pass");
    then([&] {
        enabledAfter = dialog.getCloseShiftButton().isEnabled() + dialog.getEndBlock().counts[0].isEnabled();
        type(dialog.getEndBlock().counts[9], u"6");   // 120.00
        type(dialog.getEndBlock().otherTotal, u"10"); // 130.00
        look();
        type(dialog.getEndBlock().otherTotal, u"15");
        look();
        // The card amount raises what the drawer has, 135 + 20 = 155, but not what it should have,
        // so the balanced count turns into 20 over.
        type(dialog.getCreditCardsField(), u"20");
        look();
        dialog.getNoteArea().setText(u"till counted twice");
        dialog.getCloseShiftButton().fireAction();
    });
    dialog.showModal(&owner);
    EXPECT_EQ(enabledBefore, 0);
    EXPECT_EQ(enabledAfter, 2);
    // Stops here if a step did not run, since the checks below index into shown.
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_EQ(shown[0].cash, "50.00");
    EXPECT_EQ(shown[0].nonCash, "7.00");
    EXPECT_EQ(shown[0].shouldHave, "135.00");
    EXPECT_EQ(shown[0].have, "130.00");
    EXPECT_EQ(shown[0].caption, "Short:");
    EXPECT_EQ(shown[0].value, "-5.00");
    // Packs the three channels into one number, which equals this value only for pure red.
    EXPECT_EQ(shown[0].colour.red * 65536 + shown[0].colour.green * 256 + shown[0].colour.blue, 255 * 65536);
    EXPECT_EQ(shown[1].caption, "Over/Short:");
    EXPECT_EQ(shown[1].value, "0.00");
    EXPECT_EQ(shown[2].caption, "Over:");
    EXPECT_EQ(shown[2].have, "155.00");
    EXPECT_EQ(shown[2].shouldHave, "135.00");
    // The values follow the column order: checked out, a 17-digit end stamp, cash payments 50,
    // refunds 10, expenses 5, tips 0, cards 20, six of the tenth denomination, and the note.
    EXPECT_EQ(
        scalar("SELECT IsCheckedOut || ' ' || length(OutDateTime) || ' ' || OutCashPayments || ' ' || "
               "OutCashRefunds || ' ' || OutCashPaidouts || ' ' || OutTips || ' ' || OutAmountCreditCards "
               "|| ' ' || OutDenomination10Count || ' ' || OutNote FROM CashierShift"),
        "Y 17 50 10 5 0 20 6 till counted twice");

    // The next start finds no open shift and makes a new one.
    App_StartCashierShiftDialog start;
    then([&] { start.getLoginButton().fireAction(); });
    thenCashierPassword(u"ann-pass");
    then([&] {
        // An empty label means the login found no shift to resume; for an open one it would show
        // the start.
        EXPECT_EQ(utf8(start.getShiftStartedLabel().getText()), "");
        start.getSaveButton().fireAction();
    });
    // Set before showModal, inside which the queued save runs, so the question about the receipt
    // gets a No.
    messages.answer = kAnswerNo;
    start.showModal(&owner);
    EXPECT_EQ(
        // In the order they were made: a shift seeded earlier today starts after one of now
        // when the test runs just past midnight.
        scalar("SELECT group_concat(IsCheckedOut, ',') FROM (SELECT IsCheckedOut FROM CashierShift ORDER BY "
               "rowid)"),
        "Y,N");
}

// No shift is opened here, so even the right password ends in a message box and leaves the close
// button locked.
TEST_F(ShiftClose, WithoutAnOpenShiftOrTheRightPasswordNothingOpensUp) {
    App_CloseCashierShiftDialog dialog;
    then([&] { dialog.getLoginButton().fireAction(); });
    thenCashierPassword(u"wrong");
    then([&] { dialog.getLoginButton().fireAction(); });
    thenCashierPassword(u"ann-pass");
    int enabled = -1;
    then([&] {
        enabled = dialog.getCloseShiftButton().isEnabled();
        // Closes the dialog, so that showModal returns and the checks can run.
        dialog.getCancelButton().fireAction();
    });
    dialog.showModal(&owner);
    EXPECT_EQ(boxes(), "Invalid username and/or password|There is currently no shift started for user ann");
    EXPECT_EQ(captions()[0], "Invalid Credentials");
    EXPECT_EQ(enabled, 0);
}

} // namespace
