#include "app/sales/App_PaymentDialog.h"

#include "app/sales/App_CreditCardScannerReaderDialog.h"
#include "app/sales/cardSwipe.h"
#include "app/sales/giftCertificateBalance.h"
#include "foundation/paths.h"
#include "foundation/textRoutines.h"
#include "records/core/GiftCertificate.h"
#include "records/core/OrderPayment.h"
#include "records/core/PaymentMethod.h"
#include "ui/windowing/events.h"
#include "ui/windowing/zekApplication.h"
#include "ui/windowing/zekTablePanel.h"

#include <vector>

namespace {

bool isCreditCard(const zekString& type) {
    return type.equalsNoCase(PaymentMethod::creditCardTypeName());
}

bool takesNumber(const zekString& type) {
    return isCreditCard(type) || type.equalsNoCase(PaymentMethod::checkTypeName()) ||
           type.equalsNoCase(PaymentMethod::giftCardTypeName());
}

} // namespace

App_PaymentDialog::App_PaymentDialog(const zekString& presetType) : presetType(presetType) {
    setTitle(u"Payment");
}

App_PaymentDialog::~App_PaymentDialog() = default;

int App_PaymentDialog::enterPayment(zekComponent* owner, double amountDue, OrderPayment& payment,
                                    const zekString& presetType) {
    App_PaymentDialog dialog(presetType);
    dialog.setAmountDue(amountDue);
    dialog.showModal(owner);
    if (dialog.getResult() != 1) return 0;
    const PaymentLine& line = dialog.getPaymentLine();
    payment.PaymentAmount = line.PaymentAmount;
    payment.PaymentType = line.PaymentType;
    payment.PaymentReferenceNo = line.PaymentReferenceNo;
    payment.CardExpirationDate = line.CardExpirationDate;
    payment.CardSecurityCode = line.CardSecurityCode;
    payment.CardHolderName = line.CardHolderName;
    payment.GatewayAuthorizationCode = line.GatewayAuthorizationCode;
    payment.GatewayTransactionID = line.GatewayTransactionID;
    payment.GatewayID = line.GatewayID;
    payment.GatewayStatusCode = line.GatewayStatusCode;
    payment.GatewayErrorText = line.GatewayErrorText;
    payment.GatewayAuthorizationType = line.GatewayAuthorizationType;
    return 1;
}

