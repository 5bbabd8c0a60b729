#pragma once

#include "records/core/recordSupport.h"

// One shipment of a product of an order: which order, which product or serial-numbered unit, how
// many, to which customer and by whom. The fulfilment screen writes these rows inside a
// transaction of its own and then saves the order.
//
// The stock of an order's goods moves with the order's lines (their shipped quantities), so a
// shipment of an order moves none itself; only a shipment without an order takes its units out of
// stock here. That way a unit shipped through both is counted once.
class OrderFullfilment {
public:
    OrderFullfilment() { clear(); }

    static const RecordTable<OrderFullfilment>& recordTable();
    static zekString tableName() { return recordTable().name; }
    static int createSchema(IDatabase* db) { return recordCreateSchema<OrderFullfilment>(db); }

    int clear() {
        recordResetColumns(*this);
        return 1;
    }
    int loadFromRecordset(int handle) { return recordLoad(*this, handle); }
    int loadByZekuid(const zekString& id) { return recordFindBy(*this, {{u"zekuid", id}}); }
    // Stamps the logged-in user, writes the row and moves the stock of a shipment without an order
    // (a changed row first puts back what it stored). Runs inside the caller's transaction.
    int save(zekString& message);

    zekString getRecordZekuid() const { return zekuid; }
    zekString getRecordNativeId() const { return NativeID; }

    zekString zekuid;
    zekString NativeID;
    zekString CustomerID;
    zekString EmployeeID;
    zekString OrderID;
    zekString ProductID;
    zekString SerialNumber;
    double Quantity = 0;
};
