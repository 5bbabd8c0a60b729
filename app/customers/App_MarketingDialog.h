#pragma once

#include "ui/grids/zekGridDatabase.h"
#include "ui/widgets/zekButton.h"
#include "ui/widgets/zekLabel.h"
#include "ui/widgets/zekTextField.h"
#include "ui/windowing/zekDialog.h"

// "Marketing Campaign": one message to every listed customer, by e-mail or by SMS. The list holds
// the active customers who take marketing, narrowed by parts of their names.
class App_MarketingDialog : public zekDialog {
public:
    App_MarketingDialog();
    ~App_MarketingDialog() override;

    void onOpening(WindowEvent& event) override;
    void defaultAction() override { closeWindow(); }
    void cancelAction() override { closeWindow(); }
    void actionPerformed(ActionEvent* event) override;

    // The list's title and columns, before its first load.
    void prepareTargets();
    // Rebuilds the list from the filter fields.
    void loadTargets();
    void sendEmail();
    void sendSms();

    zekLabel firstNameCaption, lastNameCaption, customerNameCaption;
    zekTextField firstNameField, lastNameField, customerNameField;
    zekButton sendEmailButton, sendSmsButton, filterButton, closeButton;
    zekGridDatabase targets;
};