void App_PaymentDialog::onOpening(WindowEvent&) {
    setTitle(u"Payment");
    setSize(450, 370);
    setCentered(1);
    const zekString images = getApplication().getImagesFolder() + pathSeparator();
    struct Button {
        zekButton* button;
        const char16_t* text;
        const char16_t* image;
    };
    for (const Button& b :
         {Button{&authorizeButton, u"Authorize and Save", u"ok.gif"}, Button{&saveButton, u"Save", u"ok.gif"},
          Button{&cancelButton, u"Cancel", u"cancel.gif"},
          Button{&scanButton, u"Scan Credit Card", u"scan.gif"}}) {
        b.button->setText(b.text);
        b.button->setImage(images + b.image, 0);
        b.button->setActionHandler(this);
    }
    balanceLabel.setText(u"Balance");
    balanceLabel.setForegroundColor(zekColor(198, 0, 0));
    balanceLabel.setAlignment(0);
    amountCaption.setText(u"Payment Amount:");
    referenceCaption.setText(u"Reference Number:");
    expirationCaption.setText(u"Expiration Date:");
    securityCodeCaption.setText(u"Security Code:");
    paymentTypeCaption.setText(u"Payment Type:");
    nameCaption.setText(u"Name on Credit Card:");
    if (!securityCodeField.isPassword()) securityCodeField.setPassword();

    zekTablePanel* content = getContentPanel();
    if (content == nullptr) return;
    content->setMargins(20, 20, 20, 20);
    for (int size : {zekTablePanel::FILL, 100, 100}) content->addColumn(size, -1);
    for (int size : {25, 25, 25, 30, 25, 25, 25, 25, 30, 30}) content->addRow(size, -1);
    content->add(&balanceLabel, 1, 0, 2, 1);
    content->add(&paymentTypeCaption, 0, 1, 1, 1);
    content->add(&paymentTypeCombo, 1, 1, 2, 1);
    content->add(&amountCaption, 0, 2, 1, 1);
    content->add(&amountField, 1, 2, 1, 1);
    content->add(&scanButton, 1, 3, 2, 1);
    content->add(&referenceCaption, 0, 4, 1, 1);
    content->add(&referenceField, 1, 4, 2, 1);
    content->add(&expirationCaption, 0, 5, 1, 1);
    content->add(&expirationField, 1, 5, 1, 1);
    content->add(&securityCodeCaption, 0, 6, 1, 1);
    content->add(&securityCodeField, 1, 6, 1, 1);
    content->add(&nameCaption, 0, 7, 1, 1);
    content->add(&nameField, 1, 7, 2, 1);
    content->add(&authorizeButton, 1, 8, 2, 1);
    content->add(&saveButton, 1, 9, 1, 1);
    content->add(&cancelButton, 2, 9, 1, 1);

    loadPaymentTypes();

    if (paymentLine.PaymentAmount >= 0.01)
        amountField.setText(zekString::fromDouble(paymentLine.PaymentAmount, 2));
    if (paymentLine.PaymentType.length() > 0) paymentTypeCombo.selectValue(paymentLine.PaymentType);
    if (paymentLine.PaymentReferenceNo.length() > 0) referenceField.setText(paymentLine.PaymentReferenceNo);
    if (paymentLine.CardExpirationDate.length() > 0) expirationField.setText(paymentLine.CardExpirationDate);
    if (paymentLine.CardSecurityCode.length() > 0) securityCodeField.setText(paymentLine.CardSecurityCode);
    if (paymentLine.CardHolderName.length() > 0) nameField.setText(paymentLine.CardHolderName);

    if (amountDue >= 0.01) {
        balanceLabel.setText(u"Balance = " + zekString::fromDouble(amountDue, 2));
        balanceLabel.setVisible(1);
    } else {
        balanceLabel.setVisible(0);
    }
    const bool card = isCreditCard(paymentLine.PaymentType);
    scanButton.setVisible(card ? 1 : 0);
    authorizeButton.setVisible(card ? 1 : 0);
    referenceField.setPassword(card ? 1 : 0);

    if (presetType.length() == 0) {
        paymentTypeCombo.setSelectionHandler(this);
    } else {
        paymentTypeCombo.selectValue(presetType);
        paymentTypeCombo.setEnabled(0);
        SelectionEvent event;
        event.setSourceId(paymentTypeCombo.getId());
        selectionPerformed(&event);
    }
    setCancelActionOnEscape(1);
    result = 0;
}

void App_PaymentDialog::loadPaymentTypes() {
    paymentTypeCombo.removeAllItems();
    std::vector<PaymentMethod> methods;
    PaymentMethod::loadAllActive(methods);
    for (const PaymentMethod& method : methods) paymentTypeCombo.addItem(method.Name, method.PaymentType, 0);
    if (methods.empty()) showWarningMessage(u"No payment methods have been setup/loaded", zekString());
}

void App_PaymentDialog::selectionPerformed(SelectionEvent* event) {
    if (event == nullptr || event->getSourceId() != paymentTypeCombo.getId()) return;
    zekString name, type;
    paymentTypeCombo.getSelectedText(name);
    paymentTypeCombo.getSelectedValue(type);
    referenceCaption.setText(takesNumber(type) ? name + u" Number:" : zekString(u"Note:"));
    const int card = isCreditCard(type) ? 1 : 0;
    expirationField.setEnabled(card);
    securityCodeField.setEnabled(card);
    scanButton.setVisible(card);
    authorizeButton.setVisible(card);
    referenceField.setPassword(card);
}

void App_PaymentDialog::actionPerformed(ActionEvent* event) {
    if (event == nullptr) return;
    const std::int64_t source = event->getSourceId();
    if (source == saveButton.getId())
        savePayment(0);
    else if (source == authorizeButton.getId())
        savePayment(1);
    else if (source == cancelButton.getId())
        cancelPayment();
    else if (source == scanButton.getId())
        scanCard();
}

