/*
 * Maps a shipment to its row and saves it, moving stock only where no order is named. The save
 * reads the stored row, writes the new values, then puts the stored units back and takes the new
 * ones out. A failure after the write leaves the row changed, so the caller has to roll its
 * transaction back.
 */
#include "records/core/OrderFullfilment.h"

#include "records/core/accountQueries.h"

#include <cmath>

const RecordTable<OrderFullfilment>& OrderFullfilment::recordTable() {
    using F = OrderFullfilment;
    static const RecordTable<F> table{u"OrderFullfilment",
                                      {
                                          recordColumn(u"CustomerID", 40, &F::CustomerID),
                                          recordColumn(u"EmployeeID", 40, &F::EmployeeID),
                                          recordColumn(u"OrderID", 40, &F::OrderID),
                                          recordColumn(u"ProductID", 40, &F::ProductID),
                                          recordColumn(u"SerialNumber", 40, &F::SerialNumber),
                                          recordColumn(u"Quantity", &F::Quantity),
                                      },
                                      {u"CustomerID", u"OrderID", u"ProductID", u"SerialNumber"}};
    return table;
}

int OrderFullfilment::save(zekString& message) {
    if (ProductID.length() == 0) {
        message = u"Product ID is not set";
        return 0;
    }
    IDatabase* db = getRecordDatabase();
    if (!db) return 0;

    struct Shipment {
        zekString orderId, productId, serialNumber;
        int units = 0;
    } stored;
    const bool isNew = zekuid.length() == 0;
    if (!isNew) {
        int handle = recordOpen(tableName(), {{u"zekuid", zekuid}});
        if (!handle) return 0;
        const int found = db->RecordsetMoveFirst(handle);
        if (found) {
            zekString quantity;
            db->RecordsetGetFieldValue(handle, u"OrderID", stored.orderId);
            db->RecordsetGetFieldValue(handle, u"ProductID", stored.productId);
            db->RecordsetGetFieldValue(handle, u"SerialNumber", stored.serialNumber);
            db->RecordsetGetFieldValue(handle, u"Quantity", quantity);
            // Whole units, cut toward zero as for the new quantity below: a stored 2.7 puts back
            // 2.
            stored.units = static_cast<int>(std::trunc(quantity.toDouble()));
        }
        recordClose(handle);
        // A key without a stored row fails here with the message left as it was, and nothing is
        // written.
        if (!found) return 0;
    }

    std::vector<ColumnValuePair> values = recordRowValues(*this);
    setRowValue(values, u"EmployeeID", getRecordCurrentUserId());
    // Copies, so that a failed write or stock move leaves this record's own keys unchanged.
    zekString newZekuid = zekuid, newNativeId = NativeID;
    if (!recordWriteRow(tableName(), newZekuid, newNativeId, values, message)) return 0;

    // The stored and the new row are judged separately: 3 units shipped without an order and now
    // given one put 3 back and take none out.
    if (!isNew && stored.orderId.length() == 0 &&
        !updateSerialNumberStock(stored.productId, stored.serialNumber, stored.units))
        return recordFailWithLastError(message);
    if (OrderID.length() == 0 &&
        !updateSerialNumberStock(ProductID, SerialNumber, -static_cast<int>(std::trunc(Quantity))))
        return recordFailWithLastError(message);
    zekuid = newZekuid;
    NativeID = newNativeId;
    return 1;
}
