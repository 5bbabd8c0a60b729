#pragma once

#include "ui/dialogs/zekInputDialog.h"
#include "ui/dialogs/zekYearMonthCalendar.h"

// Picks a month of a year on the year-month calendar, which opens on the current month.
class zekMonthlyCalendarDialog : public zekInputDialog {
public:
    zekMonthlyCalendarDialog();
    ~zekMonthlyCalendarDialog() override;

    // 1 after OK with the month as "YYYYMM", the month (1 to 12) and the year; 0 with every
    // argument unchanged. The in-values are not shown.
    static int getMonth(zekComponent* owner, zekString& monthText, int& month, int& year,
                        const zekString& title);

    void onOpening(WindowEvent& event) override;

    zekYearMonthCalendar& getCalendar() { return calendar; }

protected:
    int acceptInput() override;

private:
    zekYearMonthCalendar calendar;
    zekString monthText;
    int month = 1;
    int year = 1900;
};
