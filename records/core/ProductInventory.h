#pragma once

#include "records/core/recordSupport.h"

// One receipt of stock for a product, with or without a purchase order. Saving it moves the
// product's CurrentInventory by the whole units received.
class ProductInventory {
public:
    ProductInventory() { clear(); }

    static const RecordTable<ProductInventory>& recordTable();
    static zekString tableName() { return recordTable().name; }
    static int createSchema(IDatabase* db) { return recordCreateSchema<ProductInventory>(db); }

    // Leaves loadedQuantity alone.
    int clear();
    int loadFromRecordset(int handle);
    int loadByZekuid(const zekString& id) { return recordFindBy(*this, {{u"zekuid", id}}); }
    int save(zekString& message);
    // The product's stock stays as it is.
    static int deleteRow(const zekString& id) { return recordDeleteRow(tableName(), id); }

    zekString getRecordZekuid() const { return zekuid; }
    zekString getRecordNativeId() const { return NativeID; }

    zekString zekuid;
    zekString NativeID;
    zekString ProductID;
    zekString PurchaseOrderID;
    zekString SupplierID;
    zekString SupplierInvoiceNo;
    zekString ShipmentDate;
    double Cost = 0;
    double Quantity = 0;

    // The Quantity the row held when loaded or last saved.
    double loadedQuantity = 0;
};
