// The ODBC path for real: unixODBC with the SQLite ODBC driver registered for this process.
#include "database/ODBCConnection.h"
#include "database/ReadOnlyCursor.h"
#include "database/sqlForms.h"
#include "database/support/OdbcTestDriver.h"
#include "database/support/SqliteTestFolder.h"
#include "database/zekDatabase.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace {

std::string utf8(const zekString& text) {
    return text.toUtf8();
}

// Gives each test its own database file through the driver. Where the driver cannot be registered
// the test is skipped and connection stays empty.
class OdbcTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The skip returns from this function only, so a derived SetUp has to ask IsSkipped before
        // it goes on.
        if (!registerOdbcTestDriver()) GTEST_SKIP() << "SQLite ODBC driver not installed";
        connection = odbcTestConnectionString(folder.file("odbc.db"));
    }

    SqliteTestFolder folder;
    zekString connection;
};

TEST_F(OdbcTest, ConnectionFailuresKeepTheDriversMessage) {
    ODBCConnection odbc;
    // Before any connect, calls fail or return nothing and leave the error text empty; the
    // messages checked further down therefore come from the failed connect itself.
    EXPECT_EQ(odbc.execute(SqlStatement(u"SELECT 1")), 0);
    EXPECT_EQ(odbc.openCursor(SqlStatement(u"SELECT 1")), nullptr);
    EXPECT_EQ(odbc.beginTransaction(), 0);
    EXPECT_TRUE(odbc.getTableNames().empty());
    EXPECT_EQ(utf8(odbc.getLastError()), "");

    EXPECT_EQ(odbc.connectWithConnectionString(u"Driver={NoSuchDriver};Database=x;"), 0);
    EXPECT_FALSE(odbc.isConnected());
    EXPECT_NE(utf8(odbc.getLastError()).find("Can't open lib 'NoSuchDriver'"), std::string::npos)
        << utf8(odbc.getLastError());
    EXPECT_EQ(utf8(odbc.getLastSqlState()), "01000");

    // A failed connect leaves a fresh handle that connects next time.
    ASSERT_EQ(odbc.connectWithConnectionString(connection), 1) << utf8(odbc.getLastError());
    // Connecting again while connected also reports success and leaves the connection open.
    ASSERT_EQ(odbc.connectWithConnectionString(connection), 1);
    EXPECT_TRUE(odbc.isConnected());
    EXPECT_EQ(odbc.disconnect(), 1);
    EXPECT_FALSE(odbc.isConnected());
}

