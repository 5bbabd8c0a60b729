// Time clock, payroll and time-off records across a real SQLite file.
#include "foundation/dates.h"
#include "records/core/support/RecordTestDatabase.h"
#include "records/operations/ClockInOutRecord.h"
#include "records/operations/EmployeeTimeOff.h"
#include "records/operations/PayrollRecord.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// SetUp creates the three tables before each test. GoogleTest builds a fresh fixture per test, so
// each one starts with a new db member, and the row counts below rely on that. The tests save
// through the record classes, then read back either raw column text through db or a second object
// through loadByZekuid.
class ClockTest : public ::testing::Test {
protected:
    void SetUp() override { db.create<ClockInOutRecord, PayrollRecord, EmployeeTimeOff>(); }

    // Saves a record with no clock-out fields and returns it by value. The copy carries the zekuid
    // set by save, so the caller can save it again or look its row up. A failed save is reported
    // by EXPECT_EQ but does not stop the test.
    ClockInOutRecord clockIn(const zekString& employee, const zekString& date, const zekString& time) {
        ClockInOutRecord r;
        r.ClockedInEmployeeID = employee;
        r.ClockInDate = date;
        r.ClockInTime = time;
        zekString message;
        EXPECT_EQ(r.save(message), 1) << utf8(message);
        return r;
    }

    RecordTestDatabase db;
};

TEST_F(ClockTest, ClockInChecksTrimmedFieldsInOrder) {
    struct Case {
        const char16_t* employee;
        const char16_t* date;
        const char16_t* time;
        int saved;
        const char* message;
    };
    // The lengths are taken after trimming: " 20240105" has nine characters and "0900 " has five,
    // yet both pass as eight and four. "2024-01-05" has ten, "2024015" seven and "090000" six, so
    // they are refused.
    const std::vector<Case> cases{
        {u"   ", u"20240105", u"0900", 0, "Employee ID is not set"},
        {u"EMP-1", u"2024-01-05", u"0900", 0, "Invalid Clock-In date"},
        {u"EMP-1", u"2024015", u"0900", 0, "Invalid Clock-In date"},
        {u"EMP-1", u"20240105", u"090000", 0, "Invalid Clock-In time"},
        {u"EMP-1", u"abcdefgh", u"ab:c", 1, "kept"}, // only the lengths count
        {u" EMP-1 ", u" 20240105", u"0900 ", 1, "kept"},
    };
    for (const Case& c : cases) {
        ClockInOutRecord r;
        r.ClockedInEmployeeID = c.employee;
        r.ClockInDate = c.date;
        r.ClockInTime = c.time;
        // Filling the message beforehand shows that a successful save leaves it alone, while a
        // refused one replaces it.
        zekString message = u"kept";
        EXPECT_EQ(r.save(message), c.saved) << utf8(zekString(c.date));
        EXPECT_EQ(utf8(message), c.message);
        if (c.saved) {
            EXPECT_EQ(db.column("ClockInOutRecord", r.zekuid, "ClockedInEmployeeID"),
                      utf8(r.ClockedInEmployeeID));
            // The sizes prove that the trimmed text reached the table, not just the object.
            EXPECT_EQ(db.column("ClockInOutRecord", r.zekuid, "ClockInDate").size(), 8u);
            EXPECT_EQ(db.column("ClockInOutRecord", r.zekuid, "ClockInTime").size(), 4u);
        }
    }
    // Trimming is written back to the record even when the save is refused, so the blank ID ends
    // up empty.
    ClockInOutRecord blank;
    blank.ClockedInEmployeeID = u"   ";
    zekString message;
    blank.save(message);
    EXPECT_EQ(blank.ClockedInEmployeeID.length(), 0);
    // Just the two accepted cases left a row; the four refused ones and the blank record wrote
    // nothing.
    EXPECT_EQ(db.count("ClockInOutRecord"), 2);
}

