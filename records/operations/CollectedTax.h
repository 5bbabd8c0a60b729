#pragma once

#include "records/core/recordSupport.h"

// One tax line of a journal transaction.
class CollectedTax {
public:
    CollectedTax() { clear(); }

    static const RecordTable<CollectedTax>& recordTable();
    static zekString tableName() { return recordTable().name; }
    static int createSchema(IDatabase* db) { return recordCreateSchema<CollectedTax>(db); }

    int clear() {
        recordResetColumns(*this);
        return 1;
    }
    int loadFromRecordset(int handle) { return recordLoad(*this, handle); }
    int loadByZekuid(const zekString& id) { return recordFindBy(*this, {{u"zekuid", id}}); }
    // Requires an eight-character EntryDate (trimmed in place); writes a new line only once per
    // event, transaction, cashier, register and tax (existed 1 for one stored already).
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
    zekString TaxID;
    double TaxableAmount = 0;
    double CollectedTaxAmount = 0;
};
