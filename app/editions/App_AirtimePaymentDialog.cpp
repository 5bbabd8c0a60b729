/*
 * Enters, reloads and prints airtime payments. The overrides supply what is particular to a
 * payment: layOut() places the controls, loadEntry() copies a stored row into them and
 * storeEntry() copies them back into a record. The carrier and customer keys are kept in members
 * beside the fields and have to be set together with the names shown. Printing reads the row again
 * by its number, so the receipt shows what was saved, not what is being typed.
 */
#include "app/editions/App_AirtimePaymentDialog.h"

#include "app/editions/entryReceipts.h"
#include "app/shell/imageButtons.h"
#include "foundation/dates.h"
#include "records/operations/AirtimePayment.h"
#include "ui/windowing/zekApplication.h"
#include "ui/windowing/zekTablePanel.h"

void printAirtimePaymentReceipt(const zekString& paymentNumber) {
    AirtimePayment payment;
    if (paymentNumber.length() == 0 || !payment.loadByNativeID(paymentNumber)) return;
    // Without a reference number the caption is left blank along with its value, so an unconfirmed
    // payment prints no empty confirmation entry.
    const int confirmed = payment.ReferenceNumber.length() > 0;
    printEntryReceipt(
        u"Airtime Payment Receipt",
        {receiptLine(u"Carrier:", receiptCarrierName(payment.CarrierID), u"Customer:",
                     receiptCustomerName(payment.CustomerID)),
         receiptLine(u"Employee:", receiptEmployeeName(payment.EmployeeID), u"Payment Date: ",
                     formatDateForDisplay(payment.EntryDate)),
         receiptLine(u"IMEI:", payment.IMEI, u"Mobile Number:", payment.Telephone),
         receiptLine(u"Payment Amount:", zekString::fromDouble(payment.PaymentAmount, 2),
                     confirmed ? zekString(u"Carrier Confimation:") : zekString(), payment.ReferenceNumber),
         receiptNoteLine(payment.Description)});
}

App_AirtimePaymentDialog::App_AirtimePaymentDialog(const zekString& paymentNumber)
    : ReceiptEntryDialog(paymentNumber, 600, 450) {
    setTitle(u"Airtime Payment Entry");
    setUpImageButtons(this, {{&findButton, u"Find Payment", u"find.gif"}});
    amountField.setDecimalPlaces(2);
    hint.setText(u"Confirmation number for a Processed payment");
    hint.setAlignment(0);
}

App_AirtimePaymentDialog::~App_AirtimePaymentDialog() = default;

void App_AirtimePaymentDialog::layOut(FormRows& rows) {
    zekTablePanel& content = rows.content;
    // A reference, not a copy: rows.add() moves the current row on, and each control added after
    // it has to land in that new row.
    const int& row = rows.row;
    rows.add(30, u"Payment ID:");
    content.add(&numberField, 1, row, 1, 1);
    content.add(&findButton, 2, row, 2, 1);
    addCarrierCustomerImeiRows(rows);
    rows.add(25, u"Telephone:");
    content.add(&telephoneField, 1, row, 1, 1);
    rows.add(25, u"Payment Date:");
    content.add(&paymentDate, 1, row, 2, 1);
    rows.add(25, u"Payment Amount:");
    content.add(&amountField, 1, row, 1, 1);
    rows.add(25, u"Note:");
    content.add(&noteArea, 1, row, 4, 2);
    // The note area spans two rows, its captioned one of 25 and this one of 75, which makes it 100
    // high. The row of 10 below is a gap.
    rows.add(75, nullptr);
    rows.add(10, nullptr);
    rows.add(30, nullptr);
    content.add(&hint, 1, row, 4, 1);
    rows.add(30, u"Carrier Confirmation#:");
    content.add(&confirmationField, 1, row, 2, 1);
    content.add(&saveButton, 3, row, 1, 1);
    content.add(&closeButton, 4, row, 1, 1);
}

zekString App_AirtimePaymentDialog::emptyFindMessage() const {
    return u"Please enter the payment id and press Find again";
}

zekString App_AirtimePaymentDialog::notFoundTitle() const {
    return u"Payment not found";
}

// The flag governs the payment's own data and the two selection buttons. The rest is switched on
// whatever its value, so the note and the confirmation number can still be changed and saved.
void App_AirtimePaymentDialog::enableEntryFields(int editable) {
    for (zekComponent* control :
         std::initializer_list<zekComponent*>{&imeiField, &telephoneField, &paymentDate, &amountField,
                                              &selectCarrierButton, &selectCustomerButton})
        control->setEnabled(editable);
    disableNameFields();
    for (zekComponent* control : std::initializer_list<zekComponent*>{
             &noteArea, &confirmationField, &numberField, &findButton, &saveButton, &closeButton})
        control->setEnabled(1);
    // A receipt is printed from the stored row, so printing needs a loaded one.
    printButton.setEnabled(loadedId.length() > 0 ? 1 : 0);
}

// The row is read before any field is touched, so an unknown number returns 0 and leaves the form
// as it was. Setting loadedId marks the form as showing a stored payment, which
// enableEntryFields() uses for the print button.
int App_AirtimePaymentDialog::loadEntry(const zekString& paymentNumber) {
    AirtimePayment payment;
    if (!payment.loadByNativeID(paymentNumber)) return 0;
    numberField.setText(paymentNumber);
    carrierId = payment.CarrierID;
    customerId = payment.CustomerID;
    imeiField.setText(payment.IMEI);
    telephoneField.setText(payment.Telephone);
    noteArea.setText(payment.Description);
    confirmationField.setText(payment.ReferenceNumber);
    paymentDate.setDate(payment.EntryDate);
    amountField.setValue(zekString::fromDouble(payment.PaymentAmount, 2));
    loadedId = payment.zekuid;
    showNamesOf(payment.CarrierID, payment.CustomerID);
    return 1;
}

// Passes storeRecord() a function that copies the form into the record it is given; the message,
// key and number come back through the arguments.
int App_AirtimePaymentDialog::storeEntry(zekString& message, zekString& zekuid, zekString& nativeId) {
    return storeRecord<AirtimePayment>(message, zekuid, nativeId, [this](AirtimePayment& payment) {
        payment.CarrierID = carrierId;
        payment.CustomerID = customerId;
        // The employee is the user signed in at the time of saving, not an entry on the form.
        payment.EmployeeID = getApplication().getCurrentUserId();
        payment.IMEI = imeiField.getText();
        payment.Telephone = telephoneField.getText();
        payment.Description = noteArea.getText();
        payment.ReferenceNumber = confirmationField.getText();
        storeEntryDate(payment.EntryDate);
        payment.PaymentAmount = amountField.getValue().toDouble();
    });
}

void App_AirtimePaymentDialog::printReceipt(const zekString& number) {
    printAirtimePaymentReceipt(number);
}
