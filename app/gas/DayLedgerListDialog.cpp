#include "app/gas/DayLedgerListDialog.h"

#include "app/shell/imageButtons.h"
#include "ui/grids/zekGridType.h"
#include "ui/windowing/messageServices.h"
#include "ui/windowing/zekTablePanel.h"

DayLedgerListDialog::DayLedgerListDialog(const zekString& d, const zekString& k, const zekString& title,
                                         int w, int h)
    : day(d), key(k), width(w), height(h) {
    setTitle(title);
    setUpImageButtons(this, {{&editButton, u"Edit", u"edit.gif"},
                             {&deleteButton, u"Delete", u"delete.gif"},
                             {&closeButton, u"Close", u"cancel.gif"}});
    grid.setShowRowNumbers(0);
}

DayLedgerListDialog::~DayLedgerListDialog() = default;

void DayLedgerListDialog::setUpGrid(const zekString& gridTitle, std::initializer_list<ListColumn> visible,
                                    std::initializer_list<const char16_t*> hidden) {
    grid.setTitle(gridTitle);
    for (const ListColumn& c : visible)
        grid.addColumn(c.name, c.caption, c.width, c.alignment, 0,
                       c.number ? zekGridType::Number : zekGridType::Text);
    for (const char16_t* name : hidden)
        grid.addColumn(name, name, 1, 0, 0, zekGridType::Text, zekString(), 9, 2, zekColor(255, 255, 255),
                       zekColor(0, 0, 0), 0);
}

void DayLedgerListDialog::onOpening(WindowEvent&) {
    setSize(width, height);
    setCentered(1);
    if (zekTablePanel* content = getContentPanel()) {
        content->setMargins(20, 20, 20, 20);
        for (int size : {120, 120, zekTablePanel::FILL, 120, 120}) content->addColumn(size, -1);
        for (int size : {zekTablePanel::FILL, 15, 30}) content->addRow(size, -1);
        content->add(&grid, 0, 0, 5, 1);
        content->add(&editButton, 0, 2, 1, 1);
        content->add(&deleteButton, 1, 2, 1, 1);
        content->add(&closeButton, 4, 2, 1, 1);
    }
}

void DayLedgerListDialog::editSelectedRow() {
    const std::int64_t row = grid.getSelectedRow();
    if (row < 0) {
        showWarningMessage(u"Please select the item you want to edit", zekString());
        return;
    }
    zekString itemId;
    if (!grid.getValue(row, u"itemid", itemId) || itemId.length() == 0) return;
    editRow(row, itemId);
}

void DayLedgerListDialog::deleteSelectedRow() {
    const std::int64_t row = grid.getSelectedRow();
    if (row < 0) {
        showWarningMessage(u"Please select the item you want to delete", zekString());
        return;
    }
    if (showQuestionMessage(u"Are you sure you want to delete the selected item?", u"Confirm Deletion",
                            kQuestionYesNo) != kAnswerYes)
        return;
    zekString itemId;
    if (!grid.getValue(row, u"itemid", itemId) || itemId.length() == 0) return;
    if (deleteRecord(itemId)) grid.deleteRow(row);
}

void DayLedgerListDialog::actionPerformed(ActionEvent* event) {
    if (!event) return;
    const int source = event->getSourceId();
    if (source == editButton.getId())
        editSelectedRow();
    else if (source == deleteButton.getId())
        deleteSelectedRow();
    else if (source == closeButton.getId())
        closeWindow();
}
