#pragma once

#include "ui/dialogs/zekInputDialog.h"
#include "ui/dialogs/zekVerticalCalendar.h"

// Picks one date on the month calendar, which opens on today.
class zekCalendarDialog : public zekInputDialog {
public:
    zekCalendarDialog();
    ~zekCalendarDialog() override;

    // 1 after OK with the date as "YYYYMMDD" and its day, month (1 to 12) and year; 0 with every
    // argument unchanged. The in-values are not shown: the calendar opens on today.
    static int getDate(zekComponent* owner, zekString& date, int& day, int& month, int& year,
                       const zekString& title);

    void onOpening(WindowEvent& event) override;

    zekVerticalCalendar& getCalendar() { return calendar; }

protected:
    int acceptInput() override;

private:
    zekVerticalCalendar calendar;
    zekString dateText;
    int day = 1;
    int month = 1;
    int year = 1900;
};
