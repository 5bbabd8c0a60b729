// The clock card over a schema-built SQLite file: who may clock in or out, and which shift rows
// each state of the day leaves behind.
#include "app/employees/App_ClockCardDialog.h"
#include "foundation/dates.h"
#include "records/operations/ClockInOutRecord.h"
#include "scheduleFixture.h"

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

namespace {

using scheduletest::ScheduleTest;
using shelltest::utf8;

// Seeds one employee who may clock in here and one who may not, and provides the means to lay down
// shifts, press the card's button and read back what is stored.
class ClockCard : public ScheduleTest {
protected:
    void SetUp() override {
        ScheduleTest::SetUp();
        todayYmd(today);
        // previousDay changes its argument in place, so it works on a copy of today.
        yesterday = today;
        previousDay(yesterday);
        ann = addPerson(u"Ann", u"Lee", zekString(), u"ALee", u"pass-7");
        // Staff of another location log in here, but their shifts are not filed here.
        const zekString away = addPerson(u"Zoe", u"Far", zekString(), u"ZFar", u"pass-9");
        // Moved by SQL after the normal creation, so that the location is the one thing that sets
        // this employee apart.
        sql("UPDATE Employee SET locationid = '2' WHERE zekuid = '" + utf8(away) + "'");
    }
    // A shift of Ann's; an empty clock-out leaves it open. Stamped as updated at that time.
    zekString shift(const zekString& day, const zekString& in, const zekString& out,
                    const std::string& updated) {
        ClockInOutRecord record;
        record.ClockedInEmployeeID = ann;
        record.ClockInDate = day;
        record.ClockInTime = in;
        // A clock-out is filed on the same day as the clock-in; the tests need no shift that runs
        // past midnight.
        if (out.length() > 0) {
            record.ClockOutDate = day;
            record.ClockOutTime = out;
        }
        zekString message;
        EXPECT_EQ(record.save(message), 1) << utf8(message);
        // The stamp needs the stored row and replaces its update time, so it follows the save.
        // This lets a test decide which of two shifts counts as edited last.
        stamp("ClockInOutRecord", record.zekuid, updated);
        return record.zekuid;
    }
    // Types the pair and presses the action button; whether the card stayed open.
    bool press(int clockIn, const zekString& user, const zekString& password) {
        // The constructor takes the mode, 1 for clocking in and 0 for clocking out. The queued
        // step runs inside showModal, so the locals it captures are still alive.
        App_ClockCardDialog card(clockIn);
        bool open = false;
        then([&] {
            card.getUserNameField().setText(user);
            card.getPasswordField().setText(password);
            card.getActionButton().fireAction();
            open = isOpen(&card);
            // A refused press leaves the card up; without this cancel showModal would not return.
            if (open) card.cancelAction();
        });
        card.showModal(&owner);
        return open;
    }
    std::string shifts() {
        // An open shift reads "0600-". Without COALESCE its NULL clock-out would make the whole
        // entry NULL, and group_concat leaves NULLs out, so the open shift would vanish from the
        // list.
        return scalar("SELECT group_concat(ClockInTime || '-' || COALESCE(ClockOutTime, ''), ',') FROM "
                      "(SELECT * FROM ClockInOutRecord ORDER BY ClockInTime)");
    }

    // The comma-separated shifts in text order.
    static std::string sortedShifts(const std::string& list) {
        // "0600-,0500-0550" becomes "0500-0550,0600-". An empty list stays empty, as getline then
        // yields no part.
        std::vector<std::string> parts;
        std::stringstream in(list);
        for (std::string part; std::getline(in, part, ',');) parts.push_back(part);
        std::sort(parts.begin(), parts.end());
        std::string out;
        for (const std::string& part : parts) out += (out.empty() ? "" : ",") + part;
        return out;
    }

