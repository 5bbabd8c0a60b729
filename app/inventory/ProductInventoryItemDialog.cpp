/*
 * Shows the form for one stock entry and hands the answer back through public members. onOpening
 * builds the layout, fills the supplier list and then copies the opener's values into the fields,
 * so those values must be set before the form is shown. acceptInput copies the fields back and
 * refuses an answer without a supplier or a usable quantity.
 */
#include "app/inventory/ProductInventoryItemDialog.h"

#include "records/core/Supplier.h"
#include "records/core/recordSupport.h"
#include "ui/windowing/zekTablePanel.h"

namespace {
constexpr int kFill = zekTablePanel::FILL;
} // namespace

ProductInventoryItemDialog::ProductInventoryItemDialog() = default;
ProductInventoryItemDialog::~ProductInventoryItemDialog() = default;

void ProductInventoryItemDialog::onOpening(WindowEvent&) {
    beginContent(500, 210);
    supplierLabel.setText(u"Supplier:");
    quantityLabel.setText(u"Quantity:");
    costLabel.setText(u"Cost Per Unit:");
    zekTablePanel& content = layoutContent(20, 10, 20, 10, {200, kFill, 80, 80}, {25, 25, 25, 15, 25});
    content.add(&supplierLabel, 0, 0, 1, 1);
    content.add(&supplierChoice, 1, 0, 3, 1);
    content.add(&quantityLabel, 0, 1, 1, 1);
    content.add(&quantityField, 1, 1, 1, 1);
    content.add(&costLabel, 0, 2, 1, 1);
    content.add(&costField, 1, 2, 1, 1);
    content.add(&getOkButton(), 2, 4, 1, 1);
    content.add(&getCancelButton(), 3, 4, 1, 1);

    supplierChoice.removeAllItems();
    // When the table cannot be opened the handle is 0; the form still opens, with no supplier to
    // choose.
    if (const int handle = recordOpen(Supplier::tableName(), {})) {
        IDatabase* db = getRecordDatabase();
        for (int more = db->RecordsetMoveFirst(handle); more; more = db->RecordsetMoveNext(handle)) {
            zekString name, id;
            db->RecordsetGetFieldValue(handle, u"name", name);
            db->RecordsetGetFieldValue(handle, u"zekuid", id);
            supplierChoice.addItem(name, id, 1);
        }
        recordClose(handle);
    }
    // Follows the filling of the list, since the supplier's item must exist before it can be
    // selected.
    if (supplierId.length() > 0) supplierChoice.selectValue(supplierId);
    quantityField.setText(quantityText);
    costField.setText(costText);
}

int ProductInventoryItemDialog::acceptInput() {
    supplierChoice.getSelectedValue(supplierId);
    if (supplierId.length() == 0) {
        showErrorMessage(u"Please enter a supplier", u"");
        return 0;
    }
    // The text goes back to the opener as typed, while quantity receives the figure that is
    // stored. Text that can be read but gives wholeUnits of 0 is refused with the same message as
    // unreadable text.
    quantityText = quantityField.getText();
    // Whole units are what the stock count takes.
    if (!readReceivedQuantity(quantityText, quantity) || quantity.wholeUnits <= 0) {
        showErrorMessage(u"Please enter a quantity", u"");
        return 0;
    }
    costText = costField.getText();
    return 1;
}