TEST_F(OdbcTest, StatementsCursorsAndCatalogue) {
    ODBCConnection odbc;
    ASSERT_EQ(odbc.connectWithConnectionString(connection), 1) << utf8(odbc.getLastError());
    EXPECT_TRUE(odbc.getTableNames().empty());
    ASSERT_EQ(odbc.execute(SqlStatement(u"CREATE TABLE T(Name varchar(60), Qty integer, Price float)")), 1);
    // An update that touches no row is no failure.
    EXPECT_EQ(odbc.execute(SqlStatement(u"UPDATE T SET Qty=1 WHERE 0")), 1);

    // Values are bound to the question marks in order, so the apostrophe in the name needs no
    // doubling and the accented letter passes as text.
    SqlStatement insert(u"INSERT INTO T VALUES(?,?,?)");
    insert.values = {SqlValue::ofText(u"O'Brien \u00e9"), SqlValue::ofInteger(3), SqlValue::ofReal(2.5)};
    ASSERT_EQ(odbc.execute(insert), 1) << utf8(odbc.getLastError());

    EXPECT_EQ(odbc.execute(SqlStatement(u"INSERT INTO Nowhere VALUES(1)")), 0);
    EXPECT_NE(utf8(odbc.getLastError()).find("no such table: Nowhere"), std::string::npos)
        << utf8(odbc.getLastError());

    std::vector<zekString> tables = odbc.getTableNames();
    ASSERT_EQ(tables.size(), 1u);
    EXPECT_EQ(utf8(tables[0]), "T");
    std::vector<OdbcColumnEntry> columns = odbc.getColumns(u"T");
    ASSERT_EQ(columns.size(), 3u);
    EXPECT_EQ(utf8(columns[0].name), "Name");
    EXPECT_EQ(utf8(columns[0].typeName), "varchar");
    // The size is the one declared in varchar(60), and the type name comes back without it.
    EXPECT_EQ(columns[0].size, 60);
    EXPECT_EQ(utf8(columns[1].typeName), "integer");
    // An unknown table gives an empty list, which a caller cannot tell from a table without
    // columns.
    EXPECT_TRUE(odbc.getColumns(u"Nowhere").empty());

    OdbcStatement statement = odbc.openCursor(SqlStatement(u"SELECT Name, Qty FROM T"));
    ASSERT_NE(statement, nullptr);
    EXPECT_EQ(odbc.getColumnCount(statement), 2);
    int type = 0, nameLength = 0, digits = 0, nullable = 0;
    std::uint64_t size = 0;
    zekString name;
    ASSERT_TRUE(odbc.describeColumn(statement, 0, type, name, nameLength, digits, nullable, size));
    EXPECT_EQ(utf8(name), "Name");
    // Columns count from 0, so with two of them index 2 is the first one out of range.
    EXPECT_FALSE(odbc.describeColumn(statement, 2, type, name, nameLength, digits, nullable, size));
    EXPECT_TRUE(odbc.fetchFirst(statement));
    // The table holds one row. A fetch past it reports End, a result of its own and not a failure.
    EXPECT_EQ(odbc.fetch(statement), OdbcFetch::End);
    odbc.closeCursor(statement);

    // A statement without a result set: the fetch fails with the driver's message.
    statement = odbc.openCursor(SqlStatement(u"UPDATE T SET Qty=4"));
    ASSERT_NE(statement, nullptr);
    EXPECT_FALSE(odbc.fetchNext(statement));
    // The last error before this named Nowhere. Its absence shows that the failed fetch replaced
    // the text and did not leave the old one standing.
    EXPECT_EQ(utf8(odbc.getLastError()).find("Nowhere"), std::string::npos) << "a message of its own";
    EXPECT_NE(utf8(odbc.getLastError()), "");
    odbc.closeCursor(statement);

    // SQL Server's types: wide varchar reads as varchar; bigint and decimal are numeric, float
    // and real are not.
    EXPECT_EQ(odbcTypeName(-9), u"varchar");
    std::vector<int> numeric;
    // In list order, the first four codes must give numeric type names and the last three must
    // not. The check goes through the name, so a change in odbcTypeName can alter which columns
    // count as numeric.
    for (int code : {-5, 3, 2, 4, 6, 7, -9}) numeric.push_back(isNumericTypeName(odbcTypeName(code)));
    EXPECT_EQ(numeric, (std::vector<int>{1, 1, 1, 1, 0, 0, 0}));
}

TEST_F(OdbcTest, TransactionsEndWithAutoCommitBack) {
    ODBCConnection odbc;
    ASSERT_EQ(odbc.connectWithConnectionString(connection), 1);
    ASSERT_EQ(odbc.execute(SqlStatement(u"CREATE TABLE T(a integer)")), 1);
    ASSERT_EQ(odbc.beginTransaction(), 1);
    ASSERT_EQ(odbc.execute(SqlStatement(u"INSERT INTO T VALUES(1)")), 1);
    // Discards the row 1. The second begin right after it succeeds only if the rollback really
    // ended the transaction.
    ASSERT_EQ(odbc.rollbackTransaction(), 1);
    ASSERT_EQ(odbc.beginTransaction(), 1);
    ASSERT_EQ(odbc.execute(SqlStatement(u"INSERT INTO T VALUES(2)")), 1);
    ASSERT_EQ(odbc.commitTransaction(), 1);
    // Auto-commit again: a second connection sees this row at once.
    ASSERT_EQ(odbc.execute(SqlStatement(u"INSERT INTO T VALUES(3)")), 1);
    ODBCConnection other;
    ASSERT_EQ(other.connectWithConnectionString(connection), 1);
    OdbcStatement statement = other.openCursor(SqlStatement(u"SELECT group_concat(a) FROM T"));
    ASSERT_TRUE(other.fetchFirst(statement));
    char16_t buffer[32] = {};
    std::int64_t length = 0;
    // The column is counted from 0 and the buffer size is given in bytes. The returned length is
    // in bytes too, without the terminator: "2,3" is three units, so 6.
    ASSERT_TRUE(other.getData(statement, 0, -8 /* SQL_C_WCHAR */, buffer, sizeof buffer, length));
    // 1 is missing because it was rolled back. 3 was inserted after the commit with no transaction
    // of its own, so it shows up here only if auto-commit is on again.
    EXPECT_EQ(std::u16string(buffer), u"2,3");
    EXPECT_EQ(length, 6);
    other.closeCursor(statement);
}

