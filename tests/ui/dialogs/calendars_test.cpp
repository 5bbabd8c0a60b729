/*
 * Drives three calendar controls without a window: a test sets a date, paints onto a Surface,
 * sends mouse or key events straight to the control, and compares the selected date with the
 * events a recorder collected. Cell and button positions are asked for after a paint, so painting
 * comes before pressing. The checks that hold for both the horizontal and the vertical calendar
 * are typed tests on one fixture template, and small derived fixtures add what differs, such as
 * year limits and grid layout. The year-month calendar has a fixture of its own. Right-to-left
 * tests switch the language before painting, because the layout has to follow it.
 */
#include "ui/dialogs/support/calendarFixtures.h"

#include "ui/dialogs/zekHorizontalCalendar.h"
#include "ui/dialogs/zekVerticalCalendar.h"
#include "ui/dialogs/zekYearMonthCalendar.h"
#include "ui/windowing/support/colorChecks.h"

#include "foundation/dates.h"

#include <gtest/gtest.h>

#include <type_traits>

namespace {

// The controls both date calendars have, as painted.
enum class Control { YearDown, YearUp, Today, Skip, Month };

// Months are given as 1 to 12 while the month cells count from 0, so month 2 reads cell 1. The
// other controls ignore the month.
template <class Calendar> zekRect controlRect(Calendar& c, Control control, int month) {
    switch (control) {
    case Control::YearDown:
        return c.getYearDownRect();
    case Control::YearUp:
        return c.getYearUpRect();
    case Control::Today:
        return c.getTodayRect();
    case Control::Skip:
        return c.getSkipRect();
    default:
        return c.getMonthCell(month - 1);
    }
}

// Typed tests reach these members through this->, since the base class depends on the calendar
// type. The handler is attached in the constructor body, when the recorder already exists.
template <class Calendar> class DateCalendarTest : public ::testing::Test {
protected:
    DateCalendarTest() { calendar.setSelectionHandler(&recorder); }
    // Paints, presses the control and paints again, as the window would.
    void press(Control control, int month = 0) {
        // The rectangle is looked up after this paint, so it matches the current state; the paint
        // after the press lets pixel checks see the new selection.
        surface.paint(calendar);
        MouseEvent event = mouseAt(controlRect(calendar, control, month));
        calendar.onMousePressed(event);
        surface.paint(calendar);
    }
    Surface surface{Width(), 260};
    // Static, so that the surface's initializer can call it before the calendar member is built.
    static int Width() { return std::is_same_v<Calendar, zekHorizontalCalendar> ? 900 : 320; }
    Calendar calendar;
    SelectionRecorder recorder;
    TestLanguage language;
};

using DateCalendars = ::testing::Types<zekHorizontalCalendar, zekVerticalCalendar>;
TYPED_TEST_SUITE(DateCalendarTest, DateCalendars);

// The day follows into a shorter month or a non-leap year, and the event reports both dates.
TYPED_TEST(DateCalendarTest, MonthAndYearButtonsHoldTheDayToTheMonth) {
    struct Case {
        const char* start;
        Control control;
        int month;
        const char* after;
    };
    // A day too large for the target month becomes its last day: 31 January goes to 29 February in
    // 2024 but to 28 February in 2023. The 15th fits everywhere and stays.
    const Case cases[] = {
        {"20240131", Control::Month, 2, "20240229"},    {"20230131", Control::Month, 2, "20230228"},
        {"20240331", Control::Month, 4, "20240430"},    {"20240229", Control::YearUp, 0, "20250228"},
        {"20240229", Control::YearDown, 0, "20230228"}, {"20240115", Control::Month, 12, "20241215"},
    };
    for (const Case& c : cases) {
        this->calendar.setSelectedDate(zekString::utf8ToWide(c.start));
        // Cleared after the date is set, so the single event counted below belongs to the press.
        this->recorder.events.clear();
        this->press(c.control, c.month);
        EXPECT_EQ(c.after, this->calendar.getSelectedDate().toUtf8()) << c.start;
        ASSERT_EQ(1u, this->recorder.events.size()) << c.start;
        const SelectionEvent& e = this->recorder.events[0];
        EXPECT_EQ(c.start, e.firstItemText.toUtf8());
        EXPECT_EQ(c.after, e.secondItemText.toUtf8());
        EXPECT_EQ(this->calendar.getId(), e.getId());
        EXPECT_EQ(this->calendar.getId(), e.getSourceId());
    }
    // Held when stored: March after 29 February keeps the 29th, not the 31st chosen before.
    this->calendar.setSelectedDate(u"20230131");
    this->press(Control::Month, 2);
    this->press(Control::Month, 3);
    // The path is 31 January, 28 February, 28 March: the shortened day was stored, so the longer
    // month does not bring the 31st back.
    EXPECT_EQ("20230328", this->calendar.getSelectedDate().toUtf8());
}

TYPED_TEST(DateCalendarTest, SkipMovesByThirtyDayMonthsWeeksAndDays) {
    struct Case {
        const char16_t* months;
        const char16_t* weeks;
        const char16_t* days;
        int accept;
        const char* after; // nullptr: no event
    };
    // A month counts as 30 days, so one month from 31 January 2024 passes 29 February and ends on
    // 1 March; two weeks and three days are 17 days, to 17 February. Blank entries and a cancelled
    // prompt fire nothing, while -1 month leaves the date alone and still fires an event.
    const Case cases[] = {
        {u"1", u"0", u"0", 1, "20240301"}, {u"", u"2", u"3", 1, "20240217"}, {u"", u"", u"", 1, nullptr},
        {u"-1", u"", u"", 1, "20240131"},  {u"1", u"", u"", 0, nullptr},
    };
    for (const Case& c : cases) {
        // Built anew for each case, so the list of prompts asked starts empty and must hold
        // exactly one entry after the press.
        ScriptedPrompts prompts;
        prompts.values[0] = c.months;
        prompts.values[1] = c.weeks;
        prompts.values[2] = c.days;
        prompts.accept = c.accept;
        this->calendar.setSelectedDate(u"20240131");
        this->recorder.events.clear();
        this->press(Control::Skip);
        ASSERT_EQ(1u, prompts.asked.size());
        EXPECT_EQ("Skip:Months,Weeks,Days:250", prompts.asked[0]);
        if (c.after == nullptr) {
            EXPECT_TRUE(this->recorder.events.empty());
            EXPECT_EQ("20240131", this->calendar.getSelectedDate().toUtf8());
            continue;
        }
        EXPECT_EQ(c.after, this->calendar.getSelectedDate().toUtf8());
        ASSERT_EQ(1u, this->recorder.events.size());
        // Unlike the month and year buttons, a skip reports no previous date.
        EXPECT_EQ("", this->recorder.events[0].firstItemText.toUtf8());
        EXPECT_EQ(c.after, this->recorder.events[0].secondItemText.toUtf8());
    }
}

// Typed digits change only the year and fire nothing; the stored day comes back in a leap year.
TYPED_TEST(DateCalendarTest, TypedYearDigits) {
    // onChar takes its event by reference, so the key needs a variable; the lambda passes on the
    // result, which is 0 for a refused character.
    auto type = [this](char16_t unit) {
        KeyEvent key = typed(unit);
        return this->calendar.onChar(key);
    };
    this->calendar.setSelectedDate(u"20240229");
    KeyEvent none;
    // Empties the year, and the digits then enter from the right: 2, 20, 202. Year 202 is no leap
    // year, so the 29th shows as the 28th until the 4 completes 2024.
    this->calendar.onDelete(none);
    type(u'2');
    type(u'0');
    type(u'2');
    EXPECT_EQ("02020228", this->calendar.getSelectedDate().toUtf8());
    type(u'4');
    EXPECT_EQ("20240229", this->calendar.getSelectedDate().toUtf8());
    // Four digits are already in place, so a fifth is refused just as a letter is.
    EXPECT_EQ(0, type(u'7'));
    EXPECT_EQ(0, type(u'x'));
    EXPECT_EQ("20240229", this->calendar.getSelectedDate().toUtf8());
    this->calendar.onBackspace(none);
    // Backspace drops the last digit, 2024 to 202. Only the four year characters are compared.
    EXPECT_EQ("0202", this->calendar.getSelectedDate().toUtf8().substr(0, 4));
    EXPECT_TRUE(this->recorder.events.empty());
}

TYPED_TEST(DateCalendarTest, TodayAndRightClickOnAMonth) {
    this->calendar.setSelectedDate(u"20200115");
    this->press(Control::Today);
    zekString today;
    todayYmd(today);
    EXPECT_EQ(today.toUtf8(), this->calendar.getSelectedDate().toUtf8());
    ASSERT_EQ(1u, this->recorder.events.size());
    EXPECT_EQ("20200115", this->recorder.events[0].firstItemText.toUtf8());

    // Cell 2 is March. The edit must carry the screen position of the click, and the second right
    // click, at (1, 1), lies on no month and adds nothing.
    const zekRect march = this->calendar.getMonthCell(2);
    MouseEvent right = mouseAt(march);
    this->calendar.onRightPressed(right);
    MouseEvent elsewhere = mouseAt(1, 1);
    this->calendar.onRightPressed(elsewhere);
    ASSERT_EQ(1u, this->language.edits.size());
    EXPECT_EQ("Mar@" + std::to_string(right.screenX) + "," + std::to_string(right.screenY),
              this->language.edits[0]);
}

// Fixing the calendar type lets plain TEST_F bodies use the inherited members without this->.
class HorizontalCalendarTest : public DateCalendarTest<zekHorizontalCalendar> {};

// March 2025 starts on a Saturday and has 31 days: cells 6 to 36.
TEST_F(HorizontalCalendarTest, DayCellsOfAMonthStartingOnSaturday) {
    calendar.setSelectedDate(u"20250310");
    surface.paint(calendar);
    // The grid has 42 cells, six weeks of seven, and the flag marks those that hold a day. With
    // the 1st in cell 6, day d is in cell d + 5.
    for (int k = 0; k < 42; ++k) EXPECT_EQ(k >= 6 && k <= 36 ? 1 : 0, calendar.getDayCell(k).flag) << k;
    // Cells 0 to 20 share a line and cell 21 starts the next, so each line holds three weeks.
    EXPECT_EQ(calendar.getDayCell(0).rect.y, calendar.getDayCell(20).rect.y);
    EXPECT_LT(calendar.getDayCell(20).rect.y, calendar.getDayCell(21).rect.y);
    // The selected cell is the 10th: cell 15, in the highlight colour.
    const zekRect selected = calendar.getDayCell(15).rect;
    EXPECT_TRUE(
        sameColor(themeHighlightColor(), surface.pixel(selected.x + 3, selected.y + selected.height / 2)));

    // Cell 40 lies past the 31st in cell 36, so pressing it must change nothing. Cell 10, pressed
    // next, is the 5th.
    MouseEvent blank = mouseAt(calendar.getDayCell(40).rect);
    calendar.onMousePressed(blank);
    EXPECT_TRUE(recorder.events.empty());
    MouseEvent fifth = mouseAt(calendar.getDayCell(10).rect);
    calendar.onMousePressed(fifth);
    EXPECT_EQ("20250305", calendar.getSelectedDate().toUtf8());
    ASSERT_EQ(1u, recorder.events.size());
}

// 31 January and then February: the highlight falls on the 29th, a day that exists.
TEST_F(HorizontalCalendarTest, HighlightStaysOnADayOfTheMonth) {
    calendar.setSelectedDate(u"20240131");
    press(Control::Month, 2);
    // The weekday of the 1st is also its cell number. 1 February 2024 is a Thursday, cell 4, so
    // the 29th is cell 32, and cell 34 is where a 31st would have been.
    const int first = weekdayOf(2024, 2, 1);
    const zekRect held = calendar.getDayCell(first + 28).rect;
    EXPECT_TRUE(sameColor(themeHighlightColor(), surface.pixel(held.x + 3, held.y + held.height / 2)));
    const zekRect after = calendar.getDayCell(first + 30).rect;
    EXPECT_FALSE(sameColor(themeHighlightColor(), surface.pixel(after.x + 3, after.y + after.height / 2)));
}

TEST_F(HorizontalCalendarTest, YearArrowsStopAtZeroAndNineThousandNineHundredNinetyNine) {
    calendar.setSelectedDate(u"99990101");
    press(Control::YearUp);
    calendar.setSelectedDate(u"00000101");
    press(Control::YearDown);
    // At either limit the arrow neither changes the date nor fires an event; the step from 9998 to
    // 9999 below shows that the last year is still reachable.
    EXPECT_TRUE(recorder.events.empty());
    EXPECT_EQ("00000101", calendar.getSelectedDate().toUtf8());
    calendar.setSelectedDate(u"99980101");
    press(Control::YearUp);
    EXPECT_EQ("99990101", calendar.getSelectedDate().toUtf8());
}

TEST_F(HorizontalCalendarTest, RightToLeftRunsMonthsAndDaysFromTheRight) {
    language.rightToLeft = true;
    calendar.setSelectedDate(u"20250310");
    surface.paint(calendar);
    EXPECT_GT(calendar.getMonthCell(0).x, calendar.getMonthCell(11).x);
    // Cells 6 and 7 are the 1st and 2nd, on the same line, so the earlier day must be further
    // right.
    EXPECT_GT(calendar.getDayCell(6).rect.x, calendar.getDayCell(7).rect.x);
}

class VerticalCalendarTest : public DateCalendarTest<zekVerticalCalendar> {};

TEST_F(VerticalCalendarTest, SetSelectedYmdRefusesDatesThatDoNotExist) {
    calendar.setSelectedDate(u"20240510");
    EXPECT_EQ(0, calendar.setSelectedYmd(2023, 2, 29));
    // This day exists but is refused too, so the setter has a lower limit on the year as well as a
    // calendar check. The string below is one character short of a full date.
    EXPECT_EQ(0, calendar.setSelectedYmd(1899, 12, 31));
    EXPECT_EQ(0, calendar.setSelectedDate(u"2024051"));
    EXPECT_EQ(1, calendar.setSelectedYmd(2024, 2, 29));
    int y = 0;
    int m = 0;
    int d = 0;
    calendar.getSelectedYmd(y, m, d);
    EXPECT_EQ(2024, y);
    EXPECT_EQ(2, m);
    EXPECT_EQ(29, d);
}

// The year-down arrow stops at 1583; the year-up arrow has no limit.
TEST_F(VerticalCalendarTest, YearArrows) {
    calendar.setSelectedDate(u"20240101");
    KeyEvent none;
    // Typing the year fires no event, so the count below covers the arrows alone.
    calendar.onDelete(none);
    for (char16_t digit : {u'1', u'5', u'8', u'4'}) {
        KeyEvent key = typed(digit);
        calendar.onChar(key);
    }
    press(Control::YearDown);
    press(Control::YearDown);
    EXPECT_EQ(1583, calendar.getYear());
    // The first press goes from 1584 to 1583 and fires; the second is stopped and stays silent.
    EXPECT_EQ(1u, recorder.events.size());
    calendar.setSelectedDate(u"99990101");
    press(Control::YearUp);
    // Read as a number, since five digits do not fit the eight-character date text.
    EXPECT_EQ(10000, calendar.getYear());
}

// March 2025 (1st a Saturday, 31 days) fills all six week rows; a day cell selects that day.
TEST_F(VerticalCalendarTest, DayGridOfAMonthStartingOnSaturday) {
    calendar.setSelectedDate(u"20250310");
    surface.paint(calendar);
    ASSERT_EQ(31, calendar.getPaintedDays());
    // Here a cell index is the day less one, whereas the horizontal calendar's index is a place in
    // the grid, blanks included.
    const zekRect firstDay = calendar.getDayCell(0);
    const zekRect lastDay = calendar.getDayCell(30);
    EXPECT_GT(firstDay.x, calendar.getDayCell(1).x - 1 - firstDay.width);
    // The 2nd and 8th share a week, and so do the 30th and 31st, so the bracket is 0 and both
    // sides are the same height on the surface.
    EXPECT_EQ(calendar.getDayCell(1).y, calendar.getDayCell(7).y - (lastDay.y - calendar.getDayCell(29).y));
    // From the first row to the sixth is five row heights; whole-number division drops any small
    // gaps between rows.
    EXPECT_EQ(5, (lastDay.y - firstDay.y) / firstDay.height);
    EXPECT_TRUE(sameColor(themeHighlightColor(),
                          surface.pixel(calendar.getDayCell(9).x + 3, calendar.getDayCell(9).y + 3)));
    MouseEvent last = mouseAt(lastDay);
    calendar.onMousePressed(last);
    EXPECT_EQ("20250331", calendar.getSelectedDate().toUtf8());
}

TEST_F(VerticalCalendarTest, RightToLeftPutsSundayAtTheRight) {
    language.rightToLeft = true;
    calendar.setSelectedDate(u"20240901"); // a Sunday
    surface.paint(calendar);
    EXPECT_GT(calendar.getDayCell(0).x, calendar.getDayCell(1).x);
    EXPECT_GT(calendar.getDayCell(0).x, calendar.getDayCell(6).x);
    // The 7th, a Saturday, ends the week at the left edge, in line with June, so the month buttons
    // are mirrored along with the days.
    EXPECT_EQ(calendar.getDayCell(6).x, calendar.getMonthCell(5).x);
}

class YearMonthCalendarTest : public ::testing::Test {
protected:
    YearMonthCalendarTest() { calendar.setSelectionHandler(&recorder); }
    // Paints only after the press, so a test must paint once itself before it asks for the first
    // rectangle.
    void press(const zekRect& rect) {
        MouseEvent event = mouseAt(rect);
        calendar.onMousePressed(event);
        surface.paint(calendar);
    }
    // Clears the old year first and then sends the digits one by one up to the terminating zero;
    // without the clearing, a full four-digit year would refuse them.
    void typeYear(const char16_t* digits) {
        KeyEvent none;
        calendar.onDelete(none);
        for (const char16_t* p = digits; *p; ++p) {
            KeyEvent key = typed(*p);
            calendar.onChar(key);
        }
    }
    // Only the text, year and month as six digits, is used; the two numbers are filled because the
    // call demands them.
    std::string month() {
        int y = 0;
        int m = 0;
        zekString text;
        calendar.getSelectedMonth(y, m, text);
        return text.toUtf8();
    }
    Surface surface{300, 260};
    zekYearMonthCalendar calendar;
    SelectionRecorder recorder;
    TestLanguage language;
};

TEST_F(YearMonthCalendarTest, MonthsYearArrowsAndTypedYear) {
    typeYear(u"2017");
    EXPECT_TRUE(recorder.events.empty());
    surface.paint(calendar);
    // Cell 10 is November. This press gives event 0, and the year arrow after it gives event 1,
    // which carries the months before and after.
    press(calendar.getMonthCell(10));
    EXPECT_EQ("201711", month());
    press(calendar.getYearUpRect());
    EXPECT_EQ("201811", month());
    ASSERT_EQ(2u, recorder.events.size());
    EXPECT_EQ("201711", recorder.events[1].firstItemText.toUtf8());
    EXPECT_EQ("201811", recorder.events[1].secondItemText.toUtf8());
    EXPECT_EQ(calendar.getId(), recorder.events[1].getSourceId());

    typeYear(u"1584");
    press(calendar.getYearDownRect());
    press(calendar.getYearDownRect());
    EXPECT_EQ("158311", month());
    // Two arrow presses add one event, because the second is stopped at 1583.
    EXPECT_EQ(3u, recorder.events.size());
    // A corner of the surface with no control on it, so the count stays at three.
    press(zekRect(0, 0, 3, 3));
    EXPECT_EQ(3u, recorder.events.size());
}

TEST_F(YearMonthCalendarTest, RightToLeftPutsJanuaryTopRight) {
    language.rightToLeft = true;
    surface.paint(calendar);
    EXPECT_GT(calendar.getMonthCell(0).x, calendar.getMonthCell(2).x);
    EXPECT_EQ(calendar.getMonthCell(0).y, calendar.getMonthCell(2).y);
    EXPECT_LT(calendar.getMonthCell(2).x, calendar.getMonthCell(1).x);
    // April sits directly below January, so a row holds three months.
    EXPECT_EQ(calendar.getMonthCell(0).right(), calendar.getMonthCell(3).right());
}

} // namespace
