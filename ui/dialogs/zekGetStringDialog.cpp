#include "ui/dialogs/zekGetStringDialog.h"

#include "ui/windowing/zekTablePanel.h"

zekGetStringDialog::zekGetStringDialog(int width) : width(width) {}

zekGetStringDialog::~zekGetStringDialog() = default;

int zekGetStringDialog::getString(zekComponent* owner, const zekString& prompt, zekString& text, int password,
                                  const zekString& title, int fieldSpan, int width) {
    zekGetStringDialog dialog(width);
    if (password != 0) dialog.textField.setPassword();
    dialog.setPrompt(prompt);
    dialog.textField.setText(text);
    dialog.setFieldSpan(fieldSpan);
    dialog.setTitle(title);
    if (dialog.runOver(owner) != 1) return 0;
    dialog.textField.getText(text);
    return 1;
}

void zekGetStringDialog::onOpening(WindowEvent&) {
    const int shownWidth = width > 0 ? width : 300;
    beginContent(shownWidth, 180);
    promptLabel.setText(singleLine(prompt));
    promptLabel.setAlignment(0);
    zekTablePanel& panel = layoutContent(20, 10, 20, 10, {-1, -1, -1, -1, -1, -1}, {25, 25, 15, 30});
    panel.add(&promptLabel, 0, 0, 6, 1);
    panel.add(&textField, 0, 1, fieldSpan >= 1 && fieldSpan <= 6 ? fieldSpan : 6, 1);
    if (shownWidth < 600) {
        panel.add(&okButton, 0, 3, 3, 1);
        panel.add(&cancelButton, 3, 3, 3, 1);
    } else {
        panel.add(&okButton, 4, 3, 1, 1);
        panel.add(&cancelButton, 5, 3, 1, 1);
    }
}
