/*
 * Pins down how date and time texts are read, built, shown and compared, mostly through tables of
 * inputs and expected results. Digit texts put the year first, as in 20170926153000, while display
 * texts follow a date order shared by the whole process. Because of that shared state the fixture
 * resets the order after each test, so the tests do not depend on their sequence. Refused input
 * matters as much as good input here: depending on the function it comes back unchanged, as zeros,
 * as -1 or as a default date.
 */
#include "foundation/dates.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Gives the comparisons a standard string to work on. It reads up to the first null unit, so
// anything behind an embedded null would not be compared.
std::u16string text(const zekString& s) {
    return std::u16string(s.cStr());
}

// Narrow UTF-8 form of a case's input, because SCOPED_TRACE needs something it can print.
std::string trace(const char16_t* s) {
    return zekString(s).toUtf8();
}

// An empty text passes as well, so the callers check the length separately.
bool allDigits(const zekString& s) {
    for (int i = 0; i < s.length(); ++i)
        if (s.charAt(i) < u'0' || s.charAt(i) > u'9') return false;
    return true;
}

// Every test leaves the process-wide date order as it found it.
class DatesTest : public ::testing::Test {
protected:
    // Runs even when a test fails. Without it, the odd orders set in
    // DateOrderDrivesDisplayAndParse would leak into DefaultOrderIsMonthDayYear.
    void TearDown() override { setDateOrder(zekString(u"MONTH"), zekString(u"DAY"), zekString(u"YEAR")); }
};

TEST_F(DatesTest, ClockTextsAreWellFormedLocalDates) {
    zekString date, stamp, longStamp, time, timeMs;
    todayYmd(date);
    nowYmdHhmmss(stamp);
    nowYmdHhmmssMs(longStamp);
    nowHhmmss(time);
    nowHhmmssMs(timeMs);
    // Eight digits of date, six of time and three of milliseconds: 8 + 6 = 14 and 14 + 3 = 17. The
    // time-only forms have 6 and 6 + 3 = 9.
    EXPECT_EQ(date.length(), 8);
    EXPECT_EQ(stamp.length(), 14);
    EXPECT_EQ(longStamp.length(), 17);
    EXPECT_EQ(time.length(), 6);
    EXPECT_EQ(timeMs.length(), 9);
    for (const zekString* s : {&date, &stamp, &longStamp, &time, &timeMs}) EXPECT_TRUE(allDigits(*s));

    int year, month, day;
    // Only the leading eight digits of the 14 are used; the time behind them does not get in the
    // way.
    splitYmd(stamp, year, month, day);
    EXPECT_TRUE(isValidDate(year, month, day));
    // Needed beside isValidDate, which accepts day 0 (see CalendarRules).
    EXPECT_GE(day, 1);
    int hour, minute, second;
    getNowTime(hour, minute, second);
    // Second 60 is allowed because the C library's clock fields leave room for a leap second.
    EXPECT_TRUE(hour >= 0 && hour <= 23 && minute >= 0 && minute <= 59 && second >= 0 && second <= 60);

    int todayYear, todayMonth, todayDay;
    getToday(todayYear, todayMonth, todayDay);
    // The date is read before and after getToday. If both readings agree, getToday ran on that
    // same day and its parts can be compared; otherwise the check is skipped.
    zekString again;
    todayYmd(again);
    if (text(again) == text(date)) { // not across midnight
        EXPECT_EQ(text(ymdFromParts(todayYear, todayMonth, todayDay)), text(date));
    }
}

