#include "app/gas/App_CollectedTaxesFormDialog.h"

App_CollectedTaxesFormDialog::App_CollectedTaxesFormDialog()
    : DayLedgerFormDialog(u"Collected Tax", 500, 300) {
    addText(u"Transaction ID:", TransactionID);
    addText(u"Tax ID:", TaxID, 1);
    addAmount(u"Tax Amount:", TaxableAmount);
    addAmount(u"Collected Tax Amount:", CollectedTaxAmount);
}

int App_CollectedTaxesFormDialog::refuse(zekString& text, zekString& caption) {
    caption = u"Missing entry";
    if (!amountAboveZero(field(2)))
        text = u"Taxable Amount must be greater than zero";
    else if (!amountAboveZero(field(3)))
        text = u"Collected Tax Amount must be greater than zero";
    else
        return 0;
    return 1;
}

void App_CollectedTaxesFormDialog::loadFrom(const CollectedTax& record) {
    TransactionID = record.TransactionID;
    TaxID = record.TaxID;
    TaxableAmount = record.TaxableAmount;
    CollectedTaxAmount = record.CollectedTaxAmount;
}

void App_CollectedTaxesFormDialog::storeInto(CollectedTax& record) const {
    record.TransactionID = TransactionID;
    record.TaxID = TaxID;
    record.TaxableAmount = TaxableAmount;
    record.CollectedTaxAmount = CollectedTaxAmount;
}
