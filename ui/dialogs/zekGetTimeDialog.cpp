#include "ui/dialogs/zekGetTimeDialog.h"

#include "ui/windowing/zekTablePanel.h"

zekGetTimeDialog::zekGetTimeDialog() = default;

zekGetTimeDialog::~zekGetTimeDialog() = default;

int zekGetTimeDialog::getTime(zekComponent* owner, const zekString& prompt, zekString& time,
                              const zekString& title) {
    zekGetTimeDialog dialog;
    dialog.setPrompt(prompt);
    dialog.setDialogTitle(title);
    dialog.timeSelector.setTime(time);
    if (dialog.runOver(owner) != 1) return 0;
    dialog.timeSelector.getTime(time);
    return 1;
}

void zekGetTimeDialog::onOpening(WindowEvent&) {
    beginContent(300, 180);
    // Unlike the other prompts, shown as given.
    promptLabel.setText(prompt);
    promptLabel.setAlignment(0);
    setTitle(dialogTitle);
    zekTablePanel& panel = layoutContent(20, 10, 20, 10, {-1, -1, 100, 100}, {25, 25, 15, 30});
    panel.add(&promptLabel, 0, 0, 4, 1);
    panel.add(&timeSelector, 0, 1, 4, 1);
    panel.add(&okButton, 2, 3, 1, 1);
    panel.add(&cancelButton, 3, 3, 1, 1);
}
