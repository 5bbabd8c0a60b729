// The database object over a real SQLite file in a per-test folder.
#include "database/ReadOnlyCursor.h"
#include "database/support/SqliteCustomerTable.h"
#include "database/support/SqliteTestFolder.h"
#include "database/zekDatabase.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <sys/resource.h>
#include <sys/stat.h>

namespace {

// Runs the database object through whole scenarios on real SQLite files and checks results along
// two paths: through the object's own calls, and through plain SQL on the same connection, which
// sees rows of other locations and inactive ones too. Most tests share a fixture that starts with
// a Customer table holding Name and Qty, adds rows through a record set, and reads them back with
// filters. Record sets are reached by an integer handle that has to be created, given its filters,
// opened and finally closed. The state tests build their own objects, because they look at what
// holds before the first open and after a failed one.
std::string utf8(const zekString& text) {
    return text.toUtf8();
}

// The message survives later successful calls, so the text read here belongs to the last failure
// that set one. Read it right after the call under test has reported 0.
std::string lastError(zekDatabase& db) {
    zekString text;
    db.getLastError(text);
    return utf8(text);
}

// First column of the first row of a query, or "<none>".
std::string scalar(zekDatabase& db, const char16_t* sql) {
    ReadOnlyCursor cursor;
    if (!cursor.open(db.getNativeConnection(), db.GetConnectionType(), SqlStatement(sql)) ||
        !cursor.moveNext())
        return "<none>";
    return utf8(cursor.getFieldValueAt(0));
}

// GoogleTest builds a new fixture object for each test, so no test sees the rows or transactions
// of another.
class SqliteDatabaseTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A fatal failure inside the helper leaves the helper alone; this wrapper turns it into a
        // fatal failure of SetUp, which keeps the test body from running on a database that is not
        // open.
        ASSERT_NO_FATAL_FAILURE(openCustomerDatabase(db, folder.file("shop.db"), u"Qty"));
    }

    // Adds one row through a record set opened empty; gives its zekuid.
    std::string insert(const zekString& name, const zekString& qty) {
        int handle = 0;
        // The helper returns a string, and the ASSERT macros need a function returning void, so
        // the steps are checked with EXPECT and go on after a failure.
        EXPECT_EQ(db.RecordsetCreate(handle), 1);
        EXPECT_EQ(db.RecordsetOpenNew(handle, u"Customer"), 1);
        EXPECT_EQ(db.RecordsetAddNew(handle), 1);
        EXPECT_EQ(db.RecordsetSetFieldValue(handle, u"Name", name), 1);
        // The quantity goes in as text even though the column is numeric: "12.5" is stored as the
        // real 12.5 and an empty text as 0.
        EXPECT_EQ(db.RecordsetSetFieldValue(handle, u"Qty", qty), 1);
        zekString zekuid, nativeId;
        // The update fills in the new row's zekuid, which is how a caller learns the key it needs
        // to find the row again.
        EXPECT_EQ(db.RecordsetUpdate(handle, zekuid, nativeId), 1) << lastError(db);
        db.RecordsetClose(handle);
        return utf8(zekuid);
    }

    // Opens a record set on Customer with the given filters; 0 when the open fails.
    int openCustomers(const std::vector<RecordsetFilter>& filters, const zekString& sort = u"",
                      int ascending = 1) {
        int handle = 0;
        EXPECT_EQ(db.RecordsetCreate(handle), 1);
        // The result of adding a filter is not looked at. A filter on a bad column name shows
        // itself as a failed open, which the refused-name cases rely on.
        for (const RecordsetFilter& f : filters)
            db.RecordsetAddFilterColumn(handle, f.columnName, f.operatorText, f.value, f.keep, f.isNumeric);
        // On failure the handle is closed here and 0 goes back, while the message stays readable
        // through lastError. On success the caller owns the handle and has to close it.
        if (!db.RecordsetOpen(handle, u"Customer", sort, ascending)) {
            db.RecordsetClose(handle);
            return 0;
        }
        return handle;
    }

    // Rewinds first, so it gives all rows wherever the record set stood, and an empty list when
    // there are none. It leaves the record set past its last row: move to the first row again
    // before reading a field.
    std::vector<std::string> names(int handle) {
        std::vector<std::string> found;
        if (!db.RecordsetMoveFirst(handle)) return found;
        // The move to the first row already stands on a row, so the value is read before moving
        // on; a plain while loop on the next move would skip that row.
        do {
            zekString value;
            db.RecordsetGetFieldValue(handle, u"Name", value);
            found.push_back(utf8(value));
        } while (db.RecordsetMoveNext(handle));
        return found;
    }

    // Starts from -1, which no real count can be, so a call that writes nothing is not mistaken
    // for an empty record set.
    std::int64_t count(int handle) {
        std::int64_t rows = -1;
        db.RecordsetGetRecordCount(handle, rows);
        return rows;
    }

    // Members are destroyed in reverse order, so the database goes before the folder that holds
    // its file. Keep this order.
    SqliteTestFolder folder;
    zekDatabase db;
};

