#include "app/employees/RecordFormDialog.h"

void RecordFormDialog::beginForm(const zekString& title, int w, int h) {
    setTitle(title);
    beginContent(w, h);
    accepted = 0;
}

int RecordFormDialog::acceptInput() {
    accepted = readForm();
    return accepted;
}