TEST_F(DatesTest, FormatDateForDisplay) {
    struct Case {
        const char16_t* input;
        const char16_t* expected; // null: today's display date
    };
    // Texts of 8, 12, 14 and 17 digits have their date part rearranged, and other lengths come
    // back as given. An empty text or a year before 1900 shows today instead, so 18991231 gives
    // today while 19000101 is shown as it is.
    const std::vector<Case> cases = {
        {u"", nullptr},
        {u"18991231", nullptr},
        {u"19000101", u"01/01/1900"},
        {u"20170926153000", u"09/26/2017"},
        {u"201709261530", u"09/26/2017"},
        {u"20170926153000123", u"09/26/2017"},
        {u"09/26/2017", u"09/26/2017"},
        {u"2017092", u"2017092"},     // 7 units
        {u"201709261", u"201709261"}, // 9 units
        {u"20171301", u"13/01/2017"}, // not validated
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(trace(c.input));
        const zekString shown = formatDateForDisplay(zekString(c.input));
        const zekString expected = c.expected ? zekString(c.expected) : formatTodayForDisplay();
        EXPECT_EQ(text(shown), text(expected));
    }
    EXPECT_EQ(formatTodayForDisplay().length(), 10);
}

TEST_F(DatesTest, DateOrderDrivesDisplayAndParse) {
    // The part names are matched without regard to case.
    setDateOrder(zekString(u"day"), zekString(u"Month"), zekString(u"YEAR"));
    EXPECT_EQ(text(formatDateForDisplay(zekString(u"20170926"))), u"26/09/2017");
    EXPECT_EQ(text(parseDisplayDate(zekString(u"26/09/2017"))), u"20170926");

    // With the year in front the fields move: month starts at unit 5 and day at unit 8, where the
    // default order has them at 0 and 3. Parsing has to take its offsets from the order in force.
    setDateOrder(zekString(u"YEAR"), zekString(u"MONTH"), zekString(u"DAY"));
    EXPECT_EQ(text(formatDateForDisplay(zekString(u"20170926"))), u"2017/09/26");
    EXPECT_EQ(text(parseDisplayDate(zekString(u"2017/09/26"))), u"20170926");

    // With the year in the middle, 09/2017/26 has its fields at units 0, 3 and 8, so neither of
    // the other two layouts would read it correctly.
    setDateOrder(zekString(u"MONTH"), zekString(u"YEAR"), zekString(u"anything")); // counts as the day
    EXPECT_EQ(text(formatDateForDisplay(zekString(u"20170926"))), u"09/2017/26");
    EXPECT_EQ(text(parseDisplayDate(zekString(u"09/2017/26"))), u"20170926");

    // The timestamp form is month first whatever the order.
    EXPECT_EQ(text(formatTimestampForDisplay(zekString(u"20170926153005"))), u"09/26/2017-15:30:05");

    zekString first, second, third;
    EXPECT_EQ(getDateOrder(first, second, third), 1);
    EXPECT_EQ(text(first), u"MONTH");
}

// In a fresh process this checks the built-in order; after other tests it checks that TearDown
// restored the same one.
TEST_F(DatesTest, DefaultOrderIsMonthDayYear) {
    zekString first, second, third;
    getDateOrder(first, second, third);
    EXPECT_EQ(text(first + u"," + second + u"," + third), u"MONTH,DAY,YEAR");
    EXPECT_EQ(text(parseDisplayDate(zekString(u"09/26/2017"))), u"20170926");
    EXPECT_EQ(text(parseDisplayDate(zekString(u"9/26/2017"))), u"9/26/2017"); // not 10 units

    zekString now;
    formatNowForDisplay(now);
    // Ten units of date, a dash and eight of time make 19. Only the length and the separators are
    // checked, since the clock moves on.
    EXPECT_EQ(now.length(), 19);
    EXPECT_EQ(now.charAt(10), u'-');
    EXPECT_EQ(now.charAt(13), u':');
}