TEST_F(ClockTest, TodaysRecordIsTheLatestOfToday) {
    zekString today, yesterday;
    todayYmd(today);
    // previousDay changes its argument in place, so it works on a copy and today stays usable.
    yesterday = today;
    previousDay(yesterday);

    EXPECT_EQ(ClockInOutRecord().loadTodaysRecord(u"EMP-1"), 0);
    clockIn(u"EMP-1", yesterday, u"0800"); // never clocked out
    ClockInOutRecord none;
    EXPECT_EQ(none.loadTodaysRecord(u"EMP-1"), 0);

    // Morning keeps its zekuid, so the second save adds the clock-out to the row already stored.
    ClockInOutRecord morning = clockIn(u"EMP-1", today, u"0800");
    morning.ClockedOutEmployeeID = u"EMP-1";
    morning.ClockOutDate = today;
    morning.ClockOutTime = u"1200";
    zekString message;
    ASSERT_EQ(morning.save(message), 1);
    ClockInOutRecord afternoon = clockIn(u"EMP-1", today, u"1300");
    // The latest time of the day belongs to another employee and must not be picked for EMP-1.
    clockIn(u"EMP-2", today, u"1400");

    ClockInOutRecord found;
    // The employee is matched without regard to case. Of the 0800 and 1300 rows the later one is
    // found, and its clock-out is still empty.
    ASSERT_EQ(found.loadTodaysRecord(u"emp-1"), 1);
    EXPECT_EQ(utf8(found.zekuid), utf8(afternoon.zekuid));
    EXPECT_EQ(utf8(found.ClockOutTime), "");

    // The same object is loaded again, so the clock-out time must be replaced by the one of the
    // morning row.
    ASSERT_EQ(found.loadByZekuid(morning.zekuid), 1);
    EXPECT_EQ(utf8(found.ClockOutTime), "1200");

    EXPECT_EQ(ClockInOutRecord::deleteRow(u""), 0);
    EXPECT_EQ(ClockInOutRecord::deleteRow(morning.zekuid), 1);
    EXPECT_EQ(found.loadByZekuid(morning.zekuid), 0);
}

TEST_F(ClockTest, PayrollKeepsEveryAmountInItsColumn) {
    PayrollRecord empty;
    zekString message;
    EXPECT_EQ(empty.save(message), 0);
    EXPECT_EQ(utf8(message), "EmployeeID is not set");

    empty.EmployeeID = u"EMP-1";
    ASSERT_EQ(empty.save(message), 1) << utf8(message);
    // Just the employee is required; an amount that was not set is stored as 0.
    EXPECT_DOUBLE_EQ(std::stod(db.column("PayrollRecord", empty.zekuid, "NetPay")), 0);

    PayrollRecord p;
    p.EmployeeID = u"EMP-1";
    p.PaymentDate = u"20240131";
    p.ReferenceNumber = u"CHK-100";
    p.GrossPay = 1000.005;
    // The deductions below add up to 49.5, so gross less deductions would give 950.505 and not
    // this figure.
    p.NetPay = 700.25; // stored as given, not worked out
    // The pairs point at the members of p, so the loop below fills the record itself.
    std::vector<std::pair<zekString*, double*>> deductions{
        {&p.Deduction1Name, &p.Deduction1Amount}, {&p.Deduction2Name, &p.Deduction2Amount},
        {&p.Deduction3Name, &p.Deduction3Amount}, {&p.Deduction4Name, &p.Deduction4Amount},
        {&p.Deduction5Name, &p.Deduction5Amount}, {&p.Deduction6Name, &p.Deduction6Amount},
        {&p.Deduction7Name, &p.Deduction7Amount}, {&p.Deduction8Name, &p.Deduction8Amount},
        {&p.Deduction9Name, &p.Deduction9Amount}};
    // Each slot gets its own name and amount, from "Deduction 1" with 1.5 to "Deduction 9" with
    // 9.5, so two swapped columns would show up.
    for (size_t i = 0; i < deductions.size(); ++i) {
        *deductions[i].first = u"Deduction " + zekString::fromInt(static_cast<int>(i + 1));
        *deductions[i].second = static_cast<double>(i + 1) + 0.5;
    }
    ASSERT_EQ(p.save(message), 1) << utf8(message);
    // Amounts are rounded to two places on the way in: 1000.005 becomes 1000.01.
    EXPECT_DOUBLE_EQ(std::stod(db.column("PayrollRecord", p.zekuid, "GrossPay")), 1000.01);
    EXPECT_DOUBLE_EQ(std::stod(db.column("PayrollRecord", p.zekuid, "NetPay")), 700.25);

    PayrollRecord back;
    ASSERT_EQ(back.loadByZekuid(p.zekuid), 1);
    EXPECT_EQ(utf8(back.ReferenceNumber), "CHK-100");
    EXPECT_DOUBLE_EQ(back.GrossPay, 1000.01);
    EXPECT_DOUBLE_EQ(back.NetPay, 700.25);
    const std::vector<std::pair<zekString*, double*>> loaded{
        {&back.Deduction1Name, &back.Deduction1Amount}, {&back.Deduction2Name, &back.Deduction2Amount},
        {&back.Deduction3Name, &back.Deduction3Amount}, {&back.Deduction4Name, &back.Deduction4Amount},
        {&back.Deduction5Name, &back.Deduction5Amount}, {&back.Deduction6Name, &back.Deduction6Amount},
        {&back.Deduction7Name, &back.Deduction7Amount}, {&back.Deduction8Name, &back.Deduction8Amount},
        {&back.Deduction9Name, &back.Deduction9Amount}};
    for (size_t i = 0; i < loaded.size(); ++i) {
        EXPECT_EQ(utf8(*loaded[i].first), "Deduction " + std::to_string(i + 1));
        EXPECT_DOUBLE_EQ(*loaded[i].second, static_cast<double>(i + 1) + 0.5) << i + 1;
    }

    EXPECT_EQ(PayrollRecord::deleteRow(u""), 0);
    EXPECT_EQ(PayrollRecord::deleteRow(p.zekuid), 1);
    // The row that remains is the one saved from the empty record.
    EXPECT_EQ(db.count("PayrollRecord"), 1);
}

