#include "app/gas/FuelSetupListDialog.h"

#include "app/shell/imageButtons.h"
#include "ui/grids/zekGridType.h"
#include "ui/windowing/messageServices.h"
#include "ui/windowing/zekTablePanel.h"

FuelSetupListDialog::FuelSetupListDialog(const zekString& title, int w, int h, const zekString& gridTitle,
                                         std::initializer_list<ListColumn> columns, const Texts& given)
    : texts(given), width(w), height(h) {
    setTitle(title);
    grid.setTitle(gridTitle);
    grid.setShowRowNumbers(0);
    for (const ListColumn& c : columns) grid.addColumn(c.name, c.caption, c.width, 0, 0, zekGridType::Text);
    grid.addColumn(u"itemid", u"itemid", 1, 0, 0, zekGridType::Text, zekString(), 9, 2,
                   zekColor(255, 255, 255), zekColor(0, 0, 0), 0);
    setUpImageButtons(this, {{&addButton, u"Add", u"add.gif"},
                             {&editButton, u"Edit", u"edit.gif"},
                             {&deleteButton, u"Delete", u"delete.gif"},
                             {&closeButton, u"Close", u"close.gif"}});
}

FuelSetupListDialog::~FuelSetupListDialog() = default;

void FuelSetupListDialog::onOpening(WindowEvent&) {
    setSize(width, height);
    setCentered(1);
    result = 0;
    if (zekTablePanel* content = getContentPanel()) {
        content->setMargins(20, 20, 20, 20);
        for (int size : {100, 100, 100, zekTablePanel::FILL, 100}) content->addColumn(size, -1);
        for (int size : {zekTablePanel::FILL, 10, 30}) content->addRow(size, -1);
        content->add(&grid, 0, 0, 5, 1);
        content->add(&addButton, 0, 2, 1, 1);
        content->add(&editButton, 1, 2, 1, 1);
        content->add(&deleteButton, 2, 2, 1, 1);
        content->add(&closeButton, 4, 2, 1, 1);
    }
    grid.setMouseHandler(this);
}

std::int64_t FuelSetupListDialog::selectedItem(zekString& itemId) {
    const std::int64_t row = grid.getSelectedRow();
    if (row < 0) return -1;
    grid.getValue(row, u"itemid", itemId);
    return row;
}

void FuelSetupListDialog::deleteSelectedRow() {
    zekString itemId;
    const std::int64_t row = selectedItem(itemId);
    if (row < 0) {
        showErrorMessage(texts.deleteNothingSelected, u"Nothing selected");
        return;
    }
    if (showQuestionMessage(texts.deleteQuestion, u"Confirm Deletion", kQuestionYesNo) != kAnswerYes) return;
    if (deactivate(itemId)) grid.deleteRow(row);
}

void FuelSetupListDialog::closeWith(int value) {
    result = value;
    closeWindow();
}

void FuelSetupListDialog::mousePerformed(MouseEvent* event) {
    if (event && event->clickCount >= 2) editSelectedRow();
}

void FuelSetupListDialog::actionPerformed(ActionEvent* event) {
    if (!event) return;
    const int source = event->getSourceId();
    if (source == addButton.getId())
        addRow();
    else if (source == editButton.getId())
        editSelectedRow();
    else if (source == deleteButton.getId())
        deleteSelectedRow();
    else if (source == closeButton.getId())
        closeWith(0);
}
