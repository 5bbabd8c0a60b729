// Tax rates, tax payments and commission payments across a real SQLite file.
#include "foundation/dates.h"
#include "records/core/support/RecordTestDatabase.h"
#include "records/operations/CommissionsPayment.h"
#include "records/operations/TaxPayment.h"
#include "records/operations/TaxRate.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

namespace {

zekString daysFromToday(int days) {
    zekString date;
    todayYmd(date);
    if (days > 0) addDaysToYmd(date, days);
    if (days < 0) subtractDaysFromYmd(date, -days);
    return date;
}

class TaxTest : public ::testing::Test {
protected:
    void SetUp() override { db.create<TaxRate, TaxPayment, CommissionsPayment>(); }

    // A stored rate row as an older program or another screen left it.
    zekString addRate(const zekString& effective, const zekString& end, const char16_t* tax1) {
        zekString zekuid, nativeId, message;
        std::vector<ColumnValuePair> values{{u"TaxEffectiveDate", effective},
                                            {u"TaxEndDate", end},
                                            {u"Tax1Rate", tax1},
                                            {u"Tax2Rate", u"8.25"},
                                            {u"Tax3Rate", u"0"}};
        EXPECT_EQ(recordWriteRow(TaxRate::tableName(), zekuid, nativeId, values, message), 1)
            << utf8(message);
        return zekuid;
    }
    TaxRate storedRate(const zekString& zekuid) {
        TaxRate rate;
        int handle = recordOpen(TaxRate::tableName(), {{u"zekuid", zekuid}});
        if (handle && db.db.RecordsetMoveFirst(handle)) rate.loadFromRecordset(handle);
        recordClose(handle);
        return rate;
    }
    long long openRates() {
        return std::stoll(
            db.scalar("SELECT COUNT(*) FROM TaxRate WHERE COALESCE(TRIM(TaxEndDate), '') = ''"));
    }

