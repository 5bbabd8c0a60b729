// Appointments, appointment requests and employee schedules across a real SQLite file.
#include "records/core/support/RecordTestDatabase.h"
#include "records/operations/Appointment.h"
#include "records/operations/AppointmentRequest.h"
#include "records/operations/EmployeeSchedule.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Saves appointments, requests and schedules to a fresh database and checks the order of their
// validations, their defaults and their lookups. The conflict tests book through the helper and
// then ask Appointment::hasTimeConflict, whose answer depends on the date, the schedulee and the
// location in use at that moment. Location and database pointer are shared settings, so a test
// that changes them for part of its steps must put them back before relying on them again.
class AppointmentTest : public ::testing::Test {
protected:
    void SetUp() override { db.create<Appointment, AppointmentRequest, EmployeeSchedule>(); }

    // Saves under whichever location is current, so callers switch with useLocation before booking
    // elsewhere. The defaults give a live booking for STY-1, which lets each test name only what
    // differs.
    Appointment book(const char16_t* date, const char16_t* time, int length,
                     const char16_t* schedulee = u"STY-1", const char16_t* status = u"Active") {
        Appointment a;
        a.CustomerID = u"CUS-1";
        a.AppointmentDate = date;
        a.AppointmentTime = time;
        a.AppointmentLengthInMinutes = length;
        a.ScheduleeID = schedulee;
        a.AppointmentStatus = status;
        zekString message;
        EXPECT_EQ(a.save(message), 1) << utf8(message);
        return a;
    }

    RecordTestDatabase db;
};

TEST_F(AppointmentTest, AppointmentChecksInOrder) {
    struct Case {
        const char16_t* date;
        const char16_t* time;
        const char16_t* customer;
        int length;
        const char* message;
    };
    // The faults pile up: the first row is wrong in every field, and later rows repair one field
    // at a time. Each message therefore shows which check comes first. For example, the 7-digit
    // date is reported although the time has only 3 digits.
    const std::vector<Case> cases{
        {u"2024061", u"100", u"", 0, "Invalid appointment date, must be in the format YYYYMMDD"},
        {u"20240610", u"100", u"", 0, "Invalid appointment time, must be in the format HHMM"},
        {u"20240610", u"1000", u"", 0, "Customer ID is not set"},
        {u"20240610", u"1000", u"CUS-1", 0, "Appointment length must be in 15-minutes increment"},
        {u"20240610", u"1000", u"CUS-1", -15, "Appointment length must be in 15-minutes increment"},
        {u"20240610", u"1000", u"CUS-1", 20, "kept"},
    };
    for (const Case& c : cases) {
        Appointment a;
        a.AppointmentDate = c.date;
        a.AppointmentTime = c.time;
        a.CustomerID = c.customer;
        a.AppointmentLengthInMinutes = c.length;
        // Preset so that a successful save can be seen to leave the message alone; the word also
        // marks the row that is expected to save.
        zekString message = u"kept";
        EXPECT_EQ(a.save(message), std::string(c.message) == "kept" ? 1 : 0);
        EXPECT_EQ(utf8(message), c.message);
    }
    // Just the last case was saved, so none of the refused ones left a row behind.
    EXPECT_EQ(db.count("Appointment"), 1);
}

TEST_F(AppointmentTest, AppointmentRoundTripsWithItsDefaults) {
    Appointment a;
    EXPECT_EQ(utf8(a.AppointmentStatus), "Active");
    a.CustomerID = u"CUS-1";
    a.Name = u"Ann Lee";
    a.Description = u"Cut and colour";
    a.AppointmentDate = u"20240610";
    a.AppointmentTime = u"0930";
    a.AppointmentLengthInMinutes = 45;
    a.ScheduleeID = u"STY-1";
    a.IsCheckedOut = 1;
    zekString message;
    ASSERT_EQ(a.save(message), 1) << utf8(message);
    // The save fills the empty RequestedService from Description in the record itself, so the
    // caller sees it without loading again.
    EXPECT_EQ(utf8(a.RequestedService), "Cut and colour");

    Appointment back;
    ASSERT_EQ(back.loadByZekuid(a.zekuid), 1);
    EXPECT_EQ(utf8(back.RequestedService), "Cut and colour");
    EXPECT_EQ(utf8(back.AppointmentTime), "0930");
    EXPECT_EQ(back.AppointmentLengthInMinutes, 45);
    EXPECT_EQ(utf8(back.AppointmentStatus), "Active");
    EXPECT_EQ(back.IsCheckedOut, 1);
    EXPECT_EQ(db.column("Appointment", a.zekuid, "IsCheckedOut"), "Y");

    // An empty key deletes nothing and returns 0, so a record that was never saved can't remove
    // other rows.
    EXPECT_EQ(Appointment::deleteRow(u""), 0);
    EXPECT_EQ(Appointment::deleteRow(a.zekuid), 1);
    EXPECT_EQ(back.loadByZekuid(a.zekuid), 0);
    EXPECT_EQ(utf8(back.AppointmentStatus), "Active");
}

