#pragma once

#include "records/core/recordSupport.h"

#include <vector>

// One selection of a product add-on set. A set (ProductAddOnName) holds named groups
// (GroupName); every row of a group repeats the group's choice mode (IsMultiSelect).
class ProductAddOn {
public:
    ProductAddOn() { clear(); }

    static const RecordTable<ProductAddOn>& recordTable();
    static zekString tableName() { return recordTable().name; }
    static int createSchema(IDatabase* db) { return recordCreateSchema<ProductAddOn>(db); }

    int clear() {
        recordResetColumns(*this);
        return 1;
    }
    int loadFromRecordset(int handle) { return recordLoad(*this, handle); }
    int loadByZekuid(const zekString& id) { return recordFindBy(*this, {{u"zekuid", id}}); }
    int loadByProductAddOnNameAndGroupName(const zekString& setName, const zekString& groupName) {
        return recordFindBy(*this, {{u"ProductAddOnName", setName}, {u"GroupName", groupName}});
    }
    // The names of the add-on sets of the current location, each once, empty names left out;
    // deactivated rows count too. Empty when the query fails.
    static std::vector<zekString> loadDistinctNames();

    // Requires GroupName, then AddOnName; the set name may be empty.
    int save(zekString& message);
    static int deactivate(const zekString& id) { return recordDeactivateRow(tableName(), id); }
    // Every row of that group of that set, active or not, becomes inactive. 0 without a statement
    // when either name is blank.
    static int deactivateGroup(const zekString& setName, const zekString& groupName);
    // Renames the group and sets its choice mode on every row of it, active or not. 0 without a
    // statement when any name is blank.
    static int updateGroup(const zekString& setName, const zekString& oldGroupName,
                           const zekString& newGroupName, int isMultiSelect);

    zekString getRecordZekuid() const { return zekuid; }
    zekString getRecordNativeId() const { return NativeID; }

    zekString zekuid;
    zekString NativeID;
    zekString ProductAddOnName;
    zekString GroupName;
    zekString AddOnName;
    zekString AddOnDescription;
    double AddOnPrice = 0;
    int IsMultiSelect = 0;
    int IsDefaultSelection = 0;
};