TEST_F(OdbcTest, SetUpToleratesOnlyWhatExistsAlready) {
    ODBCConnection odbc;
    ASSERT_EQ(odbc.connectWithConnectionString(connection), 1);
    zekString error;
    std::vector<SqlStatement> statements = {SqlStatement(u"CREATE TABLE A(x)"),
                                            SqlStatement(u"CREATE TABLE A(x)"),
                                            SqlStatement(u"CREATE TABLE B(x)")};
    // The second statement fails because A exists; that is tolerated, B is still created and the
    // result is 1. The message stays in error even so, which means the return value, not an empty
    // text, tells success.
    ASSERT_EQ(executeToleratingExisting(odbc, statements, error), 1);
    EXPECT_NE(utf8(error).find("table A already exists"), std::string::npos) << utf8(error);
    EXPECT_EQ(odbc.getTableNames().size(), 2u);

    // The SQLite driver rejects USE as a syntax error. That is no "already exists" failure, so the
    // run stops there and C is not created.
    statements = {SqlStatement(u"USE master;"), SqlStatement(u"CREATE TABLE C(x)")};
    EXPECT_EQ(executeToleratingExisting(odbc, statements, error), 0);
    EXPECT_NE(utf8(error).find("syntax error"), std::string::npos) << utf8(error);
    EXPECT_EQ(odbc.getTableNames().size(), 2u) << "nothing runs after a failure";
}

TEST_F(OdbcTest, DatabaseObjectAndCursorOverOdbc) {
    zekDatabase db;
    // Set before connecting. The cursors opened on this connection below are given the same
    // number.
    db.SetConnectionType(1003);
    // The settings' connection: the SQLite driver ignores the server and the login.
    ASSERT_EQ(db.connect(folder.file("odbc.db"), u"ZekSQLite3", u"127.0.0.1", u"1433", u"sa", u"pw", 0), 1);
    EXPECT_EQ(utf8(db.getDatabasePath()), utf8(folder.file("odbc.db")));
    ASSERT_EQ(
        db.executeSql(
            u"CREATE TABLE T(zekuid varchar(40), Name varchar(60), Qty bigint, Small smallint, Note text)"),
        1);
    SqlStatement insert(u"INSERT INTO T VALUES(?,?,?,?,?)");
    insert.values = {SqlValue::ofText(u"k1"), SqlValue::ofText(u"  O'Brien  "), SqlValue::ofInteger(7),
                     SqlValue::ofReal(1.5), SqlValue::ofText(zekString().fill(u'x', 5000))};
    ASSERT_EQ(db.executeStatement(insert), 1);
    // Only the key is given, so the other four columns are null in this row; the cursor later
    // reads its Name as an empty text.
    ASSERT_EQ(db.executeSql(u"INSERT INTO T(zekuid) VALUES('k2')"), 1);

    ReadOnlyCursor cursor;
    ASSERT_EQ(cursor.open(db.getNativeConnection(), 1003, SqlStatement(u"SELECT * FROM T ORDER BY zekuid")),
              1)
        << utf8(cursor.getLastError());
    std::vector<ColumnDescription> columns;
    ASSERT_EQ(cursor.describeColumns(columns), 1);
    ASSERT_EQ(columns.size(), 5u);
    EXPECT_EQ(utf8(columns[1].name), "Name");
    ASSERT_EQ(cursor.moveNext(), 1);
    // The field is found whatever the case of its name, and the blanks stored around the value are
    // trimmed when it is read.
    EXPECT_EQ(utf8(cursor.getFieldValue(u"NAME")), "O'Brien");
    EXPECT_EQ(utf8(cursor.getFieldValue(u"Qty")), "7");
    // The cursor hands back the 5000 stored characters cut to 4047, without failing, so longer
    // texts cannot be read whole this way.
    EXPECT_EQ(cursor.getFieldValue(u"Note").length(), 4047);
    // Five columns are numbered 0 to 4. An index past them gives an empty text, the same as a null
    // value would.
    EXPECT_EQ(utf8(cursor.getFieldValueAt(5)), "");
    ASSERT_EQ(cursor.moveNext(), 1);
    EXPECT_EQ(utf8(cursor.getFieldValue(u"Name")), "");
    EXPECT_EQ(cursor.moveNext(), 0);
    // moveNext answers 0 at the end of the rows, so a caller asks failed() to learn whether the
    // reading ended normally.
    EXPECT_FALSE(cursor.failed());
    EXPECT_EQ(cursor.close(), 1);

    std::vector<zekString> tables;
    ASSERT_EQ(db.getTableNames(tables), 1);
    // Searches for T and does not compare the whole list, so other names in it would not matter.
    EXPECT_NE(std::find(tables.begin(), tables.end(), zekString(u"T")), tables.end());
    ASSERT_EQ(db.getColumnNames(u"T", columns), 1);
    ASSERT_EQ(columns.size(), 5u);
    // Numeric by the driver's type names.
    std::vector<int> numeric;
    for (const ColumnDescription& c : columns) numeric.push_back(c.isNumeric);
    // Bigint and smallint are numeric; the two varchar columns and the text column are not. What
    // is stored plays no part, so the 1.5 in Small changes nothing.
    EXPECT_EQ(numeric, (std::vector<int>{0, 0, 1, 1, 0}));

    ASSERT_EQ(db.beginTransaction(), 1);
    ASSERT_EQ(db.executeSql(u"DELETE FROM T"), 1);
    // Brings both deleted rows back; the count of 2 at the end of the test depends on it.
    ASSERT_EQ(db.rollbackTransaction(), 1);
    EXPECT_EQ(db.executeSql(u"SELECT * FROM Nowhere"), 0);
    zekString error;
    db.getLastError(error);
    EXPECT_NE(utf8(error).find("no such table: Nowhere"), std::string::npos);

    ReadOnlyCursor count;
    // Runs after a failed statement and a rolled-back transaction, so it also shows that the
    // connection is still usable.
    ASSERT_EQ(count.open(db.getNativeConnection(), 1003, SqlStatement(u"SELECT count(*) FROM T")), 1);
    ASSERT_EQ(count.moveNext(), 1);
    EXPECT_EQ(utf8(count.getFieldValueAt(0)), "2");
    EXPECT_EQ(db.close(), 1);
    // After close a statement is refused; it does not open the connection again.
    EXPECT_EQ(db.executeSql(u"SELECT 1"), 0);
}

