#pragma once

#include "ui/dialogs/zekInputDialog.h"
#include "ui/dialogs/zekVerticalCalendar.h"
#include "ui/widgets/zekLabel.h"

// Picks a start and an end date on two month calendars side by side; both open on today. The end
// may equal the start but not come before it.
class zekGetDateRangeDialog : public zekInputDialog {
public:
    zekGetDateRangeDialog();
    ~zekGetDateRangeDialog() override;

    // 1 after OK with both dates as "YYYYMMDD"; 0 with both unchanged. The dialog shows its own
    // title, whatever is given.
    static int getDateRange(zekComponent* owner, zekString& startDate, zekString& endDate,
                            const zekString& title);

    void onOpening(WindowEvent& event) override;

    zekVerticalCalendar& getStartCalendar() { return startCalendar; }
    zekVerticalCalendar& getEndCalendar() { return endCalendar; }
    const zekString& getStartDate() const { return startDate; }
    const zekString& getEndDate() const { return endDate; }

protected:
    int acceptInput() override;

private:
    zekVerticalCalendar startCalendar;
    zekVerticalCalendar endCalendar;
    zekLabel startLabel;
    zekLabel endLabel;
    zekString startDate;
    zekString endDate;
};
