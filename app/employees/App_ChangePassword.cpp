#include "app/employees/App_ChangePassword.h"

#include "foundation/paths.h"
#include "records/core/Employee.h"
#include "records/operations/AdminLogin.h"
#include "records/operations/adminDefaults.h"
#include "ui/windowing/messageServices.h"
#include "ui/windowing/zekApplication.h"
#include "ui/windowing/zekTablePanel.h"

App_ChangePassword::App_ChangePassword() {
    setTitle(u"Change Password");
}

App_ChangePassword::~App_ChangePassword() = default;

void App_ChangePassword::onOpening(WindowEvent&) {
    setSize(400, 240);
    setTitle(u"Change Password");
    setCentered(1);
    const zekString images = getApplication().getImagesFolder() + pathSeparator();
    okButton.setText(u"OK");
    okButton.setImage(images + u"ok.gif", 0);
    cancelButton.setText(u"Cancel");
    cancelButton.setImage(images + u"cancel.gif", 0);
    okButton.setActionHandler(this);
    cancelButton.setActionHandler(this);
    userNameLabel.setText(u"User Name:");
    currentPasswordLabel.setText(u"Current Password:");
    newPasswordLabel.setText(u"New Password:");
    confirmPasswordLabel.setText(u"Confirm New Password:");

    zekTablePanel* content = getContentPanel();
    if (content == nullptr) return;
    content->setMargins(20, 20, 20, 20);
    for (int size : {zekTablePanel::FILL, zekTablePanel::FILL, 90, 90}) content->addColumn(size, -1);
    for (int size : {30, 30, 30, 30, 10, 30}) content->addRow(size, -1);
    int row = 0;
    for (auto [label, field] :
         {std::pair{&userNameLabel, &userName}, std::pair{&currentPasswordLabel, &currentPassword},
          std::pair{&newPasswordLabel, &newPassword}, std::pair{&confirmPasswordLabel, &confirmPassword}}) {
        label->setAlignment(2);
        content->add(label, 0, row, 2, 1);
        content->add(field, 2, row, 2, 1);
        ++row;
    }
    content->add(&okButton, 2, 5, 1, 1);
    content->add(&cancelButton, 3, 5, 1, 1);
    for (zekTextField* field : {&currentPassword, &newPassword, &confirmPassword})
        if (!field->isPassword()) field->setPassword();
    userName.setText(getApplication().getCurrentUserName());
    setFocus(&currentPassword);
    setDefaultActionOnEnter(1);
    setCancelActionOnEscape(1);
}

void App_ChangePassword::changePassword() {
    zekString name = userName.getText();
    name.trim();
    if (name.length() == 0) {
        showWarningMessage(u"You did not enter a user name.", zekString());
        return;
    }
    const bool isAdministrator = name.equalsNoCase(getAdministratorDefaultUserName());
    AdminLogin login;
    Employee employee;
    if (isAdministrator) {
        // Without a row the record holds the default password, which verifyPassword accepts.
        login.loadFirstActive();
    } else if (!employee.loadByUserName(name)) {
        showWarningMessage(u"Error loading the information of the selected user!", u"Database Error");
        return;
    }
    // Exact, as at login: the stored password is a hash.
    const zekString current = currentPassword.getText();
    if (!(isAdministrator ? login.verifyPassword(current) : employee.verifyPassword(current))) {
        showWarningMessage(u"Invalid password. Please re-enter your old password.", zekString());
        return;
    }
    zekString fresh = newPassword.getText();
    fresh.trim();
    zekString confirmation = confirmPassword.getText();
    confirmation.trim();
    if (fresh.length() == 0) {
        showWarningMessage(u"You did not enter a new password.", zekString());
        return;
    }
    if (!confirmation.equalsNoCase(fresh)) {
        showWarningMessage(u"The (confirm) password you entered does not match the new password.",
                           zekString());
        return;
    }
    zekString message;
    int stored = 0;
    if (isAdministrator) {
        login.UserName = name;
        login.Password = fresh;
        stored = login.save(message);
    } else {
        employee.Password = fresh;
        stored = employee.save(message);
    }
    if (!stored) {
        showWarningMessage(u"Error updating the password.", zekString());
        return;
    }
    showWarningMessage(
        u"Your password has been changed. The new password becomes effective on your next login.",
        u"Password change confirmed");
    closeWindow();
}

void App_ChangePassword::defaultAction() {
    changePassword();
}

void App_ChangePassword::cancelAction() {
    closeWindow();
}

void App_ChangePassword::actionPerformed(ActionEvent* event) {
    if (event == nullptr) return;
    if (event->getSourceId() == okButton.getId())
        changePassword();
    else if (event->getSourceId() == cancelButton.getId())
        cancelAction();
}
