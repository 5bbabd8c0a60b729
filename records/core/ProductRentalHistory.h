#pragma once

#include "records/core/recordSupport.h"

// One finished rental of a serial-numbered part. Written once at the rental return; reports read
// the rows with their own SQL.
class ProductRentalHistory {
public:
    ProductRentalHistory() { clear(); }

    static const RecordTable<ProductRentalHistory>& recordTable();
    static zekString tableName() { return recordTable().name; }
    static int createSchema(IDatabase* db) { return recordCreateSchema<ProductRentalHistory>(db); }

    int clear();
    int save(zekString& message);

    zekString getRecordZekuid() const { return zekuid; }
    zekString getRecordNativeId() const { return NativeID; }

    zekString zekuid;
    zekString NativeID;
    zekString SerialNumber;
    // Date and time as fourteen digits.
    zekString RentalDateTime;
    zekString RentalReturnDateTime;
    zekString RentedByCustomerID;
    double RentalLateFeeAmount = 0;
};
