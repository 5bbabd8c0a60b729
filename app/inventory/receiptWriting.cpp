/*
 * Saves a receipt and updates its order line in a single transaction, returning which of the two
 * was refused.
 */
#include "app/inventory/receiptWriting.h"

#include "records/core/ProductInventory.h"
#include "records/core/PurchaseOrderDetail.h"
#include "records/core/recordSupport.h"

ReceiptWrite writeReceipt(ProductInventory& receipt, const zekString& orderLineId, int wholeUnits,
                          zekString& error) {
    RecordTransaction transaction;
    if (!transaction.begun() || !receipt.save(error)) {
        transaction.rollback();
        return ReceiptWrite::RowRefused;
    }
    // An empty orderLineId means a receipt without an order line, so only the row is written.
    if (orderLineId.length() > 0 && !PurchaseOrderDetail::addReceivedQuantity(orderLineId, wholeUnits)) {
        // The error text is fetched before the rollback, while the failed update is still the last
        // database action.
        recordFailWithLastError(error);
        transaction.rollback();
        return ReceiptWrite::LineRefused;
    }
    if (!transaction.commit()) {
        recordFailWithLastError(error);
        return ReceiptWrite::RowRefused;
    }
    return ReceiptWrite::Saved;
}