TEST(SqliteDatabaseStateTest, NewObjectOpeningAndKinds) {
    SqliteTestFolder folder;
    zekDatabase db;
    EXPECT_EQ(db.isOpen(), 0);
    // Location "1" is the current one unless something changes it, and rows inserted through a
    // record set carry it.
    EXPECT_EQ(utf8(db.getLocationId()), "1");
    EXPECT_EQ(lastError(db), "");
    // Closing an object that was never opened counts as success, so callers need not ask isOpen
    // first.
    EXPECT_EQ(db.close(), 1);
    EXPECT_EQ(utf8(db.getLengthFunctionName()), "LENGTH");
    EXPECT_EQ(db.reservedOperation1() + db.reservedOperation7(1, 2, 3, 4, 5), 0);
    EXPECT_EQ(db.open(u""), 0);

    // A file that is not a database is refused at once with the engine's reason, by the open,
    // the connection and the creation alike, and is left as it was.
    const std::string notDatabase = utf8(folder.file("random.db"));
    // The bytes follow a formula, so every run writes the same file and the comparison at the end
    // is exact. The first two are 13 and 151, which cannot be taken for the "SQLite format 3" text
    // a database file begins with.
    std::string noise(4096, '\0');
    for (std::size_t i = 0; i < noise.size(); ++i) noise[i] = static_cast<char>((i * 7919 + 13) % 251);
    {
        // The inner block ends the stream's life, which flushes and closes the file before the
        // database object tries to open it.
        std::ofstream out(notDatabase, std::ios::binary);
        out << noise;
    }
    for (int way = 0; way < 3; ++way) {
        // A new object for each way, so the message checked below cannot be left over from the way
        // before.
        zekDatabase other;
        const zekString file = zekString::utf8ToWide(notDatabase);
        const int result = way == 0   ? other.open(file)
                           : way == 1 ? other.connect(file, u"", u"", u"", u"", u"", 0)
                                      : other.createDatabase(file, u"", u"", u"", u"", u"", 0);
        EXPECT_EQ(result, 0) << way;
        EXPECT_EQ(other.isOpen(), 0) << way;
        EXPECT_EQ(lastError(other), "file is not a database") << way;
    }
    // Binary mode on both the write and the read keeps the comparison byte for byte.
    std::ifstream in(notDatabase, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()), noise);

    // Opening never makes a file: a moved or missing one is the error, with its path.
    zekString path = folder.file("new.db");
    // Two kinds of missing: a path whose folder does not exist, and one where just the file is
    // absent. The second path is used again below, so it must still not exist when the loop ends.
    for (const zekString& missing : {folder.file("missing/folder/x.db"), path}) {
        EXPECT_EQ(db.open(missing), 0);
        EXPECT_EQ(lastError(db), "The database file " + utf8(missing) + " cannot be found or opened");
        EXPECT_FALSE(std::filesystem::exists(utf8(missing)));
    }
    EXPECT_EQ(db.getConnectionHandle(), nullptr);

    // A first start or a rebuild makes it; then it opens.
    ASSERT_EQ(db.createDatabase(path, u"", u"", u"", u"", u"", 0), 1);
    // Closing first makes the next open a real one on the file the creation left behind.
    ASSERT_EQ(db.close(), 1);
    ASSERT_EQ(db.open(path), 1);
    EXPECT_TRUE(std::filesystem::exists(utf8(path)));
    // Reopening another path that fails is reported, and the open file stays in use.
    EXPECT_EQ(db.open(folder.file("moved.db")), 0);
    EXPECT_EQ(db.isOpen(), 1);
    EXPECT_EQ(utf8(db.getDatabasePath()), utf8(path));
    EXPECT_EQ(db.isOpen(), 1);
    EXPECT_NE(db.getConnectionHandle(), nullptr);
    EXPECT_EQ(utf8(db.getDatabasePath()), utf8(path));
    EXPECT_EQ(scalar(db, u"PRAGMA encoding"), "UTF-8");
    // A year of orders keeps its indexes in the page cache and the mapped file.
    EXPECT_EQ(scalar(db, u"PRAGMA cache_size"), "-65536");
    // The mapped size is in bytes: 268435456 is 256 * 1024 * 1024, or 256 MiB. The cache size
    // above is negative, which SQLite reads as KiB: 65536 KiB is 64 MiB.
    EXPECT_EQ(scalar(db, u"PRAGMA mmap_size"), "268435456");
    EXPECT_EQ(db.close(), 1);
    EXPECT_EQ(db.executeSql(u"SELECT 1"), 0);

    // An existing file opens again with its content.
    zekDatabase again;
    // Creating over an existing database file is no error. The count of 1 shows that
    // BusinessProfile is there once after the second creation.
    ASSERT_EQ(again.createDatabase(path, u"", u"", u"", u"", u"", 0), 1);
    EXPECT_EQ(scalar(again, u"SELECT count(*) FROM sqlite_master WHERE name='BusinessProfile'"), "1");

    zekDatabase maria;
    // With this connection type connect, createDatabase and open all answer 0 and leave the
    // message empty, so here the return value is the sole sign of failure.
    maria.SetConnectionType(1002);
    EXPECT_EQ(maria.connect(path, u"", u"", u"", u"", u"", 0), 0);
    EXPECT_EQ(maria.createDatabase(path, u"", u"", u"", u"", u"", 0), 0);
    EXPECT_EQ(maria.open(path), 0);
    EXPECT_EQ(lastError(maria), "");

    zekDatabase server;
    server.SetConnectionType(1003);
    EXPECT_EQ(utf8(server.getLengthFunctionName()), "LEN");
    // What the handle points to depends on the connection type: the ODBC connection here, a
    // sqlite3 handle for a SQLite file. Code that casts it has to know the type first.
    EXPECT_EQ(server.getConnectionHandle(), server.getNativeConnection()->getOdbcConnection());
    // The name is checked before any connection is tried.
    EXPECT_EQ(server.createDatabase(u"Shop]; DROP DATABASE master;--", u"FreeTDS", u"127.0.0.1", u"", u"sa",
                                    u"x", 0),
              0);
    // A "]" ends a bracketed name in SQL Server, so the rest of this text would run as a statement
    // of its own. Getting this message, and not one about connecting, shows that the name was
    // refused first.
    EXPECT_EQ(lastError(server), "Invalid database name: Shop]; DROP DATABASE master;--");
}

