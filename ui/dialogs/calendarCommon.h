#pragma once

#include "foundation/zekColor.h"
#include "foundation/zekRect.h"
#include "foundation/zekString.h"
#include "ui/windowing/zekComponent.h"

// What the three calendars share: their labels, the date texts they report, the year typed
// digit by digit, the Skip prompt and the change event.
class zekDrawable;

namespace calendarCommon {

extern const char16_t* const kMonthLabels[12];
extern const char16_t* const kWeekdayLabels[7];

// "YYYYMMDD" of the parts as they stand.
zekString formatYmd(int year, int month, int day);
// The day held to the length of the month; a month outside 1 to 12 leaves it as it is.
int heldDay(int year, int month, int day);

// The typed-year keys; each answers true when the year changed. A digit is appended only while
// the year is below 1000, so that it never gets a fifth digit.
bool typeYearDigit(int& year, char16_t unit);
bool clearYear(int& year);
bool dropYearDigit(int& year);

// The Skip prompt ("Months", "Weeks", "Days") over the owner: on OK with a total other than 0
// (months count 30 days, weeks 7) the date is moved forward that many days and true answered;
// a negative total leaves the date as it is.
bool skipDate(zekComponent* owner, zekString& date);

// The Today button: an empty panel-coloured button with "Today" over it in dark green.
void drawTodayButton(zekDrawable& drawable, const zekRect& rect, const zekColor& textColor);

// Sends the calendar's selection event: the calendar's id as id and source id, the value before
// the change (empty for Skip) and the value after it.
void fireChange(zekComponent& calendar, const zekString& before, const zekString& after);

// A press on the calendar's Skip button: the prompt, then the new date set and reported. True
// when the press was on the button, whether or not the date moved.
template <class Calendar> bool pressSkip(Calendar& calendar, const zekRect& skipRect, int px, int py) {
    if (!skipRect.contains(px, py)) return false;
    zekString date = calendar.getSelectedDate();
    if (!skipDate(&calendar, date)) return true;
    calendar.setSelectedDate(date);
    fireChange(calendar, zekString(), calendar.getSelectedDate());
    return true;
}

} // namespace calendarCommon

// The base of the three calendars: the year that typing changes, the month buttons of the last
// paint, and the keys and double click they all handle alike.
class zekCalendarBase : public zekComponent {
public:
    void onDoubleClick(MouseEvent& event) override;
    int onChar(KeyEvent& event) override;
    int onDelete(KeyEvent& event) override;
    int onBackspace(KeyEvent& event) override;

    int getYear() const { return year; }
    const zekRect& getMonthCell(int index) const { return monthCells[index]; }
    const zekRect& getYearDownRect() const { return yearDownRect; }
    const zekRect& getYearUpRect() const { return yearUpRect; }

protected:
    // The label editor for the month button under the pointer; repaints when it changed.
    void editMonthLabelAt(MouseEvent& event);
    // The month button under the pointer, 0-based; -1 for none.
    int monthAt(int px, int py) const;

    int year = 0;
    zekRect monthCells[12];
    zekRect yearDownRect;
    zekRect yearUpRect;
};