TEST_F(ClockTest, TimeOffChecksTrimmedDatesInOrder) {
    struct Case {
        const char16_t* employee;
        const char16_t* start;
        const char16_t* back;
        const char* message;
    };
    // Dates are checked before they are compared, and the comparison is strict: a return on the
    // start day is refused as well.
    const std::vector<Case> cases{
        {u" ", u"20240601", u"20240610", "Employee ID is not set"},
        {u"EMP-1", u"2024061", u"20240610", "Start Date must be in the format YYYYMMDD"},
        {u"EMP-1", u"20240601", u"", "Return Date must be in the format YYYYMMDD"},
        {u"EMP-1", u"20240601", u"20240601", "Start Date must be earlier than the Return Date"},
        {u"EMP-1", u"20240610", u"20240601", "Start Date must be earlier than the Return Date"},
    };
    for (const Case& c : cases) {
        EmployeeTimeOff t;
        t.EmployeeID = c.employee;
        t.StartDate = c.start;
        t.ReturnDate = c.back;
        zekString message;
        EXPECT_EQ(t.save(message), 0);
        EXPECT_EQ(utf8(message), c.message);
    }
    EXPECT_EQ(db.count("EmployeeTimeOff"), 0);

    EmployeeTimeOff t;
    t.EmployeeID = u"EMP-1";
    t.StartDate = u" 20240601 ";
    t.ReturnDate = u"20240610";
    // The count is stored as given: six days for dates that lie nine days apart.
    t.VacationDays = 6;
    t.IsTaken = 1;
    t.Note = u"Beach";
    zekString message;
    ASSERT_EQ(t.save(message), 1) << utf8(message);
    EXPECT_EQ(db.column("EmployeeTimeOff", t.zekuid, "StartDate"), "20240601");
    // The flag is an int in the object but Y or N text in the column, and loading turns Y back
    // into 1.
    EXPECT_EQ(db.column("EmployeeTimeOff", t.zekuid, "IsTaken"), "Y");

    EmployeeTimeOff back;
    ASSERT_EQ(back.loadByZekuid(t.zekuid), 1);
    EXPECT_EQ(back.VacationDays, 6);
    EXPECT_EQ(back.IsTaken, 1);
    EXPECT_EQ(utf8(back.Note), "Beach");

    EXPECT_EQ(EmployeeTimeOff::deleteRow(u""), 0);
    EXPECT_EQ(EmployeeTimeOff::deleteRow(t.zekuid), 1);
    EXPECT_EQ(db.count("EmployeeTimeOff"), 0);
}

} // namespace