// The engine gives its log and shared-memory files the database file's mode: a new database is
// made owner-only, and so its side files are.
TEST(SqliteDatabaseStateTest, ANewFileAndItsSideFilesAreTheOwnersAlone) {
    SqliteTestFolder folder;
    const zekString path = folder.file("private.db");
    // A umask of 022 would leave an ordinary new file readable by group and others (0644), so the
    // 0600 checked below has to come from the creation itself and not from the settings of whoever
    // runs the test.
    const mode_t mask = ::umask(022);
    zekDatabase db;
    // The result is kept and asserted later, because a failing ASSERT returns at once and the
    // umask, which belongs to the whole process, would stay changed for the tests that follow.
    const int created = db.createDatabase(path, u"", u"", u"", u"", u"", 0);
    ::umask(mask);
    ASSERT_EQ(created, 1) << lastError(db);
    // The writes make the engine create its -wal and -shm files. They are checked while the
    // database is open, since SQLite normally removes both when the last connection closes.
    ASSERT_EQ(db.executeSql(u"CREATE TABLE Shelf (Name TEXT)"), 1);
    ASSERT_EQ(db.executeSql(u"INSERT INTO Shelf VALUES ('front')"), 1);
    for (const char* ending : {"", "-wal", "-shm"}) {
        const std::string file = utf8(path) + ending;
        ASSERT_TRUE(std::filesystem::exists(file)) << file;
        EXPECT_EQ(
            static_cast<int>(std::filesystem::status(file).permissions() & std::filesystem::perms::mask),
            0600)
            << file;
    }
    EXPECT_EQ(scalar(db, u"SELECT Name FROM Shelf"), "front");
}

