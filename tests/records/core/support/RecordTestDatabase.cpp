/*
 * Sets up a throwaway SQLite database for a test and installs it in the global record context:
 * current database, current user, hash strength and stored-value key. Record classes then find it
 * without being passed a connection, so only one such object can be current at a time. The
 * destructor detaches that context before it closes the connection and removes the folder. The
 * query helpers read through a cursor on the same native connection and return text, which count
 * turns into a number.
 */
#include "records/core/support/RecordTestDatabase.h"

#include "database/BusinessLocation.h"
#include "database/ReadOnlyCursor.h"
#include "foundation/cipher.h"
#include "records/core/recordContext.h"

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

namespace {

const unsigned char kTestKey[16] = {0x1f, 0x2e, 0x3d, 0x4c, 0x5b, 0x6a, 0x79, 0x88,
                                    0x97, 0xa6, 0xb5, 0xc4, 0xd3, 0xe2, 0xf1, 0x00};

} // namespace

std::string utf8(const zekString& text) {
    return text.toUtf8();
}

RecordTestDatabase::RecordTestDatabase() {
    std::string pattern = (std::filesystem::temp_directory_path() / "zekrec-test-XXXXXX").string();
    // mkdtemp replaces the X characters in place, so it needs the writable buffer, and the real
    // folder name is known only afterwards.
    if (!::mkdtemp(pattern.data())) throw std::runtime_error("no temporary folder");
    m_folder = pattern;
    zekString path;
    path.assignUtf8(m_folder + "/records.db");
    if (!db.createDatabase(path, u"", u"", u"", u"", u"", 0))
        throw std::runtime_error("cannot open the test database");
    setRecordDatabase(&db);
    setRecordCurrentUser(u"EMP-1", u"tester");
    setPasswordHashStrength(PasswordHashStrength::Minimum);
    setStoredValueKey(kTestKey);
}

RecordTestDatabase::~RecordTestDatabase() {
    setRecordDatabase(nullptr);
    setRecordCurrentUser(zekString(), zekString());
    clearStoredValueKey();
    // Open record sets are closed before the connection they belong to.
    db.RecordsetCloseAll();
    db.close();
    // The overload with an error code does not throw when removal fails, which would end the
    // program from inside a destructor.
    std::error_code ignored;
    std::filesystem::remove_all(m_folder, ignored);
}

std::string RecordTestDatabase::scalar(const std::string& sql) {
    zekString text;
    text.assignUtf8(sql);
    ReadOnlyCursor cursor;
    if (!cursor.open(db.getNativeConnection(), db.GetConnectionType(), SqlStatement(text)) ||
        !cursor.moveNext())
        return "<none>";
    return utf8(cursor.getFieldValueAt(0));
}

std::string RecordTestDatabase::column(const std::string& table, const zekString& zekuid,
                                       const std::string& column) {
    zekString text;
    // Only the key is bound. Table and column become part of the SQL, so a caller can pass an
    // expression such as COALESCE(Balance, 0) as the column.
    text.assignUtf8("SELECT " + column + " FROM " + table + " WHERE zekuid = ?");
    SqlStatement statement(text);
    statement.values.push_back(SqlValue::ofText(zekuid));
    ReadOnlyCursor cursor;
    if (!cursor.open(db.getNativeConnection(), db.GetConnectionType(), statement) || !cursor.moveNext())
        return "<none>";
    return utf8(cursor.getFieldValueAt(0));
}

long long RecordTestDatabase::count(const std::string& table) {
    return std::stoll(scalar("SELECT COUNT(*) FROM " + table));
}

bool RecordTestDatabase::exec(const std::string& sql) {
    zekString text;
    text.assignUtf8(sql);
    return db.executeSql(text) == 1;
}

std::string RecordTestDatabase::lastError() {
    zekString text;
    db.getLastError(text);
    return utf8(text);
}

bool RecordTestDatabase::useLocation(const std::string& locationNumber) {
    zekString number;
    number.assignUtf8(locationNumber);
    if (locationNumber != "1") {
        BusinessLocation location;
        location.locationNumber = number;
        location.name = u"Branch " + number;
        location.address = u"1 Main Street";
        location.address2 = u"Springfield";
        if (!db.saveBusinessLocation(location)) return false;
    }
    return db.selectBusinessLocation(number) == 1;
}
