// Cashier shifts across a real SQLite file.
#include "foundation/dates.h"
#include "records/core/support/RecordTestDatabase.h"
#include "records/operations/CashierShift.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Saves cashier shifts to a real table and compares both the raw columns and the reloaded records
// with what was set. A new shift starts as checked out, so a test that needs an open one must
// clear IsCheckedOut before saving. loadOpenShift takes no key: it picks the latest shift of the
// current user that isn't checked out, which makes the signed-in user and the order of saves part
// of each test's setup.
const std::vector<std::string> kDenominations{"0.01", "0.05", "0.10",  "0.25", "0.50",  "1.00",
                                              "2.00", "5.00", "10.00", "20.0", "50.00", "100.00"};
// EveryColumnRoundTrips pairs these names by position with a list of field pointers, so both lists
// must keep the same order. OutTips stays last because that test leaves the last entry out of its
// loop.
const std::vector<std::string> kAmountColumns{
    "InAdditionalAmount",      "OutAmountOther",   "OutAmountCreditCards",
    "OutAmountChecks",         "OutAmountNonCash", "OutCreditCardPayments",
    "OutOtherNonCashPayments", "OutCashPayments",  "OutCashRefunds",
    "OutCashPaidouts",         "OutTips"};

class CashierShiftTest : public ::testing::Test {
protected:
    void SetUp() override { db.create<CashierShift>(); }

    // The flag has to be cleared here, since a shift saved with its defaults is already closed and
    // loadOpenShift would pass it over.
    CashierShift open(const char16_t* employee) {
        CashierShift s;
        s.EmployeeID = employee;
        s.IsCheckedOut = 0;
        zekString message;
        EXPECT_EQ(s.save(message), 1) << utf8(message);
        return s;
    }

    RecordTestDatabase db;
};

TEST_F(CashierShiftTest, ShiftSavedAtOnceIsClosedWithTheDefaults) {
    // The save is bracketed by two clock readings because its exact second can't be known. All
    // three are 14-digit texts with the year first, so comparing them as strings also compares
    // them in time.
    zekString before;
    nowYmdHhmmss(before);
    CashierShift s;
    zekString message;
    ASSERT_EQ(s.save(message), 1) << utf8(message);
    zekString after;
    nowYmdHhmmss(after);

    zekString today;
    todayYmd(today);
    EXPECT_EQ(db.column("CashierShift", s.zekuid, "EntryDate"), utf8(today));
    const std::string in = db.column("CashierShift", s.zekuid, "InDateTime");
    EXPECT_EQ(in.size(), 14u);
    EXPECT_GE(in, utf8(before));
    EXPECT_LE(in, utf8(after));
    EXPECT_EQ(db.column("CashierShift", s.zekuid, "IsCheckedOut"), "Y");
    for (const char* family : {"In", "Out"}) {
        for (size_t n = 1; n <= 12; ++n) {
            const std::string name = std::string(family) + "Denomination" + std::to_string(n);
            // Compared as text, so the format counts as well as the value. Columns are numbered
            // from 1 and the list from 0: Denomination4 is checked against entry 3, which is 0.25.
            EXPECT_EQ(db.column("CashierShift", s.zekuid, name), kDenominations[n - 1]) << name;
            // An uncounted denomination stays empty rather than becoming 0.
            EXPECT_EQ(
                db.scalar("SELECT typeof(" + name + "Count) || ':' || " + name + "Count FROM CashierShift"),
                "text:")
                << name;
        }
    }
    // Parsed to numbers first, because 0 and 0.0 are different texts for the same amount.
    for (const std::string& column : kAmountColumns)
        EXPECT_DOUBLE_EQ(std::stod(db.column("CashierShift", s.zekuid, column)), 0) << column;
}

