#pragma once

#include "app/settings/App_AuthorizeDotNetSetupPanel.h"
#include "ui/widgets/zekButton.h"
#include "ui/windowing/zekDialog.h"

// "Payment Gateway Account Setup": the merchant account that the next login configures the
// payment helper with.
class App_PaymentGatewaySetupDialog : public zekDialog {
public:
    App_PaymentGatewaySetupDialog();
    ~App_PaymentGatewaySetupDialog() override;

    void onOpening(WindowEvent& event) override;
    void actionPerformed(ActionEvent* event) override;
    void defaultAction() override;
    void cancelAction() override;

    App_AuthorizeDotNetSetupPanel panel;
    zekButton saveButton, cancelButton;
    // 1 after a successful save.
    int result = 0;
};
