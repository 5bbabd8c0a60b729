#include "app/employees/App_ClockCardDialog.h"

#include "app/shell/App_LoginPanel.h"
#include "app/shell/imageButtons.h"
#include "foundation/dates.h"
#include "foundation/paths.h"
#include "records/core/Employee.h"
#include "records/operations/ClockInOutRecord.h"
#include "records/operations/adminDefaults.h"
#include "ui/windowing/messageServices.h"
#include "ui/windowing/zekApplication.h"
#include "ui/windowing/zekTablePanel.h"

zekString clockTimeOf(const zekString& hhmmss) {
    return hhmmss.left(4);
}

App_ClockCardDialog::App_ClockCardDialog(int clockIn) : clockIn(clockIn) {
    setDefaultActionOnEnter(1);
    setCancelActionOnEscape(1);
    passwordField.setPassword();
}

App_ClockCardDialog::~App_ClockCardDialog() = default;

void App_ClockCardDialog::onOpening(WindowEvent&) {
    setTitle(clockIn ? u"Clock In..." : u"Clock Out...");
    setSize(300, 250);
    setCentered(1);
    userCaption.setText(u"User Name:");
    userCaption.setAlignment(0);
    passwordCaption.setText(u"Password:");
    passwordCaption.setAlignment(0);
    passwordField.setPassword();
    setUpImageButtons(this, {{&actionButton, clockIn ? u"Clock In" : u"Clock Out", nullptr},
                             {&cancelButton, u"Cancel", u"cancel.gif"}});
    zekTablePanel* content = getContentPanel();
    if (content == nullptr) return;
    content->setMargins(20, 20, 20, 20);
    content->addColumn(zekTablePanel::FILL, -1);
    content->addColumn(90, -1);
    content->addColumn(90, -1);
    for (int size : {25, 25, 25, 25, 15, 30}) content->addRow(size, -1);
    content->add(&userCaption, 0, 0, 3, 1);
    content->add(&userField, 0, 1, 3, 1);
    content->add(&passwordCaption, 0, 2, 3, 1);
    content->add(&passwordField, 0, 3, 3, 1);
    content->add(&actionButton, 1, 5, 1, 1);
    content->add(&cancelButton, 2, 5, 1, 1);
    setFocus(&userField);
}

void App_ClockCardDialog::defaultAction() {
    clockInOrOut();
}

void App_ClockCardDialog::cancelAction() {
    closeWindow();
}

void App_ClockCardDialog::actionPerformed(ActionEvent* event) {
    if (event == nullptr) return;
    if (event->getSourceId() == actionButton.getId())
        clockInOrOut();
    else if (event->getSourceId() == cancelButton.getId())
        cancelAction();
}

void App_ClockCardDialog::clockInOrOut() {
    const zekString userName = userField.getText();
    if (userName.length() == 0) {
        showWarningMessage(u"Please select/enter your user name", u"Error");
        return;
    }
    // The built-in administrator has no employee row to hold a shift.
    const zekString administrator = getAdministratorDefaultUserName();
    if (administrator.length() > 0 && administrator.equalsNoCase(userName)) {
        zekString upper = administrator;
        upper.toUpperCase();
        showWarningMessage(u"The built-in " + upper + u" user cannot clock in or out", u"");
        return;
    }
    Employee employee, here;
    // The password check looks in every location; a shift is filed only for this location's staff.
    if (!verifyUserPassword(userName, passwordField.getText(), employee) ||
        !here.loadByZekuid(employee.zekuid)) {
        showErrorMessage(u"Invalid password", u"User/Password mismatch");
        return;
    }
    zekString today, now;
    todayYmd(today);
    nowHhmmss(now);
    if (now.length() < 6) {
        showWarningMessage(u"Error retrieving the current system time!", u"System Error");
        return;
    }
    ClockInOutRecord record;
    const int found = record.loadTodaysRecord(employee.zekuid);
    zekString message;
    if (clockIn) {
        if (found && record.ClockOutTime.length() == 0) {
            showErrorMessage(u"This user has already clocked in", u"");
            closeWindow();
            return;
        }
        ClockInOutRecord shift;
        shift.ClockedInEmployeeID = employee.zekuid;
        shift.ClockInDate = today;
        shift.ClockInTime = clockTimeOf(now);
        if (shift.save(message)) {
            showInformationMessage(u"You are now clocked-in", u"Successful");
            closeWindow();
            return;
        }
        showErrorMessage(message, u"Error clocking in the user");
        // Without an earlier shift of today the card closes even after a failure.
        if (!found) closeWindow();
        return;
    }
    if (!found) {
        showErrorMessage(u"This user is not clocked in.", u"Cannot clock out user");
        return;
    }
    if (record.ClockOutTime.length() >= 4) {
        showErrorMessage(u"This user is not currently clocked in", u"");
        closeWindow();
        return;
    }
    record.ClockOutDate = today;
    record.ClockOutTime = clockTimeOf(now);
    if (!record.save(message)) {
        showErrorMessage(message, u"Error clocking out the user");
        return;
    }
    showInformationMessage(u"You are now clocked-out", u"Successful");
    closeWindow();
}
