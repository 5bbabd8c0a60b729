#include "ui/dialogs/zekGetNumberDialog.h"

#include "ui/windowing/messageServices.h"
#include "ui/windowing/zekTablePanel.h"

zekGetNumberDialog::zekGetNumberDialog() = default;

zekGetNumberDialog::~zekGetNumberDialog() = default;

int zekGetNumberDialog::getNumber(zekComponent* owner, double minimum, double maximum, int decimals,
                                  const zekString& prompt, zekString& value, const zekString& title) {
    zekGetNumberDialog dialog;
    dialog.setRange(minimum, maximum, decimals);
    dialog.setPrompt(prompt);
    dialog.numberField.setValue(value);
    dialog.setTitle(title);
    if (dialog.runOver(owner) != 1) return 0;
    dialog.numberField.getValue(value);
    return 1;
}

void zekGetNumberDialog::setRange(double low, double high, int places) {
    if (high < low) return;
    minimum = low;
    maximum = high;
    decimals = places;
    numberField.setDecimalPlaces(decimals);
    zekString::format(rangeText, u"[Min Value = %0.02f]  [Max Value = %0.02f]", minimum, maximum);
}

void zekGetNumberDialog::onOpening(WindowEvent&) {
    beginContent(500, 200);
    promptLabel.setText(singleLine(prompt));
    promptLabel.setAlignment(0);
    rangeLabel.setText(rangeText);
    rangeLabel.setAlignment(0);
    numberField.setDecimalPlaces(decimals);
    zekTablePanel& panel = layoutContent(20, 10, 20, 10, {150, -1, 100, 100}, {25, 25, 25, 15, 30});
    panel.add(&promptLabel, 0, 0, 4, 1);
    panel.add(&numberField, 0, 1, 1, 1);
    panel.add(&rangeLabel, 0, 2, 4, 1);
    panel.add(&okButton, 2, 4, 1, 1);
    panel.add(&cancelButton, 3, 4, 1, 1);
}

int zekGetNumberDialog::acceptInput() {
    const double value = numberField.getValue().toDouble(-1);
    if (value < minimum || value > maximum) {
        showWarningMessage(u"Value is outside of the allowed range.", u"Please enter a new value.");
        return 0;
    }
    return 1;
}
