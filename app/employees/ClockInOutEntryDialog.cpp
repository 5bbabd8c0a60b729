#include "app/employees/ClockInOutEntryDialog.h"

#include "app/shell/employeeChoices.h"
#include "records/operations/ClockInOutRecord.h"
#include "ui/windowing/zekApplication.h"
#include "ui/windowing/zekTablePanel.h"

ClockInOutEntryDialog::ClockInOutEntryDialog() {
    employeeLabel.setText(u"Employee:");
    clockInLabel.setText(u"Clock-In Date/Time:");
    clockOutLabel.setText(u"Clock-Out Date/Time:");
    for (zekLabel* dash : {&clockInDash, &clockOutDash}) {
        dash->setText(u" - ");
        dash->setAlignment(4);
    }
    fillEmployeeChoices(employeeList);
}

ClockInOutEntryDialog::~ClockInOutEntryDialog() = default;

void ClockInOutEntryDialog::onOpening(WindowEvent&) {
    beginForm(u"Labor Record Entry", 600, 250);
    zekTablePanel& panel =
        layoutContent(20, 20, 20, 20, {180, 120, zekTablePanel::FILL, 20, 80, 80}, {25, 25, 25, 25, 25, 25});
    panel.add(&employeeLabel, 0, 0, 1, 1);
    panel.add(&employeeList, 1, 0, 5, 1);
    panel.add(&clockInLabel, 0, 2, 1, 1);
    panel.add(&clockInDateSelector, 1, 2, 2, 1);
    panel.add(&clockInDash, 3, 2, 1, 1);
    panel.add(&clockInTimeSelector, 4, 2, 2, 1);
    panel.add(&clockOutLabel, 0, 3, 1, 1);
    panel.add(&clockOutDateSelector, 1, 3, 2, 1);
    panel.add(&clockOutDash, 3, 3, 1, 1);
    panel.add(&clockOutTimeSelector, 4, 3, 2, 1);
    panel.add(&okButton, 4, 5, 1, 1);
    panel.add(&cancelButton, 5, 5, 1, 1);

    clockInDateSelector.setDate(clockInDate);
    clockInTimeSelector.setTime(clockInTime);
    clockOutDateSelector.setDate(clockOutDate);
    clockOutTimeSelector.setTime(clockOutTime);
    employeeList.selectValue(employeeId);
    shownOutDate = zekString();
    shownOutTime = zekString();
    if (clockOutDate.length() == 0 && clockOutTime.length() == 0) {
        clockOutDateSelector.getDate(shownOutDate);
        clockOutTimeSelector.getTime(shownOutTime);
    }
}

int ClockInOutEntryDialog::readForm() {
    clockInDateSelector.getDate(clockInDate);
    if (clockInDate.length() == 0) {
        showErrorMessage(u"Clock-In date is not set", zekString());
        return 0;
    }
    clockInTimeSelector.getTime(clockInTime);
    if (clockInTime.length() == 0) {
        showErrorMessage(u"Clock-In time is not set", zekString());
        return 0;
    }
    employeeList.getSelectedValue(employeeId);
    if (employeeId.length() == 0) {
        showErrorMessage(u"Please select an employee", zekString());
        return 0;
    }
    zekString outDate, outTime;
    clockOutDateSelector.getDate(outDate);
    clockOutTimeSelector.getTime(outTime);
    const bool untouchedOpenShift =
        shownOutDate.length() > 0 && outDate == shownOutDate && outTime == shownOutTime;
    clockOutDate = untouchedOpenShift ? zekString() : outDate;
    clockOutTime = untouchedOpenShift ? zekString() : outTime;
    return 1;
}

void ClockInOutEntryDialog::loadFrom(const ClockInOutRecord& record) {
    employeeId = record.ClockedInEmployeeID;
    clockInDate = record.ClockInDate;
    clockInTime = record.ClockInTime;
    clockOutDate = record.ClockOutDate;
    clockOutTime = record.ClockOutTime;
}

void ClockInOutEntryDialog::storeInto(ClockInOutRecord& record) const {
    record.ClockedInEmployeeID = employeeId;
    record.ClockedOutEmployeeID = getApplication().getCurrentUserId();
    record.ClockInDate = clockInDate;
    record.ClockInTime = clockInTime;
    record.ClockOutDate = clockOutDate;
    record.ClockOutTime = clockOutTime;
}