TEST_F(CashierShiftTest, EveryColumnRoundTrips) {
    CashierShift s;
    s.EmployeeID = u"EMP-1";
    s.IsCheckedOut = 0;
    s.OutDateTime = u"20240610183000123";
    s.InDenomination4Count = u"40";
    s.OutDenomination12 = u"100";
    s.OutDenomination12Count = u"3";
    s.OutNote = u"Short by a quarter";
    std::vector<double*> amounts{&s.InAdditionalAmount,      &s.OutAmountOther,   &s.OutAmountCreditCards,
                                 &s.OutAmountChecks,         &s.OutAmountNonCash, &s.OutCreditCardPayments,
                                 &s.OutOtherNonCashPayments, &s.OutCashPayments,  &s.OutCashRefunds,
                                 &s.OutCashPaidouts,         &s.OutTips};
    // Every amount gets a different value, from 10.5 upward, so two swapped columns would show.
    // OutCashPaidouts has index 9 and gets 19.5.
    for (size_t i = 0; i < amounts.size(); ++i) *amounts[i] = 10.5 + static_cast<double>(i);
    // Replaces the loop's 20.5 with three decimals to show rounding to cents: 12.499 is stored as
    // 12.5.
    s.OutTips = 12.499;
    zekString message;
    ASSERT_EQ(s.save(message), 1) << utf8(message);
    EXPECT_EQ(db.column("CashierShift", s.zekuid, "IsCheckedOut"), "N");
    // Stops one short of the end because OutTips no longer follows the 10.5 + i pattern; it has
    // its own check below.
    for (size_t i = 0; i + 1 < kAmountColumns.size(); ++i)
        EXPECT_DOUBLE_EQ(std::stod(db.column("CashierShift", s.zekuid, kAmountColumns[i])),
                         10.5 + static_cast<double>(i))
            << kAmountColumns[i];
    EXPECT_DOUBLE_EQ(std::stod(db.column("CashierShift", s.zekuid, "OutTips")), 12.5);

    CashierShift back;
    // Found without a key because the shift belongs to EMP-1, the current user here, and was saved
    // as open.
    ASSERT_EQ(back.loadOpenShift(), 1);
    EXPECT_EQ(utf8(back.zekuid), utf8(s.zekuid));
    EXPECT_EQ(back.IsCheckedOut, 0);
    EXPECT_EQ(utf8(back.OutDateTime), "20240610183000123");
    EXPECT_EQ(utf8(back.InDenomination4Count), "40");
    EXPECT_EQ(utf8(back.InDenomination4), "0.25");
    EXPECT_EQ(utf8(back.OutDenomination12), "100");
    EXPECT_EQ(utf8(back.OutDenomination12Count), "3");
    EXPECT_EQ(utf8(back.OutNote), "Short by a quarter");
    EXPECT_DOUBLE_EQ(back.InAdditionalAmount, 10.5);
    EXPECT_DOUBLE_EQ(back.OutCashPaidouts, 19.5);
    EXPECT_DOUBLE_EQ(back.OutTips, 12.5);

    // Any nonzero value counts as checked out: 5 is stored as Y, not as a number.
    back.IsCheckedOut = 5;
    ASSERT_EQ(back.save(message), 1);
    EXPECT_EQ(db.column("CashierShift", s.zekuid, "IsCheckedOut"), "Y");
    EXPECT_EQ(db.count("CashierShift"), 1);
}

TEST_F(CashierShiftTest, OpenShiftIsTheUsersLatestNotCheckedOut) {
    CashierShift none;
    // A marker that must be gone afterwards: a load that finds nothing resets the record to its
    // defaults, today's date included.
    none.EntryDate = u"stale";
    EXPECT_EQ(none.loadOpenShift(), 0);
    EXPECT_EQ(none.IsCheckedOut, 1);
    zekString today;
    todayYmd(today);
    EXPECT_EQ(utf8(none.EntryDate), utf8(today));

    const CashierShift older = open(u"EMP-1");
    const CashierShift newer = open(u"EMP-1");
    // Saved last, so it is the newest open shift of all. The load must still return EMP-1's newer
    // one, which shows that the user is matched before the latest is chosen.
    open(u"EMP-2");
    CashierShift found;
    ASSERT_EQ(found.loadOpenShift(), 1);
    EXPECT_EQ(utf8(found.zekuid), utf8(newer.zekuid));

    struct Case {
        const char* flag;
        int found;
    };
    // Either case of Y closes the shift, while an empty flag or N leaves it open.
    for (const Case& c : std::vector<Case>{{"y", 0}, {"Y", 0}, {"", 1}, {"N", 1}}) {
        ASSERT_TRUE(db.exec("UPDATE CashierShift SET IsCheckedOut = '" + std::string(c.flag) +
                            "' WHERE zekuid = '" + utf8(newer.zekuid) + "'"));
        // Closes the older shift too; otherwise the load would fall back to it and return 1 even
        // when the newer one is closed.
        ASSERT_TRUE(db.exec("UPDATE CashierShift SET IsCheckedOut = 'Y' WHERE zekuid = '" +
                            utf8(older.zekuid) + "'"));
        EXPECT_EQ(found.loadOpenShift(), c.found) << "'" << c.flag << "'";
    }

    // The built-in administrator has shifts of its own.
    setRecordCurrentUser(u"0", u"admin");
    EXPECT_EQ(found.loadOpenShift(), 0);
}

} // namespace
