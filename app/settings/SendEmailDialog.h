#pragma once

#include "ui/widgets/zekButton.h"
#include "ui/widgets/zekLabel.h"
#include "ui/widgets/zekTextArea.h"
#include "ui/widgets/zekTextField.h"
#include "ui/windowing/zekDialog.h"

// "Send Email": one message, with at most one attached file, to one address through the account
// of the e-mail settings. The opener may preset the address before showing it.
class SendEmailDialog : public zekDialog {
public:
    SendEmailDialog();
    ~SendEmailDialog() override;

    void onOpening(WindowEvent& event) override;
    void actionPerformed(ActionEvent* event) override;
    void defaultAction() override;
    void cancelAction() override;

    void chooseCustomer();
    void attachFile();
    // 1 when the message was sent (the dialog then closes).
    int sendEmail();

    zekLabel addressCaption, subjectCaption, messageCaption, attachmentCaption;
    zekTextField addressField, subjectField, attachmentField;
    zekTextArea messageArea;
    zekButton customerButton, attachButton, sendButton, cancelButton;
    // Set by the opener before showModal.
    zekString initialAddress;
    // 1 after a sent message.
    int result = 0;
};
