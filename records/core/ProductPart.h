#pragma once

#include "records/core/recordSupport.h"

// One serial-numbered unit of a product: whether it is in stock or on consignment and, for a
// rental unit, who has it and since when.
class ProductPart {
public:
    ProductPart() { clear(); }

    static const RecordTable<ProductPart>& recordTable();
    static zekString tableName() { return recordTable().name; }
    static int createSchema(IDatabase* db) { return recordCreateSchema<ProductPart>(db); }

    // A new part counts as in stock.
    int clear();
    int loadFromRecordset(int handle) { return recordLoad(*this, handle); }
    int loadByZekuid(const zekString& id) { return recordFindBy(*this, {{u"zekuid", id}}); }
    int loadByProductAndSerialNumber(const zekString& productId, const zekString& serialNumber) {
        return recordFindBy(*this, {{u"ProductID", productId}, {u"SerialNumber", serialNumber}});
    }
    int loadBySerialNumber(const zekString& serialNumber) {
        return recordFindBy(*this, {{u"SerialNumber", serialNumber}});
    }
    // A serial number belongs to one product and has one row.
    int save(zekString& message);
    static int deactivate(const zekString& id) { return recordDeactivateRow(tableName(), id); }

    zekString getRecordZekuid() const { return zekuid; }
    zekString getRecordNativeId() const { return NativeID; }

    zekString zekuid;
    zekString NativeID;
    zekString ProductID;
    zekString SerialNumber;
    int IsInStock = 1;
    int IsConsignment = 0;
    zekString RentalStartDateTime;
    zekString RentalLastReturnDateTime;
    zekString RentedByCustomerID;
};
