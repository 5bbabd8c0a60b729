#include "app/inventory/App_ReceivedInventoryHistory.h"

#include "app/inventory/receivingScreenKit.h"
#include "records/core/Product.h"
#include "records/core/ProductInventory.h"
#include "records/core/PurchaseOrderDetail.h"
#include "records/core/Supplier.h"
#include "records/core/recordSupport.h"
#include "ui/dialogs/zekGetNumberDialog.h"
#include "ui/grids/zekGridType.h"
#include "ui/windowing/messageServices.h"

App_ReceivedInventoryHistory::App_ReceivedInventoryHistory() {
    addColumn(FILL, -1);
    addColumn(10, -1);
    addRow(FILL, -1);
    add(&grid, 0, 0, 1, 1);
    grid.setTitle(u"RECEIVED INVENTORY HISTORY");
    grid.setShowRowNumbers(0);
    grid.addColumn(u"CreatedDate", u"Date", 15, kReceivingCentred, 0, zekGridType::Date);
    grid.addColumn(u"ProductID", u"Product", 30, kReceivingLeft, 0, zekGridType::Lookup);
    grid.addColumn(u"SupplierID", u"Supplier", 30, kReceivingLeft, 0, zekGridType::Lookup);
    grid.addColumn(u"Quantity", u"Quantity", 15, kReceivingRight, 0, zekGridType::Text);
    grid.addColumn(u"Cost", u"Cost", 15, kReceivingRight, 0, zekGridType::Number);
    grid.addColumn(u"PurchaseOrderID", u"PO ID", 20, kReceivingCentred, 0, zekGridType::Text);
    grid.setLookupColumn(u"ProductID", Product::tableName(), u"zekuid", u"Name");
    grid.setLookupColumn(u"SupplierID", Supplier::tableName(), u"zekuid", u"Name");
}

App_ReceivedInventoryHistory::~App_ReceivedInventoryHistory() = default;

void App_ReceivedInventoryHistory::refresh(const zekString& startDate, const zekString& endDate,
                                           const zekString& purchaseOrderId, const zekString& supplierId,
                                           const zekString& productId) {
    grid.clearFilters();
    if (startDate.length() == 8) grid.addFilter(u"CreatedDate", u">=", startDate, 0, 0);
    if (endDate.length() == 8) grid.addFilter(u"CreatedDate", u"<=", endDate, 0, 0);
    if (purchaseOrderId.length() > 0)
        grid.addFilter(u"PurchaseOrderID", u"=", purchaseOrderId, 0, 0);
    else if (supplierId.length() > 0)
        grid.addFilter(u"SupplierID", u"=", supplierId, 0, 0);
    if (productId.length() > 0) grid.addFilter(u"ProductID", u"=", productId, 0, 0);
    reload();
}

void App_ReceivedInventoryHistory::reload() {
    grid.load(ProductInventory::tableName(), zekString(), 0);
}

int App_ReceivedInventoryHistory::readSelected(zekString& id, zekString& quantity, zekString& orderId,
                                               zekString& productId) {
    const std::int64_t row = grid.getSelectedRow();
    if (row < 0) {
        showWarningMessage(u"No item is selected", u"");
        return 0;
    }
    grid.getValue(row, u"zekuid", id);
    grid.getValue(row, u"Quantity", quantity);
    grid.getValue(row, u"PurchaseOrderID", orderId);
    grid.getValue(row, u"ProductID", productId);
    return 1;
}

int App_ReceivedInventoryHistory::correct(const zekString& id, const zekString* newQuantity,
                                          const zekString& orderId, const zekString& productId, int change) {
    // The row and the order's lines change together, so that the order never counts a receipt
    // that is gone or misses one that stays. The running stock is left to the rebuild.
    RecordTransaction transaction;
    zekString message;
    int ok = transaction.begun();
    if (ok && newQuantity != nullptr) {
        zekString zekuid = id, nativeId;
        ok = recordWriteRow(ProductInventory::tableName(), zekuid, nativeId, {{u"Quantity", *newQuantity}},
                            message);
    } else if (ok) {
        ok = ProductInventory::deleteRow(id);
    }
    if (ok && orderId.length() > 0)
        ok = PurchaseOrderDetail::distributeReceivedQuantity(orderId, productId, change);
    if (ok) ok = transaction.commit();
    if (!ok) {
        if (message.length() == 0) recordFailWithLastError(message);
        transaction.rollback();
        showErrorMessage(message, u"");
    }
    reload();
    return ok;
}

void App_ReceivedInventoryHistory::editSelectedItem() {
    zekString id, quantity, orderId, productId;
    if (!readSelected(id, quantity, orderId, productId)) return;
    zekString typed = quantity;
    if (!zekGetNumberDialog::getNumber(this, 1, 9999, 0, u"New Quantity", typed, u"Enter the new quantity"))
        return;
    const int change = typed.toInt() - quantity.toInt();
    if (change == 0) return;
    correct(id, &typed, orderId, productId, change);
}

void App_ReceivedInventoryHistory::deleteSelectedItem() {
    zekString id, quantity, orderId, productId;
    if (!readSelected(id, quantity, orderId, productId)) return;
    if (showQuestionMessage(u"Are you sure you want to delete the selected received item?",
                            u"Confirm Deletion", kQuestionYesNo) != kAnswerYes)
        return;
    correct(id, nullptr, orderId, productId, -quantity.toInt());
}
