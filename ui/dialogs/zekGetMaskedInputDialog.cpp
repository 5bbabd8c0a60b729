#include "ui/dialogs/zekGetMaskedInputDialog.h"

#include "ui/windowing/zekTablePanel.h"

zekGetMaskedInputDialog::zekGetMaskedInputDialog() = default;

zekGetMaskedInputDialog::~zekGetMaskedInputDialog() = default;

int zekGetMaskedInputDialog::getMaskedInput(zekComponent* owner, const zekString& prompt, zekString& value,
                                            const zekString& mask, const zekString& title) {
    zekGetMaskedInputDialog dialog;
    dialog.setPrompt(prompt);
    if (mask.length() > 0) dialog.inputField.setMask(mask);
    dialog.inputField.setValue(value);
    dialog.setTitle(title);
    if (dialog.runOver(owner) != 1) return 0;
    dialog.inputField.getValue(value);
    return 1;
}

void zekGetMaskedInputDialog::onOpening(WindowEvent&) {
    beginContent(500, 180);
    promptLabel.setText(singleLine(prompt));
    promptLabel.setAlignment(0);
    zekTablePanel& panel = layoutContent(20, 10, 20, 10, {-1, -1, 100, 100}, {25, 25, 15, 30});
    panel.add(&promptLabel, 0, 0, 4, 1);
    panel.add(&inputField, 0, 1, 4, 1);
    panel.add(&okButton, 2, 3, 1, 1);
    panel.add(&cancelButton, 3, 3, 1, 1);
}
