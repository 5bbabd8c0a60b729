/*
 * Shows the three current sales tax rates in two-decimal fields and writes them back on Save.
 * Opening builds the layout first and then fills the fields from the loaded row. Accepting the
 * dialog runs saveRates, which copies the fields into that same TaxRate object before saving it.
 */
#include "app/reports/TaxRateDialog.h"

#include "ui/windowing/zekTablePanel.h"

TaxRateDialog::TaxRateDialog() {
    for (zekMaskedField& field : taxFields) field.setDecimalPlaces(2);
}

TaxRateDialog::~TaxRateDialog() = default;

void TaxRateDialog::onOpening(WindowEvent&) {
    setTitle(u"Tax Rate Setup");
    beginContent(450, 200);
    okButton.setText(u"Save");
    zekTablePanel& panel = layoutContent(20, 20, 20, 20, {180, 80, 10, 90}, {30, 30, 30});
    const char16_t* captions[] = {u"Tax-1 Rate:", u"Tax-2 Rate:", u"Tax-3 Rate:"};
    for (int i = 0; i < 3; ++i) {
        taxLabels[i].setText(captions[i]);
        panel.add(&taxLabels[i], 0, i, 1, 1);
        panel.add(&taxFields[i], 1, i, 1, 1);
    }
    panel.add(&okButton, 3, 0, 1, 1);
    panel.add(&cancelButton, 3, 1, 1, 1);
    // With no current row to load, the fields stay as the constructor left them.
    if (rates.loadCurrent()) {
        taxFields[0].setValue(rates.Tax1Rate);
        taxFields[1].setValue(rates.Tax2Rate);
        taxFields[2].setValue(rates.Tax3Rate);
    }
}

int TaxRateDialog::saveRates() {
    rates.Tax1Rate = taxFields[0].getValue();
    rates.Tax2Rate = taxFields[1].getValue();
    rates.Tax3Rate = taxFields[2].getValue();
    zekString error;
    if (rates.save(error)) return 1;
    showErrorMessage(error, u"Error saving the tax rate");
    return 0;
}
