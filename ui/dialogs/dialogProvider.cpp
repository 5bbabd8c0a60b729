#include "ui/dialogs/dialogProvider.h"

#include "ui/dialogs/zekCalendarDialog.h"
#include "ui/dialogs/zekFileBrowser.h"
#include "ui/dialogs/zekFileDialog.h"
#include "ui/dialogs/zekGeneralInputDialog.h"
#include "ui/dialogs/zekGetColorDialog.h"
#include "ui/dialogs/zekGetStringDialog.h"
#include "ui/dialogs/zekGetTimeDialog.h"
#include "ui/dialogs/zekKeyboardDialog.h"
#include "ui/dialogs/zekMultipleInputDialog.h"

int zekDialogProvider::showKeyboard(zekComponent* owner, int mode, const zekString& mask, double maximum,
                                    int places, const zekString& title, zekString& text) {
    return zekKeyboardDialog::editText(owner, mode, mask, maximum, places, title, text);
}

int zekDialogProvider::getColor(zekComponent* owner, zekColor& color) {
    return zekGetColorDialog::getColor(owner, color);
}

int zekDialogProvider::getTime(zekComponent* owner, const zekString& title, const zekString& prompt,
                               zekString& time) {
    return zekGetTimeDialog::getTime(owner, prompt, time, title);
}

int zekDialogProvider::getDate(zekComponent* owner, zekString& date) {
    int day = 1, month = 1, year = 1900;
    return zekCalendarDialog::getDate(owner, date, day, month, year, u"Calendar");
}

int zekDialogProvider::getThreeValues(zekComponent* owner, const zekString& label1, zekString& value1,
                                      const zekString& label2, zekString& value2, const zekString& label3,
                                      zekString& value3, const zekString& title, int span1, int span2,
                                      int span3, int width) {
    return zekMultipleInputDialog::getThreeValues(owner, label1, value1, label2, value2, label3, value3,
                                                  title, span1, span2, span3, width);
}

int zekDialogProvider::askFields(zekComponent* owner, const zekString& title, int width,
                                 std::vector<zekPromptField>& fields) {
    zekGeneralInputDialog form;
    form.setWidth(width);
    for (const zekPromptField& field : fields) {
        switch (field.kind) {
        case zekPromptField::Choice:
            form.addComboField(field.key, field.caption, field.items, field.value);
            break;
        case zekPromptField::Time:
            form.addTimeField(field.key, field.caption, field.value, field.step);
            break;
        case zekPromptField::Number:
            form.addSpinnerField(field.key, field.caption, field.minimum, field.maximum, field.step,
                                 field.value.toInt());
            break;
        default:
            form.addTextField(field.key, field.caption, field.value, field.editable);
            break;
        }
    }
    form.setTitle(title);
    if (form.runOver(owner) != 1) return 0;
    for (zekPromptField& field : fields) field.value = form.getValue(field.key);
    return 1;
}

int zekDialogProvider::chooseFolder(zekComponent* owner, zekString& folder) {
    return chooseFolderInFileDialog(owner, folder);
}

void installDialogServices() {
    static zekDialogProvider provider;
    setDialogServices(&provider);
    setCalendarPrompts(&provider);
    setFolderNamePrompt([](zekComponent* owner, zekString& name) {
        return zekGetStringDialog::getString(owner, u"New Folder Name:", name, 0, u"", -1, -1);
    });
}