TEST_F(SqliteDatabaseTest, SchemaOperations) {
    std::vector<ColumnDescription> columns;
    ASSERT_EQ(db.getColumnNames(u"Customer", columns), 1);
    struct Expected {
        const char* name;
        int size, numeric, primaryKey;
    };
    // The columns up to CreatedDate are those createTable gives a table; Name and Qty were added
    // afterwards. Sizes are declared lengths, such as 30 for Qty from decimal(30,2). The order
    // counts, as the loop compares position by position.
    std::vector<Expected> expected = {
        {"NativeID", 100, 1, 1},      {"zekuid", 40, 0, 0},
        {"lastupdatedate", 20, 0, 0}, {"lastupdatetime", 20, 0, 0},
        {"updatedatetime", 17, 0, 0}, {"locationid", 20, 0, 0},
        {"isactive", 1, 0, 0},        {"CreatedDate", 10, 0, 0},
        {"Name", 60, 0, 0},           {"Qty", 30, 1, 0},
    };
    // Fatal on purpose: the loop indexes both lists by the same number and would read past the end
    // of a shorter one.
    ASSERT_EQ(columns.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(utf8(columns[i].name), expected[i].name);
        EXPECT_EQ(columns[i].size, expected[i].size) << expected[i].name;
        EXPECT_EQ(columns[i].isNumeric, expected[i].numeric) << expected[i].name;
        EXPECT_EQ(columns[i].isPrimaryKey, expected[i].primaryKey) << expected[i].name;
    }
    // An unknown table is a success with no columns, not a failure. The list still held Customer's
    // ten entries, so finding it empty also shows that the call clears what it is given.
    EXPECT_EQ(db.getColumnNames(u"Nowhere", columns), 1);
    EXPECT_TRUE(columns.empty());

    // An existing table: the engine's message, and no further index.
    EXPECT_EQ(db.createTable(u"Customer"), 0);
    EXPECT_EQ(lastError(db), "table Customer already exists");
    EXPECT_EQ(scalar(db, u"SELECT count(*) FROM sqlite_master WHERE type='index' AND tbl_name='Customer'"),
              "3");
    EXPECT_EQ(db.addColumn(u"Customer", u"Name", u"varchar", 80, 60, 0, 0, 0, 0, 0, u""), 0);
    EXPECT_EQ(lastError(db), "duplicate column name: Name");
    // This refusal sets no message of its own, which is why the text is still the one about the
    // duplicate Name.
    EXPECT_EQ(db.addColumn(u"Customer", u"Other", u"integer", 80, 5, 0, 0, 0, 0, 0, u""), 0);
    EXPECT_EQ(lastError(db), "duplicate column name: Name");
    EXPECT_EQ(db.createIndex(u"Customer", u"Name", 1), 1);
    // The index name is built from table and column, Customer_Name, so a second index on the same
    // column collides with the first.
    EXPECT_EQ(db.createIndex(u"Customer", u"Name", 1), 0);
    EXPECT_EQ(lastError(db), "index Customer_Name already exists");

    std::vector<zekString> tables;
    // The list comes in name order and includes sqlite_sequence, the table SQLite keeps for
    // AUTOINCREMENT keys.
    ASSERT_EQ(db.getTableNames(tables), 1);
    std::vector<std::string> tableNames;
    for (const zekString& t : tables) tableNames.push_back(utf8(t));
    EXPECT_EQ(tableNames, (std::vector<std::string>{"BusinessLocation", "BusinessProfile", "Customer",
                                                    "sqlite_sequence"}));
}

TEST_F(SqliteDatabaseTest, WrittenValuesRoundTrip) {
    std::string key = insert(u"O'Brien \"Bob\"", u"12.5");
    // Date, time with milliseconds, the object's random part and its insert counter.
    EXPECT_EQ(key.size(), 28u);
    std::string second = insert(u"Second", u"");
    EXPECT_EQ(second.back(), '2');
    // The key splits as 17 + 10 + 1 = 28 characters: positions 0 to 16 are the time stamp, 17 to
    // 26 the random part, and 27 the counter. Two keys from one object share the random part, so
    // even within the same millisecond the counter ("1", then "2") tells them apart.
    EXPECT_EQ(second.substr(17, 10), key.substr(17, 10));
    EXPECT_NE(key, second);

    // Numeric columns of a record set opened empty take numbers.
    EXPECT_EQ(
        scalar(db, u"SELECT typeof(Qty) || ':' || Qty || ':' || isactive || ':' || locationid FROM Customer "
                   u"WHERE Name = 'O''Brien \"Bob\"'"),
        "real:12.5:Y:1");
    EXPECT_EQ(scalar(db, u"SELECT Qty FROM Customer WHERE Name='Second'"), "0");

    // A fetched row is written back by its own zekuid; quotes survive the update too.
    int handle = openCustomers({{u"zekuid", u"=", zekString::utf8ToWide(key), 0, 0}});
    ASSERT_NE(handle, 0);
    // An opened record set has to be moved onto a row before its fields are set.
    ASSERT_EQ(db.RecordsetMoveFirst(handle), 1);
    ASSERT_EQ(db.RecordsetSetFieldValue(handle, u"Name", u"D'Arcy"), 1);
    zekString zekuid, nativeId;
    ASSERT_EQ(db.RecordsetUpdate(handle, zekuid, nativeId), 1) << lastError(db);
    // Updating a fetched row reports the key it already had; a new key here would mean a row was
    // added instead.
    EXPECT_EQ(utf8(zekuid), key);
    db.RecordsetClose(handle);
    EXPECT_EQ(scalar(db, u"SELECT count(*) FROM Customer WHERE Name='D''Arcy'"), "1");

    // The row by key, and a row of another location or a deactivated one does not count.
    std::vector<ColumnValuePair> pairs = {{u"Name", u""}, {u"missing", u"x"}};
    // The pairs carry column names in and values out. A column the table lacks does not fail the
    // call: its value is blanked, so the "x" given for "missing" comes back empty.
    ASSERT_EQ(db.selectByZekuid(u"Customer", -1, zekString::utf8ToWide(key), pairs), 1);
    EXPECT_EQ(utf8(pairs[0].value), "D'Arcy");
    EXPECT_EQ(utf8(pairs[1].value), "");
    // The quotes in the key are taken as data. Were they pasted into the statement, the OR would
    // hold for every row and the call would find one.
    EXPECT_EQ(db.selectByZekuid(u"Customer", -1, u"' OR '1'='1", pairs), 0);
    EXPECT_EQ(db.selectActiveByField(u"Customer", {u"Name"}, {u"D'Arcy"}), 1);
    EXPECT_EQ(db.selectActiveByField(u"Customer", {u"Name"}, {u"x' OR '1'='1"}), 0);
    // One column name with no value to match is refused.
    EXPECT_EQ(db.selectActiveByField(u"Customer", {u"Name"}, {}), 0);
    ASSERT_EQ(db.executeSql(u"UPDATE Customer SET isactive='N' WHERE Name='Second'"), 1);
    EXPECT_EQ(db.selectActiveByField(u"Customer", {u"Name"}, {u"Second"}), 0);
    // Naming the active flag, in any letter case, replaces the built-in condition on active rows,
    // so the deactivated row is found when "N" is asked for.
    EXPECT_EQ(db.selectActiveByField(u"Customer", {u"Name", u"IsActive"}, {u"Second", u"N"}), 1);
}

