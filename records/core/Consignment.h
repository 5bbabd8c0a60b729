#pragma once

#include "records/core/recordSupport.h"

// A product, or one serial-numbered part of it, held on consignment for its owner.
class Consignment {
public:
    Consignment() { clear(); }

    static const RecordTable<Consignment>& recordTable();
    static zekString tableName() { return recordTable().name; }
    static int createSchema(IDatabase* db) { return recordCreateSchema<Consignment>(db); }

    int clear();
    int loadFromRecordset(int handle) { return recordLoad(*this, handle); }
    int loadByZekuid(const zekString& id) { return recordFindBy(*this, {{u"zekuid", id}}); }
    int loadByProductID(const zekString& productId) {
        return recordFindBy(*this, {{u"ProductID", productId}});
    }
    int loadByProductIDAndSerialNumber(const zekString& productId, const zekString& serialNumber) {
        return recordFindBy(*this, {{u"ProductID", productId}, {u"SerialNumber", serialNumber}});
    }
    // A whole product is refused while any row of it exists; a part while its own row exists.
    int validateAndSave(zekString& message);
    static int deleteRow(const zekString& id) { return recordDeleteRow(tableName(), id); }

    zekString getRecordZekuid() const { return zekuid; }
    zekString getRecordNativeId() const { return NativeID; }

    zekString zekuid;
    zekString NativeID;
    zekString ProductID;
    // Empty when the whole product is consigned.
    zekString SerialNumber;
    zekString OwnerName;
    zekString OwnerIdentification;
    double MinimumSellingPrice = 0;
};
