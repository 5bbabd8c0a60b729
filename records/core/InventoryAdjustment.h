#pragma once

#include "records/core/recordSupport.h"

// A manual change of a product's stock with its reason. Stored for the stock movement; the
// product's running count is not moved by it.
class InventoryAdjustment {
public:
    InventoryAdjustment() { clear(); }

    static const RecordTable<InventoryAdjustment>& recordTable();
    static zekString tableName() { return recordTable().name; }
    static int createSchema(IDatabase* db) { return recordCreateSchema<InventoryAdjustment>(db); }

    int clear();
    int loadFromRecordset(int handle) { return recordLoad(*this, handle); }
    int loadByZekuid(const zekString& id) { return recordFindBy(*this, {{u"zekuid", id}}); }
    int save(zekString& message);
    static int deleteRow(const zekString& id) { return recordDeleteRow(tableName(), id); }

    zekString getRecordZekuid() const { return zekuid; }
    zekString getRecordNativeId() const { return NativeID; }

    zekString zekuid;
    zekString NativeID;
    zekString ProductID;
    zekString EnteredBy;
    zekString AdjustmentReason;
    double AdjustmentQuantity = 0;
};
