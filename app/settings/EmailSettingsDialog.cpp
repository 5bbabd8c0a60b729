#include "app/settings/EmailSettingsDialog.h"

#include "app/settings/emailSettings.h"
#include "app/settings/settingsScreenKit.h"
#include "ui/windowing/events.h"
#include "ui/windowing/messageServices.h"
#include "ui/windowing/zekTablePanel.h"

namespace {
constexpr int kFill = zekTablePanel::FILL;
} // namespace

EmailSettingsDialog::EmailSettingsDialog() {
    setTitle(u"SMTP Email Account Setup");
    sslBox.setText(u"Use SSL (Enable Secure Connection)");
    serverCaption.setText(u"Server/Host:");
    portCaption.setText(u"Port No:");
    addressCaption.setText(u"Email Address:");
    passwordCaption.setText(u"Password:");
    confirmCaption.setText(u"Confirm Password:");
    fromCaption.setText(u"From Email:");
    serverField.setMaxLength(250);
    portField.setMaxLength(20);
    addressField.setMaxLength(100);
    passwordField.setMaxLength(100);
    confirmField.setMaxLength(100);
    fromField.setMaxLength(250);
    passwordField.setPassword();
    confirmField.setPassword();
    portField.setText(u"25");
    setUpImageButtons(this, {{&helpButton, u"Help", u"help.gif"},
                             {&okButton, u"OK", u"ok.gif"},
                             {&cancelButton, u"Cancel", u"cancel.gif"}});
    EmailSettingsRecord settings;
    if (loadEmailSettings(settings)) {
        serverField.setText(settings.texts[kServerText]);
        portField.setText(settings.texts[kPortText]);
        addressField.setText(settings.texts[kUserText]);
        passwordField.setText(settings.texts[kPasswordText]);
        confirmField.setText(settings.texts[kPasswordText]);
        sslBox.setChecked(settings.useSsl.equalsNoCase(u"Y") ? 1 : 0);
        fromField.setText(settings.texts[kFromEmailText]);
    }
}

EmailSettingsDialog::~EmailSettingsDialog() = default;

void EmailSettingsDialog::onOpening(WindowEvent&) {
    setSize(650, 375);
    setCentered(1);
    zekTablePanel* content = getContentPanel();
    if (content == nullptr) return;
    layOutSettingsPanel(*content, 20, 20, 20, 20, {210, 90, kFill, 90, 90},
                        {30, 30, 30, 30, 30, 30, 30, 10, 30});
    content->add(&sslBox, 1, 0, 3, 1);
    addCaptionedFields(*content, 0, 1,
                       {{&serverCaption, &serverField, 4},
                        {&portCaption, &portField, 1},
                        {&addressCaption, &addressField, 4},
                        {&passwordCaption, &passwordField, 2},
                        {&confirmCaption, &confirmField, 2},
                        {&fromCaption, &fromField, 4}});
    content->add(&helpButton, 1, 8, 1, 1);
    content->add(&okButton, 3, 8, 1, 1);
    content->add(&cancelButton, 4, 8, 1, 1);
}

int EmailSettingsDialog::saveSettings() {
    zekString password = passwordField.getText();
    zekString confirmation = confirmField.getText();
    password.trim();
    confirmation.trim();
    if (password.compare(confirmation) != 0) {
        showErrorMessage(u"Confirmed password and password do not match.", u"Password mismatch");
        return 0;
    }
    EmailSettingsRecord settings;
    settings.texts[kServerText] = serverField.getText();
    settings.texts[kPortText] = portField.getText();
    settings.texts[kUserText] = addressField.getText();
    settings.texts[kFromEmailText] = fromField.getText();
    settings.texts[kPasswordText] = password;
    settings.useMapi = u"N";
    settings.useSsl = sslBox.isChecked() ? u"Y" : u"N";
    zekString problem;
    if (!saveEmailSettings(settings, problem)) {
        showErrorMessage(problem, u"Error saving the settings");
        return 0;
    }
    return 1;
}

void EmailSettingsDialog::defaultAction() {
    if (!saveSettings()) {
        showWarningMessage(u"Error saving the settings.", u"Database Error");
        return;
    }
    result = 1;
    closeWindow();
}

void EmailSettingsDialog::cancelAction() {
    closeWindow();
}

void EmailSettingsDialog::actionPerformed(ActionEvent* event) {
    if (event == nullptr) return;
    const std::int64_t source = event->getSourceId();
    if (source == okButton.getId())
        defaultAction();
    else if (source == cancelButton.getId())
        cancelAction();
    else if (source == helpButton.getId())
        showInformationMessage(
            u"To send through a web mail account (for example one at mail.example.com):\n"
            u"- check \"Use SSL\";\n"
            u"- enter the provider's SMTP host (for example smtp.example.com) under Server/Host;\n"
            u"- use the port 465 or 587;\n"
            u"- enter the account's e-mail address and password;\n"
            u"- enter the same address in the From Email box.\n"
            u"If sending still fails with correct settings, allow access by less secure applications in "
            u"the account's settings at the provider.",
            u"Email Settings Help...");
}
