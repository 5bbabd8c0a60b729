/*
 * Edits the one active card gateway account and tries it out before it is stored. The constructor
 * builds the form and fills it from the first active record; from then on the widgets are the
 * working copy. Saving loads that record afresh and overwrites it with the typed values, while the
 * connection test and the sign-up link leave the stored record alone. Saving and testing both
 * refuse an empty login or key before doing anything else. The panel has no save button of its
 * own, so its owner must call saveSettings and look at the returned 1 or 0.
 */
#include "app/settings/App_AuthorizeDotNetSetupPanel.h"

#include "app/settings/App_CreditCardInfoDialog.h"
#include "app/settings/settingsScreenKit.h"
#include "foundation/documentOpener.h"
#include "records/core/PaymentGateway.h"
#include "ui/windowing/events.h"
#include "ui/windowing/messageServices.h"
#include "ui/windowing/programDefaults.h"
#include "ui/windowing/zekFont.h"
#include "ui/windowing/zekPaymentGatewayHelper.h"

namespace {
constexpr int kFill = zekTablePanel::FILL;
} // namespace

// Both parts come from the program defaults, so another address or reseller needs no code change.
// The query is appended as is, which means the configured address must not already carry one.
zekString gatewaySignUpAddress() {
    return getProgramDefault(u"Gateway", u"SignUpAddress") + u"?id=" +
           getProgramDefault(u"Gateway", u"ResellerNumber");
}

App_AuthorizeDotNetSetupPanel::App_AuthorizeDotNetSetupPanel() {
    titleLabel.setText(u"Authorize.Net Account Settings");
    titleLabel.setAlignment(kSettingsCentred);
    titleLabel.setFont(defaultFontName, defaultFontSize + 1, 1, 0);
    titleLabel.setUnderline(1);
    loginCaption.setText(u"LOGIN ID");
    keyCaption.setText(u"TRAN ID");
    for (zekLabel* caption : {&loginCaption, &keyCaption}) {
        caption->setAlignment(kSettingsCentred);
        caption->setFont(defaultFontName, defaultFontSize, 1, 0);
    }
    // The key is masked on screen, yet getText still hands its plain text to the save and the
    // test.
    keyField.setPassword();
    testAccountBox.setText(u"This is a Test Acount");
    signUpCaption.setText(u"Do not have a gateway account yet?");
    signUpCaption.setAlignment(kSettingsCentred);
    setUpImageButtons(this,
                      {{&testButton, u"Test Connection", nullptr}, {&signUpButton, u"Sign up", nullptr}});

    // The two fill columns keep the 200 wide middle column centred, and the fill rows 0 and 13 do
    // the same vertically. Rows 2, 7 and 10 are gaps, so inserting a row means renumbering the add
    // calls below it.
    layOutSettingsPanel(*this, 0, 0, 0, 0, {kFill, 200, kFill},
                        {kFill, 30, 10, 25, 25, 25, 25, 15, 25, 30, 40, 25, 30, kFill});
    add(&titleLabel, 0, 1, 3, 1);
    add(&loginCaption, 1, 3, 1, 1);
    add(&loginField, 1, 4, 1, 1);
    add(&keyCaption, 1, 5, 1, 1);
    add(&keyField, 1, 6, 1, 1);
    add(&testAccountBox, 1, 8, 1, 1);
    add(&testButton, 1, 9, 1, 1);
    add(&signUpCaption, 0, 11, 3, 1);
    add(&signUpButton, 1, 12, 1, 1);
    // Comes last so that the form is filled as soon as the panel exists; an owner need not load it
    // separately.
    loadSettings();
}

App_AuthorizeDotNetSetupPanel::~App_AuthorizeDotNetSetupPanel() = default;

int App_AuthorizeDotNetSetupPanel::loadSettings() {
    // Clearing first means that with no active gateway the fields end up empty instead of keeping
    // earlier text. The test box is set only when a record was found.
    loginField.setText(zekString());
    keyField.setText(zekString());
    PaymentGateway gateway;
    if (!gateway.loadFirstActive()) return 0;
    loginField.setText(gateway.AccessTokenId);
    keyField.setText(gateway.AccessPassword);
    testAccountBox.setChecked(gateway.IsTestAccount);
    return 1;
}

int App_AuthorizeDotNetSetupPanel::saveSettings() {
    if (loginField.getText().length() == 0) {
        showErrorMessage(u"You must enter your login id", u"");
        return 0;
    }
    if (keyField.getText().length() == 0) {
        showErrorMessage(u"You must enter your tran id", u"");
        return 0;
    }
    PaymentGateway gateway;
    // The result can be ignored: a found record gets the typed values written over it, and without
    // one the same assignments fill the fresh object.
    gateway.loadFirstActive();
    gateway.Code = zekPaymentGatewayHelper::authorizeNetCode();
    gateway.AccessTokenId = loginField.getText();
    gateway.AccessPassword = keyField.getText();
    gateway.IsDefault = 1;
    gateway.IsTestAccount = testAccountBox.isChecked() ? 1 : 0;
    zekString message;
    if (!gateway.save(message)) {
        showErrorMessage(storeFailureText(message), u"");
        return 0;
    }
    return 1;
}

void App_AuthorizeDotNetSetupPanel::testConnection() {
    if (loginField.getText().length() == 0) {
        showWarningMessage(u"Please enter your login id first!", u"");
        return;
    }
    if (keyField.getText().length() == 0) {
        showWarningMessage(u"Please enter your tran id first!", u"");
        return;
    }
    // The fields are preset before the dialog opens, and its opening code leaves them alone, so
    // the user sees these samples and may change them. They are read back after showModal, while
    // the dialog object still exists.
    App_CreditCardInfoDialog card;
    card.amountField.setText(u"8.95");
    card.cardField.setText(u"4111111111111111");
    card.expirationField.setText(u"0130");
    card.showModal(this);
    if (!card.result) return;
    // A helper of the test's own: the application's keeps the account it logged in with, and the
    // typed credentials go into this one request only.
    zekPaymentGatewayHelper helper;
    // Gateway, test switch and credentials must be in place before the authorisation is sent. They
    // come from the widgets, so an account can be tried without saving it.
    helper.SetPaymentGateway(zekPaymentGatewayHelper::authorizeNetCode());
    helper.setTestAccount(testAccountBox.isChecked() ? 1 : 0);
    helper.setAccessCredentials(loginField.getText(), keyField.getText());
    zekString authorizationCode, transactionId;
    const zekString amount = card.amountField.getText();
    const zekString none;
    // On a false return the method ends without showing the approval window; the two output
    // strings are used only after success.
    if (!helper.authorizeOnly(authorizationCode, transactionId, amount, card.cardField.getText(),
                              card.expirationField.getText(), card.zipField.getText(), none, none, none, none,
                              none))
        return;
    zekString reason;
    helper.getResponseReasonText(reason);
    showInformationMessage(u"Response: " + reason + u"\nAuthorization Code: " + authorizationCode +
                               u"\nTransaction ID: " + transactionId + u"\nAmount: " + amount,
                           u"Approval Status");
}

void App_AuthorizeDotNetSetupPanel::signUp() {
    openDocument(gatewaySignUpAddress());
}

void App_AuthorizeDotNetSetupPanel::actionPerformed(ActionEvent* event) {
    if (event == nullptr) return;
    if (event->getSourceId() == testButton.getId())
        testConnection();
    else if (event->getSourceId() == signUpButton.getId())
        signUp();
}
