#pragma once

#include "records/core/recordSupport.h"

// One entry of a named list of short texts ("JobTitleType", "CustomerConsentTermType").
class GenericType {
public:
    GenericType() { clear(); }

    static const RecordTable<GenericType>& recordTable();
    static zekString tableName() { return recordTable().name; }
    static int createSchema(IDatabase* db) { return recordCreateSchema<GenericType>(db); }

    int clear() {
        recordResetColumns(*this);
        return 1;
    }
    int loadFromRecordset(int handle) { return recordLoad(*this, handle); }
    int loadByZekuid(const zekString& id) { return recordFindBy(*this, {{u"zekuid", id}}); }
    // Needs a TypeName; equal entries in one list are allowed.
    int save(zekString& message);
    static int deleteRow(const zekString& id) { return recordDeleteRow(tableName(), id); }

    zekString getRecordZekuid() const { return zekuid; }
    zekString getRecordNativeId() const { return NativeID; }

    zekString zekuid;
    zekString NativeID;
    zekString TypeName;
    zekString TypeText;
};
