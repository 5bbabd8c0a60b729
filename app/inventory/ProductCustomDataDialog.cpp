/*
 * Passes four label and value pairs between the public texts array and eight entry fields.
 * onOpening copies the texts into the fields, acceptFields copies them back, and closeDialog
 * leaves the array alone. Nothing is stored here, so the opener has to look at result before it
 * uses the texts.
 */
#include "app/inventory/ProductCustomDataDialog.h"

#include "ui/dialogs/zekInputDialog.h"
#include "ui/windowing/zekTablePanel.h"

namespace {
constexpr int kLeftAligned = 0;
}

ProductCustomDataDialog::ProductCustomDataDialog() {
    prepareDialogButton(okButton, u"OK", u"ok.gif", this);
    prepareDialogButton(cancelButton, u"Cancel", u"cancel.gif", this);
    labelCaption.setText(u"LABEL");
    valueCaption.setText(u"VALUE");
    labelCaption.setAlignment(kLeftAligned);
    valueCaption.setAlignment(kLeftAligned);
    setDefaultActionOnEnter(1);
    setCancelActionOnEscape(1);
}

ProductCustomDataDialog::~ProductCustomDataDialog() = default;

void ProductCustomDataDialog::onOpening(WindowEvent&) {
    setTitle(u"Product Custom Fields");
    setSize(700, 250);
    setCentered(1);
    // Cleared at each opening, so that an OK from an earlier showing is not taken for this one.
    result = 0;
    zekTablePanel* content = getContentPanel();
    if (content == nullptr) return;
    content->setMargins(20, 10, 20, 10);
    for (int size : {150, zekTablePanel::FILL, 80, 80}) content->addColumn(size, -1);
    for (int size : {25, 25, 25, 25, 25, 15, 25}) content->addRow(size, -1);
    content->add(&labelCaption, 0, 0, 1, 1);
    content->add(&valueCaption, 1, 0, 3, 1);
    // Row 0 holds the captions, so a pair sits one row lower than its index. Pair 2, for example,
    // goes into row 3 and shows texts[4] as its label and texts[5] as its value.
    for (int pair = 0; pair < 4; ++pair) {
        content->add(&labelFields[pair], 0, pair + 1, 1, 1);
        content->add(&valueFields[pair], 1, pair + 1, 3, 1);
        labelFields[pair].setText(texts[pair * 2]);
        valueFields[pair].setText(texts[pair * 2 + 1]);
    }
    content->add(&okButton, 2, 6, 1, 1);
    content->add(&cancelButton, 3, 6, 1, 1);
}

void ProductCustomDataDialog::actionPerformed(ActionEvent* event) {
    if (event == nullptr) return;
    if (event->getSourceId() == okButton.getId())
        acceptFields();
    else if (event->getSourceId() == cancelButton.getId())
        closeDialog();
}

void ProductCustomDataDialog::acceptFields() {
    for (int pair = 0; pair < 4; ++pair) {
        // The reverse of the copy in onOpening, with the same index rule; both loops have to
        // change together.
        texts[pair * 2] = labelFields[pair].getText();
        texts[pair * 2 + 1] = valueFields[pair].getText();
    }
    result = 1;
    closeWindow();
}

void ProductCustomDataDialog::closeDialog() {
    result = 0;
    closeWindow();
}
