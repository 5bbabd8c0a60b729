/*
 * Runs one SELECT and copies its rows into a grid held in memory by the dialog. showQueryViewer
 * builds the dialog, sets the title and adds the columns before showing it; onOpening then lays
 * out the window, creates the grid's table and calls loadRows. columnNames links the two halves:
 * addColumn fills it, and loadRows uses it to fetch fields by name.
 */
#include "app/reports/QueryViewerDialog.h"

#include "database/ReadOnlyCursor.h"
#include "database/zekDatabase.h"
#include "ui/dialogs/zekInputDialog.h"
#include "ui/windowing/zekApplication.h"
#include "ui/windowing/zekTablePanel.h"

// The member sql is a copy of the parameter with the same name, so the caller's statement need not
// outlive the dialog.
QueryViewerDialog::QueryViewerDialog(const SqlStatement& sql) : sql(sql) {}

QueryViewerDialog::~QueryViewerDialog() = default;

// Grid column and name are added together, since loadRows fills just the columns named in
// columnNames.
void QueryViewerDialog::addColumn(const zekString& name, const zekString& caption, int width, int gridType) {
    grid.addColumn(name, caption, width, 4, 0, gridType, zekString());
    columnNames.push_back(name);
}

void QueryViewerDialog::onOpening(WindowEvent&) {
    setSize(windowWidth, 400);
    setCentered(1);
    accepted = 0;
    prepareDialogButton(cancelButton, u"Cancel", u"cancel.gif", this);
    prepareDialogButton(okButton, u"OK", u"ok.gif", this);
    zekTablePanel* panel = getContentPanel();
    panel->setMargins(20, 20, 20, 20);
    for (int width : {zekTablePanel::FILL, 80, 80}) panel->addColumn(width, -1);
    for (int height : {zekTablePanel::FILL, 10, 30}) panel->addRow(height, -1);
    panel->add(&grid, 0, 0, 3, 1);
    panel->add(&okButton, 1, 2, 1, 1);
    panel->add(&cancelButton, 2, 2, 1, 1);
    grid.setTitle(getTitle());
    grid.setShowRowNumbers(0);
    // The table is made from the columns added so far, so this has to follow addColumn and precede
    // loadRows.
    if (!columnNames.empty()) grid.createTable();
    loadRows();
}

void QueryViewerDialog::loadRows() {
    // Cleared first, so a second call replaces the rows instead of appending them.
    grid.removeAllRows();
    if (sql.text.length() == 0 || columnNames.empty()) return;
    // The cast gives null when the application's database is not a zekDatabase; the grid then
    // stays empty.
    auto* database = dynamic_cast<zekDatabase*>(getApplication().getDatabase());
    if (!database) return;
    ReadOnlyCursor cursor;
    if (!cursor.open(database->getNativeConnection(), database->GetConnectionType(), sql)) return;
    while (cursor.moveNext()) {
        const std::int64_t row = grid.addRow(0);
        // A row that the grid could not add is skipped, and the copy goes on with the next record.
        if (row < 0) continue;
        // Every cell is written, empty ones too: a column named like one of the cache table's own
        // (UpdateDateTime, lastupdatedate) would otherwise show the cache's stamp.
        for (const zekString& name : columnNames) grid.setValue(row, name, cursor.getFieldValue(name));
        // Saved row by row, after the row's cells are set.
        grid.saveChanges();
    }
    cursor.close();
}

void QueryViewerDialog::actionPerformed(ActionEvent* event) {
    if (!event) return;
    if (event->getSourceId() == okButton.getId())
        defaultAction();
    else if (event->getSourceId() == cancelButton.getId())
        cancelAction();
}

void QueryViewerDialog::defaultAction() {
    accepted = 1;
    closeWindow();
}

void QueryViewerDialog::cancelAction() {
    accepted = 0;
    closeWindow();
}

int showQueryViewer(zekComponent* owner, const SqlStatement& sql, const zekString& title,
                    const std::vector<QueryViewerColumn>& columns) {
    QueryViewerDialog dialog(sql);
    dialog.setTitle(title);
    for (const QueryViewerColumn& column : columns)
        dialog.addColumn(column.name, column.caption, column.width, column.gridType);
    // The dialog and its rows last until this call returns. accepted is not passed on; the caller
    // gets showModal's result.
    return dialog.showModal(ownerOrMainWindow(owner));
}