TEST_F(SqliteDatabaseTest, LocationsAndRefusedNames) {
    for (const char16_t* name : {u"q9", u"q10", u"q100"}) insert(name, u"1");
    insert(u"elsewhere", u"50");
    // Inserts take the current location, so a row of another one has to be moved there with plain
    // SQL.
    ASSERT_EQ(db.executeSql(u"UPDATE Customer SET locationid='2' WHERE Name='elsewhere'"), 1);

    // The caller's location filter gives way to the current location.
    int handle = openCustomers({{u"LocationID", u"=", u"2", 0, 0}}, u"Name", 1);
    ASSERT_NE(handle, 0);
    // Names sort as text, character by character: "q10" and "q100" come before "q9" because '1' is
    // less than '9'. The row of location 2 is absent although the filter asked for it.
    EXPECT_EQ(names(handle), (std::vector<std::string>{"q10", "q100", "q9"}));
    db.RecordsetClose(handle);

    struct Refused {
        RecordsetFilter filter;
        const char16_t* sort;
        const char* error;
    };
    // Column names cannot be bound as parameters the way values can, so they are matched against
    // the table's columns. The cases are SQL inside a filter column, SQL inside the sort, and a
    // well-formed sort name that the table does not have.
    std::vector<Refused> refused = {
        {{u"Name) OR (1=1", u"=", u"x", 0, 0}, u"", "Invalid column name: Name) OR (1=1"},
        {{u"Name", u"=", u"x", 0, 0},
         u"Name; DROP TABLE Customer",
         "Invalid column name: Name; DROP TABLE Customer"},
        {{u"Name", u"=", u"x", 0, 0}, u"NoSuchColumn", "Invalid column name: NoSuchColumn"},
    };
    for (const Refused& r : refused) {
        EXPECT_EQ(openCustomers({r.filter}, r.sort), 0);
        EXPECT_EQ(lastError(db), r.error);
    }
    // All four inserted rows are still there, so no part of the refused texts ran.
    EXPECT_EQ(scalar(db, u"SELECT count(*) FROM Customer"), "4");

    handle = 0;
    db.RecordsetCreate(handle);
    EXPECT_EQ(db.RecordsetOpen(handle, u"Nowhere", u"", 1), 0);
    EXPECT_EQ(lastError(db), "Table Nowhere does not contain any columns - Invalid table");
    db.RecordsetClose(handle);
}

