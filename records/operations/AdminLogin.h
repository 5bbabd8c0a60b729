#pragma once

#include "records/core/recordSupport.h"

// The login of the built-in administrator. One row serves every business location. The password
// is kept as a salted hash, like the employees' but made from the exact text; until a row exists
// the default credentials of the installation (adminDefaults.h) hold.
class AdminLogin {
public:
    AdminLogin() { clear(); }

    static const RecordTable<AdminLogin>& recordTable();
    static zekString tableName() { return recordTable().name; }
    static int createSchema(IDatabase* db) { return recordCreateSchema<AdminLogin>(db); }

    // The default user name and password; no stored password.
    int clear();
    int loadFromRecordset(int handle);
    // The newest active row of any location. 0 when there is none (the record keeps the
    // defaults); opened, when given, tells an empty table (1) from a failed open (0).
    int loadFirstActive(int* opened = nullptr);
    // Stores UserName and a hash of Password. A record without a key takes over the active row
    // when there is one, so the table keeps one administrator row. With Password empty a loaded
    // row keeps its stored password.
    int save(zekString& message);

    // 1 when the typed password is the administrator's: the stored password of a loaded row, or
    // the default password of a record that holds no row. The administrator's password, like
    // the employees', matches only exactly, letter case included, whether it is stored
    // as a hash, enciphered in an older row or the default. An empty password never matches.
    int verifyPassword(const zekString& typed) const;

    zekString getRecordZekuid() const { return zekuid; }
    zekString getRecordNativeId() const { return NativeID; }

    zekString zekuid;
    zekString NativeID;
    zekString UserName;
    // The password as typed (or the default). Loading empties it, since only a hash is stored,
    // except for an older row whose password was enciphered, which loads in plain text.
    zekString Password;

    // The "Password" column as stored: a salted hash, or in an older database the enciphered
    // password, which the next save replaces by a hash.
    zekString PasswordHash;
};
