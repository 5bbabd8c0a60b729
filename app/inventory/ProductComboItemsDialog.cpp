/*
 * Edits the component list of one combo product in a grid and touches the database only on Save.
 * onOpening lays out the window and fills the grid from the stored rows; addItem and deleteItem
 * then change nothing but the grid. saveItems hands over to writeItems, which checks the whole
 * grid before it replaces the stored rows inside one transaction. Cancelling asks about unsaved
 * work first, judged by the grid's own change mark together with rowsChanged.
 */
#include "app/inventory/ProductComboItemsDialog.h"

#include "app/inventory/receivingScreenKit.h"
#include "app/shell/RecordSelector.h"
#include "records/core/ProductComboItem.h"
#include "records/core/recordSupport.h"
#include "ui/dialogs/zekInputDialog.h"
#include "ui/grids/zekGridType.h"
#include "ui/windowing/events.h"
#include "ui/windowing/messageServices.h"
#include "ui/windowing/zekDrawable.h"
#include "ui/windowing/zekTablePanel.h"

namespace {

constexpr int kLeft = 0;
constexpr int kCentred = 4;
constexpr int kFill = zekTablePanel::FILL;

} // namespace

ProductComboItemsDialog::ProductComboItemsDialog(const zekString& id, const zekString& name)
    : productId(id), productName(name) {
    setTitle(u"Combo Items");
}

ProductComboItemsDialog::~ProductComboItemsDialog() = default;

void ProductComboItemsDialog::onOpening(WindowEvent&) {
    setSize(800, 400);
    setCentered(1);
    result = 0;
    prepareDialogButton(saveButton, u"Save", u"ok.gif", this);
    prepareDialogButton(cancelButton, u"Cancel", u"cancel.gif", this);
    if (zekTablePanel* content = getContentPanel()) {
        content->setMargins(20, 20, 20, 20);
        for (int size : {kFill, 10, 120, 120}) content->addColumn(size, -1);
        for (int size : {kFill, 10, 30}) content->addRow(size, -1);
        // The grid spans columns 0 to 2, the menu takes the 120-wide column 3 beside it, and the
        // buttons share row 2 below the 10-high gap.
        content->add(&grid, 0, 0, 3, 1);
        content->add(&menu, 3, 0, 1, 1);
        content->add(&saveButton, 2, 2, 1, 1);
        content->add(&cancelButton, 3, 2, 1, 1);
    }
    grid.reset();
    grid.setTitle(u"[" + productName + u"] Combo Items");
    // The column names are also the table's field names, and addItem and writeItems address cells
    // by them, so a rename here has to reach those methods too.
    grid.addColumn(u"SubProductID", u"Item ID", 2, kLeft, 0, zekGridType::Text);
    grid.addColumn(u"Quantity", u"Quantity", 1, kCentred, 1, zekGridType::Number);
    menu.setActionHandler(this);
    menu.removeAllItems();
    menu.addItem(u"Add Item", u"AddItem", zekString(), themePanelColor(), themePanelTextColor());
    menu.addItem(u"Delete Item", u"DeleteItem", zekString(), zekColor(158, 0, 0), zekColor(255, 255, 255));

    if (const int handle = recordOpen(ProductComboItem::tableName(), {{u"ProductID", productId}})) {
        IDatabase* db = getRecordDatabase();
        for (int more = db->RecordsetMoveFirst(handle); more; more = db->RecordsetMoveNext(handle)) {
            zekString subProduct, quantity;
            db->RecordsetGetFieldValue(handle, u"SubProductID", subProduct);
            db->RecordsetGetFieldValue(handle, u"Quantity", quantity);
            if (grid.addRow(0) < 0) continue;
            // These calls carry no row number: they write to the grid's selected row, which has to
            // be the one just added.
            grid.setSelectedValue(u"SubProductID", subProduct);
            grid.setSelectedValue(u"Quantity", quantity);
        }
        recordClose(handle);
    }
    // Both marks are cleared after the last row is in, so that Cancel asks only about what the
    // user did since loading.
    grid.clearChanged();
    rowsChanged = 0;
}

