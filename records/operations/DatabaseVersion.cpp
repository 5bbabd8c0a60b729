#include "records/operations/DatabaseVersion.h"

namespace {

// Active rows of every business location; the record set sorts them newest first.
const char16_t* const kActiveRows = u"(isactive IS NULL OR UPPER(isactive) <> 'N')";

int openActiveRows(IDatabase* db, int& handle) {
    handle = 0;
    if (!db || !db->RecordsetCreate(handle)) return 0;
    if (!db->RecordsetSetWhereGroupByAndOrderByClause(handle, kActiveRows) ||
        !db->RecordsetOpen(handle, DatabaseVersion::tableName(), zekString(), 1)) {
        db->RecordsetClose(handle);
        handle = 0;
        return 0;
    }
    return 1;
}

} // namespace

const RecordTable<DatabaseVersion>& DatabaseVersion::recordTable() {
    static const RecordTable<DatabaseVersion> table{
        u"DatabaseVersion", {recordSchemaColumn<DatabaseVersion>(u"VersionNo", 20)}, {}};
    return table;
}

int DatabaseVersion::readVersion(IDatabase* db, zekString& version) {
    version = zekString();
    int handle = 0;
    if (!openActiveRows(db, handle)) return 0;
    int found = db->RecordsetMoveFirst(handle) && db->RecordsetGetFieldValue(handle, u"versionno", version);
    db->RecordsetClose(handle);
    return found ? 1 : 0;
}

int DatabaseVersion::writeVersion(IDatabase* db, const zekString& version) {
    // A refused write is discarded by the records' machinery, which works on the records' own
    // database object.
    if (!db || db != getRecordDatabase()) return 0;
    int handle = 0;
    if (!openActiveRows(db, handle)) return 0;
    int positioned = db->RecordsetMoveFirst(handle);
    zekString stored;
    if (positioned && db->RecordsetGetFieldValue(handle, u"versionno", stored) && stored == version) {
        // Already recorded: a rebuild leaves the row as it is.
        db->RecordsetClose(handle);
        return 1;
    }
    if (!positioned) {
        // No row yet: the same record set takes a new one.
        db->RecordsetClose(handle);
        if (!db->RecordsetCreate(handle)) return 0;
        positioned = db->RecordsetOpenNew(handle, tableName()) && db->RecordsetAddNew(handle);
    }
    zekString zekuid, nativeId;
    int written = positioned && db->RecordsetSetFieldValue(handle, u"VersionNo", version) &&
                  db->RecordsetUpdate(handle, zekuid, nativeId);
    return recordCloseAfterWrite(handle, written ? 1 : 0);
}
