#include "app/settings/SendEmailDialog.h"

#include "app/settings/emailSettings.h"
#include "app/settings/settingsScreenKit.h"
#include "app/shell/RecordSelector.h"
#include "app/shell/frontScreenCommands.h"
#include "output/zekEmail.h"
#include "records/core/Customer.h"
#include "ui/windowing/dialogServices.h"
#include "ui/windowing/events.h"
#include "ui/windowing/messageServices.h"
#include "ui/windowing/zekTablePanel.h"

namespace {
constexpr int kFill = zekTablePanel::FILL;

zekString trimmed(const zekString& text) {
    zekString copy(text);
    return copy.trim();
}
} // namespace

SendEmailDialog::SendEmailDialog() {
    setTitle(u"Send Email");
    addressCaption.setText(u"Email Address:");
    subjectCaption.setText(u"Subject:");
    messageCaption.setText(u"Message:");
    attachmentCaption.setText(u"Attachment:");
    // Only "Attach File" fills it.
    attachmentField.setEnabled(0);
    setUpImageButtons(this, {{&customerButton, u"Customer", u"select.gif"},
                             {&attachButton, u"Attach File", u"attach.gif"},
                             {&sendButton, u"Send Email", u"sendemail.gif"},
                             {&cancelButton, u"Cancel", u"cancel.gif"}});
}

SendEmailDialog::~SendEmailDialog() = default;

void SendEmailDialog::onOpening(WindowEvent&) {
    setSize(650, 330);
    result = 0;
    addressField.setText(initialAddress);
    zekTablePanel* content = getContentPanel();
    if (content == nullptr) return;
    layOutSettingsPanel(*content, 10, 20, 10, 10, {160, kFill, 120, 5, 120}, {30, 30, 30, kFill, 30, 10, 30});
    content->add(&addressCaption, 0, 0, 1, 1);
    content->add(&addressField, 1, 0, 2, 1);
    content->add(&customerButton, 4, 0, 1, 1);
    content->add(&subjectCaption, 0, 1, 1, 1);
    content->add(&subjectField, 1, 1, 4, 1);
    content->add(&messageCaption, 0, 2, 1, 1);
    content->add(&messageArea, 1, 2, 4, 2);
    content->add(&attachmentCaption, 0, 4, 1, 1);
    content->add(&attachmentField, 1, 4, 4, 1);
    content->add(&attachButton, 1, 6, 1, 1);
    content->add(&sendButton, 2, 6, 1, 1);
    content->add(&cancelButton, 4, 6, 1, 1);
}

void SendEmailDialog::chooseCustomer() {
    RecordSelector selector;
    zekString id, name;
    if (!selector.selectCustomer(this, id, name, 0, 0, 0, 0)) return;
    Customer customer;
    if (customer.loadByZekuid(id)) addressField.setText(customer.Email);
}

void SendEmailDialog::attachFile() {
    zekString path;
    if (dialogServices().chooseFile(this, true, u"File to Attach (*.txt)", zekString(), zekString(),
                                    zekString(), path))
        attachmentField.setText(path);
}

int SendEmailDialog::sendEmail() {
    const zekString address = trimmed(addressField.getText());
    if (address.length() == 0) {
        showErrorMessage(u"Please enter a email address or select a customer with a valid email address",
                         u"");
        return 0;
    }
    const zekString subject = trimmed(subjectField.getText());
    if (subject.length() == 0) {
        showErrorMessage(u"Please enter a subject", u"");
        return 0;
    }
    const zekString message = messageArea.getText();
    if (trimmed(message).length() == 0) {
        showErrorMessage(u"Please enter a message", u"");
        return 0;
    }
    EmailSettingsRecord settings;
    if (!loadEmailSettings(settings)) return 0;
    zekEmail sender;
    configureEmailSender(sender, settings);
    const zekString attachment = attachmentField.getText();
    if (attachment.length() > 0) sender.addAttachment(attachment);
    if (!sender.send(address, subject, message)) {
        showErrorMessage(sender.getLastError(), u"Error sending email");
        return 0;
    }
    showInformationMessage(u"Email sent to " + address, u"Email sent...");
    result = 1;
    closeWindow();
    return 1;
}

void SendEmailDialog::defaultAction() {
    result = 1;
    closeWindow();
}

void SendEmailDialog::cancelAction() {
    result = 0;
    closeWindow();
}

void SendEmailDialog::actionPerformed(ActionEvent* event) {
    if (event == nullptr) return;
    const std::int64_t source = event->getSourceId();
    if (source == customerButton.getId())
        chooseCustomer();
    else if (source == attachButton.getId())
        attachFile();
    else if (source == sendButton.getId())
        sendEmail();
    else if (source == cancelButton.getId())
        cancelAction();
}
