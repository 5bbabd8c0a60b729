#include "ui/dialogs/dialogProvider.h"

#include "ui/dialogs/zekGetColorDialog.h"
#include "ui/dialogs/zekKeyboardDialog.h"

int zekDialogProvider::showKeyboard(zekComponent* owner, int mode, const zekString& mask, double maximum,
                                    int places, const zekString& title, zekString& text) {
    return zekKeyboardDialog::editText(owner, mode, mask, maximum, places, title, text);
}

int zekDialogProvider::getColor(zekComponent* owner, zekColor& color) {
    return zekGetColorDialog::getColor(owner, color);
}

void installDialogServices() {
    static zekDialogProvider provider;
    setDialogServices(&provider);
}
