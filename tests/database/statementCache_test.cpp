// The connection's kept statements over a real SQLite file: a statement run again is the one
// prepared before, yet every run sees what a freshly prepared statement would.
#include "database/ReadOnlyCursor.h"
#include "database/support/SqliteCustomerTable.h"
#include "database/support/SqliteTestFolder.h"
#include "database/zekDatabase.h"

#include <sqlite3.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

namespace {

// Wraps the out-parameter call so that the text can be streamed into an assertion. GoogleTest
// evaluates the streamed part only when the assertion fails.
std::string lastError(zekDatabase& db) {
    zekString text;
    db.getLastError(text);
    return text.toUtf8();
}

// Every value of every row of the query, "a|b" a row.
std::vector<std::string> rowsOf(zekDatabase& db, const SqlStatement& query) {
    std::vector<std::string> rows;
    ReadOnlyCursor cursor;
    // EXPECT and not ASSERT, because a fatal assertion can only stand in a function that returns
    // void.
    EXPECT_EQ(cursor.open(db.getNativeConnection(), kConnectionSqlite, query), 1)
        << cursor.getLastError().toUtf8();
    while (cursor.moveNext()) {
        std::string row;
        // The bar goes before each column but the first, so the values k1 and Ann become "k1|Ann".
        for (int i = 0; i < cursor.getColumnCount(); ++i)
            row += (i ? "|" : "") + cursor.getFieldValueAt(i).toUtf8();
        rows.push_back(row);
    }
    // moveNext() gives 0 both at the end of the rows and on an error; only failed() tells a short
    // result from a complete one.
    EXPECT_FALSE(cursor.failed()) << cursor.getLastError().toUtf8();
    return rows;
}

// The values are bound in the order of the markers, key first. The text is the same for each
// customer, so repeated inserts can meet the same kept statement.
SqlStatement insertCustomer(const char16_t* key, const char16_t* name) {
    SqlStatement insert(u"INSERT INTO Customer(zekuid, locationid, isactive, Name) VALUES(?, '1', 'Y', ?)");
    insert.values = {SqlValue::ofText(key), SqlValue::ofText(name)};
    return insert;
}

class StatementCacheTest : public ::testing::Test {
protected:
    void SetUp() override {
        // An ASSERT inside the called function only leaves that function. The wrapper stops the
        // set-up here as well, before the inserts run on a database that did not open.
        ASSERT_NO_FATAL_FAILURE(openCustomerDatabase(db, folder.file("cache.db"), u"Qty"));
        ASSERT_EQ(db.executeStatement(insertCustomer(u"k1", u"Ann")), 1) << lastError(db);
        ASSERT_EQ(db.executeStatement(insertCustomer(u"k2", u"Bo")), 1) << lastError(db);
    }

    SqliteStatementCache& cache() { return db.getNativeConnection()->sqliteStatements(); }

