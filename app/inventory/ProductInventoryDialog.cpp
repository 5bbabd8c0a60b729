/*
 * Lists, adds, edits and deletes the stock entries of one product on the frame that
 * ProductStockListDialog supplies. The base calls addFirstColumn and then loadRows while it opens,
 * and reaches addItem, editItem and deleteStoredRow from its buttons. Adding and editing share one
 * path: the entry form is shown, storeEntry saves its answer, and the grid row is written once the
 * save has succeeded. Deleting runs in a transaction that also corrects the product's count.
 */
#include "app/inventory/ProductInventoryDialog.h"

#include "app/inventory/ProductInventoryItemDialog.h"
#include "records/core/ProductInventory.h"
#include "records/core/accountQueries.h"
#include "ui/grids/zekGridType.h"

ProductInventoryDialog::ProductInventoryDialog(const zekString& productId)
    : ProductStockListDialog(productId, u"Product Inventory") {
    // Must match the column name given in addFirstColumn, because setListedRow writes the supplier
    // cell by this name.
    firstColumn = u"SupplierID";
}

ProductInventoryDialog::~ProductInventoryDialog() = default;

void ProductInventoryDialog::addFirstColumn() {
    getGrid().addColumn(u"SupplierID", u"Supplier", 60, 0, 0, zekGridType::Text);
}

void ProductInventoryDialog::loadRows() {
    const int handle = recordOpen(ProductInventory::tableName(), {{u"ProductID", getProductId()}});
    if (!handle) return;
    IDatabase* db = getRecordDatabase();
    for (int more = db->RecordsetMoveFirst(handle); more; more = db->RecordsetMoveNext(handle)) {
        ProductInventory entry;
        // An entry that cannot be read is left out of the list. The continue still runs
        // RecordsetMoveNext, and the loop's end still reaches recordClose.
        if (!entry.loadFromRecordset(handle)) continue;
        addListedRow(entry.zekuid, entry.SupplierID, wholeQuantity(entry.Quantity),
                     recordAmountText(entry.Cost));
    }
    recordClose(handle);
}

int ProductInventoryDialog::storeEntry(ProductInventory& entry, const ProductInventoryItemDialog& form,
                                       const zekString& failure) {
    entry.ProductID = getProductId();
    entry.SupplierID = form.supplierId;
    entry.Quantity = form.quantity.value;
    entry.Cost = form.costText.toDouble();
    zekString message;
    if (entry.save(message)) return 1;
    showErrorMessage(failure + message, u"");
    return 0;
}

void ProductInventoryDialog::addItem() {
    ProductInventoryItemDialog form;
    form.showModal(this);
    if (!form.getResult()) return;
    ProductInventory entry;
    if (!storeEntry(entry, form, u"Error adding item: ")) return;
    addListedRow(entry.zekuid, form.supplierId, form.quantityText, form.costText);
}

void ProductInventoryDialog::editItem() {
    std::int64_t row = -1;
    if (!requireSelectedRow(u"Please select the item you wish to edit", row)) return;
    zekString id;
    getGrid().getValue(row, u"itemid", id);
    ProductInventory entry;
    if (id.length() == 0 || !entry.loadByZekuid(id)) {
        showErrorMessage(u"Error retrieving the selected item information from the database", u"");
        return;
    }
    // The stored figures, not the list's whole number: changing only the supplier of a 2.50
    // entry must keep 2.50.
    ProductInventoryItemDialog form;
    form.supplierId = entry.SupplierID;
    form.quantityText = recordAmountText(entry.Quantity);
    form.costText = recordAmountText(entry.Cost);
    form.showModal(this);
    if (!form.getResult()) return;
    if (!storeEntry(entry, form, u"Error updating selected item: ")) return;
    setListedRow(row, entry.zekuid, form.supplierId, form.quantityText, form.costText);
}

int ProductInventoryDialog::deleteStoredRow(const zekString& id) {
    // Saving an entry moved the product's count by its whole units; deleting it takes them back.
    ProductInventory entry;
    // Loaded before the row goes, because its product and quantity are needed afterwards to
    // correct the count.
    if (!entry.loadByZekuid(id)) return 0;
    RecordTransaction transaction;
    if (!transaction.begun()) return 0;
    if (!ProductInventory::deleteRow(id)) return 0;
    // The cast drops the fraction toward zero: a quantity of 2.50 gives -2.5 and so a change of -2
    // units. A failure here returns before the commit, so the deletion is not committed without
    // its count.
    if (!updateSerialNumberStock(entry.ProductID, zekString(), static_cast<int>(0 - entry.Quantity)))
        return 0;
    return transaction.commit();
}
