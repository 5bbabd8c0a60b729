/*
 * Declares the modifier record, whose loads, resets and schema creation all go through the shared
 * record functions and are driven by the one column table. Rows are retired with deactivate; the
 * class offers no deletion.
 */
#pragma once

#include "records/core/recordSupport.h"

// A priced kitchen modifier within a modifier category (a Category of type "MODIFIER").
class Modifier {
public:
    // A fresh record goes through the same reset as a reused one, so both start out alike.
    Modifier() { clear(); }

    static const RecordTable<Modifier>& recordTable();
    static zekString tableName() { return recordTable().name; }
    static int createSchema(IDatabase* db) { return recordCreateSchema<Modifier>(db); }

    int clear() {
        recordResetColumns(*this);
        return 1;
    }
    int loadFromRecordset(int handle) { return recordLoad(*this, handle); }
    // Calls recordFindBy with zekuid as its single condition.
    int loadByZekuid(const zekString& id) { return recordFindBy(*this, {{u"zekuid", id}}); }
    // Requires Name, then CategoryID.
    int save(zekString& message);
    static int deactivate(const zekString& id) { return recordDeactivateRow(tableName(), id); }

    zekString getRecordZekuid() const { return zekuid; }
    zekString getRecordNativeId() const { return NativeID; }

    zekString zekuid;
    zekString NativeID;
    zekString CategoryID;
    zekString Name;
    double Price = 0;
};
