#pragma once

#include "records/core/recordSupport.h"

// One fuel of a fuel invoice. The fuel purchases screen writes these rows through record sets of
// its own; the record only reads them.
class FuelPurchase {
public:
    FuelPurchase() { clear(); }

    static const RecordTable<FuelPurchase>& recordTable();
    static zekString tableName() { return recordTable().name; }
    static int createSchema(IDatabase* db) { return recordCreateSchema<FuelPurchase>(db); }

    int clear() {
        recordResetColumns(*this);
        return 1;
    }
    int loadFromRecordset(int handle) { return recordLoad(*this, handle); }

    zekString getRecordZekuid() const { return zekuid; }
    zekString getRecordNativeId() const { return NativeID; }

    zekString zekuid;
    zekString NativeID;
    zekString SupplierID;
    zekString InvoiceNo;
    zekString InvoiceDate;
    // The site controller's grade id (FuelType.MappedFuelGradeID).
    zekString FuelTypeID;
    double GrossVolume = 0;
    double Volume = 0;
    double CostPerGallon = 0;
    double FederalExciseTax = 0;
    double StateExciseTax = 0;
    double OtherStateTax = 0;
    double SalesTax = 0;
    double TaxAmount = 0;
    double TotalCostPerGallon = 0;
};
