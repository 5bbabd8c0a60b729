/*
 * Shows a label, a text field and a check box filled from the caller's values, and writes those
 * values back only when acceptInput finds some text.
 */
#include "app/inventory/TextFieldCheckBoxDialog.h"

#include "ui/windowing/zekTablePanel.h"

namespace {
constexpr int kLeft = 0;
constexpr int kFill = zekTablePanel::FILL;
} // namespace

TextFieldCheckBoxDialog::TextFieldCheckBoxDialog() = default;
TextFieldCheckBoxDialog::~TextFieldCheckBoxDialog() = default;

void TextFieldCheckBoxDialog::onOpening(WindowEvent&) {
    beginContent(500, 210);
    label.setText(singleLine(labelText));
    label.setAlignment(kLeft);
    checkBox.setText(singleLine(checkBoxCaption));
    zekTablePanel& content = layoutContent(20, 10, 20, 10, {kFill, kFill, 100, 100}, {25, 25, 25, 15, 25});
    // Rows 0 to 2 hold the inputs, row 3 is the 15 pixel gap, and row 4 holds the buttons in the
    // two 100 pixel columns.
    content.add(&label, 0, 0, 4, 1);
    content.add(&textField, 0, 1, 4, 1);
    content.add(&checkBox, 0, 2, 4, 1);
    content.add(&getOkButton(), 2, 4, 1, 1);
    content.add(&getCancelButton(), 3, 4, 1, 1);
    if (value.length() > 0) textField.setText(value);
    checkBox.setChecked(checkValue != 0 ? 1 : 0);
}

int TextFieldCheckBoxDialog::acceptInput() {
    // Cancel must leave the caller's value as it was, so the field is read only here.
    const zekString typed = textField.getText();
    if (typed.length() == 0) {
        showErrorMessage(u"Please enter a value for : \"" + singleLine(labelText) + u"\"", u"");
        // Returned before value and checkValue are written, so a refused input changes neither.
        return 0;
    }
    value = typed;
    // The check is stored as exactly 0 or 1.
    checkValue = checkBox.isChecked() != 0 ? 1 : 0;
    return 1;
}
