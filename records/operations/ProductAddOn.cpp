/*
 * Stores single add-on selections and changes whole groups of them at once. Single rows go through
 * save and the shared record functions, while the group methods send one UPDATE that picks its
 * rows by set name and group name. Listing the set names reads through a cursor of its own and
 * bypasses the record class.
 */
#include "records/operations/ProductAddOn.h"

#include "database/ReadOnlyCursor.h"
#include "database/zekDatabase.h"

namespace {

// Takes its text by value so that trim works on a copy; the caller's name keeps its blanks for the
// exact match in the statement.
bool isBlank(zekString text) {
    return text.trim().length() == 0;
}

} // namespace

const RecordTable<ProductAddOn>& ProductAddOn::recordTable() {
    using P = ProductAddOn;
    static const RecordTable<P> table{u"ProductAddOn",
                                      {
                                          recordColumn(u"ProductAddOnName", 30, &P::ProductAddOnName),
                                          recordColumn(u"GroupName", 40, &P::GroupName),
                                          recordColumn(u"AddOnName", 30, &P::AddOnName),
                                          recordColumn(u"AddOnDescription", 50, &P::AddOnDescription),
                                          recordColumn(u"AddOnPrice", &P::AddOnPrice),
                                          recordColumn(u"IsMultiSelect", 1, &P::IsMultiSelect),
                                          recordColumn(u"IsDefaultSelection", 1, &P::IsDefaultSelection),
                                      },
                                      {}};
    return table;
}

int ProductAddOn::save(zekString& message) {
    if (GroupName.length() == 0) {
        message = u"Group Name is not set";
        return 0;
    }
    if (AddOnName.length() == 0) {
        message = u"AddOn Name is not set";
        return 0;
    }
    return recordSave(*this, message);
}

// The names go in untrimmed, bound as the saves wrote them, so they match the stored names exactly.
int ProductAddOn::deactivateGroup(const zekString& setName, const zekString& groupName) {
    // An empty set name is allowed by save, but rows without one cannot be reached by the group
    // methods: they stop here before any statement is built.
    if (isBlank(setName) || isBlank(groupName)) return 0;
    SqlStatement statement(
        u"UPDATE ProductAddOn SET isactive = 'N' WHERE ProductAddOnName = ? AND GroupName = ?");
    statement.values = sqlTextValues({setName, groupName});
    return recordExecute(statement);
}

int ProductAddOn::updateGroup(const zekString& setName, const zekString& oldGroupName,
                              const zekString& newGroupName, int isMultiSelect) {
    if (isBlank(setName) || isBlank(oldGroupName) || isBlank(newGroupName)) return 0;
    SqlStatement statement(u"UPDATE ProductAddOn SET GroupName = ?, IsMultiSelect = ? WHERE ProductAddOnName "
                           u"= ? AND GroupName = ?");
    // The values follow the order of the question marks, the two for SET before the two for WHERE.
    // Renaming "Size" to "Portion" in set "Burger" therefore binds "Portion", the flag, "Burger",
    // "Size".
    statement.values = sqlTextValues({newGroupName, recordFlagText(isMultiSelect), setName, oldGroupName});
    return recordExecute(statement);
}

std::vector<zekString> ProductAddOn::loadDistinctNames() {
    std::vector<zekString> names;
    // The location and the connection type come from zekDatabase, so a database of another class,
    // or none, gives an empty list.
    auto* db = dynamic_cast<zekDatabase*>(getRecordDatabase());
    NativeConnection* connection = recordNativeConnection();
    if (!db || !connection) return names;

    // DISTINCT compares the names as stored, before the cursor trims them, which is why the loop
    // looks for repeats again.
    SqlStatement query(u"SELECT DISTINCT ProductAddOnName FROM ProductAddOn WHERE locationid = ?");
    query.values = sqlTextValues({db->getLocationId()});
    ReadOnlyCursor cursor;
    if (!cursor.open(connection, db->GetConnectionType(), query)) return names;
    while (cursor.moveNext()) {
        // The cursor trims its values, so names stored with blanks around them can meet again.
        zekString name = cursor.getFieldValue(u"ProductAddOnName");
        // Covers names stored empty and those that trimming leaves empty.
        if (name.length() == 0) continue;
        bool known = false;
        // If "Sizes" and " Sizes" are both stored, the query returns two rows, both read as
        // "Sizes", and only the first is added.
        for (const zekString& other : names) known = known || other == name;
        if (!known) names.push_back(name);
    }
    cursor.close();
    return names;
}
