#pragma once

#include "ui/widgets/zekButton.h"
#include "ui/widgets/zekLabel.h"
#include "ui/widgets/zekTextField.h"
#include "ui/windowing/zekDialog.h"

// "Change Password": a login's new password, given its current one. The built-in
// administrator's is kept in its AdminLogin row, every employee's in the Employee row.
class App_ChangePassword : public zekDialog {
public:
    App_ChangePassword();
    ~App_ChangePassword() override;

    void onOpening(WindowEvent& event) override;
    // Checks, stores and says how it went; closes only after a change.
    void changePassword();
    void defaultAction() override;
    void cancelAction() override;
    void actionPerformed(ActionEvent* event) override;

    // ---- The form (the tests and the render tool drive it) ----
    zekTextField userName, currentPassword, newPassword, confirmPassword;
    zekButton okButton, cancelButton;

private:
    zekLabel userNameLabel, currentPasswordLabel, newPasswordLabel, confirmPasswordLabel;
};
