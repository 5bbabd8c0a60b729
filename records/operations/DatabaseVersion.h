#pragma once

#include "records/core/recordSupport.h"

// The schema version of the database, one active row in "DatabaseVersion". The schema belongs to
// the whole database, so the row is read and written whatever business location is current.
class DatabaseVersion {
public:
    static const RecordTable<DatabaseVersion>& recordTable();
    static zekString tableName() { return recordTable().name; }
    static int createSchema(IDatabase* db) { return recordCreateSchema<DatabaseVersion>(db); }

    // The newest active row's "versionno"; 0 with the text emptied when the table or the row is
    // missing.
    static int readVersion(IDatabase* db, zekString& version);
    // Sets "versionno" of the newest active row to the version, adding the row when there is
    // none. 1 when written; 0 also when db is not the records' database object.
    static int writeVersion(IDatabase* db, const zekString& version);
};
