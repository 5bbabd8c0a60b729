#pragma once

#include "ui/widgets/zekButton.h"
#include "ui/widgets/zekLabel.h"
#include "ui/widgets/zekSeparator.h"
#include "ui/widgets/zekTextField.h"
#include "ui/windowing/handlers.h"
#include "ui/windowing/zekDialog.h"

// "Credit Card Scanner": the card reader types a swipe into the swipe field; "OK" parses it and
// shows what it found ("OK" becomes "Accept"), "Accept" hands the card number, name and expiry
// to the opener. The swipe is hidden as typed and the number shows its last four digits only.
class App_CreditCardScannerReaderDialog : public zekDialog {
public:
    App_CreditCardScannerReaderDialog();
    ~App_CreditCardScannerReaderDialog() override;

    void onOpening(WindowEvent& event) override;
    void defaultAction() override;
    void cancelAction() override;
    void actionPerformed(ActionEvent* event) override;
    // Parses the swipe, or, once parsed, accepts what is shown.
    void acceptScan();
    void cancelScan();

    // ---- Read by the opener after the dialog closed ----
    int getResult() const { return result; }
    zekString getCardHolderName() const { return cardHolderName; }
    zekString getCardNumber() const { return cardNumber; }
    // As it stands on the track: two digits of the year, then two of the month.
    zekString getExpirationDate() const { return expirationDate; }

    // ---- The form (the tests and the render tool drive it) ----
    zekLabel scanCaption, cardNumberCaption, nameCaption, expirationCaption;
    zekTextField scanField, cardNumberField, nameField, expirationField;
    zekSeparator separator;
    zekButton okButton, cancelButton;

private:
    // Set by accept: 1 when the opener may take the three results.
    int result = 0;
    // Set by a parse: the full number stays here, the field shows it masked.
    int parsed = 0;
    zekString parsedNumber;
    zekString cardHolderName;
    zekString cardNumber;
    zekString expirationDate;
};