// Two database objects on one file through the driver, as two tills on one server database.
class OdbcTillsTest : public OdbcTest {
protected:
    void SetUp() override {
        OdbcTest::SetUp();
        // Without the driver, the skip in the base SetUp has only returned from there; going on
        // would fail on the open below instead of skipping.
        if (IsSkipped()) return;
        for (zekDatabase* db : {&first, &second}) {
            db->SetConnectionType(1003);
            // The driver waits only briefly for a lock, so a held one fails a step at once.
            ASSERT_EQ(db->open(connection + u"Timeout=100;"), 1) << lastError(*db);
        }
        ASSERT_EQ(first.executeSql(u"CREATE TABLE T(a integer)"), 1) << lastError(first);
    }

    static std::string lastError(zekDatabase& db) {
        zekString text;
        db.getLastError(text);
        return utf8(text);
    }

    // The rows as another connection sees them.
    std::string rows() {
        ReadOnlyCursor cursor;
        if (!cursor.open(second.getNativeConnection(), 1003,
                         SqlStatement(u"SELECT COALESCE(group_concat(a), '') FROM T")) ||
            !cursor.moveNext())
            return "<none>";
        return utf8(cursor.getFieldValueAt(0));
    }

    zekDatabase first, second;
};

TEST_F(OdbcTillsTest, AnInnerCommitLeavesTheOuterTransactionOpen) {
    ASSERT_EQ(first.beginTransaction(), 1);
    ASSERT_EQ(first.executeSql(u"INSERT INTO T VALUES(1)"), 1);
    ASSERT_EQ(first.beginTransaction(), 1);
    ASSERT_EQ(first.executeSql(u"INSERT INTO T VALUES(2)"), 1);
    // Ends only the inner level, depth 2 to 1, and commits nothing to the file. The rollback below
    // can therefore still discard 1, 2 and 3 together.
    ASSERT_EQ(first.commitTransaction(), 1);
    // Still one transaction: what follows is not committed statement by statement.
    ASSERT_EQ(first.executeSql(u"INSERT INTO T VALUES(3)"), 1);
    ASSERT_EQ(first.rollbackTransaction(), 1);
    EXPECT_EQ(rows(), "");

    ASSERT_EQ(first.beginTransaction(), 1);
    ASSERT_EQ(first.executeSql(u"INSERT INTO T VALUES(4)"), 1);
    ASSERT_EQ(first.commitTransaction(), 1);
    // A single level again: this commit is the outermost one, so the other connection sees the row
    // at once.
    EXPECT_EQ(rows(), "4");
    // A guarded change tells how many rows it met, as a void's guard needs.
    for (const auto& [sql, changed] : std::vector<std::pair<const char16_t*, int>>{
             {u"UPDATE T SET a = 5 WHERE a = 4", 1}, {u"UPDATE T SET a = 6 WHERE a = 4", 0}}) {
        ASSERT_EQ(first.executeSql(sql), 1);
        // Both updates succeed, so only the count tells them apart. The first turns 4 into 5 and
        // changes one row; the second looks for 4 again and finds none.
        EXPECT_EQ(first.lastChangeCount(), changed) << utf8(zekString(sql));
    }
    // The driver's own second begin is refused rather than accepted over the open one.
    ODBCConnection* odbc = first.getNativeConnection()->getOdbcConnection();
    // Works on the connection below the database object, past its counting of levels. Nesting
    // exists only in that upper layer, so a second begin here is an error.
    ASSERT_EQ(odbc->beginTransaction(), 1);
    EXPECT_EQ(odbc->beginTransaction(), 0);
    EXPECT_EQ(utf8(odbc->getLastError()), "A transaction is already open on this connection");
    // The refused begin left the first transaction open, so there is still one to roll back.
    EXPECT_EQ(odbc->rollbackTransaction(), 1);
}

