#pragma once

#include "ui/grids/zekGridMemory.h"
#include "ui/widgets/zekButton.h"
#include "ui/widgets/zekLabel.h"
#include "ui/widgets/zekSeparator.h"
#include "ui/widgets/zekTextField.h"
#include "ui/windowing/handlers.h"
#include "ui/windowing/zekDialog.h"
#include "ui/windowing/zekTablePanel.h"

// The company profile with the business locations: telephone, fax and e-mail can be changed,
// and a location file imported. Built and loaded when constructed.
class CompanyProfilePanel : public zekTablePanel, public zekActionHandler {
public:
    CompanyProfilePanel();
    ~CompanyProfilePanel() override;

    void actionPerformed(ActionEvent* event) override;
    // Stores changed contact data and closes; 0 when nothing changed or it was refused.
    int saveProfile();
    void importLocation();
    void loadProfile();

    zekLabel nameLabel;
    zekLabel addressLabel;
    zekLabel address2Label;
    zekLabel telephoneCaption;
    zekLabel faxCaption;
    zekLabel emailCaption;
    zekTextField telephoneField;
    zekTextField faxField;
    zekTextField emailField;
    zekSeparator separator;
    zekGridMemory locations;
    zekButton importButton;
    zekButton saveButton;
    zekButton cancelButton;

private:
    // Written by loadProfile: what a save compares with.
    zekString loadedTelephone;
    zekString loadedFax;
    zekString loadedEmail;
};

class CompanyProfileDialog : public zekDialog {
public:
    CompanyProfileDialog();
    ~CompanyProfileDialog() override;

    void onOpening(WindowEvent& event) override;
    void actionPerformed(ActionEvent* event) override;
    void defaultAction() override;
    void cancelAction() override;

    CompanyProfilePanel panel;
    // 1 once closed by the accepting command.
    int result = 0;
};
