#pragma once

#include "foundation/zekRect.h"
#include "foundation/zekString.h"
#include "ui/dialogs/calendarCommon.h"

#include <cstdint>

// The month calendar: a tool row (Skip, the year between two arrows, Today), the twelve months in
// two rows of six and a seven-by-seven grid (weekday names, then six weeks, Sunday first). Changes
// made with the mouse are reported as a SelectionEvent ("YYYYMMDD" before and after); typed
// digits change the year silently. The day is held to the month's length when the month or year
// buttons change it and whenever the date is read.
class zekVerticalCalendar : public zekCalendarBase {
public:
    zekVerticalCalendar();
    ~zekVerticalCalendar() override;

    zekString getSelectedDate() const;
    void formatSelectedDate(zekString& out) const;
    void getSelectedYmd(int& outYear, int& outMonth, int& outDay) const;
    // Month 1 to 12. A date that isValidDate refuses changes nothing and answers 0.
    int setSelectedYmd(int newYear, int newMonth, int newDay);
    // Eight digits, through setSelectedYmd; any other length changes nothing.
    int setSelectedDate(const zekString& text);

    void paint(zekDrawable* drawable, const zekRect& rect) override;
    void onMousePressed(MouseEvent& event) override;
    void onRightPressed(MouseEvent& event) override;

    // The rectangles of the last paint.
    const zekRect& getDayCell(int index) const { return dayCells[index]; }
    int getPaintedDays() const { return paintedDays; }
    const zekRect& getSkipRect() const { return skipRect; }
    const zekRect& getTodayRect() const { return todayRect; }

private:
    int shownDay() const;
    void changeMonthOrYear(int newYear, int newMonth);

    // Both kept 0-based.
    int month = 0;
    int day = 0;
    zekRect skipRect;
    zekRect todayRect;
    zekRect dayCells[31];
    int paintedDays = 0;
    std::int16_t cellHeight = 0;
    std::int16_t cellWidth = 0;
    int rows = 7;
    int columns = 7;
};
