#pragma once

#include "records/core/QuoteDetailAddOn.h"
#include "records/core/recordSupport.h"

#include <vector>

// One line of a quote, with its add-ons by value. Quote lines carry no tax.
class QuoteDetail {
public:
    QuoteDetail() { clear(); }

    static const RecordTable<QuoteDetail>& recordTable();
    static zekString tableName() { return recordTable().name; }
    static int createSchema(IDatabase* db) { return recordCreateSchema<QuoteDetail>(db); }

    int clear() {
        recordResetColumns(*this);
        addOns.clear();
        return 1;
    }
    // A stored DiscountRate outside 0..100 loads as 0. Add-ons are loaded by the header.
    int loadFromRecordset(int handle);

    // QuoteQuantity x (UnitPrice + AddOnsPricePerUnit).
    double getAmount() const;
    // rate x amount / 100 for a rate of at least 0.01, else 0.
    double getDiscountAmount(double rate) const;
    // The line's taxes (always 0) and its discount at that rate, on the real quantity.
    int computeTaxes(double rate, double& tax1, double& tax2, double& tax3, double& discount) const;
    // Amount plus taxes minus discount when the amount is above 0, else 0.
    double getLineTotal(double rate) const;

    zekString getRecordZekuid() const { return zekuid; }
    zekString getRecordNativeId() const { return NativeID; }

    zekString zekuid;
    zekString NativeID;
    zekString CustomerID;
    zekString EmployeeID;
    zekString QuoteID;
    zekString ProductID;
    zekString Sku;
    zekString CategoryID;
    zekString Name;
    double QuoteQuantity = 0;
    double UnitPrice = 0;
    double AddOnsPricePerUnit = 0;
    double DiscountRate = 0;
    std::vector<QuoteDetailAddOn> addOns;
};