// The reads without a record set take the rows a record set with the same filters holds: the
// current location only, active rows unless a filter names isActive, values compared without
// regard to case, the same order; their total and their removal take the same rows.
TEST_F(SqliteDatabaseTest, FilteredRowsAreTheRowsOfTheRecordSet) {
    for (const char16_t* name : {u"Ann", u"ann", u"Bo", u"Cy"}) insert(name, u"2.5");
    insert(u"gone", u"7");
    insert(u"elsewhere", u"50");
    ASSERT_EQ(db.executeSql(u"UPDATE Customer SET isactive='N' WHERE Name='gone'"), 1);
    ASSERT_EQ(db.executeSql(u"UPDATE Customer SET locationid='2' WHERE Name='elsewhere'"), 1);
    struct Case {
        std::vector<RecordsetFilter> filters;
        const char16_t* sort;
        int ascending;
    };
    // By the rows above, the cases select Ann, ann, Bo, Cy (total 10); Ann and ann (5); all but
    // Bo, descending (7.5); the inactive row alone (7); and Ann and ann again (5), since the
    // filter on location 2 gives way to the current location.
    const std::vector<Case> cases = {
        {{}, u"", 1},
        {{{u"Name", u"=", u"ANN", 0, 0}}, u"", 1},
        {{{u"Name", u"<>", u"bo", 0, 0}}, u"Name", 0},
        {{{u"isActive", u"=", u"n", 0, 0}}, u"", 1},
        {{{u"locationid", u"=", u"2", 0, 0}, {u"Name", u"startsWith", u"a", 0, 0}}, u"Name", 1},
    };
    for (size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(i);
        const int handle = openCustomers(c.filters, c.sort, c.ascending);
        ASSERT_NE(handle, 0) << lastError(db);
        // The record set's answer is the expectation, copied out before the handle is closed. A
        // change to filtering has to reach both ways of reading, or they part here.
        const std::vector<std::string> expected = names(handle);
        db.RecordsetClose(handle);
        for (int firstRowOnly : {0, 1}) {
            ReadOnlyCursor cursor;
            // The call points this at a column list, which the test does not free. It is needed
            // because the cursor reads by position: findColumn turns "Name" into that position.
            const std::vector<ColumnDescription>* columns = nullptr;
            ASSERT_EQ(db.openFilteredRows(cursor, u"Customer", c.filters, c.sort, c.ascending, firstRowOnly,
                                          columns),
                      1)
                << lastError(db);
            ASSERT_NE(columns, nullptr);
            const int name = findColumn(*columns, u"Name");
            std::vector<std::string> read;
            while (cursor.moveNext()) read.push_back(utf8(cursor.getFieldValueAt(name)));
            std::vector<std::string> wanted = expected;
            // Asking for the first row alone has to give the head of the same order, not just any
            // matching row.
            if (firstRowOnly && wanted.size() > 1) wanted.resize(1);
            EXPECT_EQ(read, wanted);
        }
        // Starts at a total no case can have, so a call that succeeds without writing its result
        // is caught.
        double total = -1;
        ASSERT_EQ(db.sumFilteredRows(u"Customer", c.filters, u"Qty", total), 1);
        double expectedTotal = 0;
        for (const std::string& shown : expected) expectedTotal += shown == "gone" ? 7 : 2.5;
        EXPECT_DOUBLE_EQ(total, expectedTotal);
    }
    // A column the table lacks, or a table without columns, is left to a record set.
    double total = 0;
    EXPECT_EQ(db.sumFilteredRows(u"Customer", {}, u"Missing", total), -1);
    EXPECT_EQ(db.deleteFilteredRows(u"Nowhere", {}), -1);

    // "ann" matches both "Ann" and "ann". The rows that stay show that the delete keeps to the
    // filter, and the inactive row and the other location's row are among them.
    ASSERT_EQ(db.deleteFilteredRows(u"Customer", {{u"Name", u"=", u"ann", 0, 0}}), 1) << lastError(db);
    EXPECT_EQ(scalar(db, u"SELECT group_concat(Name, ',') FROM (SELECT Name FROM Customer ORDER BY Name)"),
              "Bo,Cy,elsewhere,gone");
}

TEST_F(SqliteDatabaseTest, PagesAreStableUnderEqualSortKeys) {
    // One transaction around the inserts makes them a single commit instead of 120.
    ASSERT_EQ(db.beginTransaction(), 1);
    for (int i = 0; i < 120; ++i) insert(zekString(u"n") + zekString::fromInt(i % 7), zekString::fromInt(i));
    ASSERT_EQ(db.commitTransaction(), 1);
    // Equal sort keys: only the NativeID tie-break keeps pages from sharing or losing rows.
    ASSERT_EQ(db.executeSql(u"UPDATE Customer SET updatedatetime='20240101000000000'"), 1);

    int handle = openCustomers({});
    ASSERT_NE(handle, 0);
    EXPECT_EQ(count(handle), 120);
    // A set drops repeats, so a NativeID served twice in place of another would leave fewer than
    // 120 entries, even though the number of steps is right.
    std::set<std::string> seen;
    ASSERT_EQ(db.RecordsetMoveFirst(handle), 1);
    do {
        zekString id;
        // Field names are found in any letter case; the column is NativeID.
        ASSERT_EQ(db.RecordsetGetFieldValue(handle, u"NATIVEID", id), 1);
        seen.insert(utf8(id));
    } while (db.RecordsetMoveNext(handle));
    EXPECT_EQ(seen.size(), 120u);

    // Ranges of the record set's own order; no rows, nothing deleted.
    ASSERT_EQ(db.deleteMatching(handle, 0, 0), 1);
    // A negative start is refused, while a count of zero, as above, succeeds and does nothing.
    EXPECT_EQ(db.deleteMatching(handle, -1, 10), 0);
    // Positions start at 0 and the default order is newest first, so position 110 holds NativeID
    // 10. Of the 50 rows asked for 10 remain, NativeID 10 down to 1; they go, leaving 110 rows
    // with 11 as the lowest.
    ASSERT_EQ(db.deleteMatching(handle, 110, 50), 1);
    EXPECT_EQ(scalar(db, u"SELECT count(*) FROM Customer"), "110");
    EXPECT_EQ(scalar(db, u"SELECT min(NativeID) FROM Customer"), "11");
    db.RecordsetClose(handle);
}

