#pragma once

#include "records/core/recordSupport.h"

// A department of the store.
class Department {
public:
    Department() { clear(); }

    static const RecordTable<Department>& recordTable();
    static zekString tableName() { return recordTable().name; }
    static int createSchema(IDatabase* db) { return recordCreateSchema<Department>(db); }

    int clear() {
        recordResetColumns(*this);
        return 1;
    }
    int loadFromRecordset(int handle) { return recordLoad(*this, handle); }
    int loadByZekuid(const zekString& id) { return recordFindBy(*this, {{u"zekuid", id}}); }
    int loadByName(const zekString& name) { return recordFindBy(*this, {{u"Name", name}}); }
    // A name is used once among the active departments of a location.
    int validateAndSave(zekString& message);
    static int deactivate(const zekString& id) { return recordDeactivateRow(tableName(), id); }

    zekString getRecordZekuid() const { return zekuid; }
    zekString getRecordNativeId() const { return NativeID; }

    zekString zekuid;
    zekString NativeID;
    zekString Location;
    zekString Name;
};
