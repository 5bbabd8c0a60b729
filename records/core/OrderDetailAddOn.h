#pragma once

#include "records/core/recordSupport.h"

// A priced extra of one order line (or quote line): its price adds to the line's price per unit.
// Add-ons are loaded and saved only with their order.
class OrderDetailAddOn {
public:
    OrderDetailAddOn() { clear(); }

    static const RecordTable<OrderDetailAddOn>& recordTable();
    static zekString tableName() { return recordTable().name; }
    static int createSchema(IDatabase* db) { return recordCreateSchema<OrderDetailAddOn>(db); }

    int clear() {
        recordResetColumns(*this);
        return 1;
    }
    int loadFromRecordset(int handle) { return recordLoad(*this, handle); }
    int loadFromRow(RecordRowReader& row) { return recordLoadRow(*this, row); }

    zekString getRecordZekuid() const { return zekuid; }
    zekString getRecordNativeId() const { return NativeID; }

    zekString zekuid;
    zekString NativeID;
    zekString OrderID;
    zekString OrderDetailID;
    zekString Description;
    double Price = 0;
};