TEST_F(AppointmentTest, ConflictsWithABookedHour) {
    const Appointment booked = book(u"20240610", u"1000", 60);
    struct Case {
        int hour, minute, length;
        int conflict;
    };
    // The booking covers 10:00 up to but not including 11:00. From 9:30, 30 minutes end at 10:00
    // and fit, while 31 minutes run to 10:01 and conflict. A start at 11:00 is free again. The
    // case of 9:00 for 180 minutes encloses the whole booking, so checking the end points alone
    // would miss it.
    const std::vector<Case> cases{
        {10, 30, 30, 1}, {9, 30, 30, 0}, {9, 30, 31, 1}, {11, 0, 30, 0}, {10, 0, 1, 1},
        {10, 0, 600, 1}, {10, 59, 5, 1}, {9, 0, 180, 1}, {8, 0, 60, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Appointment::hasTimeConflict(u"", u"20240610", u"STY-1", c.hour, c.minute, c.length),
                  c.conflict)
            << c.hour << ":" << c.minute << " for " << c.length;

    // Moving the booked appointment itself is no conflict with itself.
    EXPECT_EQ(Appointment::hasTimeConflict(booked.zekuid, u"20240610", u"STY-1", 10, 0, 60), 0);
}

TEST_F(AppointmentTest, OnlyLiveBookingsOfTheSchedulesDayAndPlaceConflict) {
    // Each booking up to the location change takes the same hour but differs in one respect that
    // should free it: cancelled, another schedulee, another day, or no length.
    book(u"20240610", u"1000", 60, u"STY-1", u"CANCELLED");
    book(u"20240610", u"1000", 60, u"STY-2");
    book(u"20240611", u"1000", 60, u"STY-1");
    const Appointment zero = book(u"20240610", u"1000", 60, u"STY-1");
    // The zero length is written by SQL because save refuses it. With no duration the booking
    // occupies no time and so can't overlap.
    ASSERT_TRUE(db.exec("UPDATE Appointment SET AppointmentLengthInMinutes = 0 WHERE zekuid = '" +
                        utf8(zero.zekuid) + "'"));
    // This booking matches in everything but place. It must stay invisible from location 1 and
    // appear once location 2 is selected again, as the last check shows.
    ASSERT_TRUE(db.useLocation("2"));
    book(u"20240610", u"1000", 60, u"STY-1");
    ASSERT_TRUE(db.useLocation("1"));

    EXPECT_EQ(Appointment::hasTimeConflict(u"", u"20240610", u"STY-1", 10, 0, 60), 0);
    ASSERT_TRUE(db.useLocation("2"));
    EXPECT_EQ(Appointment::hasTimeConflict(u"", u"20240610", u"STY-1", 10, 0, 60), 1);
}

TEST_F(AppointmentTest, ConflictCheckThatCannotRunIsNotFree) {
    // With the table gone the query fails. The answer is then 1, a conflict, so that a failed
    // check is never read as a free slot.
    ASSERT_TRUE(db.exec("DROP TABLE Appointment"));
    EXPECT_EQ(Appointment::hasTimeConflict(u"", u"20240610", u"STY-1", 10, 0, 60), 1);

    setRecordDatabase(nullptr);
    EXPECT_EQ(Appointment::hasTimeConflict(u"", u"20240610", u"STY-1", 10, 0, 60), 1);
    // The pointer is global and was cleared above; it is restored before the fixture's database is
    // torn down.
    setRecordDatabase(&db.db);
}

TEST_F(AppointmentTest, LoadWithLinkedTakesTheAppointmentAndItsLinks) {
    const Appointment head = book(u"20240610", u"1000", 60);
    std::vector<zekString> linked;
    for (const char16_t* time : {u"1100", u"1200"}) {
        Appointment a = book(u"20240610", time, 30);
        // book has already stored the row, so the link is added by a second save, which updates
        // it. That also makes 1200 the most recently updated linked row.
        a.LinkedToAppointmentID = head.zekuid;
        zekString message;
        ASSERT_EQ(a.save(message), 1);
        linked.push_back(a.zekuid);
    }
    book(u"20240610", u"1300", 30); // not linked

    // Starts with one blank element, so a size of 3 below shows that the call replaces the old
    // contents instead of adding to them.
    std::vector<Appointment> found{Appointment()};
    ASSERT_EQ(Appointment::loadWithLinked(head.zekuid, found), 1);
    ASSERT_EQ(found.size(), 3u);
    EXPECT_EQ(utf8(found[0].zekuid), utf8(linked[1])); // newest update first
    EXPECT_EQ(utf8(found[1].zekuid), utf8(linked[0]));
    EXPECT_EQ(utf8(found[2].zekuid), utf8(head.zekuid));

    // A key is a value, never part of the condition.
    EXPECT_EQ(Appointment::loadWithLinked(u"x' or '1'='1", found), 1);
    EXPECT_TRUE(found.empty());
}

TEST_F(AppointmentTest, RequestChecksInOrderAndDefaultsItsService) {
    struct Case {
        const char16_t* fromDate;
        const char16_t* fromTime;
        const char16_t* customer;
        const char16_t* note;
        int length;
        const char* message;
    };
    // The order is date, time, customer, note, length. The note row has a valid length of 30 so
    // that only the note can be at fault, and the next row brings the zero length back.
    const std::vector<Case> cases{
        {u"202406", u"10", u"", u"", 0, "Invalid from-date, must be in the format YYYYMMDD"},
        {u"20240610", u"10", u"", u"", 0, "Invalid from-time, must be in the format HHMM"},
        {u"20240610", u"1000", u"", u"", 0, "Customer ID is not set"},
        {u"20240610", u"1000", u"CUS-1", u"", 30, "Note is not set"},
        {u"20240610", u"1000", u"CUS-1", u"Any stylist", 0,
         "Appointment length must be in 15-minute increment"},
        {u"20240610", u"1000", u"CUS-1", u"Any stylist", 20, "kept"},
    };
    for (const Case& c : cases) {
        AppointmentRequest r;
        r.FromDate = c.fromDate;
        r.FromTime = c.fromTime;
        r.CustomerID = c.customer;
        r.Note = c.note;
        r.AppointmentLengthInMinutes = c.length;
        zekString message = u"kept";
        EXPECT_EQ(r.save(message), std::string(c.message) == "kept" ? 1 : 0);
        EXPECT_EQ(utf8(message), c.message);
        // Refused requests have no zekuid, so the columns are read for the one that was saved. Its
        // service was never set and must have been taken from Note.
        if (r.zekuid.length() > 0) {
            EXPECT_EQ(db.column("AppointmentRequest", r.zekuid, "RequestedService"), "Any stylist");
            EXPECT_EQ(db.column("AppointmentRequest", r.zekuid, "AppointmentLengthInMinutes"), "20");
        }
    }
    EXPECT_EQ(db.count("AppointmentRequest"), 1);
}

TEST_F(AppointmentTest, ScheduleChecksDayNameFirstAndIsFoundByEmployeeAndDay) {
    EmployeeSchedule s;
    zekString message;
    // An empty schedule lacks both values and is refused for the day name. Once that is set, the
    // same record fails on the employee, which gives the order of the two checks.
    EXPECT_EQ(s.save(message), 0);
    EXPECT_EQ(utf8(message), "Invalid Day Name");
    s.DayName = u"Monday";
    EXPECT_EQ(s.save(message), 0);
    EXPECT_EQ(utf8(message), "Invalid Employee ID");

    s.EmployeeID = u"EMP-1";
    s.DayNumber = 2;
    s.StartTime = u"0900";
    s.EndTime = u"1700";
    ASSERT_EQ(s.save(message), 1) << utf8(message);

    EmployeeSchedule back;
    // Saved as Monday and looked up as MONDAY, so the day name must match whatever its case.
    ASSERT_EQ(back.loadByEmployeeAndDay(u"EMP-1", u"MONDAY"), 1);
    EXPECT_EQ(back.DayNumber, 2);
    EXPECT_EQ(utf8(back.EndTime), "1700");
    EXPECT_EQ(back.loadByEmployeeAndDay(u"EMP-1", u"Tuesday"), 0);
    EXPECT_EQ(back.loadByZekuid(s.zekuid), 1);
}

} // namespace
