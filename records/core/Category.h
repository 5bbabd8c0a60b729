#pragma once

#include "records/core/recordSupport.h"

// A named group of products ("STOCK") or of restaurant modifiers ("MODIFIER").
class Category {
public:
    Category() { clear(); }

    static const RecordTable<Category>& recordTable();
    static zekString tableName() { return recordTable().name; }
    static int createSchema(IDatabase* db) { return recordCreateSchema<Category>(db); }

    int clear();
    int loadFromRecordset(int handle) { return recordLoad(*this, handle); }
    int loadByZekuid(const zekString& id) { return recordFindBy(*this, {{u"zekuid", id}}); }
    int loadByNameAndType(const zekString& name, const zekString& categoryType) {
        return recordFindBy(*this, {{u"Name", name}, {u"CategoryType", categoryType}});
    }
    // A name is used once per category type among the active categories of a location.
    int save(zekString& message);
    static int deactivate(const zekString& id) { return recordDeactivateRow(tableName(), id); }

    zekString getRecordZekuid() const { return zekuid; }
    zekString getRecordNativeId() const { return NativeID; }

    zekString zekuid;
    zekString NativeID;
    zekString CategoryType;
    zekString Name;
    zekColor BackgroundColor;
    zekColor ForegroundColor;
    int SortOrder = 0;
};
