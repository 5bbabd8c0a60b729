#pragma once

#include "records/core/PaymentLine.h"
#include "ui/widgets/zekButton.h"
#include "ui/widgets/zekComboBox.h"
#include "ui/widgets/zekLabel.h"
#include "ui/widgets/zekTextField.h"
#include "ui/windowing/handlers.h"
#include "ui/windowing/zekDialog.h"

class OrderPayment;
class zekComponent;

// "Payment": one tender of a payment, of one of the business's payment methods. A gift
// certificate is checked against what is left on it; a card can be read from a swipe and
// authorised at the card gateway ("Authorize and Save", authorisation only). Writes nothing to the
// database: the opener saves what enterPayment hands back. The card number (while the type is
// "CreditCard") and the security code are hidden as typed.
class App_PaymentDialog : public zekDialog, public zekSelectionHandler {
public:
    explicit App_PaymentDialog(const zekString& presetType);
    ~App_PaymentDialog() override;

    // Shows the dialog over the owner with the amount due; 1 with the entry copied into the
    // payment (amount, type, reference, card fields and the gateway's answer), 0 leaving it as
    // it was. The caller fills and saves the rest.
    static int enterPayment(zekComponent* owner, double amountDue, OrderPayment& payment,
                            const zekString& presetType);

    void onOpening(WindowEvent& event) override;
    void defaultAction() override {}
    void cancelAction() override { cancelPayment(); }
    void actionPerformed(ActionEvent* event) override;
    // Adapts the form to the chosen payment type.
    void selectionPerformed(SelectionEvent* event) override;

    void loadPaymentTypes();
    // Checks the entry and, asked to and for a card, authorises it; closes only when accepted.
    void savePayment(int authorize);
    void cancelPayment();
    // The card scanner over this dialog; an accepted swipe fills the card fields.
    void scanCard();

    int getResult() const { return result; }
    void setAmountDue(double amount) { amountDue = amount; }
    const PaymentLine& getPaymentLine() const { return paymentLine; }

    // ---- The form (the tests and the render tool drive it) ----
    zekLabel balanceLabel, amountCaption, referenceCaption, expirationCaption, securityCodeCaption,
        paymentTypeCaption, nameCaption;
    zekTextField amountField, referenceField, expirationField, securityCodeField, nameField;
    zekComboBox paymentTypeCombo;
    zekButton authorizeButton, saveButton, cancelButton, scanButton;

private:
    // Whether the certificate checks pass; shows the refusal otherwise. The reference to store:
    // the certificate's own number, else the text typed.
    int checkGiftCertificate(const zekString& type, double amount, zekString& number);
    // Asks the gateway; 1 with the answer in the line when approved.
    int authorizeCard(double amount);

    zekString presetType;
    // 1 after a successful save; 0 from the build on.
    int result = 0;
    // Given by the opener, only shown.
    double amountDue = 0;
    // The entry, filled by a save.
    PaymentLine paymentLine;
};
