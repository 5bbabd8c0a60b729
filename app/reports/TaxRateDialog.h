#pragma once

#include "records/operations/TaxRate.h"
#include "ui/dialogs/zekInputDialog.h"
#include "ui/widgets/zekLabel.h"
#include "ui/widgets/zekMaskedField.h"

// "Tax Rate Setup": the three current sales tax rates. Save adds a row effective today when a
// rate changed and ends the one before; the history itself is never edited.
class TaxRateDialog : public zekInputDialog {
public:
    TaxRateDialog();
    ~TaxRateDialog() override;

    void onOpening(WindowEvent& event) override;
    // Save and Enter: the fields into the record and its save; a refusal keeps the window open.
    int saveRates();

    // The current row after opening, else an empty one.
    TaxRate rates;
    zekLabel taxLabels[3];
    zekMaskedField taxFields[3];

protected:
    int acceptInput() override { return saveRates(); }
};