TEST_F(SqliteDatabaseTest, DistinctListsOfSeveralColumns) {
    for (const char16_t* name : {u"a", u"a", u"b", u"c", u"c", u"c"}) insert(name, u"1");
    insert(u"c", u"2");
    int handle = 0;
    db.RecordsetCreate(handle);
    // Set between the create and the open. Rows that agree in both columns merge: the seven
    // inserts become (a,1), (b,1), (c,1) and (c,2), hence the count of 4.
    db.RecordsetSetDistinctClause(handle, u"Name, Qty");
    ASSERT_EQ(db.RecordsetOpen(handle, u"Customer", u"NativeID", 1), 1) << lastError(db);
    EXPECT_EQ(count(handle), 4);
    EXPECT_EQ(names(handle), (std::vector<std::string>{"c", "c", "b", "a"}));
    // Listing the names ran to the end, so the record set is rewound. The quantity 2 then tells
    // which of the two "c" rows comes first.
    ASSERT_EQ(db.RecordsetMoveFirst(handle), 1);
    zekString qty;
    db.RecordsetGetFieldValue(handle, u"Qty", qty);
    EXPECT_EQ(utf8(qty), "2");
    db.RecordsetClose(handle);
}

TEST_F(SqliteDatabaseTest, StatementsAndTransactions) {
    EXPECT_EQ(db.executeSql(u"INSERT INTO Nowhere VALUES(1)"), 0);
    EXPECT_EQ(lastError(db), "no such table: Nowhere");
    // The last error stays after a success.
    EXPECT_EQ(db.executeSql(u"UPDATE Customer SET Name='x' WHERE 0"), 1);
    EXPECT_EQ(lastError(db), "no such table: Nowhere");

    // An inner transaction joins the outer one: its commit commits nothing yet.
    ASSERT_EQ(db.beginTransaction(), 1);
    ASSERT_EQ(db.beginTransaction(), 1);
    insert(u"gone", u"1");
    ASSERT_EQ(db.commitTransaction(), 1);
    // The inner commit has just taken the depth from 2 to 1, so the outer transaction is still
    // open and its rollback removes the row the inner one "committed".
    EXPECT_EQ(db.transactionDepth(), 1);
    ASSERT_EQ(db.rollbackTransaction(), 1);
    EXPECT_EQ(scalar(db, u"SELECT count(*) FROM Customer"), "0");
    // An inner rollback makes the outer commit roll back.
    ASSERT_EQ(db.beginTransaction(), 1);
    insert(u"gone", u"1");
    ASSERT_EQ(db.beginTransaction(), 1);
    ASSERT_EQ(db.rollbackTransaction(), 1);
    // The failed commit has already rolled back and closed the transaction: the depth is 0 below,
    // and the caller must not roll back again.
    EXPECT_EQ(db.commitTransaction(), 0);
    EXPECT_EQ(lastError(db), "The transaction was rolled back: a step of it failed");
    EXPECT_EQ(db.transactionDepth(), 0);
    EXPECT_EQ(scalar(db, u"SELECT count(*) FROM Customer"), "0");
    ASSERT_EQ(db.beginTransaction(), 1);
    insert(u"kept", u"1");
    ASSERT_EQ(db.commitTransaction(), 1);
    // Without an open transaction there is nothing to commit, and the call answers 0.
    EXPECT_EQ(db.commitTransaction(), 0);
    EXPECT_EQ(scalar(db, u"SELECT Name FROM Customer"), "kept");
}

