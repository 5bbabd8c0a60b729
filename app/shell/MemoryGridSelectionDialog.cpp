/*
 * Lets the user pick one row of a grid that the caller fills with columns, rows and values before
 * showing the dialog. The Select button, the default action and a double click all end in
 * selectCurrentRow, which records the row and closes. After closing, getSelectedRow tells whether
 * a choice was made, and getValue reads that row's texts.
 */
#include "app/shell/MemoryGridSelectionDialog.h"

#include "ui/dialogs/zekInputDialog.h"
#include "ui/windowing/zekTablePanel.h"

MemoryGridSelectionDialog::MemoryGridSelectionDialog() {
    setCancelActionOnEscape(1);
    setSize(800, 400);
    grid.setShowRowNumbers(0);
    grid.setMouseHandler(this);
}

MemoryGridSelectionDialog::~MemoryGridSelectionDialog() = default;

void MemoryGridSelectionDialog::addColumn(const zekString& field, const zekString& caption, int width,
                                          int typeCode, int alignment, int visible) {
    // The grid takes the alignment before the type code, the reverse of this method's own
    // parameters; both are int, so the compiler would not notice a swap.
    grid.addColumn(field, caption, width, alignment, 0, typeCode, zekString(), 9, 2, zekColor(255, 255, 255),
                   zekColor(0, 0, 0), visible);
}

std::int64_t MemoryGridSelectionDialog::addRow() {
    return grid.addRow(0);
}

void MemoryGridSelectionDialog::setValue(std::int64_t row, const zekString& column, const zekString& text) {
    grid.setValue(row, column, text);
}

zekString MemoryGridSelectionDialog::getValue(std::int64_t row, const zekString& column) {
    zekString text;
    // Row and column are checked here, before the grid is asked.
    if (row < 0 || row >= grid.getRowCount() || grid.findColumnIndex(column) < 0) return zekString();
    if (!grid.getValue(row, column, text)) return zekString();
    return text;
}

// When it answers 0 the caller's row variable is left unchanged.
int MemoryGridSelectionDialog::getSelectedRow(std::int64_t& row) const {
    if (!chosen) return 0;
    row = chosenRow;
    return 1;
}

void MemoryGridSelectionDialog::onOpening(WindowEvent&) {
    setCentered(1);
    // Resetting at each opening keeps a reused dialog from reporting its previous choice.
    chosen = 0;
    chosenRow = -1;
    prepareDialogButton(cancelButton, u"Cancel", u"cancel.gif", this);
    prepareDialogButton(selectButton, u"Select", u"select.gif", this);
    zekTablePanel* panel = getContentPanel();
    panel->setMargins(20, 20, 20, 20);
    // The filling first column pushes both buttons to the right, with a 2 wide gap between them.
    for (int width : {zekTablePanel::FILL, 80, 2, 80}) panel->addColumn(width, -1);
    for (int height : {zekTablePanel::FILL, 10, 30}) panel->addRow(height, -1);
    panel->add(&grid, 0, 0, 4, 1);
    panel->add(&selectButton, 1, 2, 1, 1);
    panel->add(&cancelButton, 3, 2, 1, 1);
    requestFocus(&grid);
}

void MemoryGridSelectionDialog::selectCurrentRow() {
    const std::int64_t row = grid.getSelectedRow();
    // A negative row means nothing is selected; the dialog then stays open for another try.
    if (row < 0) {
        showErrorMessage(u"Please select an item first!", u"Nothing selected");
        return;
    }
    chosenRow = row;
    chosen = 1;
    closeWindow();
}

void MemoryGridSelectionDialog::defaultAction() {
    selectCurrentRow();
}

void MemoryGridSelectionDialog::cancelAction() {
    chosen = 0;
    closeWindow();
}

void MemoryGridSelectionDialog::actionPerformed(ActionEvent* event) {
    if (event->getSourceId() == selectButton.getId())
        selectCurrentRow();
    else if (event->getSourceId() == cancelButton.getId())
        cancelAction();
}

void MemoryGridSelectionDialog::mousePerformed(MouseEvent* event) {
    if (event->clickCount > 1) selectCurrentRow();
}
