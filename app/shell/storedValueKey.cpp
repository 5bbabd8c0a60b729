#include "app/shell/storedValueKey.h"

#include "database/IDatabase.h"
#include "foundation/cipher.h"

namespace {

const char16_t* const kCheckTable = u"StoredValueCheck";
const char16_t* const kCheckColumn = u"CheckValue";
// Every location's row: the key belongs to the installation.
const char16_t* const kActiveRows = u"(isactive IS NULL OR UPPER(isactive) <> 'N')";

zekString keyLineAdvice(const zekString& settingsPath) {
    return u"\nCopy the \"StoredValueKey\" line of the [Security] section from the settings file of a "
           u"workstation that already uses this database into " +
           settingsPath + u", then start the program again.";
}

int openCheckRows(IDatabase& database, int& handle) {
    handle = 0;
    if (!database.RecordsetCreate(handle)) return 0;
    // The first check written is the installation's, whatever rows a race once added after it.
    if (!database.RecordsetSetWhereGroupByAndOrderByClause(handle, kActiveRows) ||
        !database.RecordsetOpen(handle, kCheckTable, u"NativeID", 1)) {
        database.RecordsetClose(handle);
        handle = 0;
        return 0;
    }
    return 1;
}

} // namespace

int readStoredValueKeyCheck(IDatabase& database, zekString& check) {
    check = zekString();
    // Both are no-ops on a database that has them.
    database.createTable(kCheckTable);
    database.addColumn(kCheckTable, kCheckColumn, u"varchar", 64, 64, 0, 0, 0, 0, 0, zekString());
    int handle = 0;
    if (!openCheckRows(database, handle)) return 0;
    if (database.RecordsetMoveFirst(handle)) database.RecordsetGetFieldValue(handle, kCheckColumn, check);
    database.RecordsetClose(handle);
    return 1;
}

int writeStoredValueKeyCheck(IDatabase& database, const zekString& check) {
    int handle = 0;
    if (!database.RecordsetCreate(handle)) return 0;
    if (!database.RecordsetOpenNew(handle, kCheckTable) || !database.RecordsetAddNew(handle)) {
        database.RecordsetClose(handle);
        return 0;
    }
    zekString zekuid, nativeId;
    const int written = database.RecordsetSetFieldValue(handle, kCheckColumn, check) &&
                        database.RecordsetUpdate(handle, zekuid, nativeId);
    if (!written) database.RecordsetDiscardPending(handle);
    database.RecordsetClose(handle);
    return written;
}

namespace {

zekString unreadableCheck(IDatabase& database) {
    zekString reason;
    database.getLastError(reason);
    return u"The stored-value key check cannot be read from the database: " + reason;
}

zekString unwrittenCheck(IDatabase& database) {
    zekString reason;
    database.getLastError(reason);
    return u"The stored-value key check cannot be written to the database: " + reason;
}

zekString wrongKey(const zekString& settingsPath) {
    return u"The stored-value key in the settings file " + settingsPath +
           u" is not the key of this database's enciphered values." + keyLineAdvice(settingsPath);
}

// The key step between reading the check and writing it, inside the caller's transaction.
bool settleInTransaction(IDatabase& database, const zekString& settingsPath, zekString& problem) {
    zekString stored;
    if (!readStoredValueKeyCheck(database, stored)) {
        problem = unreadableCheck(database);
        return false;
    }
    if (!hasStoredValueKey()) {
        if (stored.length() > 0) {
            problem = u"The settings file " + settingsPath +
                      u" holds no stored-value key, but this database holds values enciphered with "
                      u"the installation's key." +
                      keyLineAdvice(settingsPath);
            return false;
        }
        // A new installation: the key is made only now that the database holds none.
        if (!createStoredValueKey(settingsPath, problem)) return false;
    } else if (stored.length() > 0) {
        if (stored == storedValueKeyCheck()) return true;
        problem = wrongKey(settingsPath);
        return false;
    }
    if (writeStoredValueKeyCheck(database, storedValueKeyCheck())) return true;
    problem = unwrittenCheck(database);
    return false;
}

} // namespace

bool settleStoredValueKey(IDatabase& database, const zekString& settingsPath, zekString& problem) {
    problem = zekString();
    // Two first starts on one new database would each find no check, make a key and write its
    // check; the values of the one whose check is not read later would be lost. The transaction
    // takes SQLite's write lock before the read, so the second start waits and then finds the
    // first one's check.
    if (!database.beginTransaction()) {
        problem = unreadableCheck(database);
        return false;
    }
    if (!settleInTransaction(database, settingsPath, problem)) {
        database.rollbackTransaction();
        return false;
    }
    if (!database.commitTransaction()) {
        problem = unwrittenCheck(database);
        return false;
    }
    // Where the read takes no lock (SQL Server), the check read again after the write tells which
    // start came first: a later one stops before it enciphers anything.
    zekString stored;
    if (!readStoredValueKeyCheck(database, stored)) {
        problem = unreadableCheck(database);
        return false;
    }
    if (stored == storedValueKeyCheck()) return true;
    problem = wrongKey(settingsPath);
    return false;
}
