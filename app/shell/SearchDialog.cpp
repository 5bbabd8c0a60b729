#include "app/shell/SearchDialog.h"

#include "foundation/paths.h"
#include "ui/dialogs/zekInputDialog.h"
#include "ui/windowing/zekApplication.h"

SearchDialog::SearchDialog() {
    setTitle(u"Search Dialog");
    grid.setTitle(u"Records");
    setCancelActionOnEscape(1);
    SearchDialog::resetFilters();
}

SearchDialog::~SearchDialog() = default;

void SearchDialog::addColumn(const zekString& field, const zekString& caption, int width, int typeCode) {
    grid.addColumn(field, caption, width, 4, 0, typeCode);
}

void SearchDialog::addCustomButton(const zekString& caption, const zekString& id) {
    if (caption.length() == 0 || id.length() == 0) return;
    auto entry = std::make_unique<SearchDialogCustomButton>();
    entry->caption = caption;
    entry->id = id;
    customButtons.push_back(std::move(entry));
}

void SearchDialog::setResultAndClose(int chosenFlag, const zekString& key, const zekString& text) {
    chosen = chosenFlag;
    resultKey = key;
    resultText = text;
    closeWindow();
}

void SearchDialog::onOpening(WindowEvent&) {
    setSize(dialogWidth, 400);
    setCentered(1);
    chosen = 0;
    resultKey = zekString();
    resultText = zekString();
    searchPanel.listener = this;
    prepareDialogButton(cancelButton, u"Cancel", u"cancel.gif", this);
    prepareDialogButton(selectButton, u"Select", u"select.gif", this);

    zekTablePanel* panel = getContentPanel();
    panel->setMargins(20, 20, 20, 20);
    const int n = std::max(2, static_cast<int>(customButtons.size()));
    panel->addColumn(200, -1);
    panel->addColumn(10, -1);
    for (int i = 0; i < n; ++i) panel->addColumn(zekTablePanel::FILL, -1);
    for (int width : {5, 100, 2, 100}) panel->addColumn(width, -1);
    for (int height : {zekTablePanel::FILL, 10, 30}) panel->addRow(height, -1);
    panel->add(&searchPanel, 0, 0, 1, 1);
    panel->add(&grid, 2, 0, n + 4, 1);
    for (int i = 0; i < static_cast<int>(customButtons.size()); ++i) {
        SearchDialogCustomButton& entry = *customButtons[i];
        entry.button.setText(entry.caption);
        entry.button.setActionHandler(this);
        if (entry.caption.indexOf(u"New", 0, false) >= 0 || entry.caption.indexOf(u"Add", 0, false) >= 0)
            entry.button.setImage(getApplication().getImagesFolder() + pathSeparator() + u"add.gif", 0);
        panel->add(&entry.button, 2 + i, 2, 1, 1);
    }
    panel->add(&selectButton, n + 3, 2, 1, 1);
    panel->add(&cancelButton, n + 5, 2, 1, 1);

    grid.setMouseHandler(this);
    grid.setTitle(getTitle());
    grid.setShowRowNumbers(0);
    reload();
    requestFocus(&grid);
}

void SearchDialog::selectCurrentRow() {
    const std::int64_t row = grid.getSelectedRow();
    if (row < 0) {
        showErrorMessage(u"Please select an item first!", u"Nothing selected");
        return;
    }
    zekString key, text;
    grid.getValue(row, keyColumn, key);
    grid.getValue(row, displayColumn, text);
    setResultAndClose(1, key, text);
}

void SearchDialog::defaultAction() {
    selectCurrentRow();
}

void SearchDialog::cancelAction() {
    chosen = 0;
    closeWindow();
}

void SearchDialog::actionPerformed(ActionEvent* event) {
    const std::int64_t source = event->getSourceId();
    if (source == selectButton.getId()) {
        selectCurrentRow();
        return;
    }
    if (source == cancelButton.getId()) {
        cancelAction();
        return;
    }
    for (const auto& entry : customButtons) {
        if (source != entry->button.getId()) continue;
        if (customButtonListener) customButtonListener->customButtonPressed(*entry);
        return;
    }
}

void SearchDialog::mousePerformed(MouseEvent* event) {
    if (event->clickCount > 1) selectCurrentRow();
}

void SearchDialog::resetFilters() {
    grid.clearFilters();
    grid.addFilter(u"isActive", u"<>", u"N", 0, 0);
}

void SearchDialog::addFilter(const zekString& column, const zekString& operatorValue,
                             const zekString& value) {
    grid.addFilter(column, operatorValue, value, 0, 0);
}

void SearchDialog::reload() {
    grid.load(tableName, sortColumn, ascending);
}
