#pragma once

#include "ui/widgets/zekButton.h"
#include "ui/widgets/zekLabel.h"
#include "ui/widgets/zekTextField.h"
#include "ui/windowing/zekDialog.h"

// The modal "Administrator Login": user name and password (shown as "*") with OK and Cancel.
class App_AdminLoginDialog : public zekDialog {
public:
    App_AdminLoginDialog();
    ~App_AdminLoginDialog() override;

    void onOpening(WindowEvent& event) override;
    void defaultAction() override;
    void cancelAction() override;
    void actionPerformed(ActionEvent* event) override;

    int isConfirmed() const { return confirmed; }
    zekString getUserName() const { return userNameField.getText(); }
    zekString getPassword() const { return passwordField.getText(); }

    zekTextField& getUserNameField() { return userNameField; }
    zekTextField& getPasswordField() { return passwordField; }

private:
    zekLabel userNameCaption;
    zekLabel passwordCaption;
    zekTextField userNameField;
    zekTextField passwordField;
    zekButton okButton;
    zekButton cancelButton;
    int confirmed = 0;
};
