#include "records/operations/AdminLogin.h"

#include "database/RecordsetFilter.h"
#include "records/core/passwordHash.h"
#include "records/operations/adminDefaults.h"

namespace {

// The one administrator row is not tied to a business location, so its record sets take a
// clause of their own instead of the location filter.
const char16_t* const kActiveRows = u"(isactive IS NULL OR UPPER(isactive) <> 'N')";

int openRows(IDatabase* db, const zekString& clause, int& handle) {
    handle = 0;
    if (!db || !db->RecordsetCreate(handle)) return 0;
    if (!db->RecordsetSetWhereGroupByAndOrderByClause(handle, clause) ||
        !db->RecordsetOpen(handle, AdminLogin::tableName(), zekString(), 1)) {
        db->RecordsetClose(handle);
        handle = 0;
        return 0;
    }
    return 1;
}

// The newest active row's zekuid, or the empty text.
zekString activeRowZekuid(IDatabase* db) {
    zekString zekuid;
    int handle = 0;
    if (!openRows(db, kActiveRows, handle)) return zekuid;
    if (db->RecordsetMoveFirst(handle)) db->RecordsetGetFieldValue(handle, u"zekuid", zekuid);
    db->RecordsetClose(handle);
    return zekuid;
}

// Updates the active row with that key, whatever its location. 0 with the message unchanged
// when the row is not there, with the database's error when the write is refused.
int updateRow(IDatabase* db, const zekString& zekuid, const std::vector<ColumnValuePair>& values,
              zekString& nativeId, zekString& message) {
    if (!recordValuesEnciphered(values, message)) return 0;
    int handle = 0;
    if (!openRows(db, u"zekuid = " + sqlQuoted(zekuid) + u" AND " + kActiveRows, handle)) return 0;
    if (!db->RecordsetMoveFirst(handle)) {
        db->RecordsetClose(handle);
        return 0;
    }
    for (const ColumnValuePair& pair : values) db->RecordsetSetFieldValue(handle, pair.name, pair.value);
    zekString writtenZekuid, writtenNativeId;
    int written = db->RecordsetUpdate(handle, writtenZekuid, writtenNativeId);
    if (written) {
        zekString stored;
        if (db->RecordsetGetFieldValue(handle, u"NativeID", stored) && stored.length() > 0) nativeId = stored;
    } else {
        db->getLastError(message);
    }
    return recordCloseAfterWrite(handle, written);
}

} // namespace

const RecordTable<AdminLogin>& AdminLogin::recordTable() {
    using A = AdminLogin;
    static const RecordTable<A> table{u"AdminLogin",
                                      {
                                          recordColumn(u"UserName", 100, &A::UserName),
                                          // Room for the hash; save writes the column itself.
                                          recordColumn(u"Password", 128, &A::PasswordHash).readOnly(),
                                      },
                                      {u"UserName"}};
    return table;
}

int AdminLogin::clear() {
    recordResetColumns(*this);
    UserName = getAdministratorDefaultUserName();
    Password = getAdministratorDefaultPassword();
    return 1;
}

int AdminLogin::loadFromRecordset(int handle) {
    recordLoad(*this, handle);
    Password = zekString();
    if (PasswordHash.length() > 0 && !isPasswordHash(PasswordHash)) {
        // An older row: the password was enciphered.
        Password = PasswordHash;
        decryptString(Password);
    }
    return 1;
}

int AdminLogin::loadFirstActive(int* opened) {
    clear();
    if (opened) *opened = 0;
    IDatabase* db = getRecordDatabase();
    int handle = 0;
    if (!openRows(db, kActiveRows, handle)) return 0;
    if (opened) *opened = 1;
    int found = db->RecordsetMoveFirst(handle) ? loadFromRecordset(handle) : 0;
    db->RecordsetClose(handle);
    return found;
}

int AdminLogin::save(zekString& message) {
    if (UserName.length() == 0) {
        message = u"User name is not set";
        return 0;
    }
    if (Password.length() == 0 && PasswordHash.length() == 0) {
        message = u"Password is not set";
        return 0;
    }
    IDatabase* db = getRecordDatabase();
    if (!db) return 0;

    zekString stored = PasswordHash;
    if (Password.length() > 0 && !hashPassword(Password, stored)) {
        message = u"The password could not be stored";
        return 0;
    }
    std::vector<ColumnValuePair> values = recordRowValues(*this);
    setRowValue(values, u"Password", stored);

    zekString key = zekuid.length() > 0 ? zekuid : activeRowZekuid(db);
    int written = 0;
    if (key.length() == 0) {
        written = recordWrite(*this, values, message);
    } else {
        written = updateRow(db, key, values, NativeID, message);
        if (written) zekuid = key;
    }
    if (written) PasswordHash = stored;
    return written;
}

int AdminLogin::verifyPassword(const zekString& typed) const {
    if (typed.length() == 0) return 0;
    if (isPasswordHash(PasswordHash)) return verifyPasswordHash(PasswordHash, typed);
    return Password.length() > 0 && Password.compare(typed) == 0 ? 1 : 0;
}
