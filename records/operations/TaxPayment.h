/*
 * Holds one payment row in memory and hands loading, clearing and deleting to the shared record
 * functions, which find the fields through the table description.
 */
#pragma once

#include "records/core/recordSupport.h"

// A payment of one of the three collected taxes.
class TaxPayment {
public:
    TaxPayment() { clear(); }

    static const RecordTable<TaxPayment>& recordTable();
    static zekString tableName() { return recordTable().name; }
    static int createSchema(IDatabase* db) { return recordCreateSchema<TaxPayment>(db); }

    int clear() {
        recordResetColumns(*this);
        return 1;
    }
    // Reads the row on which the record set stands; the caller opens, positions and closes the
    // record set.
    int loadFromRecordset(int handle) { return recordLoad(*this, handle); }
    int loadByZekuid(const zekString& id) { return recordFindBy(*this, {{u"zekuid", id}}); }
    int save(zekString& message);
    // Static, so a row can be deleted by its key without loading it first.
    static int deleteRow(const zekString& id) { return recordDeleteRow(tableName(), id); }

    zekString getRecordZekuid() const { return zekuid; }
    zekString getRecordNativeId() const { return NativeID; }

    zekString zekuid;
    zekString NativeID;
    zekString PaymentDate;
    // "1", "2" or "3": which tax was paid.
    zekString TaxType_1_2_or3;
    double PaymentAmount = 0;
    zekString PaidByEmployeeID;
    zekString ReferenceNumber;
    zekString Note;
};