    // Declared before the database: members are destroyed in reverse order, so the database goes
    // first and the folder that holds its file after it.
    SqliteTestFolder folder;
    zekDatabase db;
};

TEST_F(StatementCacheTest, AStatementRunAgainIsTheKeptOneResetAndUnbound) {
    SqlStatement byKey(u"SELECT Name FROM Customer WHERE zekuid = ?");
    byKey.values = {SqlValue::ofText(u"k1")};
    EXPECT_EQ(rowsOf(db, byKey), std::vector<std::string>{"Ann"});
    // Taken once the first run's cursor is gone and its statement is idle again. A second
    // statement kept for the same text would make the later count larger.
    const size_t kept = cache().idleCount();
    byKey.values = {SqlValue::ofText(u"k2")};
    EXPECT_EQ(rowsOf(db, byKey), std::vector<std::string>{"Bo"});
    EXPECT_EQ(cache().idleCount(), kept);
    // No value left bound from the run before: an unbound marker is NULL and matches nothing.
    byKey.values.clear();
    EXPECT_TRUE(rowsOf(db, byKey).empty());
}

TEST_F(StatementCacheTest, TwoOpenCursorsOfOneTextEachHaveTheirOwnStatement) {
    const SqlStatement all(u"SELECT zekuid FROM Customer ORDER BY zekuid");
    ReadOnlyCursor first, second;
    ASSERT_EQ(first.open(db.getNativeConnection(), kConnectionSqlite, all), 1);
    // Stepped before the second cursor opens, so the first statement is in the middle of its run
    // and cannot be lent out again.
    ASSERT_EQ(first.moveNext(), 1);
    ASSERT_EQ(second.open(db.getNativeConnection(), kConnectionSqlite, all), 1);
    EXPECT_EQ(cache().takenCount(), 2u);
    ASSERT_EQ(second.moveNext(), 1);
    EXPECT_EQ(first.getFieldValueAt(0).toUtf8(), "k1");
    EXPECT_EQ(second.getFieldValueAt(0).toUtf8(), "k1");
    // With one shared statement this step would move both cursors to k2; the second has to stay on
    // k1.
    ASSERT_EQ(first.moveNext(), 1);
    EXPECT_EQ(first.getFieldValueAt(0).toUtf8(), "k2");
    EXPECT_EQ(second.getFieldValueAt(0).toUtf8(), "k1");
}

struct SchemaChange {
    // Becomes the last part of the test's name, so each label must be unique and hold only
    // letters, digits and underscores.
    const char* label;
    // Adds the column Phone to Customer.
    void (*alter)(zekDatabase& db, const zekString& path);
};

class SchemaChangeTest : public StatementCacheTest, public ::testing::WithParamInterface<SchemaChange> {};

TEST_P(SchemaChangeTest, AQueryOpenedAfterAnAlterSeesTheNewColumns) {
    const SqlStatement all(u"SELECT * FROM Customer WHERE zekuid = 'k1'");
    ReadOnlyCursor before;
    ASSERT_EQ(before.open(db.getNativeConnection(), kConnectionSqlite, all), 1);
    // Read without a single step. SQLite prepares an outdated statement again by itself when it is
    // stepped, so a count asked for earlier depends on the cache noticing the change.
    const int columns = before.getColumnCount();
    before.close();
    // Makes sure that statements really were kept. With an empty cache the second open would
    // prepare afresh and the test would prove nothing.
    ASSERT_GT(cache().idleCount(), 0u);

    GetParam().alter(db, folder.file("cache.db"));

    ReadOnlyCursor after;
    ASSERT_EQ(after.open(db.getNativeConnection(), kConnectionSqlite, all), 1);
    std::vector<ColumnDescription> described;
    after.describeColumns(described);
    ASSERT_EQ(static_cast<int>(described.size()), columns + 1);
    // ALTER TABLE adds a column at the end, so Phone is the last one and its index equals the old
    // count: after 6 columns, numbered 0 to 5, it has index 6.
    EXPECT_EQ(described.back().name.toUtf8(), "Phone");
    // The record set's column list too.
    std::vector<ColumnDescription> tableColumns;
    ASSERT_EQ(db.getColumnNames(u"Customer", tableColumns), 1);
    EXPECT_EQ(findColumn(tableColumns, u"Phone"), columns);
}

INSTANTIATE_TEST_SUITE_P(
    Alters, SchemaChangeTest,
    ::testing::Values(SchemaChange{"OurOwnStatement",
                                   [](zekDatabase& db, const zekString&) {
                                       ASSERT_EQ(db.addColumn(u"Customer", u"Phone", u"varchar", 20, 20, 0, 0,
                                                              0, 0, 0, zekString()),
                                                 1);
                                   }},
                      SchemaChange{"AnotherConnection",
                                   [](zekDatabase&, const zekString& path) {
                                       // The change is made behind our connection's back; nothing
                                       // but the file itself can tell of it.
                                       sqlite3* other = nullptr;
                                       ASSERT_EQ(sqlite3_open(path.toUtf8().c_str(), &other), SQLITE_OK);
                                       // EXPECT, so that the close below still runs when the
                                       // statement fails; an ASSERT would return with the
                                       // connection open.
                                       EXPECT_EQ(sqlite3_exec(other,
                                                              "ALTER TABLE Customer ADD Phone varchar(20)",
                                                              nullptr, nullptr, nullptr),
                                                 SQLITE_OK);
                                       sqlite3_close(other);
                                   }}),
    [](const ::testing::TestParamInfo<SchemaChange>& info) { return std::string(info.param.label); });

// The version is read again only when it may have moved: these run the ways it can move while a
// read transaction seems to go on, each with a kept statement described before its first step.
class KeptStatementSchemaTest : public StatementCacheTest {
protected:
    // The connection that the database object itself uses. What is run on it directly passes the
    // object by, so the object gets no call that could tell it of the change.
    sqlite3* handle() { return static_cast<sqlite3*>(db.getConnectionHandle()); }
    // Runs several statements parted by semicolons in turn and stops at the first error. Rows are
    // dropped, as no callback is given.
    bool raw(const char* sql) { return sqlite3_exec(handle(), sql, nullptr, nullptr, nullptr) == SQLITE_OK; }
    // Columns of the kept statement, described before it steps.
    int columnsBeforeStep() {
        // Lives only for this call, so the statement is idle again when the next call asks for the
        // same text.
        ReadOnlyCursor cursor;
        EXPECT_EQ(cursor.open(db.getNativeConnection(), kConnectionSqlite, all), 1)
            << cursor.getLastError().toUtf8();
        return cursor.getColumnCount();
    }
    // The tests end their own transaction before calling this: with a rollback journal, a read
    // lock still held would keep the other connection from committing.
    void alterFromAnotherConnection() {
        sqlite3* other = nullptr;
        ASSERT_EQ(sqlite3_open(folder.file("cache.db").toUtf8().c_str(), &other), SQLITE_OK);
        EXPECT_EQ(
            sqlite3_exec(other, "ALTER TABLE Customer ADD Phone varchar(20)", nullptr, nullptr, nullptr),
            SQLITE_OK);
        sqlite3_close(other);
    }

