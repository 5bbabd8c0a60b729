#pragma once

#include "records/core/recordSupport.h"

// One ordered product of a purchase order. Lines are loaded and saved with their header
// (PurchaseOrderHeader); the quantity received moves only through the two receiving operations.
class PurchaseOrderDetail {
public:
    PurchaseOrderDetail() { clear(); }

    static const RecordTable<PurchaseOrderDetail>& recordTable();
    static zekString tableName() { return recordTable().name; }

    int clear();
    int loadFromRecordset(int handle) { return recordLoad(*this, handle); }

    // Adds the quantity to the line's ReceivedQuantity; 0 when the line is missing or the write fails.
    static int addReceivedQuantity(const zekString& lineId, double quantity);
    // Spreads a change of whole units over the order's lines of the product, in one transaction:
    // received units fill lines up to their ordered quantity, withdrawn units empty them down to 0.
    // What no line can take is dropped.
    static int distributeReceivedQuantity(const zekString& orderId, const zekString& productId,
                                          double quantity);

    zekString getRecordZekuid() const { return zekuid; }
    zekString getRecordNativeId() const { return NativeID; }

    zekString zekuid;
    zekString NativeID;
    zekString OrderID;
    zekString ProductID;
    zekString Sku;
    zekString SupplierSku;
    zekString Name;
    double OrderQuantity = 0;
    double ReceivedQuantity = 0;
    double UnitCost = 0;
};
