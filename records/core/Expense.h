/*
 * Holds one expense in public members and leaves loading, saving and deleting to the shared record
 * helpers, which work from the column table.
 */
#pragma once

#include "records/core/recordSupport.h"

// Money paid out by the business outside a sale.
class Expense {
public:
    // The member initialisers run first and clear after them, so a new expense and a cleared one
    // have the same column values.
    Expense() { clear(); }

    static const RecordTable<Expense>& recordTable();
    static zekString tableName() { return recordTable().name; }
    static int createSchema(IDatabase* db) { return recordCreateSchema<Expense>(db); }

    int clear() {
        recordResetColumns(*this);
        return 1;
    }
    int loadFromRecordset(int handle) { return recordLoad(*this, handle); }
    int loadByZekuid(const zekString& id) { return recordFindBy(*this, {{u"zekuid", id}}); }
    int save(zekString& message);
    // Needs only the id, not a loaded expense; an object already holding that row keeps its
    // members.
    static int deleteRow(const zekString& id) { return recordDeleteRow(tableName(), id); }

    zekString getRecordZekuid() const { return zekuid; }
    zekString getRecordNativeId() const { return NativeID; }

    zekString zekuid;
    zekString NativeID;
    zekString PaidToID;
    zekString PaidToName;
    zekString PaidByID;
    zekString PaymentType;
    zekString PaymentDate;
    zekString PaymentNumber;
    zekString Description;
    zekString InvoiceNo;
    double PaymentAmount = 0;
};
