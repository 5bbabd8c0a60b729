/*
 * Holds one add-on as a plain record that resets and loads itself through its table description,
 * while QuoteHeader sets its keys and saves it.
 */
#pragma once

#include "records/core/recordSupport.h"

// One add-on of a quote line. OrderID holds the quote's key, OrderDetailID the line's.
class QuoteDetailAddOn {
public:
    QuoteDetailAddOn() { clear(); }

    static const RecordTable<QuoteDetailAddOn>& recordTable();
    static zekString tableName() { return recordTable().name; }
    static int createSchema(IDatabase* db) { return recordCreateSchema<QuoteDetailAddOn>(db); }

    int clear() {
        recordResetColumns(*this);
        return 1;
    }
    int loadFromRecordset(int handle) { return recordLoad(*this, handle); }

    zekString getRecordZekuid() const { return zekuid; }
    zekString getRecordNativeId() const { return NativeID; }

    zekString zekuid;
    zekString NativeID;
    zekString OrderID;
    // Rewritten at each save, because the line gets a new key then; loading matches add-ons to
    // lines by it.
    zekString OrderDetailID;
    zekString Description;
    double Price = 0;
};
