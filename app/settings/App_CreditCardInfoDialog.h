#pragma once

#include "ui/widgets/zekButton.h"
#include "ui/widgets/zekLabel.h"
#include "ui/widgets/zekTextField.h"
#include "ui/windowing/zekDialog.h"

// "Credit Card Info": the sample card of a gateway test. The opener fills and reads the fields.
class App_CreditCardInfoDialog : public zekDialog {
public:
    App_CreditCardInfoDialog();
    ~App_CreditCardInfoDialog() override;

    void onOpening(WindowEvent& event) override;
    void actionPerformed(ActionEvent* event) override;
    void defaultAction() override;
    void cancelAction() override;

    zekLabel amountCaption, cardCaption, expirationCaption, zipCaption, ccvCaption;
    zekTextField amountField, cardField, expirationField, zipField, ccvField;
    zekButton okButton, cancelButton;
    // 1 after OK.
    int result = 0;
};