TEST_F(DatesTest, TimeTexts) {
    // Twelve digits are enough for formatDateForDisplay but not here: without seconds the text
    // comes back unchanged, and so does one that is already in a display form.
    EXPECT_EQ(text(formatTimestampForDisplay(zekString(u"201709261530"))), u"201709261530");
    EXPECT_EQ(text(formatTimestampForDisplay(zekString(u"09/26/2017 15:30:05"))), u"09/26/2017 15:30:05");

    struct Case {
        const char16_t* input;
        const char16_t* expected;
    };
    // Three digits are read as if zero-filled on the left, so 930 is 0930 and not 93:0. Seconds
    // are dropped, and an empty text counts as midnight.
    for (const Case& c : std::vector<Case>{{u"930", u"09:30"}, {u"093015", u"09:30"}, {u"", u"00:00"}}) {
        SCOPED_TRACE(trace(c.input));
        EXPECT_EQ(text(formatHhmm(zekString(c.input))), c.expected);
    }

    struct JoinCase {
        const char16_t* hour;
        const char16_t* minute;
        const char16_t* expected;
    };
    // Each part is filled with zeros to two units, and of a longer part the last two are kept: 123
    // and 456 give 23:56. The result is not a range check, only a shape.
    for (const JoinCase& c : std::vector<JoinCase>{{u"9", u"5", u"09:05"},
                                                   {u"", u"", u"00:00"},
                                                   {u"123", u"456", u"23:56"},
                                                   {u"12", u"30", u"12:30"}}) {
        SCOPED_TRACE(trace(c.hour));
        EXPECT_EQ(text(joinHourMinute(zekString(c.hour), zekString(c.minute))), c.expected);
    }

    // Takes numbers and puts no colon in, unlike joinHourMinute; 7 and 5 must still fill four
    // digits.
    EXPECT_EQ(text(makeHhmm(7, 5)), u"0705");
    EXPECT_EQ(text(makeHhmm(14, 45)), u"1445");
}