TEST_F(OdbcTillsTest, AFailedCommitClosesTheConnectionAndCommitsNothing) {
    ASSERT_EQ(first.beginTransaction(), 1);
    ASSERT_EQ(first.executeSql(u"INSERT INTO T VALUES(1)"), 1);
    // The other till reads inside a transaction of its own: the commit cannot take the file while
    // that read lock is held.
    ASSERT_EQ(second.beginTransaction(), 1);
    // This read is what takes the lock: it runs on second inside its open transaction, and SQLite
    // holds the shared lock until that transaction ends. Without it the commit below would
    // succeed.
    EXPECT_EQ(rows(), "");
    // Waits for the short timeout given when the connection was opened, then fails.
    EXPECT_EQ(first.commitTransaction(), 0);
    EXPECT_NE(lastError(first).find("The connection to the database was closed"), std::string::npos)
        << lastError(first);
    // A failed commit closes the connection. Left open, it could still hold the pending row 1 and
    // commit it with later work.
    EXPECT_EQ(first.isOpen(), 0);
    // Only now is the read lock given up, after the failure has been checked.
    ASSERT_EQ(second.rollbackTransaction(), 1);

    // Nothing of the failed transaction arrives later, and nothing autocommits after it.
    EXPECT_EQ(first.executeSql(u"INSERT INTO T VALUES(2)"), 0);
    EXPECT_EQ(rows(), "");
    // The depth returns to 0 although neither a commit nor a rollback succeeded, so a later begin
    // would count as an outermost one.
    EXPECT_EQ(first.transactionDepth(), 0);
}

} // namespace

