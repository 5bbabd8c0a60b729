// Expenses and cash tips across a real SQLite file.
#include "records/core/CashTip.h"
#include "records/core/Expense.h"
#include "records/core/support/RecordTestDatabase.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Saves, reloads and deletes Expense and CashTip records and compares what the objects hold with
// what the tables hold. Both saves check their required fields one after another and report the
// first that is missing. A tip is also stamped with the current user at each save, which makes its
// result depend on state kept outside the record.
class ExpenseTest : public ::testing::Test {
protected:
    void SetUp() override { db.create<Expense, CashTip>(); }
    RecordTestDatabase db;
};

TEST_F(ExpenseTest, ExpenseNeedsATypeBeforeAPositiveAmount) {
    struct Case {
        const char16_t* type;
        double amount;
        int saved;
        const char* message;
    };
    // The first row has both fields wrong and reports the type, which fixes the order of the
    // checks. The last shows that one cent is enough.
    const std::vector<Case> cases{
        {u"", -3, 0, "Payment type is not set"},
        {u"Cash", 0, 0, "Payment amount is not set"},
        {u"Cash", -0.5, 0, "Payment amount is not set"},
        {u"Cash", 0.01, 1, "kept"},
    };
    for (const Case& c : cases) {
        Expense e;
        e.PaymentType = c.type;
        e.PaymentAmount = c.amount;
        // The seeded text shows that a successful save leaves message as it was.
        zekString message = u"kept";
        EXPECT_EQ(e.save(message), c.saved) << c.amount;
        EXPECT_EQ(utf8(message), c.message);
    }
    EXPECT_EQ(db.count("Expense"), 1);
}

TEST_F(ExpenseTest, ExpenseRoundTripsAndIsDeleted) {
    Expense e;
    e.PaidToName = u"Power Co";
    e.InvoiceNo = u"INV-7";
    e.PaymentType = u"Check";
    e.PaymentDate = u"20240131";
    e.PaymentAmount = 99.999;
    zekString message;
    ASSERT_EQ(e.save(message), 1);
    // 99.999 is rounded to cents on its way into the row, so the reload below gives 100 and not
    // the amount assigned.
    EXPECT_EQ(db.column("Expense", e.zekuid, "PaymentAmount"), "100");

    Expense back;
    ASSERT_EQ(back.loadByZekuid(e.zekuid), 1);
    EXPECT_EQ(utf8(back.InvoiceNo), "INV-7");
    EXPECT_EQ(utf8(back.PaymentDate), "20240131");
    EXPECT_DOUBLE_EQ(back.PaymentAmount, 100);

    // An empty id returns 0 and must not widen into a delete of other rows.
    EXPECT_EQ(Expense::deleteRow(u""), 0);
    EXPECT_EQ(db.count("Expense"), 1);
    EXPECT_EQ(Expense::deleteRow(e.zekuid), 1);
    EXPECT_EQ(db.count("Expense"), 0);
}

TEST_F(ExpenseTest, TipIsStampedWithTheLoggedInUser) {
    CashTip tip;
    zekString message;
    EXPECT_EQ(tip.save(message), 0);
    EXPECT_EQ(utf8(message), "Tipped Employee ID is not set");
    tip.TippedEmployeeID = u"EMP-2";
    EXPECT_EQ(tip.save(message), 0);
    EXPECT_EQ(utf8(message), "Amount is not set");

    tip.Amount = 5;
    // A reporter set by the caller is overwritten: the row gets EMP-1, the user current at the
    // time of the save.
    tip.ReportedByID = u"someone else";
    tip.ReportedDate = u"20240201";
    ASSERT_EQ(tip.save(message), 1);
    EXPECT_EQ(db.column("CashTip", tip.zekuid, "ReportedByID"), "EMP-1");

    // Re-saved by another user, the tip carries that user.
    setRecordCurrentUser(u"0", u"admin");
    // The tip keeps its zekuid, so this save updates the row already there and the count stays at
    // 1.
    tip.Amount = 6;
    ASSERT_EQ(tip.save(message), 1);
    EXPECT_EQ(db.column("CashTip", tip.zekuid, "ReportedByID"), "0");
    EXPECT_EQ(db.column("CashTip", tip.zekuid, "Amount"), "6");
    EXPECT_EQ(db.count("CashTip"), 1);

    EXPECT_EQ(CashTip::deleteRow(u""), 0);
    EXPECT_EQ(CashTip::deleteRow(tip.zekuid), 1);
    EXPECT_EQ(db.count("CashTip"), 0);
}

} // namespace