TEST_F(DatesTest, ParseDateToYmd) {
    struct Case {
        const char16_t* input;
        const char16_t* expected;
    };
    // A four-digit first group means the year leads; otherwise the groups are month, day, year.
    // Text that yields no full date is returned as it came, so there is no separate failure signal
    // and a caller has to inspect the result.
    const std::vector<Case> cases = {
        {u"1/5/2017", u"20170105"},
        {u"01-05-2017", u"20170105"},
        {u"2017-1-5", u"20170105"},
        {u"2017/01/05 10:30", u"20170105"}, // stops after the day
        {u"  12/31/2016  ", u"20161231"},
        {u"5/2017", u"5/2017"},
        {u"01/05/17", u"00170105"}, // eight units, but not eight digits
        {u"20171305", u"20171305"}, // eight digits: a date text already
        {u"1/5/17", u"00170105"},   // two-digit year not widened
        {u" 20170105 ", u"20170105"},
        {u"hello", u"hello"},
        {u"", u""},
        {u"2/30/2017", u"20170230"}, // not checked against the calendar
        {u"1/5/123", u"01230105"},   // a left-over year is filled to four
        {u"1/5/12345", u"1/5/12345"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(trace(c.input));
        EXPECT_EQ(text(parseDateToYmd(zekString(c.input))), c.expected);
    }
}

TEST_F(DatesTest, ParseTimeToHhmmss) {
    struct Case {
        const char16_t* input;
        const char16_t* expected;
    };
    // Colon and full stop both separate, and each group is filled to two digits, so 1:2:3 becomes
    // 01, 02, 03. As with dates, text that cannot be read is handed back unchanged, which means
    // 10:30 PM keeps its PM.
    const std::vector<Case> cases = {
        {u"1:2:3", u"010203"},      {u"8:05:09", u"080509"},
        {u" 23.59.58 ", u"235958"}, {u"10:30", u"10:30"},    // needs three parts
        {u"10:30 PM", u"10:30 PM"}, {u"1:2:3:4", u"010203"}, // further groups ignored
        {u"123456", u"123456"},     {u"1:02:03", u"010203"}, // six units, but not six digits
        {u"abc", u"abc"},           {u"", u""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(trace(c.input));
        EXPECT_EQ(text(parseTimeToHhmmss(zekString(c.input))), c.expected);
    }
}

TEST_F(DatesTest, SplittingDigitTexts) {
    // The -1 start values make an output that was never written show up in the sums.
    int year = -1, month = -1, day = -1;
    splitYmd(zekString(u"20170926153000"), year, month, day);
    EXPECT_EQ(year * 10000 + month * 100 + day, 20170926);
    // Seven units are refused by zeroing the outputs. The 2017, 9 and 26 of the previous call must
    // not survive.
    splitYmd(zekString(u"2017092"), year, month, day);
    EXPECT_EQ(year + month + day, 0);

    int hour = -1, minute = -1;
    splitHhmm(zekString(u"0930"), hour, minute);
    EXPECT_EQ(hour * 100 + minute, 930);
    // Exactly four units are wanted; six are refused here, although formatHhmm takes them.
    splitHhmm(zekString(u"093000"), hour, minute);
    EXPECT_EQ(hour + minute, 0);

    int seconds = -1;
    // One hour and thirty minutes: 3600 + 1800 = 5400.
    hhmmToSeconds(zekString(u"0130"), seconds);
    EXPECT_EQ(seconds, 5400);
    // Three units are not zero-filled as in formatHhmm. They give 0, which cannot be told apart
    // from midnight.
    hhmmToSeconds(zekString(u"130"), seconds);
    EXPECT_EQ(seconds, 0);

    parseHourMinute(zekString(u"09:05"), hour, minute);
    EXPECT_EQ(hour * 100 + minute, 905);
    parseHourMinute(zekString(u"00:00"), hour, minute);
    EXPECT_EQ(hour + minute, 0);
    // With no colon the whole text is the hour and the minute is 0.
    parseHourMinute(zekString(u"7"), hour, minute);
    EXPECT_EQ(hour, 7);
    EXPECT_EQ(minute, 0);
}

TEST_F(DatesTest, CalendarRules) {
    // 2000 is a leap year because 400 divides it; 1900 is not, since 100 divides it and 400 does
    // not.
    EXPECT_TRUE(isLeapYear(2016));
    EXPECT_TRUE(isLeapYear(2000));
    EXPECT_FALSE(isLeapYear(1900));
    EXPECT_FALSE(isLeapYear(2017));

    EXPECT_EQ(daysInMonth(1900, 2), 28);
    EXPECT_EQ(daysInMonth(2000, 2), 29);
    EXPECT_EQ(daysInMonth(2017, 4), 30);
    EXPECT_EQ(daysInMonth(2017, 12), 31);
    // Months outside 1 to 12 have no days, so the result also serves as a month check.
    EXPECT_EQ(daysInMonth(2017, 0), 0);
    EXPECT_EQ(daysInMonth(2017, 13), 0);

    struct Valid {
        int year, month, day;
        bool valid;
    };
    // Day 0 passes while -1 does not, so code that needs a real day must also test for day >= 1.
    // Years start at 1900.
    for (const Valid& c : std::vector<Valid>{{2016, 2, 29, true},
                                             {2017, 2, 29, false},
                                             {2017, 4, 0, true},
                                             {2017, 4, 31, false},
                                             {2017, 4, -1, false},
                                             {1899, 12, 31, false},
                                             {1900, 1, 1, true},
                                             {2017, 13, 1, false}}) {
        // Labels the case as one number: 2016, 2, 29 prints 20160229, and the case with day -1
        // prints 20170399.
        SCOPED_TRACE(c.year * 10000 + c.month * 100 + c.day);
        EXPECT_EQ(isValidDate(c.year, c.month, c.day), c.valid);
    }
}

TEST_F(DatesTest, WeekdaysFromJulianDayNumbers) {
    // The arguments run month, day, year, unlike weekdayOf and its neighbours, which take the year
    // first.
    EXPECT_EQ(julianDayNumber(1, 1, 2000), 2451545);
    // The calendar skipped ten dates here, but the day count goes on without a gap: the two
    // numbers differ by one.
    EXPECT_EQ(julianDayNumber(10, 15, 1582), 2299161); // first Gregorian day
    EXPECT_EQ(julianDayNumber(10, 4, 1582), 2299160);  // last Julian day

    // Sunday is 0 and Saturday 6. For this date the day number gives (2451545 + 1) % 7 = 6.
    EXPECT_EQ(weekdayOf(2000, 1, 1), 6);
    EXPECT_EQ(weekdayOf(2017, 9, 26), 2);
    EXPECT_EQ(weekdayOf(2017, 9, 1), 5);
    EXPECT_EQ(weekdayOf(2016, 2, 29), 1);
    // Dates that do not exist give -1. Day 0 is among them, although isValidDate lets it through.
    EXPECT_EQ(weekdayOf(2017, 9, 31), -1);
    EXPECT_EQ(weekdayOf(2017, 9, 0), -1);
    EXPECT_EQ(weekdayOf(2017, 0, 1), -1);

    EXPECT_EQ(text(weekdayName(2000, 1, 1)), u"Saturday");
    EXPECT_EQ(text(weekdayName(2017, 9, 26)), u"Tuesday");
    EXPECT_EQ(text(weekdayName(2017, 9, 24)), u"Sunday");
}

TEST_F(DatesTest, YmdFromParts) {
    struct Case {
        int year, month, day;
        const char16_t* expected;
    };
    // A day beyond the month's end is pulled back to the last day, and day 0 is raised to 1. A bad
    // month cannot be mended that way, so the whole date becomes 19700101. Short years are filled
    // to four digits.
    for (const Case& c : std::vector<Case>{{2017, 2, 30, u"20170228"},
                                           {2016, 2, 31, u"20160229"},
                                           {2017, 13, 1, u"19700101"},
                                           {2017, 0, 1, u"19700101"},
                                           {2017, 5, 0, u"20170501"},
                                           {2017, 5, 31, u"20170531"},
                                           {987, 1, 2, u"09870102"}}) {
        SCOPED_TRACE(c.year * 10000 + c.month * 100 + c.day);
        EXPECT_EQ(text(ymdFromParts(c.year, c.month, c.day)), c.expected);
    }
}

TEST_F(DatesTest, SteppingDaysAcrossMonthAndYearEnds) {
    struct Case {
        const char16_t* date;
        int days; // negative: back
        const char16_t* expected;
    };
    // The longer steps cross month and year ends. From 20161215, 16 days reach 31 December and the
    // other 4 give 20170104. Going 366 days on from 20160101 lands on New Year because 2016 is a
    // leap year.
    const std::vector<Case> cases = {
        {u"20170301", -1, u"20170228"},  {u"20160301", -1, u"20160229"},  {u"20000301", -1, u"20000229"},
        {u"19000301", -1, u"19000228"},  {u"20170101", -1, u"20161231"},  {u"20170515", -1, u"20170514"},
        {u"20161231", 1, u"20170101"},   {u"20160228", 1, u"20160229"},   {u"20170228", 1, u"20170301"},
        {u"20170130", 3, u"20170202"},   {u"20170130", 0, u"20170130"},   {u"20161215", 20, u"20170104"},
        {u"20170104", -20, u"20161215"}, {u"20160101", 366, u"20170101"}, {u"20170101", -365, u"20160102"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(trace(c.date) + " " + std::to_string(c.days));
        zekString date(c.date);
        // Steps of one day go to the single-day functions. A step of 0 falls through to
        // subtractDaysFromYmd, which takes its count as a positive number.
        if (c.days == 1)
            nextDay(date);
        else if (c.days == -1)
            previousDay(date);
        else if (c.days > 0)
            addDaysToYmd(date, c.days);
        else
            subtractDaysFromYmd(date, -c.days);
        EXPECT_EQ(text(date), c.expected);
    }

    // A negative count does not reverse the direction: adding -5 leaves the date alone instead of
    // giving 20170125.
    zekString unchanged(u"20170130");
    addDaysToYmd(unchanged, -5);
    subtractDaysFromYmd(unchanged, 0);
    EXPECT_EQ(text(unchanged), u"20170130");
}

TEST_F(DatesTest, DaysBetween) {
    struct Case {
        const char16_t* start;
        const char16_t* end;
        int days;
    };
    // A century from 1900 has 24 leap days, so 100 * 365 + 24 = 36524. Reversed dates, wrong
    // lengths and years before 1900 all give 0, the same answer as for equal dates.
    const std::vector<Case> cases = {
        {u"20161231", u"20170101", 1}, {u"20170101", u"20180101", 365},   {u"20160101", u"20170101", 366},
        {u"20160228", u"20160301", 2}, {u"20170228", u"20170301", 1},     {u"19000101", u"20000101", 36524},
        {u"20170102", u"20170101", 0}, {u"20170101", u"20170101", 0},     {u"2017010", u"20170105", 0},
        {u"18991231", u"19000101", 0}, {u"20170101", u"201701021200", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(trace(c.start) + " to " + trace(c.end));
        EXPECT_EQ(daysBetween(zekString(c.start), zekString(c.end)), c.days);
    }
}

TEST_F(DatesTest, SecondsAndTimeBetween) {
    struct Case {
        const char16_t* startDate;
        const char16_t* startTime;
        const char16_t* endDate;
        const char16_t* endTime;
        std::int64_t seconds;
    };
    // Dates in the wrong order give 0, but on one date an earlier end time gives a negative
    // result: 1000 to 0900 is -3600. Start and end times may differ in length, four or six digits.
    // An empty end time counts as 0, hence 0 - 36000.
    const std::vector<Case> cases = {
        {u"20170101", u"2330", u"20170102", u"0100", 5400},
        {u"20170101", u"1000", u"20170101", u"0900", -3600},
        {u"20170101", u"100000", u"20170101", u"103015", 1815},
        {u"20170101", u"100000", u"20170101", u"1030", 1800},
        {u"20170101", u"1000", u"20170101", u"", -36000},   // end time read as it stands
        {u"20170101", u"100000", u"20170101", u"10300", 0}, // end time of 5 units refused
        {u"20170101", u"10000", u"20170101", u"103000", 0}, // start time of 5 units refused
        {u"20170102", u"0000", u"20170101", u"0000", 0},    // start after end
        {u"2017011", u"0000", u"20170101", u"0100", 0},
        {u"20170101", u"0000", u"20170101", u"2630", 24 * 3600 + 1800}, // end hour held at 24
        {u"20161231", u"2200", u"20170101", u"0200", 4 * 3600},
        {u"20000101", u"0000", u"20170101", u"0000", std::int64_t(6210) * 86400}, // past 32 bits
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(trace(c.startDate) + trace(c.startTime) + " to " + trace(c.endDate) + trace(c.endTime));
        EXPECT_EQ(secondsBetween(zekString(c.startDate), zekString(c.startTime), zekString(c.endDate),
                                 zekString(c.endTime)),
                  c.seconds);
    }

    int hours, minutes, seconds;
    // The hours are not wrapped at 24: one day plus 1:30:05 is 91805 seconds, which is 25 hours,
    // 30 minutes and 5 seconds.
    timeBetween(zekString(u"20170101"), zekString(u"080000"), zekString(u"20170102"), zekString(u"093005"),
                hours, minutes, seconds);
    EXPECT_EQ(hours, 25);
    EXPECT_EQ(minutes, 30);
    EXPECT_EQ(seconds, 5);
    // Minus 5400 seconds: -5400 / 3600 is -1, and the remaining -1800 seconds are -30 minutes.
    timeBetween(zekString(u"20170101"), zekString(u"1000"), zekString(u"20170101"), zekString(u"0830"), hours,
                minutes, seconds);
    EXPECT_EQ(hours, -1); // truncating division keeps the sign in each part
    EXPECT_EQ(minutes, -30);
    EXPECT_EQ(seconds, 0);
}

TEST_F(DatesTest, MinuteArithmetic) {
    int hour = 0, minute = 0;
    // The hour is not wrapped to 0: 1430 + 20 = 1450 minutes reads as 24:10.
    EXPECT_EQ(addMinutesToTime(23, 50, 20, hour, minute), 1);
    EXPECT_EQ(hour, 24);
    EXPECT_EQ(minute, 10);
    // 555 + 135 = 690 minutes, which is 11:30.
    addMinutesToTime(9, 15, 135, hour, minute);
    EXPECT_EQ(hour * 100 + minute, 1130);

    int result = 0;
    // Minutes since midnight are subtracted, 675 - 570 = 105. The result is signed, and an earlier
    // end is not taken as the next day.
    minutesBetween(9, 30, 11, 15, result);
    EXPECT_EQ(result, 105);
    minutesBetween(11, 15, 9, 30, result);
    EXPECT_EQ(result, -105);
}

} // namespace