namespace {

// Runs the query and joins the columns of each row with bars, null reading as empty: k2, Bo and a
// null give "k2|Bo|". The open is checked with EXPECT because ASSERT can only be used in functions
// that return void.
std::vector<std::string> odbcRows(zekDatabase& db, const SqlStatement& query) {
    std::vector<std::string> rows;
    ReadOnlyCursor cursor;
    EXPECT_EQ(cursor.open(db.getNativeConnection(), 1003, query), 1) << utf8(cursor.getLastError());
    while (cursor.moveNext()) {
        std::string row;
        for (int i = 0; i < cursor.getColumnCount(); ++i)
            row += (i ? "|" : "") + utf8(cursor.getFieldValueAt(i));
        rows.push_back(row);
    }
    return rows;
}

TEST_F(OdbcTest, PreparedStatementsAreKeptAndRunAgainAsNew) {
    zekDatabase db;
    db.SetConnectionType(1003);
    ASSERT_EQ(db.connect(folder.file("odbc.db"), u"ZekSQLite3", u"127.0.0.1", u"1433", u"sa", u"pw", 0), 1);
    ASSERT_EQ(db.executeSql(u"CREATE TABLE T(zekuid varchar(40) UNIQUE, Name varchar(60))"), 1);
    ODBCConnection* odbc = db.getNativeConnection()->getOdbcConnection();
    // Builds a new object with the same text for every call, so a kept statement can only be found
    // again by its text, not by the identity of the object.
    auto insert = [](const char16_t* key, const char16_t* name) {
        SqlStatement statement(u"INSERT INTO T(zekuid, Name) VALUES(?, ?)");
        statement.values = {SqlValue::ofText(key), SqlValue::ofText(name)};
        return statement;
    };
    ASSERT_EQ(db.executeStatement(insert(u"k1", u"Ann")), 1);
    const size_t kept = odbc->keptStatementCount();
    EXPECT_GT(kept, 0u);
    // The same text again takes the kept statement, with the new values; a refused run (the
    // unique key) is not kept, and the next run is right.
    ASSERT_EQ(db.executeStatement(insert(u"k2", u"Bo")), 1);
    // The second run neither added an entry nor used one up: the statement it took was put back
    // afterwards.
    EXPECT_EQ(odbc->keptStatementCount(), kept);
    EXPECT_EQ(db.executeStatement(insert(u"k1", u"Again")), 0);
    // Follows the refused insert with the same text, so nothing of the failed run, neither its
    // values nor its state, may carry over.
    ASSERT_EQ(db.executeStatement(insert(u"k3", u"Cy")), 1);

    SqlStatement byKey(u"SELECT * FROM T WHERE zekuid <> ? ORDER BY zekuid");
    byKey.values = {SqlValue::ofText(u"k2")};
    EXPECT_EQ(odbcRows(db, byKey), (std::vector<std::string>{"k1|Ann", "k3|Cy"}));
    // Same text, other value. The kept query must start afresh with k1 excluded; old rows or the
    // old value would show as a wrong list.
    byKey.values = {SqlValue::ofText(u"k1")};
    EXPECT_EQ(odbcRows(db, byKey), (std::vector<std::string>{"k2|Bo", "k3|Cy"}));

    // Our own schema change empties them; the query prepared again sees the new column.
    ASSERT_EQ(db.executeSql(u"ALTER TABLE T ADD Phone varchar(20)"), 1);
    EXPECT_EQ(odbc->keptStatementCount(), 0u);
    // The bar at the end is the new Phone column, null in the old rows. A SELECT * still prepared
    // for the earlier table would give two columns and no such bar.
    EXPECT_EQ(odbcRows(db, byKey), (std::vector<std::string>{"k2|Bo|", "k3|Cy|"}));
    EXPECT_EQ(db.close(), 1);
    EXPECT_EQ(odbc->keptStatementCount(), 0u);
}

// A look-up by key (digits) compares the bare column in SQL Server's form too, so that the key's
// index serves it; a value with letters is still compared folded. The record set's statement of
// that form, run over the driver, finds each row.
TEST_F(OdbcTest, ALookUpByADigitKeyComparesTheBareColumn) {
    zekDatabase db;
    db.SetConnectionType(1003);
    ASSERT_EQ(db.connect(folder.file("odbc.db"), u"ZekSQLite3", u"127.0.0.1", u"1433", u"sa", u"pw", 0), 1);
    ASSERT_EQ(db.executeSql(u"CREATE TABLE T(zekuid varchar(40), Name varchar(60), locationid varchar(20))"),
              1);
    // The key ending in 612 occurs twice, Bo at location 1 and Dee at location 2, so the location
    // condition is needed to find a single row. The key ab7 is stored in lower case.
    ASSERT_EQ(
        db.executeSql(u"INSERT INTO T VALUES('2024010203040500611','Ann','1'),"
                      u"('2024010203040500612','Bo','1'),('ab7','Cy','1'),('2024010203040500612','Dee','2')"),
        1);
    std::vector<ColumnDescription> columns;
    ASSERT_EQ(db.getColumnNames(u"T", columns), 1);
    struct Case {
        const char16_t* key;
        const char* where;
        const char* name;
    };
    // A key of digits is compared with the plain column, one with letters through UPPER. AB7 and
    // ab7 both have to find the stored ab7, so the bound value must be upper-cased as well;
    // otherwise ab7 would be compared with AB7 and miss.
    const Case cases[] = {
        {u"2024010203040500612", " FROM T WHERE locationid=? and zekuid=?", "Bo"},
        {u"AB7", " FROM T WHERE locationid=? and UPPER(zekuid)=?", "Cy"},
        {u"ab7", " FROM T WHERE locationid=? and UPPER(zekuid)=?", "Cy"},
    };
    for (const Case& c : cases) {
        RecordsetQuery query;
        zekString error;
        // Asks for the SQL Server form although SQLite runs it. This works because the statement
        // uses only plain comparisons and UPPER, which both understand.
        ASSERT_EQ(sqlFilterQuery(kDialectSqlServer, u"T", columns, u"",
                                 {{u"locationid", u"=", u"1", 0, 0}, {u"zekuid", u"=", c.key, 0, 0}}, query,
                                 error),
                  1)
            << utf8(error);
        // The select list is spelled out from the column descriptions in their order, so the text
        // depends on what getColumnNames returned above.
        EXPECT_EQ(utf8(query.select.text), std::string("SELECT zekuid,Name,locationid") + c.where);
        ReadOnlyCursor cursor;
        ASSERT_EQ(cursor.open(db.getNativeConnection(), 1003, query.select), 1)
            << utf8(cursor.getLastError());
        std::vector<std::string> names;
        while (cursor.moveNext()) names.push_back(utf8(cursor.getFieldValue(u"Name")));
        // Compares the whole list, so an additional row fails the case just as a missing one does.
        EXPECT_EQ(names, std::vector<std::string>{c.name}) << utf8(c.key);
    }
    EXPECT_EQ(db.close(), 1);
}

TEST_F(OdbcTest, AnIntegerQueryReadsItsFirstResult) {
    ODBCConnection odbc;
    ASSERT_EQ(odbc.connectWithConnectionString(connection), 1);
    ASSERT_EQ(odbc.execute(SqlStatement(u"CREATE TABLE T(a integer)")), 1);
    // One query with its expected return value, the expected output and, for a failure, a part of
    // the error text.
    struct Case {
        const char16_t* sql;
        int ran;
        std::int64_t value;
        const char* error;
    };
    const Case cases[] = {
        {u"SELECT -1", 1, -1, ""},
        {u"SELECT 7 UNION ALL SELECT 8", 1, 7, ""},
        {u"SELECT a FROM T WHERE a > 4", 0, 0, "The statement gave no value"},
        {u"INSERT INTO T VALUES(5)", 0, 0, "The statement gave no value"},
        {u"SELECT a FROM Nowhere", 0, 0, "no such table: Nowhere"},
    };
    for (const Case& c : cases) {
        // Starts at a value that no case expects. The failing cases want 0, so the output has to
        // be reset on failure and not left as it was.
        std::int64_t value = 99;
        EXPECT_EQ(odbc.queryInteger(SqlStatement(c.sql), value), c.ran) << utf8(zekString(c.sql));
        EXPECT_EQ(value, c.value) << utf8(zekString(c.sql));
        if (!c.ran) {
            // The error is looked at only for failing cases and only as a part of the text, since
            // the driver puts words of its own around it.
            EXPECT_NE(utf8(odbc.getLastError()).find(c.error), std::string::npos)
                << utf8(odbc.getLastError());
        }
    }
}

// Saves take turns on SQL Server through one application lock. No server runs here: a stand-in
// reports SQL Server and answers the lock's statements, while everything else of the save runs on
// the file through the driver.
class OdbcSaveTurnTest : public OdbcTest {
protected:
    struct Sent {
        std::string statement;
        bool inTransaction = false;
        // The rows as another connection saw them when it was sent.
        std::vector<std::string> committedRows;
    };

