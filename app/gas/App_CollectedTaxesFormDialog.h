#pragma once

#include "app/gas/DayLedgerFormDialog.h"

// "Collected Tax": one collected tax of a day.
class App_CollectedTaxesFormDialog : public DayLedgerFormDialog {
public:
    App_CollectedTaxesFormDialog();

    zekString TransactionID;
    zekString TaxID;
    double TaxableAmount = 0;
    double CollectedTaxAmount = 0;

protected:
    int refuse(zekString& text, zekString& caption) override;
};