void ProductComboItemsDialog::addItem() {
    RecordSelector selector;
    zekString key, text;
    if (!selector.selectProduct(this, key, text, 0)) return;
    // The ids are compared without regard to case, so the product's own id is refused in whatever
    // letters the selector returns it.
    if (key.equalsNoCase(productId)) {
        showErrorMessage(u"You cannot add the same product as a combo item of itself", u"");
        return;
    }
    if (grid.addRow(0) < 0) return;
    grid.setSelectedValue(u"SubProductID", key);
    // Starting at 1 lets an added item pass the above-0 check in writeItems even when the user
    // types no quantity.
    grid.setSelectedValue(u"Quantity", u"1");
    rowsChanged = 1;
}

void ProductComboItemsDialog::deleteItem() {
    const std::int64_t row = grid.getSelectedRow();
    // An empty grid is caught as well: with 0 rows, even row 0 fails the second test.
    if (row < 0 || row >= grid.getRowCount()) {
        showErrorMessage(u"Please select the item you wish to delete.", u"Item selection missing");
        return;
    }
    if (showQuestionMessage(u"Are you sure you want to delete the selected item from this combo?",
                            u"Confirm Deletion", kQuestionYesNo) == kAnswerYes) {
        grid.deleteRow(row);
        rowsChanged = 1;
    }
}

// Works in two passes and returns 1 only after the commit. The first pass reads and checks all
// rows, so a bad quantity in the third row is reported while the stored list is still untouched;
// the second deletes and writes. On 0 the reason is in message, for saveItems to show.
int ProductComboItemsDialog::writeItems(zekString& message) {
    std::vector<std::pair<zekString, double>> items;
    for (std::int64_t row = 0; row < grid.getRowCount(); ++row) {
        zekString subProduct, quantityText;
        grid.getValue(row, u"SubProductID", subProduct);
        grid.getValue(row, u"Quantity", quantityText);
        double quantity = 0;
        // Fractions are allowed: 0.5 is above 0 and passes once it parses, while 0 and -1 are
        // refused even though they are numbers.
        if (!readPlainDecimal(quantityText, quantity) || quantity <= 0) {
            message = u"Please enter a quantity above 0 for the item " + subProduct;
            return 0;
        }
        items.emplace_back(subProduct, quantity);
    }
    // The delete and the new rows belong to one transaction, because between them the product has
    // no combo rows at all.
    RecordTransaction transaction;
    if (!transaction.begun()) return recordFailWithLastError(message);
    if (!recordDeleteMatching(ProductComboItem::tableName(), {{u"ProductID", productId}}, message)) return 0;
    for (const auto& [subProduct, quantity] : items) {
        zekString id, nativeId;
        const std::vector<ColumnValuePair> values = {{u"ProductID", productId},
                                                     {u"SubProductID", subProduct},
                                                     {u"Quantity", recordAmountText(quantity)}};
        if (!recordWriteRow(ProductComboItem::tableName(), id, nativeId, values, message)) {
            // A reason given by recordWriteRow is kept; the database's last error fills in only
            // when there is none.
            if (message.length() == 0) recordFailWithLastError(message);
            return 0;
        }
    }
    if (!transaction.commit()) return recordFailWithLastError(message);
    return 1;
}

void ProductComboItemsDialog::saveItems() {
    zekString message;
    if (!writeItems(message)) {
        showErrorMessage(message, u"");
        return;
    }
    result = 1;
    closeWindow();
}

void ProductComboItemsDialog::cancelItems() {
    if ((grid.isChanged() || rowsChanged) &&
        showQuestionMessage(u"Save the changes before existing?", u"Confirm Saving", kQuestionYesNo) ==
            kAnswerYes) {
        // Yes takes the same way as the Save button, so a refused quantity keeps the window and
        // the edits instead of closing.
        saveItems();
        return;
    }
    result = 0;
    closeWindow();
}

void ProductComboItemsDialog::actionPerformed(ActionEvent* event) {
    if (event == nullptr) return;
    const int source = event->getSourceId();
    if (source == menu.getId()) {
        // Both menu entries arrive with the menu's id as their source; the command text given to
        // addItem in onOpening tells them apart.
        if (event->commandText == u"AddItem")
            addItem();
        else if (event->commandText == u"DeleteItem")
            deleteItem();
    } else if (source == saveButton.getId()) {
        saveItems();
    } else if (source == cancelButton.getId()) {
        cancelItems();
    }
}
