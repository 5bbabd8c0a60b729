#include "app/settings/GenericTypesDialog.h"

#include "app/settings/settingsScreenKit.h"
#include "records/operations/GenericType.h"
#include "ui/dialogs/zekGetStringDialog.h"
#include "ui/grids/zekGridType.h"
#include "ui/windowing/messageServices.h"

#include <vector>

GenericTypesDialog::GenericTypesDialog(const zekString& name, const zekString& title,
                                       const zekString& caption)
    : listName(name), windowTitle(title), entryCaption(caption) {
    setSize(600, 400);
    loadGenericTypes();
}

GenericTypesDialog::~GenericTypesDialog() = default;

void GenericTypesDialog::loadGenericTypes() {
    setTitle(windowTitle);
    grid.reset();
    grid.setShowRowNumbers(0);
    grid.addColumn(u"TypeText", entryCaption, 2, kSettingsLeft, 0, zekGridType::Text);
    grid.addColumn(u"itemid", zekString(), 1, kSettingsLeft, 0, zekGridType::Text, zekString(), 9, 2,
                   zekColor(255, 255, 255), zekColor(0, 0, 0), 0);
    grid.addColumn(u"typename", zekString(), 1, kSettingsLeft, 0, zekGridType::Text, zekString(), 9, 2,
                   zekColor(255, 255, 255), zekColor(0, 0, 0), 0);
    std::vector<GenericType> entries;
    recordLoadList(entries, {{u"TypeName", listName}});
    for (const GenericType& entry : entries) appendRow(entry.zekuid, entry.TypeText);
}

void GenericTypesDialog::appendRow(const zekString& id, const zekString& text) {
    const std::int64_t row = grid.addRow(0);
    if (row < 0) return;
    grid.setValue(row, u"itemid", id);
    grid.setValue(row, u"typename", listName);
    grid.setValue(row, u"TypeText", text);
}

void GenericTypesDialog::onOpening(WindowEvent&) {
    result = 0;
    buildList(0, 0);
}

void GenericTypesDialog::addEntry() {
    zekString text;
    if (!zekGetStringDialog::getString(this, entryCaption, text, 0, u"Add " + entryCaption, -1, -1)) return;
    GenericType entry;
    entry.TypeName = listName;
    entry.TypeText = text;
    zekString message;
    if (!entry.save(message)) {
        showErrorMessage(storeFailureText(message), u"Error saving the item");
        return;
    }
    appendRow(entry.zekuid, entry.TypeText);
}

void GenericTypesDialog::editSelectedType() {
    const std::int64_t row = selectedGridRow(grid);
    if (row < 0) {
        showErrorMessage(u"Please select the item you wish to edit", u"Nothing selected");
        return;
    }
    GenericType entry;
    if (!entry.loadByZekuid(gridText(grid, row, u"itemid"))) return;
    zekString text = gridText(grid, row, u"TypeText");
    if (!zekGetStringDialog::getString(this, entryCaption, text, 0, u"Edit " + entryCaption, -1, -1)) return;
    entry.TypeText = text;
    zekString message;
    if (!entry.save(message)) {
        showErrorMessage(storeFailureText(message), u"Error saving the item");
        return;
    }
    grid.setValue(row, u"TypeText", text);
}

void GenericTypesDialog::deleteEntry() {
    const std::int64_t row = selectedGridRow(grid);
    if (row < 0) {
        showErrorMessage(u"Please select the item you wish to delete", u"Nothing selected");
        return;
    }
    if (showQuestionMessage(u"Are you sure you want to delete the selected item?", u"Confirm Deletion",
                            kQuestionYesNo) != kAnswerYes)
        return;
    if (!GenericType::deleteRow(gridText(grid, row, u"itemid"))) {
        showErrorMessage(storeFailureText(zekString()), u"Error deleting the item");
        return;
    }
    grid.deleteRow(row);
}

void GenericTypesDialog::defaultAction() {
    result = 1;
    closeWindow();
}

void GenericTypesDialog::cancelAction() {
    result = 0;
    closeWindow();
}
