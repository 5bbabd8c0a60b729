#pragma once

#include "records/core/recordSupport.h"

// One item line of a store sale from the site controller's journal.
class GasStationStoreSale {
public:
    GasStationStoreSale() { clear(); }

    static const RecordTable<GasStationStoreSale>& recordTable();
    static zekString tableName() { return recordTable().name; }
    static int createSchema(IDatabase* db) { return recordCreateSchema<GasStationStoreSale>(db); }

    int clear() {
        recordResetColumns(*this);
        return 1;
    }
    int loadFromRecordset(int handle) { return recordLoad(*this, handle); }
    int loadByZekuid(const zekString& id) { return recordFindBy(*this, {{u"zekuid", id}}); }
    // Requires POSCode and an eight-character EntryDate (trimmed in place), computes
    // AdjustmentAmount, and writes a new line only once per event, transaction, cashier, register
    // and item (existed 1 for one stored already).
    int saveImported(zekString& message, int& existed);
    static int deleteRow(const zekString& id) { return recordDeleteRow(tableName(), id); }

    zekString getRecordZekuid() const { return zekuid; }
    zekString getRecordNativeId() const { return NativeID; }

    zekString zekuid;
    zekString NativeID;
    zekString EntryDate;
    zekString EventDate;
    zekString EventTime;
    zekString TransactionID;
    zekString CashierID;
    zekString RegisterID;
    zekString POSCode;
    zekString POSCodeFormat;
    zekString Description;
    double RegularPrice = 0;
    double SalePrice = 0;
    double Quantity = 0;
    double Amount = 0;
    // What the sale price gave away against the regular price (negative for a markdown).
    double AdjustmentAmount = 0;
};