    RecordTestDatabase db;
};

TEST_F(TaxTest, CurrentRateIsTheLatestOpenOneInForceToday) {
    struct Row {
        zekString effective;
        zekString end;
        const char16_t* tag;
    };
    struct Case {
        const char* name;
        std::vector<Row> rows;
        const char* chosen; // Tax1Rate of the chosen row, or nullptr for none
    };
    const std::vector<Case> cases{
        {"no rate at all", {}, nullptr},
        {"March over January", {{u"20230101", u"", u"1"}, {u"20230301", u"", u"3"}}, "3"},
        {"March over January, stored the other way",
         {{u"20230301", u"", u"3"}, {u"20230101", u"", u"1"}},
         "3"},
        {"blank end date is open", {{u"20230101", u"   ", u"1"}}, "1"},
        {"ended rate, even ending later", {{u"20230101", daysFromToday(30), u"1"}}, nullptr},
        {"starting today", {{daysFromToday(-10), u"", u"1"}, {daysFromToday(0), u"", u"2"}}, "2"},
        {"set up for next month", {{daysFromToday(-10), u"", u"1"}, {daysFromToday(30), u"", u"2"}}, "1"},
        {"only a future rate", {{daysFromToday(1), u"", u"2"}}, nullptr},
        {"same date: updated last", {{u"20230101", u"", u"1"}, {u"20230101", u"", u"2"}}, "2"},
        {"no effective date", {{u"", u"", u"1"}}, nullptr},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(db.exec("DELETE FROM TaxRate"));
        for (const Row& row : c.rows) addRate(row.effective, row.end, row.tag);
        TaxRate rate;
        rate.Tax2Rate = u"stale";
        EXPECT_EQ(rate.loadCurrent(), c.chosen ? 1 : 0) << c.name;
        EXPECT_EQ(utf8(rate.Tax1Rate), c.chosen ? c.chosen : "") << c.name;
        if (!c.chosen) {
            EXPECT_EQ(utf8(rate.Tax2Rate), "") << c.name;
        }
    }
}

TEST_F(TaxTest, ChangingRatesAddsARowAndEndsTheOldOne) {
    TaxRate first;
    first.Tax1Rate = u"7.00";
    first.Tax2Rate = u"8.25";
    first.Tax3Rate = u"0";
    zekString message;
    ASSERT_EQ(first.save(message), 1) << utf8(message);
    EXPECT_EQ(db.count("TaxRate"), 1);
    EXPECT_EQ(utf8(first.TaxEffectiveDate), utf8(daysFromToday(0)));
    EXPECT_EQ(db.column("TaxRate", first.zekuid, "TaxEndDate"), "");

    TaxRate current;
    ASSERT_EQ(current.loadCurrent(), 1);
    current.Tax2Rate = u"8.5";
    ASSERT_EQ(current.save(message), 1);
    EXPECT_EQ(db.count("TaxRate"), 2);
    EXPECT_FALSE(current.zekuid.equalsNoCase(first.zekuid));
    EXPECT_EQ(db.column("TaxRate", first.zekuid, "TaxEndDate"), utf8(daysFromToday(-1)));
    EXPECT_DOUBLE_EQ(std::stod(db.column("TaxRate", first.zekuid, "Tax2Rate")), 8.25);
    EXPECT_DOUBLE_EQ(std::stod(db.column("TaxRate", current.zekuid, "Tax2Rate")), 8.5);
    EXPECT_EQ(db.column("TaxRate", current.zekuid, "TaxEffectiveDate"), utf8(daysFromToday(0)));

    TaxRate inForce;
    ASSERT_EQ(inForce.loadCurrent(), 1);
    EXPECT_EQ(utf8(inForce.zekuid), utf8(current.zekuid));

    // The replaced row stays as it is, whatever its record now holds.
    TaxRate old = storedRate(first.zekuid);
    ASSERT_EQ(utf8(old.zekuid), utf8(first.zekuid));
    old.Tax1Rate = u"99";
    ASSERT_EQ(old.save(message), 1);
    EXPECT_EQ(db.count("TaxRate"), 2);
}

TEST_F(TaxTest, OnlyAChangeOfACentIsWritten) {
    struct Case {
        const char16_t* tax1;
        long long rows;
    };
    for (const Case& c : std::vector<Case>{{u"7.005", 1}, {u"6.995", 1}, {u"7.01", 2}, {u"6.99", 2}}) {
        ASSERT_TRUE(db.exec("DELETE FROM TaxRate"));
        addRate(u"20230101", u"", u"7.00");
        TaxRate rate;
        ASSERT_EQ(rate.loadCurrent(), 1);
        const zekString stored = rate.zekuid;
        rate.Tax1Rate = c.tax1;
        zekString message;
        EXPECT_EQ(rate.save(message), 1);
        EXPECT_EQ(db.count("TaxRate"), c.rows) << utf8(zekString(c.tax1));
        EXPECT_EQ(rate.zekuid.equalsNoCase(stored), c.rows == 1);
    }

    // A record of a row that is gone has nothing to write.
    const long long rows = db.count("TaxRate");
    TaxRate gone;
    gone.zekuid = u"no such row";
    gone.Tax1Rate = u"1";
    zekString message;
    EXPECT_EQ(gone.save(message), 1);
    EXPECT_EQ(db.count("TaxRate"), rows);
}

TEST_F(TaxTest, SecondChangeOfTheDayEndsOnlyTheRowUpdatedLast) {
    const zekString older = addRate(u"20230101", u"", u"5");
    const zekString newer = addRate(u"20230601", u"", u"6");
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    // Touch the older one so that it is the one updated last.
    zekString nativeId, message;
    zekString touched = older;
    ASSERT_EQ(recordWriteRow(TaxRate::tableName(), touched, nativeId, {{u"Tax3Rate", u"1"}}, message), 1);

    TaxRate change;
    change.Tax1Rate = u"7";
    ASSERT_EQ(change.save(message), 1);
    EXPECT_EQ(db.column("TaxRate", older, "TaxEndDate"), utf8(daysFromToday(-1)));
    EXPECT_EQ(db.column("TaxRate", newer, "TaxEndDate"), "");
    EXPECT_EQ(openRates(), 2);

    // The same day again: the morning's change is ended with yesterday's date.
    TaxRate again;
    ASSERT_EQ(again.loadCurrent(), 1);
    ASSERT_EQ(utf8(again.zekuid), utf8(change.zekuid));
    again.Tax1Rate = u"7.5";
    ASSERT_EQ(again.save(message), 1);
    EXPECT_EQ(db.column("TaxRate", change.zekuid, "TaxEndDate"), utf8(daysFromToday(-1)));
    TaxRate inForce;
    ASSERT_EQ(inForce.loadCurrent(), 1);
    EXPECT_DOUBLE_EQ(inForce.Tax1Rate.toDouble(), 7.5);
}

TEST_F(TaxTest, PaymentsAreChecked) {
    struct Case {
        const char16_t* date;
        const char16_t* type; // nullptr: a commission payment
        double amount;
        const char* message;
    };
    const std::vector<Case> cases{
        {u"", u"1", 10, "Payment Date is not set"},
        {u"20240115", u"4", 10, "Tax Type must be set to a value of 1, 2, or 3"},
        {u"20240115", u"0", 10, "Tax Type must be set to a value of 1, 2, or 3"},
        {u"20240115", u"", 10, "Tax Type must be set to a value of 1, 2, or 3"},
        {u"20240115", u"3", 0.01, "Payment Amount must be greater than zero"},
        {u"2024", u"3", 0.02, "kept"},
        {u"", nullptr, 10, "Payment Date is not set"},
        {u"20240115", nullptr, 0.01, "Payment Amount must be greater than zero"},
        {u"20240115", nullptr, -5, "Payment Amount must be greater than zero"},
        {u"20240115", nullptr, 0.02, "kept"},
    };
    for (const Case& c : cases) {
        zekString message = u"kept";
        int saved = 0;
        if (c.type) {
            TaxPayment p;
            p.PaymentDate = c.date;
            p.TaxType_1_2_or3 = c.type;
            p.PaymentAmount = c.amount;
            saved = p.save(message);
        } else {
            CommissionsPayment p;
            p.PaymentDate = c.date;
            p.PaymentAmount = c.amount;
            saved = p.save(message);
        }
        EXPECT_EQ(utf8(message), c.message) << utf8(zekString(c.date)) << " " << c.amount;
        EXPECT_EQ(saved, std::string(c.message) == "kept" ? 1 : 0);
    }
    EXPECT_EQ(db.count("TaxPayment"), 1);
    EXPECT_EQ(db.count("CommissionsPayment"), 1);
}

TEST_F(TaxTest, PaymentsRoundTripAndAreDeleted) {
    TaxPayment tax;
    tax.PaymentDate = u"20240115";
    tax.TaxType_1_2_or3 = u"2";
    tax.PaidByEmployeeID = u"EMP-1";
    tax.ReferenceNumber = u"REF-1";
    tax.Note = u"Quarter";
    tax.PaymentAmount = 125.555;
    zekString message;
    ASSERT_EQ(tax.save(message), 1) << utf8(message);
    TaxPayment taxBack;
    ASSERT_EQ(taxBack.loadByZekuid(tax.zekuid), 1);
    EXPECT_EQ(utf8(taxBack.TaxType_1_2_or3), "2");
    EXPECT_EQ(utf8(taxBack.Note), "Quarter");
    EXPECT_DOUBLE_EQ(taxBack.PaymentAmount, 125.56);

    CommissionsPayment commission;
    commission.PaymentDate = u"20240115";
    commission.PaidByEmployeeID = u"EMP-2";
    commission.ReferenceNumber = u"CHK-9";
    commission.PaymentAmount = 40.5;
    ASSERT_EQ(commission.save(message), 1) << utf8(message);
    CommissionsPayment commissionBack;
    ASSERT_EQ(commissionBack.loadByZekuid(commission.zekuid), 1);
    EXPECT_EQ(utf8(commissionBack.PaidByEmployeeID), "EMP-2");
    EXPECT_DOUBLE_EQ(commissionBack.PaymentAmount, 40.5);

    EXPECT_EQ(TaxPayment::deleteRow(u""), 0);
    EXPECT_EQ(CommissionsPayment::deleteRow(u""), 0);
    EXPECT_EQ(TaxPayment::deleteRow(tax.zekuid), 1);
    EXPECT_EQ(CommissionsPayment::deleteRow(commission.zekuid), 1);
    EXPECT_EQ(db.count("TaxPayment") + db.count("CommissionsPayment"), 0);
}

} // namespace
