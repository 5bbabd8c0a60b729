// Refunds and the customer balance they raise, across a real SQLite file.
#include "records/core/Customer.h"
#include "records/core/Refund.h"
#include "records/core/accountQueries.h"
#include "records/core/support/RecordTestDatabase.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Two customers start at a balance of 100 each, so a test can follow an amount as it moves from
// one to the other, and falls show as well as rises.
class RefundTest : public ::testing::Test {
protected:
    void SetUp() override {
        db.create<Refund, Customer>();
        first = saveCustomer(u"Ann");
        second = saveCustomer(u"Bob");
    }

    // Returns the new customer's key. The balance is put in by SQL after the save, so the starting
    // figure does not depend on how Customer stores it.
    zekString saveCustomer(const char16_t* name) {
        Customer customer;
        customer.FirstName = name;
        customer.LastName = u"Client";
        zekString message;
        EXPECT_EQ(customer.save(message), 1) << utf8(message);
        EXPECT_TRUE(
            db.exec("UPDATE Customer SET Balance = 100 WHERE zekuid = '" + utf8(customer.zekuid) + "'"));
        return customer.zekuid;
    }

    double balance(const zekString& id) {
        // COALESCE turns a NULL balance into 0, because std::stod throws on a text without a
        // number.
        return std::stod(db.column("Customer", id, "COALESCE(Balance, 0)"));
    }

    // Builds a refund without saving it. RefundDate keeps the record's default, which a save
    // accepts.
    Refund cashRefund(const zekString& customer, double amount) {
        Refund refund;
        refund.CustomerID = customer;
        refund.EmployeeID = u"EMP-2";
        refund.OrderID = u"ORD-1";
        refund.PaymentType = u"Cash";
        // This note marks the refund as change, the one kind that may be a single cent; other
        // notes need more than 0.01.
        refund.Note = u"Change Amount";
        refund.RefundAmount = amount;
        return refund;
    }

    RecordTestDatabase db;
    zekString first, second;
};

TEST_F(RefundTest, SaveNeedsAnEightDigitDateAndMoreThanOneCentButChangeMayBeOne) {
    struct Case {
        const char16_t* date;
        double amount;
        const char16_t* note;
        int saved;
        const char* message;
    };
    const char16_t* change = u"Change Amount";
    const char16_t* returned = u"Returned radio";
    const std::vector<Case> cases{
        {u"2024011", 50, change, 0, "Refund date is invalid"},
        {u"202401150", 50, change, 0, "Refund date is invalid"},
        {u"20240115", 0.01, returned, 0, "Refund amount cannot be zero"},
        {u"20240115", 0, change, 0, "Refund amount cannot be zero"},
        {u"20240115", 0.004, change, 0, "Refund amount cannot be zero"},
        {u"20240115", -5, change, 0, "Refund amount cannot be zero"},
        {u"20240115", 0.02, returned, 1, "kept"},
        // A sale's change of one cent is paid back like any other change.
        {u"20240115", 0.01, change, 1, "kept"},
    };
    // 0.004 fails even as change, since it comes to less than a cent. A negative amount gets the
    // same message as zero.
    for (const Case& c : cases) {
        Refund refund = cashRefund(first, c.amount);
        refund.RefundDate = c.date;
        refund.Note = c.note;
        zekString message = u"kept";
        EXPECT_EQ(refund.save(message), c.saved) << c.amount << " " << utf8(c.note);
        EXPECT_EQ(utf8(message), c.message);
    }
    EXPECT_EQ(db.count("Refund"), 2);
    // Only the two accepted refunds count: 100 + 0.02 + 0.01.
    EXPECT_NEAR(balance(first), 100.03, 1e-9);
}

