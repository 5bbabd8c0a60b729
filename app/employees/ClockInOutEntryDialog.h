#pragma once

#include "app/employees/RecordFormDialog.h"
#include "ui/widgets/zekComboBox.h"
#include "ui/widgets/zekDateSelector.h"
#include "ui/widgets/zekLabel.h"
#include "ui/widgets/zekTimeSelector.h"

class ClockInOutRecord;

// "Labor Record Entry": the employee and the clock-in and clock-out date and time of one shift.
class ClockInOutEntryDialog : public RecordFormDialog {
public:
    ClockInOutEntryDialog();
    ~ClockInOutEntryDialog() override;

    void onOpening(WindowEvent& event) override;

    void loadFrom(const ClockInOutRecord& record);
    // Also notes the logged-in user as the one who last saved the shift here.
    void storeInto(ClockInOutRecord& record) const;

    // The opener's values; read back after an accepted close.
    zekString employeeId;
    zekString clockInDate;
    zekString clockOutDate;
    zekString clockInTime;
    zekString clockOutTime;

    zekComboBox employeeList;
    zekDateSelector clockInDateSelector;
    zekTimeSelector clockInTimeSelector;
    zekDateSelector clockOutDateSelector;
    zekTimeSelector clockOutTimeSelector;
    zekLabel employeeLabel;
    zekLabel clockInLabel;
    zekLabel clockOutLabel;
    zekLabel clockInDash;
    zekLabel clockOutDash;

protected:
    int readForm() override;

private:
    // What the clock-out selectors showed when the form opened on a shift without a clock-out:
    // untouched, they leave it open instead of ending it at that moment.
    zekString shownOutDate;
    zekString shownOutTime;
};
