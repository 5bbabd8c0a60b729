/*
 * Declares a product's cost component, whose loads, deletion and table creation are thin calls
 * into the shared record functions, while validateAndSave adds the checks.
 */
#pragma once

#include "records/core/recordSupport.h"

// One named cost component of a product.
class ProductCosting {
public:
    ProductCosting() { clear(); }

    static const RecordTable<ProductCosting>& recordTable();
    static zekString tableName() { return recordTable().name; }
    static int createSchema(IDatabase* db) { return recordCreateSchema<ProductCosting>(db); }

    int clear();
    int loadFromRecordset(int handle) { return recordLoad(*this, handle); }
    int loadByZekuid(const zekString& id) { return recordFindBy(*this, {{u"zekuid", id}}); }
    // Loads the match into the record it is called on, so a check for duplicates needs a separate
    // instance, as in validateAndSave.
    int loadByProductIDAndDescription(const zekString& productId, const zekString& description) {
        return recordFindBy(*this, {{u"ProductID", productId}, {u"Description", description}});
    }
    // A description is unique per product.
    int validateAndSave(zekString& message);
    static int deleteRow(const zekString& id) { return recordDeleteRow(tableName(), id); }

    zekString getRecordZekuid() const { return zekuid; }
    zekString getRecordNativeId() const { return NativeID; }

    zekString zekuid;
    zekString NativeID;
    zekString ProductID;
    zekString Description;
    // Starts at 0, which validateAndSave refuses, so a quantity above 0.01 must be set before
    // saving.
    double Quantity = 0;
    double Cost = 0;
};
