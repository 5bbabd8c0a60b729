/*
 * Keeps the received quantities of purchase order lines up to date. addReceivedQuantity changes
 * one line known by its id, while distributeReceivedQuantity spreads a product's quantity over the
 * order's lines for it inside one transaction. Both edit ReceivedQuantity through an open
 * recordset, which is closed on every path once opened.
 */
#include "records/core/PurchaseOrderDetail.h"

#include <algorithm>
#include <cmath>

namespace {

// Received quantities carry two decimals; what is left below a cent is nothing.
bool isNothing(double quantity) {
    return std::fabs(quantity) < 0.005;
}

} // namespace

const RecordTable<PurchaseOrderDetail>& PurchaseOrderDetail::recordTable() {
    using D = PurchaseOrderDetail;
    static const RecordTable<D> table{u"PurchaseOrderDetail",
                                      {
                                          recordColumn(u"OrderID", 40, &D::OrderID),
                                          recordColumn(u"Sku", 40, &D::Sku),
                                          recordColumn(u"SupplierSku", 30, &D::SupplierSku),
                                          recordColumn(u"ProductID", 40, &D::ProductID),
                                          recordColumn(u"Name", 60, &D::Name),
                                          recordColumn(u"OrderQuantity", &D::OrderQuantity),
                                          recordColumn(u"ReceivedQuantity", &D::ReceivedQuantity),
                                          recordColumn(u"UnitCost", &D::UnitCost),
                                      },
                                      {u"OrderID", u"Name", u"Sku"}};
    return table;
}

int PurchaseOrderDetail::clear() {
    recordResetColumns(*this);
    return 1;
}

// Adds to the line as asked, with no cap at the ordered quantity and no floor at zero. If no line
// matches, written stays 0.
int PurchaseOrderDetail::addReceivedQuantity(const zekString& lineId, double quantity) {
    int handle = recordOpen(tableName(), {{u"zekuid", lineId}});
    if (!handle) return 0;
    IDatabase* db = getRecordDatabase();
    int written = 0;
    if (db->RecordsetMoveFirst(handle)) {
        // Read as a decimal: a part-unit already received is kept.
        double received = 0;
        db->RecordsetGetFieldValueAsDouble(handle, u"ReceivedQuantity", received);
        zekString ignoredZekuid, ignoredNativeId;
        written =
            db->RecordsetSetFieldValue(handle, u"ReceivedQuantity", recordAmountText(received + quantity)) &&
            db->RecordsetUpdate(handle, ignoredZekuid, ignoredNativeId);
    }
    return recordCloseAfterWrite(handle, written);
}

int PurchaseOrderDetail::distributeReceivedQuantity(const zekString& orderId, const zekString& productId,
                                                    double quantity) {
    // Cuts to whole units toward zero: 2.9 gives 2 and -2.9 gives -2. A quantity such as 0.5
    // becomes 0 and succeeds without starting a transaction.
    double remaining = static_cast<double>(static_cast<long long>(quantity));
    if (remaining == 0) return 1;
    // Begun first, so that the quantities read are the ones the writes build on.
    RecordTransaction transaction;
    if (!transaction.begun()) return 0;
    int handle = recordOpen(tableName(), {{u"OrderID", orderId}, {u"ProductID", productId}});
    if (!handle) return 0;
    IDatabase* db = getRecordDatabase();
    if (!db->RecordsetMoveFirst(handle)) {
        recordClose(handle);
        return transaction.commit();
    }
    int ok = 1;
    // Fills lines in recordset order. With 6 units for lines at 3 of 5 and 0 of 10, the first
    // takes 2 and the second 4. A negative quantity takes back what was received: -4 on lines
    // holding 3 and 5 leaves 0 and 4. Units that fit no line are left over without an error.
    do {
        double received = 0, ordered = 0;
        db->RecordsetGetFieldValueAsDouble(handle, u"ReceivedQuantity", received);
        db->RecordsetGetFieldValueAsDouble(handle, u"OrderQuantity", ordered);
        double moved = 0;
        if (remaining > 0 && ordered - received > 0) moved = std::min(ordered - received, remaining);
        if (remaining < 0 && received > 0) moved = -std::min(received, -remaining);
        // In a do-while loop, continue jumps to the condition below, so a full or empty line is
        // skipped and the recordset still moves on.
        if (isNothing(moved)) continue;
        zekString ignoredZekuid, ignoredNativeId;
        if (!db->RecordsetSetFieldValue(handle, u"ReceivedQuantity", recordAmountText(received + moved)) ||
            !db->RecordsetUpdate(handle, ignoredZekuid, ignoredNativeId)) {
            ok = 0;
            break;
        }
        remaining -= moved;
    } while (!isNothing(remaining) && db->RecordsetMoveNext(handle));

    // The recordset is closed before the transaction ends. One failed line rolls back the lines
    // already written, so the quantity is never left partly distributed.
    recordCloseAfterWrite(handle, ok);
    if (!ok) {
        transaction.rollback();
        return 0;
    }
    return transaction.commit();
}
