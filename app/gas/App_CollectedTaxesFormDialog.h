#pragma once

#include "app/gas/DayLedgerFormDialog.h"
#include "records/operations/CollectedTax.h"

// "Collected Tax": one collected tax of a day.
class App_CollectedTaxesFormDialog : public DayLedgerFormDialog {
public:
    App_CollectedTaxesFormDialog();

    // The stored row in the fields, and the fields back into it.
    void loadFrom(const CollectedTax& record);
    void storeInto(CollectedTax& record) const;

    zekString TransactionID;
    zekString TaxID;
    double TaxableAmount = 0;
    double CollectedTaxAmount = 0;

protected:
    int refuse(zekString& text, zekString& caption) override;
};