    // The star makes the number of columns follow the table, so an outdated statement shows itself
    // by its count.
    const SqlStatement all{u"SELECT * FROM Customer WHERE zekuid = 'k1'"};
};

TEST_F(KeptStatementSchemaTest, InsideATransactionTheVersionIsReadOnce) {
    ASSERT_EQ(db.beginTransaction(), 1);
    const int columns = columnsBeforeStep();
    // Taken after the first statement of the transaction, which may have to read the version. From
    // there on the transaction's view of the file is fixed and no further read is needed.
    const std::uint64_t reads = cache().versionReads();
    for (int i = 0; i < 5; ++i) EXPECT_EQ(columnsBeforeStep(), columns);
    // A statement with another text, run to its end, must not cause a read either.
    EXPECT_EQ(rowsOf(db, SqlStatement(u"SELECT Name FROM Customer WHERE zekuid = 'k2'")),
              std::vector<std::string>{"Bo"});
    EXPECT_EQ(cache().versionReads(), reads);
    ASSERT_EQ(db.commitTransaction(), 1);
    // Outside one, every statement handed out may meet another connection's change.
    columnsBeforeStep();
    columnsBeforeStep();
    EXPECT_EQ(cache().versionReads(), reads + 2);
}

TEST_F(KeptStatementSchemaTest, AnotherConnectionsChangeShowsInOurNextTransaction) {
    ASSERT_EQ(db.beginTransaction(), 1);
    const int columns = columnsBeforeStep();
    // Ends the read lock, which lets the other connection write, and with it the time for which
    // the version read earlier holds.
    ASSERT_EQ(db.commitTransaction(), 1);
    ASSERT_NO_FATAL_FAILURE(alterFromAnotherConnection());
    ASSERT_EQ(db.beginTransaction(), 1);
    // A version remembered from the first transaction would still give the old count here.
    EXPECT_EQ(columnsBeforeStep(), columns + 1);
    ASSERT_EQ(db.commitTransaction(), 1);
}

TEST_F(KeptStatementSchemaTest, ATransactionBegunAnewPastTheKeptStatementsIsNoticed) {
    // The transaction ends and another begins on the handle itself, and so is seen only by the
    // data version that the new one's first read moves.
    ASSERT_TRUE(raw("BEGIN; SELECT count(*) FROM Customer"));
    const int columns = columnsBeforeStep();
    ASSERT_TRUE(raw("COMMIT"));
    ASSERT_NO_FATAL_FAILURE(alterFromAnotherConnection());
    // The kept statements are used inside a transaction both before and after this point, so being
    // in one does not show that it is a different one.
    ASSERT_TRUE(raw("BEGIN; SELECT count(*) FROM Customer"));
    EXPECT_EQ(columnsBeforeStep(), columns + 1);
    ASSERT_TRUE(raw("COMMIT"));
}

TEST_F(KeptStatementSchemaTest, OurOwnChangesAndTheirRollBackAreSeenAtOnce) {
    ASSERT_TRUE(raw("BEGIN; SELECT count(*) FROM Customer"));
    const int columns = columnsBeforeStep();
    // On the handle itself, past the database object.
    ASSERT_TRUE(raw("ALTER TABLE Customer ADD Phone varchar(20)"));
    EXPECT_EQ(columnsBeforeStep(), columns + 1);
    // Rolled back, with a new transaction at once: nothing else tells of it.
    ASSERT_TRUE(raw("ROLLBACK; BEGIN; SELECT count(*) FROM Customer"));
    // The count goes from n to n + 1 and back to n; a statement prepared between the change and
    // the roll back would still show Phone.
    EXPECT_EQ(columnsBeforeStep(), columns);
    ASSERT_TRUE(raw("COMMIT"));
}

struct FailedRun {
    const char* label;
    // Has the same text as the succeeding statement in both cases below, so the second run meets
    // the statement that has just failed.
    SqlStatement failing;
    SqlStatement succeeding;
    // What the query gives afterwards.
    SqlStatement check;
    // In the form that rowsOf() gives, with a bar between the values.
    std::vector<std::string> rows;
};

class FailedRunTest : public StatementCacheTest, public ::testing::WithParamInterface<FailedRun> {};

TEST_P(FailedRunTest, TheStatementRunAgainAfterAnErrorGivesTheRightResult) {
    const FailedRun& run = GetParam();
    ReadOnlyCursor failing;
    // The error may show on opening or only at the first step; the test accepts either.
    if (failing.open(db.getNativeConnection(), kConnectionSqlite, run.failing)) {
        EXPECT_EQ(failing.moveNext(), 0);
        EXPECT_TRUE(failing.failed());
    }
    // Gives the statement back before the same text is opened again; otherwise the next cursor
    // would need one of its own.
    failing.close();
    ReadOnlyCursor succeeding;
    ASSERT_EQ(succeeding.open(db.getNativeConnection(), kConnectionSqlite, run.succeeding), 1);
    // Steps to the end with nothing to do for a row, so that the statement runs to completion
    // whether it gives rows or not.
    while (succeeding.moveNext()) {
    }
    EXPECT_FALSE(succeeding.failed()) << succeeding.getLastError().toUtf8();
    succeeding.close();
    EXPECT_EQ(rowsOf(db, run.check), run.rows);
}

// Lets a text and its values be written as one expression inside the parameter lists.
SqlStatement withValues(const char16_t* text, std::vector<SqlValue> values) {
    SqlStatement statement(text);
    statement.values = std::move(values);
    return statement;
}

// The smallest 64-bit integer has no positive counterpart, so abs() overflows. The check then
// binds -7 and expects 7 in both rows; a -5 left over from the run before would give 5. In the
// second case k1 must keep the name Ann, and only k3 is added.
INSTANTIATE_TEST_SUITE_P(
    Errors, FailedRunTest,
    ::testing::Values(
        // abs() of the smallest integer fails while stepping.
        FailedRun{"StepError",
                  withValues(u"SELECT abs(?), Name FROM Customer ORDER BY zekuid",
                             {SqlValue::ofInteger(std::numeric_limits<std::int64_t>::min())}),
                  withValues(u"SELECT abs(?), Name FROM Customer ORDER BY zekuid", {SqlValue::ofInteger(-5)}),
                  withValues(u"SELECT abs(?), Name FROM Customer ORDER BY zekuid", {SqlValue::ofInteger(-7)}),
                  {"7|Ann", "7|Bo"}},
        // A duplicate key refused by the unique index, then a new one.
        FailedRun{"ConstraintError",
                  insertCustomer(u"k1", u"Again"),
                  insertCustomer(u"k3", u"Cy"),
                  SqlStatement(u"SELECT zekuid, Name FROM Customer ORDER BY zekuid"),
                  {"k1|Ann", "k2|Bo", "k3|Cy"}}),
    [](const ::testing::TestParamInfo<FailedRun>& info) { return std::string(info.param.label); });

// Files the default file system has open, counted by a shim in front of it.
struct FileCount {
    // Static, because SQLite calls the shim through plain function pointers, whose lambdas cannot
    // capture.
    static sqlite3_vfs* real;
    static int open;
    // The header in front of the real file's own data. The base must come first, since SQLite sees
    // only a sqlite3_file pointer and looks for the methods there.
    struct File {
        sqlite3_file base;
        sqlite3_file* inner;
    };
};
sqlite3_vfs* FileCount::real = nullptr;
int FileCount::open = 0;

TEST(StatementCacheCloseTest, ClosingWithKeptStatementsClosesTheFile) {
    // The shim hands the real file system's methods through and counts opens and closes of the
    // main file; sqlite3_close (not _v2) refuses, and keeps the file, while a statement is alive.
    static sqlite3_vfs shim;
    FileCount::real = sqlite3_vfs_find(nullptr);
    ASSERT_NE(FileCount::real, nullptr);
    shim = *FileCount::real;
    shim.zName = "zekcounting";
    // SQLite allocates this many bytes for a file: with a header of 16 bytes and a real file of
    // 120, it sets aside 136.
    shim.szOsFile = static_cast<int>(sizeof(FileCount::File)) + FileCount::real->szOsFile;
    static sqlite3_io_methods methods;
    shim.xOpen = [](sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags) {
        auto* counted = reinterpret_cast<FileCount::File*>(file);
        // One header further on, where the real file's share of the allocation begins.
        counted->inner = reinterpret_cast<sqlite3_file*>(counted + 1);
        int rc = FileCount::real->xOpen(FileCount::real, name, counted->inner, flags, outFlags);
        if (rc != SQLITE_OK) {
            // Null methods tell SQLite that there is nothing to close, so a failed open is neither
            // counted up nor down.
            file->pMethods = nullptr;
            return rc;
        }
        // The table is shared by the files opened through the shim. That works because each
        // forwarding method looks up the methods of its own inner file.
        methods = *counted->inner->pMethods;
        methods.xClose = [](sqlite3_file* f) {
            auto* c = reinterpret_cast<FileCount::File*>(f);
            --FileCount::open;
            return c->inner->pMethods->xClose(c->inner);
        };
// The generic lambda takes its argument types from the member it is assigned to, so one macro
// serves methods with different parameters.
#define ZEK_FORWARD(member, ...)                                                                             \
    methods.member = [](sqlite3_file* f, auto... args) {                                                     \
        auto* c = reinterpret_cast<FileCount::File*>(f);                                                     \
        return c->inner->pMethods->member(c->inner, args...);                                                \
    };
        ZEK_FORWARD(xRead)
        ZEK_FORWARD(xWrite)
        ZEK_FORWARD(xTruncate)
        ZEK_FORWARD(xSync)
        ZEK_FORWARD(xFileSize)
        ZEK_FORWARD(xLock)
        ZEK_FORWARD(xUnlock)
        ZEK_FORWARD(xCheckReservedLock)
        ZEK_FORWARD(xFileControl)
        ZEK_FORWARD(xSectorSize)
        ZEK_FORWARD(xDeviceCharacteristics)
#undef ZEK_FORWARD
        // No shared memory or memory mapping through the shim: the rollback journal needs neither.
        methods.iVersion = 1;
        file->pMethods = &methods;
        ++FileCount::open;
        return SQLITE_OK;
    };
    // The 1 makes the shim the default, so that an open naming no file system goes through it.
    ASSERT_EQ(sqlite3_vfs_register(&shim, 1), SQLITE_OK);

    SqliteTestFolder folder;
    {
        zekDatabase db;
        ASSERT_NO_FATAL_FAILURE(openCustomerDatabase(db, folder.file("close.db"), u"Qty"));
        ASSERT_EQ(db.executeStatement(insertCustomer(u"k1", u"Ann")), 1) << lastError(db);
        int handle = 0;
        ASSERT_EQ(db.RecordsetCreate(handle), 1);
        ASSERT_EQ(db.RecordsetOpen(handle, u"Customer", zekString(), 0), 1) << lastError(db);
        db.RecordsetClose(handle);
        // Closing must have kept statements to deal with, or the test would pass without showing
        // anything.
        ASSERT_GT(db.getNativeConnection()->sqliteStatements().idleCount(), 0u);
        // Shows that the shim really is in use; otherwise the zero after closing would mean
        // nothing.
        EXPECT_GT(FileCount::open, 0);
        EXPECT_EQ(db.close(), 1);
        EXPECT_EQ(FileCount::open, 0);
    }
    sqlite3_vfs_unregister(&shim);
    // Makes the real file system the default again for tests that run later in the same process.
    sqlite3_vfs_register(FileCount::real, 1);
}

} // namespace
