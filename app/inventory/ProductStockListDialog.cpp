/*
 * Runs the window shared by the lists of a product's rows: layout, grid, buttons, row selection
 * and the delete command. On opening it builds the grid and asks the derived class for the title,
 * the first column and the rows. Button events come in through actionPerformed, which checks the
 * product id and hands adding and editing to the derived class. Deleting is driven from here, with
 * deleteStoredRow doing the database part. Grid rows are tied to stored records by the zekuid in
 * their "itemid" cell.
 */
#include "app/inventory/ProductStockListDialog.h"

#include "ui/dialogs/zekInputDialog.h"
#include "ui/grids/zekGridType.h"
#include "ui/windowing/events.h"
#include "ui/windowing/messageServices.h"
#include "ui/windowing/zekTablePanel.h"

#include <cmath>

namespace {
constexpr int kLeft = 0;
constexpr int kFill = zekTablePanel::FILL;
} // namespace

// The grid is not built here, because a virtual call in a constructor does not reach the derived
// class. Derived constructors set firstColumn after this one has run, in time for onOpening.
ProductStockListDialog::ProductStockListDialog(const zekString& id, const zekString& title) : productId(id) {
    setTitle(title);
}

ProductStockListDialog::~ProductStockListDialog() = default;

void ProductStockListDialog::onOpening(WindowEvent&) {
    setSize(800, 500);
    setCentered(1);
    result = 0;
    prepareDialogButton(closeButton, u"Close", u"close.gif", this);
    prepareDialogButton(addButton, u"Add Item", u"add.gif", this);
    prepareDialogButton(editButton, u"Edit Item", u"edit.gif", this);
    prepareDialogButton(deleteButton, u"Delete Item", u"delete.gif", this);
    if (zekTablePanel* content = getContentPanel()) {
        content->setMargins(20, 20, 20, 20);
        for (int size : {kFill, 10, 120}) content->addColumn(size, -1);
        for (int size : {30, 30, 30, kFill, 30, 30}) content->addRow(size, -1);
        content->add(&grid, 0, 0, 1, 6);
        content->add(&addButton, 2, 0, 1, 1);
        content->add(&editButton, 2, 1, 1, 1);
        content->add(&deleteButton, 2, 2, 1, 1);
        content->add(&closeButton, 2, 5, 1, 1);
    }
    // Reset before the columns are added, so that a second opening starts from an empty grid.
    grid.reset();
    grid.setTitle(gridTitle());
    grid.setShowRowNumbers(0);
    // Has to add a column named as in firstColumn, and before loadRows, which writes its cells by
    // column name.
    addFirstColumn();
    grid.addColumn(u"Quantity", u"Quantity", 20, kLeft, 0, zekGridType::Text);
    grid.addColumn(u"Cost", u"Cost", 20, kLeft, 0, zekGridType::Text);
    grid.addColumn(u"itemid", u"itemid", 30, kLeft, 0, zekGridType::Text, zekString(), 9, 2,
                   zekColor(255, 255, 255), zekColor(0, 0, 0), 0);
    loadRows();
    // Follows loadRows, so that filling the list does not count as a change by the user.
    grid.clearChanged();
}

void ProductStockListDialog::closeAccepted() {
    result = 1;
    closeWindow();
}

void ProductStockListDialog::closeCancelled() {
    result = 0;
    closeWindow();
}

int ProductStockListDialog::requireProductId() {
    if (productId.length() > 0) return 1;
    showErrorMessage(u"Product ID not set", u"");
    return 0;
}

// Sets row even when it refuses, so callers must test the result first. With three rows, 0 to 2
// pass, while -1 and 3 are refused.
int ProductStockListDialog::requireSelectedRow(const zekString& refusal, std::int64_t& row) {
    row = grid.getSelectedRow();
    if (row >= 0 && row < grid.getRowCount()) return 1;
    showErrorMessage(refusal, u"");
    return 0;
}

void ProductStockListDialog::addListedRow(const zekString& id, const zekString& first,
                                          const zekString& quantity, const zekString& cost) {
    const std::int64_t row = grid.addRow(0);
    if (row < 0) return;
    setListedRow(row, id, first, quantity, cost);
}

void ProductStockListDialog::setListedRow(std::int64_t row, const zekString& id, const zekString& first,
                                          const zekString& quantity, const zekString& cost) {
    grid.setValue(row, firstColumn, first);
    grid.setValue(row, u"Quantity", quantity);
    grid.setValue(row, u"Cost", cost);
    grid.setValue(row, u"itemid", id);
}

zekString ProductStockListDialog::wholeQuantity(double quantity) {
    // Truncates toward zero and does not round: 2.75 is listed as 2, and -2.75 as -2.
    return zekString::fromLong(static_cast<long>(std::trunc(quantity)));
}

void ProductStockListDialog::deleteItem() {
    if (!requireProductId()) return;
    std::int64_t row = -1;
    if (!requireSelectedRow(u"Please select the item you wish to delete", row)) return;
    zekString id;
    grid.getValue(row, u"itemid", id);
    if (id.length() == 0) {
        showErrorMessage(u"Error retrieving the selected item information from the database", u"");
        return;
    }
    if (showQuestionMessage(u"Are you sure you want to delete the selected item?", u"Confirm deletion",
                            kQuestionYesNo) != kAnswerYes)
        return;
    // The stored row goes first; if that fails, the listed row stays and still matches the
    // database.
    if (deleteStoredRow(id))
        grid.deleteRow(row);
    else
        showErrorMessage(u"Error deleting selected item", u"");
}

void ProductStockListDialog::actionPerformed(ActionEvent* event) {
    if (event == nullptr) return;
    // Adding and editing have their product id checked here, whereas deleteItem makes that check
    // itself. A source that matches none of the buttons is ignored.
    const int source = event->getSourceId();
    if (source == closeButton.getId())
        closeCancelled();
    else if (source == addButton.getId()) {
        if (requireProductId()) addItem();
    } else if (source == editButton.getId()) {
        if (requireProductId()) editItem();
    } else if (source == deleteButton.getId())
        deleteItem();
}
