#pragma once

#include "app/editions/ReceiptEntryDialog.h"
#include "ui/widgets/zekMaskedField.h"

// "Airtime Payment Entry": one AirtimePayment row. A saved payment keeps only its note and the
// carrier's confirmation number editable, the number being entered once the carrier processed it.
class App_AirtimePaymentDialog : public ReceiptEntryDialog {
public:
    explicit App_AirtimePaymentDialog(const zekString& paymentNumber);
    ~App_AirtimePaymentDialog() override;

    int loadPayment(const zekString& paymentNumber) { return loadEntry(paymentNumber); }
    void savePayment() { saveEntry(); }
    void enableEntryFields(int editable) override;

    zekMaskedField amountField;
    zekLabel hint;
    zekTextField confirmationField;

protected:
    void layOut(FormRows& rows) override;
    int loadEntry(const zekString& number) override;
    int storeEntry(zekString& message, zekString& zekuid, zekString& nativeId) override;
    void printReceipt(const zekString& number) override;
    zekString emptyFindMessage() const override;
    zekString notFoundTitle() const override;
};

// The receipt by payment number; nothing for an empty or unknown number.
void printAirtimePaymentReceipt(const zekString& paymentNumber);
