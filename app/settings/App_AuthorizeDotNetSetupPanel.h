#pragma once

#include "ui/widgets/zekButton.h"
#include "ui/widgets/zekCheckBox.h"
#include "ui/widgets/zekLabel.h"
#include "ui/widgets/zekTextField.h"
#include "ui/windowing/handlers.h"
#include "ui/windowing/zekTablePanel.h"

// The card gateway's merchant account: login ID, transaction key and the test switch, with a
// sample authorisation of the typed (not the stored) account and the gateway's sign-up page.
class App_AuthorizeDotNetSetupPanel : public zekTablePanel, public zekActionHandler {
public:
    App_AuthorizeDotNetSetupPanel();
    ~App_AuthorizeDotNetSetupPanel() override;

    void actionPerformed(ActionEvent* event) override;
    // 1 when an active gateway row filled the fields.
    int loadSettings();
    // 1 when stored; 0 after showing why.
    int saveSettings();
    void testConnection();
    void signUp();

    zekLabel titleLabel, loginCaption, keyCaption, signUpCaption;
    zekTextField loginField, keyField;
    zekCheckBox testAccountBox;
    zekButton testButton, signUpButton;
};

// The sign-up page of the card gateway, with the reseller number, from the configuration.
zekString gatewaySignUpAddress();