TEST_F(RefundTest, BalanceFollowsEveryChangeOfTheRefundAndItsDeletion) {
    Refund refund = cashRefund(first, 25.5);
    refund.ReturnsBatchID = u"BATCH-7";
    zekString message;
    ASSERT_EQ(refund.save(message), 1) << utf8(message);
    ASSERT_GT(refund.NativeID.length(), 0);
    EXPECT_NEAR(balance(first), 125.5, 1e-9);

    // Changes are made through a second object loaded from the file, so a save has to take the
    // earlier amount and customer from what is stored.
    Refund back;
    ASSERT_EQ(back.loadByZekuid(refund.zekuid), 1);
    EXPECT_EQ(utf8(back.Note), "Change Amount");
    EXPECT_EQ(utf8(back.OrderID), "ORD-1");
    EXPECT_NEAR(back.RefundAmount, 25.5, 1e-9);

    struct Step {
        const char* what;
        zekString customer;
        double amount;
        double firstBalance, secondBalance;
    };
    const std::vector<Step> steps{
        {"lowered", first, 20, 120, 100},
        {"saved unchanged", first, 20, 120, 100},
        {"moved to another customer", second, 20, 100, 120},
        {"moved and changed", first, 12.25, 112.25, 100},
        {"moved to the walk-in customer", kWalkInCustomerId, 12.25, 100, 100},
    };
    // The steps build on each other, since each save takes back what the stored refund had added
    // and then adds the new amount. Moving from Ann to Bob at 20 takes Ann from 120 to 100 and Bob
    // from 100 to 120. Saving unchanged nets to nothing, and the walk-in customer carries no
    // balance, so there the amount is just taken back from Ann.
    for (const Step& s : steps) {
        // An empty batch keeps the one stored in the row.
        back.ReturnsBatchID = zekString();
        back.CustomerID = s.customer;
        back.RefundAmount = s.amount;
        ASSERT_EQ(back.save(message), 1) << s.what << ": " << utf8(message);
        EXPECT_NEAR(balance(first), s.firstBalance, 1e-9) << s.what;
        EXPECT_NEAR(balance(second), s.secondBalance, 1e-9) << s.what;
    }
    EXPECT_EQ(db.count("Refund"), 1);
    EXPECT_EQ(db.column("Refund", refund.zekuid, "ReturnsBatchID"), "BATCH-7");

    // Deleting gives back what the refund added.
    back.CustomerID = second;
    // The stored refund belongs to the walk-in customer now, so nothing is taken back and Bob
    // gains 12.25.
    ASSERT_EQ(back.save(message), 1) << utf8(message);
    EXPECT_NEAR(balance(second), 112.25, 1e-9);
    EXPECT_EQ(Refund::deleteRow(u""), 0);
    EXPECT_EQ(Refund::deleteRow(refund.zekuid), 1);
    EXPECT_EQ(db.count("Refund"), 0);
    EXPECT_NEAR(balance(second), 100, 1e-9);
    EXPECT_NEAR(balance(first), 100, 1e-9);

    // A refund that is gone cannot be saved again.
    message = u"kept";
    // The row was deleted, so the save must not add the amount to Bob again; the balance check
    // below would show 112.25 if it did.
    EXPECT_EQ(back.save(message), 0);
    EXPECT_EQ(utf8(message), "kept");
    EXPECT_NEAR(balance(second), 100, 1e-9);
}

TEST_F(RefundTest, AFailedBalanceMoveUndoesTheRefund) {
    Refund stored = cashRefund(first, 10);
    zekString message;
    ASSERT_EQ(stored.save(message), 1) << utf8(message);

    // Refuses just the change of Balance. The write to Refund itself goes through, so the checks
    // below fail unless both are undone together.
    ASSERT_TRUE(db.exec("CREATE TRIGGER frozen BEFORE UPDATE OF Balance ON Customer "
                        "BEGIN SELECT RAISE(ABORT, 'balance frozen'); END"));
    Refund fresh = cashRefund(first, 30);
    EXPECT_EQ(fresh.save(message), 0);
    EXPECT_NE(utf8(message).find("balance frozen"), std::string::npos) << utf8(message);
    // The key is empty again, so another try inserts a new refund.
    EXPECT_EQ(fresh.zekuid.length(), 0);
    EXPECT_EQ(db.count("Refund"), 1);

    stored.RefundAmount = 40;
    EXPECT_EQ(stored.save(message), 0);
    // The object still says 40, but the file keeps 10: after a failed save, memory and row differ
    // until the record is loaded again.
    EXPECT_NEAR(std::stod(db.column("Refund", stored.zekuid, "RefundAmount")), 10, 1e-9);

    EXPECT_EQ(Refund::deleteRow(stored.zekuid), 0);
    EXPECT_EQ(db.count("Refund"), 1);
    // 100 plus the first refund of 10; neither the failed change nor the failed deletion moved it.
    EXPECT_NEAR(balance(first), 110, 1e-9);
}

} // namespace
