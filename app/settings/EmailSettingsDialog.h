#pragma once

#include "ui/widgets/zekButton.h"
#include "ui/widgets/zekCheckBox.h"
#include "ui/widgets/zekLabel.h"
#include "ui/widgets/zekTextField.h"
#include "ui/windowing/zekDialog.h"

// "SMTP Email Account Setup": the mail account of every sender, written to the e-mail settings
// file by OK only. Filled from the file when constructed.
class EmailSettingsDialog : public zekDialog {
public:
    EmailSettingsDialog();
    ~EmailSettingsDialog() override;

    void onOpening(WindowEvent& event) override;
    void actionPerformed(ActionEvent* event) override;
    void defaultAction() override;
    void cancelAction() override;
    // Checks the two passwords and writes the file: 1 when written.
    int saveSettings();

    zekCheckBox sslBox;
    zekLabel serverCaption, portCaption, addressCaption, passwordCaption, confirmCaption, fromCaption;
    zekTextField serverField, portField, addressField, passwordField, confirmField, fromField;
    zekButton helpButton, okButton, cancelButton;
    // 1 after a successful save.
    int result = 0;
};