void App_PaymentDialog::scanCard() {
    App_CreditCardScannerReaderDialog scanner;
    scanner.showModal(this);
    if (scanner.getResult() != 1) return;
    referenceField.setText(scanner.getCardNumber());
    nameField.setText(scanner.getCardHolderName());
    // The track says YYMM; the gateway reads MMYY.
    expirationField.setText(trackExpiryToMonthYear(scanner.getExpirationDate()));
}

int App_PaymentDialog::checkGiftCertificate(const zekString& type, double amount, zekString& number) {
    number = referenceField.getText();
    PaymentMethod giftCard;
    if (!PaymentMethod::loadGiftCardMethod(giftCard) || !type.equalsNoCase(giftCard.PaymentType)) return 1;
    if (number.length() == 0) {
        showErrorMessage(u"Please enter the gift certificate number", zekString());
        return 0;
    }
    GiftCertificate certificate;
    if (!certificate.loadByCertificateNumber(number)) {
        showErrorMessage(unknownGiftCertificateMessage(), zekString());
        return 0;
    }
    double balance = 0;
    if (!getGiftCertificateBalance(certificate.NativeID, balance)) {
        showErrorMessage(u"Error retrieving the gift certificate balance", zekString());
        return 0;
    }
    // Compared in cents: 20.00 less 20.01 must come out at -0.01 exactly.
    if (roundToDecimals(balance - amount, 2) < -0.01) {
        showErrorMessage(insufficientGiftCertificateMessage(balance), zekString());
        return 0;
    }
    // Found without regard to case; its balance counts payments of its own number.
    number = certificate.CertificateNumber;
    return 1;
}

int App_PaymentDialog::authorizeCard(double amount) {
    zekPaymentGatewayHelper& helper = getApplication().getPaymentGatewayHelper();
    const zekString none;
    const int sent =
        helper.authorizeOnly(paymentLine.GatewayAuthorizationCode, paymentLine.GatewayTransactionID,
                             zekString::fromDouble(amount, 2), paymentLine.PaymentReferenceNo,
                             paymentLine.CardExpirationDate, none, none, none, none, none, none);
    // Without a gateway the helper has said so already; one box is enough.
    if (!helper.hasGateway()) return 0;
    if (!sent || !helper.isApproved()) {
        zekString reason;
        helper.getResponseReasonText(reason);
        if (reason.length() > 0) showErrorMessage(reason, u"Payment Processing Error");
        return 0;
    }
    helper.getGatewayCode(paymentLine.GatewayID);
    helper.getResponseCode(paymentLine.GatewayStatusCode);
    helper.getResponseReasonText(paymentLine.GatewayErrorText);
    paymentLine.GatewayAuthorizationType = PaymentGatewayBase::authOnlyTypeName();
    return 1;
}

void App_PaymentDialog::savePayment(int authorize) {
    const double typed = amountField.getText().toDouble();
    if (typed < 0.01) {
        showWarningMessage(u"Please enter the payment amount", zekString());
        return;
    }
    // The amount is money: two decimals, as stored and as sent to the gateway.
    const double amount = roundToDecimals(typed, 2);
    zekString type;
    paymentTypeCombo.getSelectedValue(type);
    if (type.length() == 0) {
        showWarningMessage(u"Please select the payment type", zekString());
        return;
    }
    zekString reference;
    if (!checkGiftCertificate(type, amount, reference)) return;
    paymentLine.PaymentAmount = amount;
    paymentLine.PaymentType = type;
    paymentLine.PaymentReferenceNo = reference;
    paymentLine.CardExpirationDate = expirationField.getText();
    paymentLine.CardSecurityCode = securityCodeField.getText();
    paymentLine.CardHolderName = nameField.getText();
    if (authorize && isCreditCard(type) && !authorizeCard(amount)) return;
    result = 1;
    closeWindow();
}

void App_PaymentDialog::cancelPayment() {
    result = 0;
    closeWindow();
}