    void SetUp() override {
        OdbcTest::SetUp();
        if (IsSkipped()) return;
        other.SetConnectionType(1003);
        ASSERT_EQ(other.open(connection), 1);
        ASSERT_EQ(other.executeSql(u"CREATE TABLE T(a integer)"), 1);
    }

    // Opens the till with the stand-in: dbmsName empty keeps the driver's own; lock statements get
    // the answer (ran 0: refused) when taken, else run on the driver.
    void openTill(const char16_t* dbmsName, bool takeLocks, int ran, std::int64_t answer) {
        till.SetConnectionType(1003);
        // An unusual number on purpose of recognition: it has to turn up again as the lock timeout
        // in the statement text.
        till.setBusyTimeoutMilliseconds(1234);
        ODBCConnection* odbc = till.getNativeConnection()->getOdbcConnection();
        // Set before the open, so the reported name is already in force while connecting. The
        // lambda is kept beyond this function and therefore copies its settings; it also uses the
        // fixture through this.
        odbc->setStandIn({dbmsName, [this, odbc, takeLocks, ran, answer](const SqlStatement& statement,
                                                                         int& ranOut, std::int64_t& value) {
                              // Returning false passes the statement on to the driver, as happens
                              // with the inserts and the table's own queries.
                              if (!statement.text.contains(u"applock")) return false;
                              // Recorded before the answer is given and even when the driver is to
                              // run it, so an empty list proves that no lock statement was sent.
                              sent.push_back({utf8(statement.text), odbc->inTransaction(), rows()});
                              if (!takeLocks) return false;
                              // The case's answer applies to taking the lock only. A release
                              // succeeds whatever the case, so a refused lock does not also make
                              // its release fail.
                              const bool release = statement.text.contains(u"sp_releaseapplock");
                              ranOut = release ? 1 : ran;
                              value = release ? 0 : answer;
                              return true;
                          }});
        ASSERT_EQ(till.open(connection), 1);
    }

    std::vector<std::string> rows() { return odbcRows(other, SqlStatement(u"SELECT a FROM T ORDER BY a")); }

    // A save as the record layer makes one: an outer transaction with an inner one inside.
    int save(bool commit) {
        // A failed outermost begin returns at once: no level has been opened, so there is nothing
        // to roll back here.
        if (!till.beginTransaction()) return 0;
        if (!till.executeSql(u"INSERT INTO T VALUES(1)") || !till.beginTransaction() ||
            !till.executeSql(u"INSERT INTO T VALUES(2)") || !till.commitTransaction()) {
            // A failure after the begin has to undo the outer level too, or the till would stay in
            // a transaction.
            till.rollbackTransaction();
            return 0;
        }
        // Decides over both rows at once, because the inner commit above has not stored row 2 by
        // itself.
        return commit ? till.commitTransaction() : till.rollbackTransaction();
    }

    std::string lastError() {
        zekString text;
        till.getLastError(text);
        return utf8(text);
    }

