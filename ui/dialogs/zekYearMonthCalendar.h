#pragma once

#include "foundation/zekRect.h"
#include "foundation/zekString.h"
#include "ui/dialogs/calendarCommon.h"

// Picks a month of a year: a caption bar with the year between two arrows over the twelve months
// in three columns by four rows. Changes made with the mouse are reported as a SelectionEvent
// ("YYYYMM" before and after); typed digits change the year silently.
class zekYearMonthCalendar : public zekCalendarBase {
public:
    zekYearMonthCalendar();
    ~zekYearMonthCalendar() override;

    // Month 1 to 12; text "YYYYMM".
    void getSelectedMonth(int& outYear, int& outMonth, zekString& text) const;

    void paint(zekDrawable* drawable, const zekRect& rect) override;
    void onMousePressed(MouseEvent& event) override;

private:
    zekString monthText() const;

    // Kept 0-based.
    int month = 0;
};
