#include "ui/dialogs/zekGetNoteDialog.h"

#include "ui/windowing/zekTablePanel.h"

zekGetNoteDialog::zekGetNoteDialog() {
    setDefaultActionOnEnter(0);
    setCancelActionOnEscape(0);
}

zekGetNoteDialog::~zekGetNoteDialog() = default;

int zekGetNoteDialog::getNote(zekComponent* owner, const zekString& prompt, zekString& note,
                              const zekString& title) {
    zekGetNoteDialog dialog;
    dialog.setPrompt(prompt);
    dialog.setNote(note);
    dialog.setTitle(title);
    if (dialog.runOver(owner) != 1) return 0;
    note = dialog.note;
    return 1;
}

void zekGetNoteDialog::onOpening(WindowEvent&) {
    beginContent(600, 410);
    promptLabel.setText(singleLine(prompt));
    promptLabel.setAlignment(0);
    textArea.setText(note);
    zekTablePanel& panel = layoutContent(20, 10, 20, 10, {-1, 100, 100}, {25, -1, 15, 30});
    panel.add(&promptLabel, 0, 0, 3, 1);
    panel.add(&textArea, 0, 1, 3, 1);
    panel.add(&okButton, 1, 3, 1, 1);
    panel.add(&cancelButton, 2, 3, 1, 1);
}

int zekGetNoteDialog::acceptInput() {
    textArea.getText(note);
    return 1;
}