    zekString today, yesterday, ann;
};

TEST_F(ClockCard, EachStateOfTheDayGivesItsMessageAndRows) {
    struct Case {
        const char* name;
        // Ann's rows before: "open" a shift of today still open, "closed" one completed,
        // "both" a completed one edited after the open one, "yesterday" an open one of yesterday.
        std::string before;
        int clockIn;
        const char16_t* user;
        const char16_t* password;
        std::string box;  // text|caption
        bool stays;       // the card is still open afterwards
        std::string rows; // Ann's shifts afterwards, "NOW" for the clock time of the press
    };
    // The user name ignores letter case and the password does not. An employee of another location
    // gets the same answer as a wrong password. The card stays open when the user could not be
    // accepted or has no shift today, but closes when today's shift merely is in the wrong state,
    // as on a second clock-in.
    const std::vector<Case> cases = {
        {"no user name", "", 1, u"", u"pass-7", "Please select/enter your user name|Error", true, ""},
        {"the built-in administrator, any case, before the password", "", 1, u"tOlVe", u"",
         "The built-in TOLVE user cannot clock in or out|", true, ""},
        {"wrong password", "", 1, u"ALee", u"pass-8", "Invalid password|User/Password mismatch", true, ""},
        {"password in another case", "", 1, u"ALee", u"PASS-7", "Invalid password|User/Password mismatch",
         true, ""},
        {"unknown user", "", 0, u"Nobody", u"pass-7", "Invalid password|User/Password mismatch", true, ""},
        {"clock in, an employee of another location", "", 1, u"ZFar", u"pass-9",
         "Invalid password|User/Password mismatch", true, ""},
        {"clock out, an employee of another location", "", 0, u"ZFar", u"pass-9",
         "Invalid password|User/Password mismatch", true, ""},
        {"clock in, nothing today", "", 1, u"alee", u"pass-7", "You are now clocked-in|Successful", false,
         "NOW-"},
        {"clock out, nothing today", "", 0, u"ALee", u"pass-7",
         "This user is not clocked in.|Cannot clock out user", true, ""},
        {"clock out, only yesterday's open shift", "yesterday", 0, u"ALee", u"pass-7",
         "This user is not clocked in.|Cannot clock out user", true, "0600-"},
        {"clock in twice", "open", 1, u"ALee", u"pass-7", "This user has already clocked in|", false,
         "0600-"},
        {"clock in again after a shift", "closed", 1, u"ALee", u"pass-7", "You are now clocked-in|Successful",
         false, "0600-0700,NOW-"},
        {"clock out of the open shift", "open", 0, u"ALee", u"pass-7", "You are now clocked-out|Successful",
         false, "0600-NOW"},
        {"clock out after clocking out", "closed", 0, u"ALee", u"pass-7",
         "This user is not currently clocked in|", false, "0600-0700"},
        {"an older shift edited later is the one consulted", "both", 0, u"ALee", u"pass-7",
         "This user is not currently clocked in|", false, "0500-0550,0600-"},
        {"...and a clock-in then opens a further shift", "both", 1, u"ALee", u"pass-7",
         "You are now clocked-in|Successful", false, "0500-0550,0600-,NOW-"},
    };
    for (const Case& c : cases) {
        // Each case starts with no shifts and no boxes, so its expected rows and message are
        // complete.
        sql("DELETE FROM ClockInOutRecord");
        messages.boxes.clear();
        if (c.before == "open") shift(today, u"0600", u"", "20200101000000000");
        if (c.before == "closed") shift(today, u"0600", u"0700", "20200101000000000");
        if (c.before == "yesterday") shift(yesterday, u"0600", u"", "20200101000000000");
        // The completed shift of 0500 carries the later stamp and is the one consulted although
        // the 0600 shift is still open. Clocking out is therefore refused, and clocking in adds a
        // third row.
        if (c.before == "both") {
            shift(today, u"0600", u"", "20200101000000000");
            shift(today, u"0500", u"0550", "20200102000000000");
        }
        zekString before;
        // The clock is read on both sides of the press, because the minute may change in between:
        // a press around 14:05:59 may store 1405 or 1406, and both are accepted.
        nowHhmmss(before);
        const bool stays = press(c.clockIn, c.user, c.password);
        zekString after;
        nowHhmmss(after);
        EXPECT_EQ(boxes(), c.box) << c.name;
        EXPECT_EQ(stays, c.stays) << c.name;
        // Compared as sets: the clock time of the press sorts anywhere among the seeded ones
        // (before them just past midnight).
        std::string rows = sortedShifts(shifts());
        // On a match the expected text takes the place of the actual one, so the comparison below
        // passes. Without a match the real rows remain and appear in the failure message.
        for (const zekString& now : {before, after}) {
            std::string expected = c.rows;
            // Replaces each "NOW"; the loop ends because the clock time put in holds digits and
            // not that word.
            for (size_t at; (at = expected.find("NOW")) != std::string::npos;)
                expected.replace(at, 3, utf8(clockTimeOf(now)));
            if (rows == sortedShifts(expected)) rows = c.rows;
        }
        EXPECT_EQ(rows, c.rows) << c.name;
    }
}

TEST_F(ClockCard, AShiftCarriesTheEmployeeTodayAndTimesWithoutSeconds) {
    // The seconds are cut off, not rounded: 07:59:59 gives 0759 and not 0800.
    EXPECT_EQ(utf8(clockTimeOf(u"075959")), "0759");
    EXPECT_FALSE(press(1, u"ALee", u"pass-7"));
    ClockInOutRecord record;
    ASSERT_EQ(record.loadTodaysRecord(ann), 1);
    EXPECT_EQ(utf8(record.ClockInDate), utf8(today));
    // Just the length is checked, since the value depends on when the test runs; four digits mean
    // that no seconds were stored.
    EXPECT_EQ(record.ClockInTime.length(), 4);
    EXPECT_EQ(record.ClockOutDate.length(), 0);
    EXPECT_EQ(record.ClockedOutEmployeeID.length(), 0) << "only the labor records write it";
    EXPECT_FALSE(press(0, u"ALee", u"pass-7"));
    // Loaded again because the card wrote the clock-out through its own record, not through this
    // one.
    ASSERT_EQ(record.loadTodaysRecord(ann), 1);
    EXPECT_EQ(utf8(record.ClockOutDate), utf8(today));
    EXPECT_EQ(record.ClockOutTime.length(), 4);
    EXPECT_EQ(record.ClockedOutEmployeeID.length(), 0);
}

TEST_F(ClockCard, AClockInThatCannotBeStoredSaysSoAndClosesTheCard) {
    // The employee table is left alone, so name and password are still accepted and the failure
    // arises at the shift.
    sql("DROP TABLE ClockInOutRecord");
    // Unlike a wrong password, a failure to store closes the card.
    EXPECT_FALSE(press(1, u"ALee", u"pass-7"));
    ASSERT_EQ(messages.boxes.size(), 1u);
    EXPECT_EQ(messages.boxes[0].caption, "Error clocking in the user");
    EXPECT_EQ(messages.boxes[0].kind, MessageKind::Error);
}

TEST_F(ClockCard, TitleAndButtonFollowTheMode) {
    for (int clockIn : {1, 0}) {
        App_ClockCardDialog card(clockIn);
        std::string title, button;
        // Title and caption are read while the card is shown, and then Cancel ends showModal. No
        // field is filled in, so the absence of boxes shows that cancelling checks nothing.
        then([&] {
            title = utf8(card.getTitle());
            zekString text;
            button = utf8(card.getActionButton().getText(text));
            card.getCancelButton().fireAction();
        });
        card.showModal(&owner);
        EXPECT_EQ(title, clockIn ? "Clock In..." : "Clock Out...");
        EXPECT_EQ(button, clockIn ? "Clock In" : "Clock Out");
        EXPECT_TRUE(messages.boxes.empty());
    }
}

} // namespace