TEST_F(SqliteDatabaseTest, ExportsEveryTableToAText) {
    // A table without rows shows that its column line is still written, with no row lines after
    // it.
    ASSERT_EQ(db.createTable(u"Empty"), 1);
    // The name holds the format's own separators. They are exported as they are, with no escaping,
    // as the row line expected below shows.
    insert(u"a,b:}", u"2");
    ASSERT_EQ(db.executeSql(u"UPDATE Customer SET zekuid='K', lastupdatedate='D', lastupdatetime='T', "
                            u"updatedatetime='DT', CreatedDate='C'"),
              1);
    zekString path = folder.file("export.txt");
    ASSERT_EQ(db.exportToTextFile(path), 1);

    std::ifstream in(utf8(path), std::ios::binary);
    std::stringstream content;
    content << in.rdbuf();
    std::vector<std::string> lines;
    std::string text = content.str(), line;
    // Cuts the text at each CR LF and skips both characters, so a blank line becomes an empty
    // entry. The check on the search result must come before it is used, or a missing line end
    // would give a wrong length and start.
    for (size_t start = 0, end; start < text.size(); start = end + 2) {
        end = text.find("\r\n", start);
        ASSERT_NE(end, std::string::npos) << "every line ends in CR LF";
        lines.push_back(text.substr(start, end - start));
    }
    // These columns open the column line of each created table, so the text is shared by the
    // expectations below.
    const std::string profile =
        ",ColumnName:NativeID,ColumnName:zekuid,ColumnName:lastupdatedate,ColumnName:lastupdatetime,"
        "ColumnName:updatedatetime,ColumnName:locationid,ColumnName:isactive,ColumnName:CreatedDate";
    std::vector<std::string> expected = {
        "{Type:Table,TableName:BusinessLocation}",
        "{Type:Columns,TableName:BusinessLocation" + profile +
            ",ColumnName:code,ColumnName:address,ColumnName:address2,ColumnName:telephone,ColumnName:fax,"
            "ColumnName:email}",
        "",
        "",
        "{Type:Table,TableName:BusinessProfile}",
    };
    ASSERT_GT(lines.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(lines[i], expected[i]) << "line " << i;
    // The lines after this one are checked by their distance from it, which depends on Customer
    // having exactly one row and Empty none. Another insert would shift them all.
    auto at = std::find(lines.begin(), lines.end(), "{Type:Table,TableName:Customer}");
    ASSERT_NE(at, lines.end());
    EXPECT_EQ(at[1], "{Type:Columns,TableName:Customer" + profile + ",ColumnName:Name,ColumnName:Qty}");
    EXPECT_EQ(at[2],
              "{Type:RowValues,TableName:Customer,NativeID:1,zekuid:K,lastupdatedate:D,lastupdatetime:T,"
              "updatedatetime:DT,locationid:1,isactive:Y,CreatedDate:C,Name:a,b:},Qty:2}");
    EXPECT_EQ(at[3], "");
    EXPECT_EQ(at[4], "");
    EXPECT_EQ(at[5], "{Type:Table,TableName:Empty}");
    EXPECT_EQ(at[6].substr(0, 33), "{Type:Columns,TableName:Empty,Col");
    EXPECT_EQ(at[7], "");
    EXPECT_EQ(at[8], "");
    EXPECT_EQ(at[9], "{Type:Table,TableName:sqlite_sequence}");
    EXPECT_EQ(at[10], "{Type:Columns,TableName:sqlite_sequence,ColumnName:name,ColumnName:seq}");
    EXPECT_EQ(at[11], "{Type:RowValues,TableName:sqlite_sequence,name:Customer,seq:1}");

    // An existing file is never overwritten.
    zekString existing = folder.file("existing.txt");
    // The temporary stream closes at the end of the statement, so the word is on disk before the
    // export is tried.
    std::ofstream(utf8(existing)) << "keep";
    EXPECT_EQ(db.exportToTextFile(existing), 0);
    std::ifstream kept(utf8(existing));
    std::string word;
    kept >> word;
    EXPECT_EQ(word, "keep");

    // A disk that fills up midway (a file-size limit here) fails the export and leaves no cut file.
    const std::string full = utf8(folder.file("full.txt"));
    struct rlimit saved {};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
    // Going over the file-size limit raises SIGXFSZ, which ends the process by default. Ignored,
    // it lets the write fail with "File too large", the error the test expects.
    auto previous = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit low = saved;
    // The first table's two header lines already exceed 200 bytes, so the export breaks off
    // midway. Just the soft limit is lowered, which lets an unprivileged process raise it again.
    low.rlim_cur = 200;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &low), 0);
    // The result is checked after the limit and the signal handling are restored: both belong to
    // the whole process, and an early return here would carry them into later tests.
    const int exported = db.exportToTextFile(zekString::utf8ToWide(full));
    ::setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previous);
    EXPECT_EQ(exported, 0);
    EXPECT_NE(lastError(db).find("File too large"), std::string::npos) << lastError(db);
    // The export removes the part it had written, so a file that exists after an export is a
    // finished one.
    EXPECT_FALSE(std::filesystem::exists(full));
    EXPECT_EQ(db.exportToTextFile(folder.file("no/such/folder/export.txt")), 0);
}

} // namespace
