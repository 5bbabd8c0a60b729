#pragma once

#include "ui/widgets/zekButton.h"
#include "ui/widgets/zekLabel.h"
#include "ui/widgets/zekTextField.h"
#include "ui/windowing/zekDialog.h"

// The time clock at the counter: the typed user name and password clock that employee in or
// out. Each shift is one ClockInOutRecord row, opened at clock-in and completed at clock-out.
class App_ClockCardDialog : public zekDialog {
public:
    // clockIn: 1 clocks in, 0 clocks out.
    explicit App_ClockCardDialog(int clockIn);
    ~App_ClockCardDialog() override;

    void onOpening(WindowEvent& event) override;
    void defaultAction() override;
    void cancelAction() override;
    void actionPerformed(ActionEvent* event) override;

    void clockInOrOut();

    zekTextField& getUserNameField() { return userField; }
    zekTextField& getPasswordField() { return passwordField; }
    zekButton& getActionButton() { return actionButton; }
    zekButton& getCancelButton() { return cancelButton; }

private:
    // Set by the opener; the mode does not change while the dialog is open.
    const int clockIn;
    zekLabel userCaption;
    zekTextField userField;
    zekLabel passwordCaption;
    zekTextField passwordField;
    zekButton actionButton;
    zekButton cancelButton;
};

// The clock time stored for a time of day "HHMMSS": its hours and minutes, the seconds dropped.
zekString clockTimeOf(const zekString& hhmmss);