    zekDatabase other, till;
    std::vector<Sent> sent;
};

TEST_F(OdbcSaveTurnTest, TheOutermostBeginTakesTheSaveLockOrFailsAsABusyFile) {
    // The lock is owned by the session, so the end of a transaction does not free it and an
    // explicit release is needed. SELECT @r returns the procedure's result as the one integer that
    // is read: 0 or more means granted, below 0 not granted.
    const std::string lock =
        "SET NOCOUNT ON; DECLARE @r int; EXEC @r = sp_getapplock @Resource = N'QuvoSaves', "
        "@LockMode = N'Exclusive', @LockOwner = N'Session', @LockTimeout = 1234; "
        "SET NOCOUNT OFF; SELECT @r;";
    const std::string release = "EXEC sp_releaseapplock @Resource = N'QuvoSaves', @LockOwner = N'Session'";
    // Ends at the opening bracket; each failing case supplies the rest with the closing one, and
    // the two together must equal the whole error text.
    const std::string busy =
        "The database is in use at another workstation and did not become free in time (";
    const std::vector<std::string> none, both = {"1", "2"};
    struct Case {
        const char* name;
        int ran;
        std::int64_t answer;
        bool commit;
        bool begins;
        std::vector<std::string> stored;
        // The statements after the lock: the release, with the rows committed by then.
        std::vector<std::vector<std::string>> releasesSeeing;
        const char* reason;
    };
    // With 0 or 1 the lock is held, so one release follows the commit or rollback. With -1 or -3
    // it was not obtained and no release may be sent.
    const Case cases[] = {
        {"granted at once, committed", 1, 0, true, true, both, {both}, ""},
        {"granted after a wait, rolled back", 1, 1, false, true, none, {none}, ""},
        {"timed out", 1, -1, true, false, none, {}, "the save lock was not granted: -1)"},
        {"deadlock victim", 1, -3, true, false, none, {}, "the save lock was not granted: -3)"},
        // The batch may have been granted before it failed, so the lock is given back.
        {"the batch refused", 0, 0, true, false, none, {none}, "The statement was refused)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        openTill(u"Microsoft SQL Server", true, c.ran, c.answer);
        ODBCConnection* odbc = till.getNativeConnection()->getOdbcConnection();
        EXPECT_TRUE(odbc->isSqlServer());
        EXPECT_EQ(save(c.commit), c.begins ? 1 : 0) << lastError();
        // The lock statement plus one for each expected release. The inner begin and commit send
        // none; otherwise a saving case would show more than two.
        EXPECT_EQ(sent.size(), c.releasesSeeing.size() + 1);
        // Bounded by both lists because EXPECT lets the test go on after a wrong size. At i = 1
        // the first entry of releasesSeeing is read, so i may reach its size but not pass it.
        for (size_t i = 0; i < sent.size() && i <= c.releasesSeeing.size(); ++i) {
            EXPECT_EQ(sent[i].statement, i == 0 ? lock : release);
            // The lock once auto-commit is off; the release once the transaction has ended.
            EXPECT_EQ(sent[i].inTransaction, i == 0);
            if (i > 0) {
                // Releasing before the commit would show an empty table here instead of 1 and 2,
                // and another till could start its save without seeing these rows.
                EXPECT_EQ(sent[i].committedRows, c.releasesSeeing[i - 1]);
            }
        }
        if (!c.begins) {
            EXPECT_EQ(lastError(), busy + c.reason);
        }
        // The lock is asked for inside an open driver transaction, so a begin that fails on the
        // lock has to end that transaction again. The depth must be back at 0 as well.
        EXPECT_FALSE(odbc->inTransaction());
        EXPECT_EQ(till.transactionDepth(), 0);
        EXPECT_EQ(rows(), c.stored);
        // Empties the table, closes the till and clears the record, so that the next case starts
        // from the same state. The record is cleared last, so statements sent while closing would
        // not count for the next case.
        ASSERT_EQ(other.executeSql(u"DELETE FROM T"), 1);
        ASSERT_EQ(till.close(), 1);
        sent.clear();
    }
}

TEST_F(OdbcSaveTurnTest, TheSqliteDriverAsksForNoLock) {
    // The empty name keeps the driver's own. Lock statements would be passed on to the driver, but
    // still recorded first.
    openTill(u"", false, 1, 0);
    EXPECT_EQ(utf8(till.getNativeConnection()->getOdbcConnection()->dbmsName()), "SQLite");
    EXPECT_EQ(save(true), 1) << lastError();
    EXPECT_EQ(rows(), (std::vector<std::string>{"1", "2"}));
    // The save stored both rows without a lock statement, so the decision rests on the reported
    // database name.
    EXPECT_TRUE(sent.empty());
}

} // namespace
