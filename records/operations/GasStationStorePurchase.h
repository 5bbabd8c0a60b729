#pragma once

#include "records/core/recordSupport.h"

// One line of a store goods invoice, entered by hand.
class GasStationStorePurchase {
public:
    GasStationStorePurchase() { clear(); }

    static const RecordTable<GasStationStorePurchase>& recordTable();
    static zekString tableName() { return recordTable().name; }
    static int createSchema(IDatabase* db) { return recordCreateSchema<GasStationStorePurchase>(db); }

    int clear() {
        recordResetColumns(*this);
        return 1;
    }
    int loadFromRecordset(int handle) { return recordLoad(*this, handle); }
    int loadByZekuid(const zekString& id) { return recordFindBy(*this, {{u"zekuid", id}}); }
    // Requires SupplierID, InvoiceNo, InvoiceDate and POSCode, in this order.
    int save(zekString& message);
    // Removes the row itself: an item deleted from its invoice is gone.
    static int deleteRow(const zekString& id) { return recordDeleteRow(tableName(), id); }

    zekString getRecordZekuid() const { return zekuid; }
    zekString getRecordNativeId() const { return NativeID; }

    zekString zekuid;
    zekString NativeID;
    zekString SupplierID;
    zekString InvoiceNo;
    zekString InvoiceDate;
    zekString POSCode;
    zekString Description;
    double Amount = 0;
    double Quantity = 0;
};
