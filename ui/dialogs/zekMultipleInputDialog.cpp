/*
 * Builds a form whose height follows the number of fields added, and wraps it in static calls for
 * two, three or four values. Those calls pack their arguments into pairs and share runForm, which
 * adds the fields, runs the dialog and copies the texts back after OK. Fields must be added before
 * the dialog opens, because onOpening reads the count once to lay out the rows.
 */
#include "ui/dialogs/zekMultipleInputDialog.h"

#include "ui/windowing/messageServices.h"
#include "ui/windowing/zekTablePanel.h"

#include <vector>

namespace {

// Holds references to the caller's strings, so a pair must not outlive the call that made it.
// Writing through value works even on a const Pair, since the constness does not reach the
// referred string.
struct Pair {
    const zekString& label;
    zekString& value;
    int span;
};

int runForm(zekComponent* owner, const std::vector<Pair>& pairs, const zekString& title, int width) {
    zekMultipleInputDialog dialog(width);
    // Required is passed as 0, so forms run this way accept blank fields.
    for (const Pair& pair : pairs) dialog.addField(pair.label, pair.value, 0, pair.span);
    dialog.setTitle(title);
    if (dialog.runOver(owner) != 1) return 0;
    // Fields were added in the order of the pairs, so the same index serves both.
    for (size_t i = 0; i < pairs.size(); ++i) pairs[i].value = dialog.getValue(static_cast<int>(i));
    return 1;
}

} // namespace

zekMultipleInputDialog::zekMultipleInputDialog(int width) : width(width) {}

zekMultipleInputDialog::~zekMultipleInputDialog() = default;

void zekMultipleInputDialog::addField(const zekString& label, const zekString& value, int required,
                                      int span) {
    Field& field = fields.emplace_back();
    field.label.setText(label);
    field.label.setAlignment(0);
    field.textField.setText(value);
    field.required = required;
    // A span of -1, the callers' way to ask for the default, falls outside 1 to 6 and becomes the
    // full six columns.
    field.span = span >= 1 && span <= 6 ? span : 6;
}

zekString zekMultipleInputDialog::getValue(int index) const {
    if (index < 0 || index >= getFieldCount()) return zekString();
    return fields[static_cast<size_t>(index)].textField.getText();
}

int zekMultipleInputDialog::getTwoValues(zekComponent* owner, const zekString& label1, zekString& value1,
                                         const zekString& label2, zekString& value2, const zekString& title,
                                         int span1, int span2, int width) {
    return runForm(owner, {{label1, value1, span1}, {label2, value2, span2}}, title, width);
}

int zekMultipleInputDialog::getThreeValues(zekComponent* owner, const zekString& label1, zekString& value1,
                                           const zekString& label2, zekString& value2,
                                           const zekString& label3, zekString& value3, const zekString& title,
                                           int span1, int span2, int span3, int width) {
    return runForm(owner, {{label1, value1, span1}, {label2, value2, span2}, {label3, value3, span3}}, title,
                   width);
}

int zekMultipleInputDialog::getFourValues(zekComponent* owner, const zekString& label1, zekString& value1,
                                          const zekString& label2, zekString& value2, const zekString& label3,
                                          zekString& value3, const zekString& label4, zekString& value4,
                                          const zekString& title, int span1, int span2, int span3, int span4,
                                          int width) {
    return runForm(
        owner,
        {{label1, value1, span1}, {label2, value2, span2}, {label3, value3, span3}, {label4, value4, span4}},
        title, width);
}

void zekMultipleInputDialog::onOpening(WindowEvent&) {
    const int n = getFieldCount();
    // Each field takes 50 units of height and the rest of the form 120, so three fields give 270.
    beginContent(width < 400 ? 400 : width, n * 50 + 120);
    zekTablePanel& panel = layoutContent(20, 10, 20, 10, {-1, -1, -1, -1, 90, 90}, {});
    // Field i has its label in row 2i and its text in row 2i + 1. With three fields these are rows
    // 0 to 5, row 6 is the gap and row 7 holds the buttons, which is 2n + 1.
    for (int i = 0; i < 2 * n; ++i) panel.addRow(25, -1);
    panel.addRow(15, -1);
    panel.addRow(30, -1);
    for (int i = 0; i < n; ++i) {
        Field& field = fields[static_cast<size_t>(i)];
        field.label.setText(singleLine(field.label.getText()));
        panel.add(&field.label, 0, 2 * i, 6, 1);
        panel.add(&field.textField, 0, 2 * i + 1, field.span, 1);
    }
    panel.add(&okButton, 4, 2 * n + 1, 1, 1);
    panel.add(&cancelButton, 5, 2 * n + 1, 1, 1);
}

int zekMultipleInputDialog::acceptInput() {
    zekString message = u"The following fields are required:";
    int missing = 0;
    for (const Field& field : fields) {
        if (field.required == 0) continue;
        zekString text = field.textField.getText();
        // A field with nothing but blanks counts as missing. The trimming works on a local copy,
        // so the field keeps what was typed.
        if (text.trim().length() > 0) continue;
        message.append(u"\n");
        message.append(field.label.getText());
        ++missing;
    }
    if (missing > 0) {
        showErrorMessage(message, u"Required Data is Missing");
        // Returning 0 refuses the OK, so the form stays open with its texts intact.
        return 0;
    }
    return 1;
}
