#pragma once

#include "foundation/zekRect.h"
#include "foundation/zekString.h"
#include "ui/dialogs/calendarCommon.h"

// A wide, low date picker: a tool row (Skip, the year with its arrows, Today, the twelve months)
// over 42 day cells in two rows of three weeks. Changes made with the mouse are reported as a
// SelectionEvent ("YYYYMMDD" before and after); typed digits change the year silently. The day is
// held to the month's length when the month or year buttons change it and whenever the date is
// read; typed year digits keep the day as chosen, so 29 February survives typing a leap year.
class zekHorizontalCalendar : public zekCalendarBase {
public:
    // A hit rectangle of the last paint and whether it showed a day of the month.
    class CStateRect {
    public:
        virtual ~CStateRect() = default;
        zekRect rect;
        int flag = 0;
    };

    zekHorizontalCalendar();
    ~zekHorizontalCalendar() override;

    zekString getSelectedDate() const;
    int formatSelectedDate(zekString& out) const;
    // Eight digits: year, month, day taken as they stand; any other length changes nothing.
    void setSelectedDate(const zekString& text);

    void paint(zekDrawable* drawable, const zekRect& rect) override;
    void onMousePressed(MouseEvent& event) override;
    void onRightPressed(MouseEvent& event) override;

    // The rectangles of the last paint, for the tests and the screens that place over them.
    const CStateRect& getDayCell(int index) const { return dayCells[index]; }
    const zekRect& getSkipRect() const { return skipRect; }
    const zekRect& getTodayRect() const { return todayRect; }

private:
    // The selected day as read: held to the month's length.
    int shownDay() const;
    // A new month or year from the buttons: the day follows into the new month's length.
    void changeMonthOrYear(int newYear, int newMonth);

    int month = 1;
    int day = 1;
    CStateRect dayCells[42];
    zekRect skipRect;
    zekRect todayRect;
};
