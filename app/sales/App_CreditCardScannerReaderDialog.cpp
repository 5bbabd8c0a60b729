/*
 * Takes a card swipe in two steps that share one button. The first acceptScan parses the raw scan
 * text and shows the masked number, name and expiration date for checking; the second copies them
 * to the result members and closes the dialog. The parsed flag tells the steps apart, and result
 * becomes 1 only in the second. Enter and Escape lead to the same two methods as the buttons.
 */
#include "app/sales/App_CreditCardScannerReaderDialog.h"

#include "app/sales/cardSwipe.h"
#include "ui/windowing/events.h"
#include "ui/windowing/zekTablePanel.h"

namespace {
const char16_t kUnparsedText[] = u"Scanned credit card information could not be parsed, please try again.";
const char16_t kUnparsedTitle[] = u"Invalid scan detected.";
} // namespace

App_CreditCardScannerReaderDialog::App_CreditCardScannerReaderDialog() {
    setTitle(u"Credit Card Scanner");
}

App_CreditCardScannerReaderDialog::~App_CreditCardScannerReaderDialog() = default;

void App_CreditCardScannerReaderDialog::onOpening(WindowEvent&) {
    setTitle(u"Credit Card Scanner");
    setSize(350, 330);
    setCentered(1);
    // Closing the window without accepting therefore leaves 0.
    result = 0;
    okButton.setText(u"OK");
    cancelButton.setText(u"Cancel");
    okButton.setActionHandler(this);
    cancelButton.setActionHandler(this);
    // These fields only display what the swipe gave; being disabled, they cannot be edited before
    // the second step reads name and expiration date back from them.
    for (zekTextField* field : {&cardNumberField, &nameField, &expirationField}) field->setEnabled(0);
    // The track holds the whole card number.
    if (!scanField.isPassword()) scanField.setPassword();
    scanCaption.setText(u"Scan Credit Card:");
    cardNumberCaption.setText(u"Credit Card#:");
    nameCaption.setText(u"Name:");
    expirationCaption.setText(u"Expiration Date:");
    for (zekLabel* label : {&scanCaption, &cardNumberCaption, &nameCaption, &expirationCaption})
        label->setAlignment(0);

    zekTablePanel* content = getContentPanel();
    if (content == nullptr) return;
    content->setMargins(20, 20, 20, 20);
    for (int size : {zekTablePanel::FILL, 100, 100}) content->addColumn(size, -1);
    for (int row = 0; row < 9; ++row) content->addRow(25, -1);
    zekComponent* rows[] = {&scanCaption,     &scanField,   &separator, &cardNumberCaption,
                            &cardNumberField, &nameCaption, &nameField, &expirationCaption};
    // The first eight parts take a full-width row each; row 8 is shared by the expiration date and
    // both buttons.
    for (int row = 0; row < 8; ++row) content->add(rows[row], 0, row, 3, 1);
    content->add(&expirationField, 0, 8, 1, 1);
    content->add(&okButton, 1, 8, 1, 1);
    content->add(&cancelButton, 2, 8, 1, 1);
    setDefaultActionOnEnter(1);
    setCancelActionOnEscape(1);
    setFocus(&scanField);
}

void App_CreditCardScannerReaderDialog::acceptScan() {
    if (parsed) {
        // A swipe can parse and still lack a part, so all three are required before anything is
        // handed over.
        if (parsedNumber.length() == 0 || nameField.getText().length() == 0 ||
            expirationField.getText().length() == 0) {
            showErrorMessage(kUnparsedText, kUnparsedTitle);
            return;
        }
        // Taken from parsedNumber because the field on screen holds only the masked form.
        cardNumber = parsedNumber;
        cardHolderName = nameField.getText();
        expirationDate = expirationField.getText();
        result = 1;
        closeWindow();
        return;
    }
    const zekString swipe = scanField.getText();
    if (swipe.length() == 0) {
        showErrorMessage(u"Please run the credit card through the card reader.",
                         u"Nothing has been scanned yet");
        return;
    }
    zekString number, expiry, name;
    if (!parseCardSwipe(swipe, number, expiry, name)) {
        showErrorMessage(kUnparsedText, kUnparsedTitle);
        return;
    }
    // Set only after a successful parse, so an unreadable swipe keeps the dialog at the first
    // step.
    parsed = 1;
    parsedNumber = number;
    cardNumberField.setText(maskCardNumber(number));
    nameField.setText(name);
    expirationField.setText(expiry);
    // The new text tells the user that the next press confirms the card shown.
    okButton.setText(u"Accept");
}

void App_CreditCardScannerReaderDialog::cancelScan() {
    result = 0;
    closeWindow();
}

void App_CreditCardScannerReaderDialog::defaultAction() {
    acceptScan();
}

void App_CreditCardScannerReaderDialog::cancelAction() {
    cancelScan();
}

void App_CreditCardScannerReaderDialog::actionPerformed(ActionEvent* event) {
    if (event == nullptr) return;
    if (event->getSourceId() == okButton.getId())
        acceptScan();
    else if (event->getSourceId() == cancelButton.getId())
        cancelScan();
    else
        return;
    // Clicking a button moves the focus away, and the scan field needs it to receive a swipe.
    setFocus(&scanField);
}
