/*
 * Edits the name, action, picture, colours and spans of one floor table. The public members are
 * both input and output: the opener sets them before showing the form, onOpening copies them into
 * the fields, and defaultAction writes them back once the checks pass. The opener should take the
 * values over only when result is 1.
 */
#include "app/editions/LayoutItemDialog.h"

#include "app/shell/imageButtons.h"
#include "ui/windowing/events.h"
#include "ui/windowing/messageServices.h"
#include "ui/windowing/zekTablePanel.h"

namespace {

// A table covers at least one cell, so 0 or a negative number becomes 1, while 3 stays 3.
int spanOf(const zekSpinner& spinner) {
    zekString text;
    const int span = spinner.getText(text).toInt();
    return span <= 0 ? 1 : span;
}

} // namespace

LayoutItemDialog::LayoutItemDialog() = default;
LayoutItemDialog::~LayoutItemDialog() = default;

void LayoutItemDialog::onOpening(WindowEvent&) {
    setSize(450, 320);
    // Reset at each opening, so an earlier OK on the same object does not count for this one.
    result = 0;
    setUpImageButtons(this, {{&okButton, u"OK", u"ok.gif"}, {&cancelButton, u"Cancel", u"cancel.gif"}});
    zekTablePanel* content = getContentPanel();
    if (content == nullptr) return;
    content->setMargins(10, 10, 10, 10);
    // Eight rows of 25 for the fields, a gap of 10 as row 8, the buttons in row 9 and a last row
    // that takes the remaining height.
    for (int i = 0; i < 8; ++i) content->addRow(25, -1);
    for (int size : {10, 25, zekTablePanel::FILL}) content->addRow(size, -1);
    for (int size : {140, 130, 100}) content->addColumn(size, -1);
    struct Row {
        int row;
        const char16_t* caption;
        zekComponent* field;
        int span;
    };
    // Row 2 is skipped and stays empty. The loop below runs over exactly these seven entries, and
    // captions has seven labels, so a further field needs all three changed.
    const Row rows[] = {{0, u"Name:", &nameField, 2},
                        {1, u"Action Name:", &actionNameField, 2},
                        {3, u"Image Path:", &imagePathField, 2},
                        {4, u"Background Color:", &backgroundChooser, 1},
                        {5, u"Foreground Color:", &foregroundChooser, 1},
                        {6, u"Column Span:", &columnSpanField, 1},
                        {7, u"Row Span:", &rowSpanField, 1}};
    for (int i = 0; i < 7; ++i) {
        captions[i].setText(rows[i].caption);
        content->add(&captions[i], 0, rows[i].row, 1, 1);
        content->add(rows[i].field, 1, rows[i].row, rows[i].span, 1);
    }
    content->add(&okButton, 1, 9, 1, 1);
    content->add(&cancelButton, 2, 9, 1, 1);

    nameField.setText(name);
    actionNameField.setText(actionName);
    imagePathField.setText(imagePath);
    backgroundChooser.setColor(background);
    foregroundChooser.setColor(foreground);
    // The limits are set before the numbers, so that the spans are entered into spinners that
    // already have their range.
    columnSpanField.setRange(1, 20, 1);
    rowSpanField.setRange(1, 20, 1);
    columnSpanField.setNumber(columnSpan);
    rowSpanField.setNumber(rowSpan);
}

void LayoutItemDialog::actionPerformed(ActionEvent* event) {
    if (event == nullptr) return;
    if (event->getSourceId() == okButton.getId())
        defaultAction();
    else if (event->getSourceId() == cancelButton.getId())
        cancelAction();
}

// Also runs for the OK button. Both names are checked in local copies first, so a refused entry
// leaves the window open and the opener's values untouched.
void LayoutItemDialog::defaultAction() {
    zekString typedName = nameField.getText();
    if (typedName.trim().length() == 0) {
        showErrorMessage(u"Please enter a name", zekString());
        return;
    }
    zekString typedAction = actionNameField.getText();
    if (typedAction.trim().length() == 0) {
        showErrorMessage(u"Please enter the action name", zekString());
        return;
    }
    // The copies were trimmed in place by the checks, so the names are stored without surrounding
    // blanks; the image path is taken as typed.
    name = typedName;
    actionName = typedAction;
    imagePath = imagePathField.getText();
    columnSpan = spanOf(columnSpanField);
    rowSpan = spanOf(rowSpanField);
    background = backgroundChooser.getColor();
    foreground = foregroundChooser.getColor();
    result = 1;
    closeWindow();
}

void LayoutItemDialog::cancelAction() {
    result = 0;
    closeWindow();
}
