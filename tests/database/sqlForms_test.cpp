// Statement texts and bound values of both dialects, built without running them.
#include "database/sqlForms.h"

#include <gtest/gtest.h>

#include <cmath>

#include <string>
#include <vector>

namespace {

constexpr int kSqlServer = 1;
constexpr int kSqlite = 4;

std::string utf8(const zekString& text) {
    return text.toUtf8();
}

// Texts as they stand, numbers marked with '#'.
std::vector<std::string> shown(const std::vector<SqlValue>& values) {
    std::vector<std::string> texts;
    for (const SqlValue& value : values) {
        if (value.kind == SqlValue::Kind::Text)
            texts.push_back(utf8(value.text));
        else if (value.kind == SqlValue::Kind::Integer)
            texts.push_back("#" + std::to_string(value.integer));
        else
            texts.push_back("#" + utf8(zekString::fromDouble(value.real, 2)));
    }
    return texts;
}

const std::vector<zekString> kCustomer = {
    u"NativeID",   u"zekuid",   u"lastupdatedate", u"lastupdatetime", u"updatedatetime",
    u"locationid", u"isactive", u"CreatedDate",    u"Name",           u"Balance"};
const char* const kCustomerList = "NativeID,zekuid,lastupdatedate,lastupdatetime,updatedatetime,locationid,"
                                  "isactive,CreatedDate,Name,Balance";

// The columns as SQLite describes them: the key an integer, Balance decimal, the rest texts.
std::vector<ColumnDescription> describedCustomer() {
    std::vector<ColumnDescription> columns;
    for (const zekString& name : kCustomer) {
        ColumnDescription column;
        column.name = name;
        column.isNumeric = name.compare(u"Balance") == 0 || name.compare(u"NativeID") == 0;
        column.typeName = name.compare(u"NativeID") == 0  ? u"INTEGER"
                          : name.compare(u"Balance") == 0 ? u"decimal(30,2)"
                                                          : u"VARCHAR(40)";
        columns.push_back(column);
    }
    return columns;
}

TEST(SqlFiltersTest, ConditionsAndBoundValues) {
    struct Case {
        RecordsetFilter filter;
        const char* text;
        std::vector<std::string> values;
    };
    std::vector<Case> cases = {
        {{u"Name", u"contains", u"smith", 0, 0}, "UPPER(Name) LIKE ?", {"%SMITH%"}},
        {{u"Name", u"CONTAINS", u"O'Brien", 0, 0}, "UPPER(Name) LIKE ?", {"%O'BRIEN%"}},
        {{u"Name", u"startsWith", u"ab", 0, 0}, "UPPER(Name) LIKE ?", {"AB%"}},
        {{u"Name", u"%", u"ab", 0, 0}, "UPPER(Name) LIKE ?", {"AB%"}},
        {{u"Name", u"endsWith", u"ab", 0, 0}, "UPPER(Name) LIKE ?", {"%AB"}},
        {{u"isActive", u"<>", u"N", 0, 0}, "(UPPER(isActive)<>? or isActive IS NULL  )", {"N"}},
        {{u"Name", u"<=", u"m", 0, 0}, "UPPER(Name)<=?", {"M"}},
        {{u"nativeid", u"=", u"12", 0, 0}, "nativeid=?", {"12"}},
        // Numbers compare as numbers on the bare column.
        {{u"NativeID", u"=", u"12", 0, 1}, "NativeID=?", {"#12"}},
        {{u"Balance", u">=", u" 12.5 ", 0, 1}, "Balance>=?", {"#12.50"}},
        {{u"Balance", u"<>", u"-3", 0, 1}, "(Balance<>? or Balance IS NULL  )", {"#-3"}},
        // An exponent makes the number real even when its value is whole.
        {{u"Balance", u"<", u"1E3", 0, 1}, "Balance<?", {"#1000.00"}},
    };
    // None of these differs between the dialects.
    for (int dialect : {kSqlServer, kSqlite}) {
        for (const Case& c : cases) {
            SqlStatement clause;
            zekString error;
            ASSERT_EQ(sqlFilterClause(dialect, {c.filter}, describedCustomer(), clause, error), 1)
                << utf8(error);
            EXPECT_EQ(utf8(clause.text), c.text) << dialect;
            EXPECT_EQ(shown(clause.values), c.values) << c.text;
        }
        SqlStatement both;
        zekString error;
        ASSERT_EQ(sqlFilterClause(dialect, {{u"Name", u"=", u"a", 0, 0}, {u"Balance", u"<", u"5", 0, 1}},
                                  describedCustomer(), both, error),
                  1);
        EXPECT_EQ(utf8(both.text), "UPPER(Name)=? and Balance<?");
    }
}

// An "=" whose value has no letter compares a text column bare on both engines, so that its index
// serves the look-up by key; SQL Server, which folds every script, keeps the UPPER form for text
// beyond ASCII.
TEST(SqlFiltersTest, EqualityWithoutLettersComparesTheBareTextColumn) {
    auto described = [](const char16_t* name, const char16_t* type) {
        ColumnDescription column;
        column.name = name;
        column.typeName = type;
        return column;
    };
    const std::vector<ColumnDescription> columns = {
        described(u"zekuid", u"VARCHAR(40)"), described(u"Note", u"text"), described(u"Memo", u"CLOB"),
        described(u"Code", u"NCHAR(10)"), described(u"Amount", u"decimal(30,2)"), described(u"Rank", u"INT"),
        described(u"Loose", u""),
        // "INT" wins over "CHAR" in SQLite's affinity rules.
        described(u"Odd", u"CHARINT(5)")};
    struct Case {
        RecordsetFilter filter;
        const char* sqlite;
        const char* server;
        std::vector<std::string> values;
    };
    std::vector<Case> cases = {
        {{u"zekuid", u"=", u"202401020304050061", 0, 0}, "zekuid=?", "zekuid=?", {"202401020304050061"}},
        {{u"ZEKUID", u"=", u"12-34 /#.", 0, 0}, "ZEKUID=?", "ZEKUID=?", {"12-34 /#."}},
        {{u"zekuid", u"=", u"", 0, 0}, "zekuid=?", "zekuid=?", {""}},
        // Letters beyond ASCII are left alone by SQLite's folding, not by SQL Server's.
        {{u"Note", u"=", u"\u00e9\u00c9 1", 0, 0}, "Note=?", "UPPER(Note)=?", {"\u00e9\u00c9 1"}},
        {{u"Memo", u"=", u"7", 0, 0}, "Memo=?", "Memo=?", {"7"}},
        {{u"Code", u"=", u"7", 0, 0}, "Code=?", "Code=?", {"7"}},
        // A letter anywhere keeps the folding.
        {{u"zekuid", u"=", u"1a", 0, 0}, "UPPER(zekuid)=?", "UPPER(zekuid)=?", {"1A"}},
        {{u"zekuid", u"=", u"Z", 0, 0}, "UPPER(zekuid)=?", "UPPER(zekuid)=?", {"Z"}},
        // Only "=": an order or a pattern differs with the folding.
        {{u"zekuid", u"<>", u"1", 0, 0},
         "(UPPER(zekuid)<>? or zekuid IS NULL  )",
         "(UPPER(zekuid)<>? or zekuid IS NULL  )",
         {"1"}},
        {{u"zekuid", u">=", u"1", 0, 0}, "UPPER(zekuid)>=?", "UPPER(zekuid)>=?", {"1"}},
        {{u"zekuid", u"startsWith", u"1", 0, 0}, "UPPER(zekuid) LIKE ?", "UPPER(zekuid) LIKE ?", {"1%"}},
        // Columns without text affinity would convert the value or hold numbers.
        {{u"Amount", u"=", u"5", 0, 0}, "UPPER(Amount)=?", "UPPER(Amount)=?", {"5"}},
        {{u"Rank", u"=", u"5", 0, 0}, "UPPER(Rank)=?", "UPPER(Rank)=?", {"5"}},
        {{u"Loose", u"=", u"5", 0, 0}, "UPPER(Loose)=?", "UPPER(Loose)=?", {"5"}},
        {{u"Odd", u"=", u"5", 0, 0}, "UPPER(Odd)=?", "UPPER(Odd)=?", {"5"}},
    };
    for (const Case& c : cases) {
        for (int dialect : {kSqlite, kSqlServer}) {
            SqlStatement clause;
            zekString error;
            ASSERT_EQ(sqlFilterClause(dialect, {c.filter}, columns, clause, error), 1) << utf8(error);
            EXPECT_EQ(utf8(clause.text), dialect == kSqlite ? c.sqlite : c.server);
            EXPECT_EQ(shown(clause.values), c.values) << c.sqlite;
        }
    }
}

TEST(SqlFiltersTest, RefusesWhatWouldChangeTheStatement) {
    struct Case {
        RecordsetFilter filter;
        const char* error;
    };
    std::vector<Case> cases = {
        {{u"Name) OR 1=1 --", u"=", u"x", 0, 0}, "Invalid column name: Name) OR 1=1 --"},
        {{u"Missing", u"=", u"x", 0, 0}, "Invalid column name: Missing"},
        {{u"Name", u"= 'x' OR 1=1 OR Name=", u"x", 0, 0}, "Invalid filter operator: = 'x' OR 1=1 OR Name="},
        {{u"Name", u"LIKE", u"x", 0, 0}, "Invalid filter operator: LIKE"},
        {{u"NativeID", u"=", u"1 OR 1=1", 0, 1}, "Invalid numeric filter value: 1 OR 1=1"},
        {{u"Balance", u"=", u"", 0, 1}, "Invalid numeric filter value: "},
        {{u"Balance", u"=", u"1e", 0, 1}, "Invalid numeric filter value: 1e"},
        {{u"Balance", u"=", u"1e999", 0, 1}, "Invalid numeric filter value: 1e999"},
    };
    for (const Case& c : cases) {
        SqlStatement clause;
        zekString error;
        EXPECT_EQ(sqlFilterClause(kSqlite, {c.filter}, describedCustomer(), clause, error), 0) << c.error;
        EXPECT_EQ(utf8(error), c.error);
    }
}

TEST(SqlRecordsetFormsTest, FirstPageCountAndRangeDeleteOfBothDialects) {
    std::vector<RecordsetFilter> filters = {{u"locationid", u"=", u"1", 0, 0},
                                            {u"isActive", u"<>", u"N", 0, 0}};
    RecordsetQuery query;
    zekString error;
    ASSERT_EQ(sqlFilterQuery(kSqlServer, u"Customer", describedCustomer(), u"", filters, query, error), 1)
        << utf8(error);
    // The location's digits have no other case: both engines compare the bare column.
    std::string where = " FROM Customer WHERE locationid=? and (UPPER(isActive)<>? or isActive IS NULL  )";
    EXPECT_EQ(utf8(query.select.text), std::string("SELECT ") + kCustomerList + where);
    EXPECT_EQ(utf8(query.count.text), "SELECT count(*) as TotalMatchingRecordCount" + where);
    EXPECT_EQ(shown(query.count.values), (std::vector<std::string>{"1", "N"}));
    RecordsetQuery onSqlite;
    ASSERT_EQ(sqlFilterQuery(kSqlite, u"Customer", describedCustomer(), u"", filters, onSqlite, error), 1);
    EXPECT_EQ(utf8(onSqlite.count.text),
              "SELECT count(*) as TotalMatchingRecordCount FROM Customer WHERE locationid=? and "
              "(UPPER(isActive)<>? or isActive IS NULL  )");

    zekString order;
    ASSERT_EQ(sqlOrderText(kCustomer, u"", u"", 1, order, error), 1);
    EXPECT_EQ(utf8(order), " ORDER BY updatedatetime DESC,NativeID DESC");

    struct Case {
        int dialect;
        std::int64_t first, count;
        const char* pageTail;
        const char* deleteText;
    };
    std::vector<Case> cases = {
        {kSqlite, 0, 50, " ORDER BY updatedatetime DESC,NativeID DESC LIMIT 50 OFFSET 0",
         " ORDER BY updatedatetime DESC,NativeID DESC LIMIT 50 OFFSET 0) foo );"},
        {kSqlServer, 0, 50,
         " ORDER BY updatedatetime DESC,NativeID DESC OFFSET 0 ROWS FETCH NEXT 50 ROWS ONLY",
         " ORDER BY updatedatetime DESC,NativeID DESC OFFSET 0 ROWS FETCH NEXT 50 ROWS ONLY) foo );"},
        {kSqlServer, 100, 20,
         " ORDER BY updatedatetime DESC,NativeID DESC OFFSET 100 ROWS FETCH NEXT 20 ROWS ONLY",
         " ORDER BY updatedatetime DESC,NativeID DESC OFFSET 100 ROWS FETCH NEXT 20 ROWS ONLY) foo );"},
        // No row count: every row, no paging.
        {kSqlServer, 0, 0, " ORDER BY updatedatetime DESC,NativeID DESC",
         " ORDER BY updatedatetime DESC,NativeID DESC) foo );"},
    };
    for (const Case& c : cases) {
        SqlStatement page = sqlPageStatement(c.dialect, query.select, order, c.first, c.count);
        EXPECT_EQ(utf8(page.text), utf8(query.select.text) + c.pageTail);
        EXPECT_EQ(shown(page.values), (std::vector<std::string>{"1", "N"}));
        SqlStatement range = sqlDeleteMatching(c.dialect, u"Customer", query.select, order, c.first, c.count);
        EXPECT_EQ(utf8(range.text), "DELETE FROM Customer WHERE zekuid IN ( SELECT zekuid FROM (" +
                                        utf8(query.select.text) + c.deleteText);
        EXPECT_EQ(range.values.size(), 2u);
    }
}

TEST(SqlRecordsetFormsTest, SortDistinctAndClauseForms) {
    zekString order, error;
    ASSERT_EQ(sqlOrderText(kCustomer, u"", u"Name", 1, order, error), 1);
    EXPECT_EQ(utf8(order), " ORDER BY Name ASC,NativeID ASC");
    ASSERT_EQ(sqlOrderText(kCustomer, u"", u"nativeid", 0, order, error), 1);
    EXPECT_EQ(utf8(order), " ORDER BY nativeid DESC");
    EXPECT_EQ(sqlOrderText(kCustomer, u"", u"Name; DROP TABLE Customer", 1, order, error), 0);
    EXPECT_EQ(utf8(error), "Invalid column name: Name; DROP TABLE Customer");

    // DISTINCT: the list orders its rows, and the rows themselves are counted.
    RecordsetQuery query;
    ASSERT_EQ(sqlFilterQuery(kSqlServer, u"Customer", describedCustomer(), u" Name, Balance ",
                             {{u"locationid", u"=", u"1", 0, 0}}, query, error),
              1);
    EXPECT_EQ(utf8(query.select.text), "SELECT DISTINCT Name,Balance FROM Customer WHERE locationid=?");
    EXPECT_EQ(utf8(query.count.text), "SELECT count(*) as TotalMatchingRecordCount FROM (SELECT DISTINCT "
                                      "Name,Balance FROM Customer WHERE locationid=?) foo");
    ASSERT_EQ(sqlOrderText(kCustomer, u"Name, Balance", u"Balance", 1, order, error), 1);
    EXPECT_EQ(utf8(order), " ORDER BY Name DESC,Balance DESC");
    EXPECT_EQ(sqlFilterQuery(kSqlite, u"Customer", describedCustomer(), u"Name,(SELECT 1)", {}, query, error),
              0);

    // A clause goes in verbatim; its count counts the rows of a GROUP BY, not its first group.
    ASSERT_EQ(sqlClauseQuery(u"Customer", kCustomer, u"", u" Name='x' GROUP BY Name ", query, error), 1);
    std::string select =
        std::string("SELECT ") + kCustomerList + " FROM Customer WHERE Name='x' GROUP BY Name";
    EXPECT_EQ(utf8(query.select.text), select);
    EXPECT_EQ(utf8(query.count.text),
              "SELECT count(*) as TotalMatchingRecordCount FROM (" + select + ") foo");
    ASSERT_EQ(sqlClauseQuery(u"Customer", kCustomer, u"", u"  ", query, error), 1);
    EXPECT_EQ(utf8(query.select.text), std::string("SELECT ") + kCustomerList + " FROM Customer");

    EXPECT_EQ(sqlClauseQuery(u"Customer c, Employee", kCustomer, u"", u"", query, error), 0);
    EXPECT_EQ(utf8(error), "Invalid table name: Customer c, Employee");
}

TEST(SqlRowFormsTest, InsertUpdateDeleteBindEveryValue) {
    RowStamp stamp{u"20240102030405006"
                   u"1",
                   u"20240102", u"030405006", u"1"};
    std::vector<ColumnValuePair> pairs = {{u"name", u"O'Brien \"Bob\""}, {u"Balance", u"12.5"},
                                          {u"isactive", u"N"},           {u"LocationID", u"9"},
                                          {u"NativeID", u"7"},           {u"Balance", u""}};
    SqlStatement insert;
    zekString error;
    ASSERT_EQ(sqlInsert(u"Customer", describedCustomer(), pairs, stamp, insert, error), 1) << utf8(error);
    EXPECT_EQ(utf8(insert.text),
              "INSERT INTO Customer(zekuid, lastupdatedate,lastupdatetime,updatedatetime,locationid,"
              "isactive,createddate,Name,Balance,Balance) VALUES(?,?,?,?,?,?,?,?,?,?)");
    EXPECT_EQ(shown(insert.values),
              (std::vector<std::string>{"202401020304050061", "20240102", "030405006", "20240102030405006",
                                        "1", "Y", "20240102", "O'Brien \"Bob\"", "#12.50", "#0.00"}));

    SqlStatement update;
    ASSERT_EQ(sqlUpdate(u"Customer", describedCustomer(), pairs, stamp, u"k'1", update, error), 1);
    EXPECT_EQ(utf8(update.text),
              "UPDATE Customer SET lastupdatedate=?,lastupdatetime=?,updatedatetime=?,Name=?,"
              "Balance=?,isactive=?,locationid=?,Balance=? WHERE zekuid= ?");
    EXPECT_EQ(shown(update.values),
              (std::vector<std::string>{"20240102", "030405006", "20240102030405006", "O'Brien \"Bob\"",
                                        "#12.50", "N", "9", "#0.00", "k'1"}));

    EXPECT_EQ(sqlInsert(u"Customer", describedCustomer(), {{u"Name=1,Balance", u"x"}}, stamp, insert, error),
              0);
    EXPECT_EQ(utf8(error), "Invalid column name: Name=1,Balance");

    struct Case {
        SqlStatement statement;
        const char* text;
    };
    std::vector<Case> cases = {
        {sqlDeleteByZekuid(u"Customer", u"k'1"), "DELETE FROM Customer WHERE zekuid= ?"},
        {sqlSelectByZekuid(u"Customer", u"k'1"), "select * from Customer where zekuid=?"},
        {sqlSelectNativeId(u"Customer", u"k'1"), "SELECT NativeID FROM Customer WHERE zekuid=?"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(utf8(c.statement.text), c.text);
        EXPECT_EQ(shown(c.statement.values), (std::vector<std::string>{"k'1"}));
    }

    SqlStatement active;
    ASSERT_EQ(sqlSelectActiveByField(u"Customer", kCustomer, {u"Name", u"Balance"}, {u"a'b", u"3"}, u"2",
                                     active, error),
              1);
    EXPECT_EQ(utf8(active.text),
              "select * from Customer where Name=? AND Balance=? AND isactive<>'N' AND locationid=?");
    EXPECT_EQ(shown(active.values), (std::vector<std::string>{"a'b", "3", "2"}));
    ASSERT_EQ(sqlSelectActiveByField(u"Customer", kCustomer, {u"IsActive"}, {u"N"}, u"1", active, error), 1);
    EXPECT_EQ(utf8(active.text), "select * from Customer where IsActive=? AND locationid=?");
}

TEST(SqlSchemaFormsTest, DdlOfBothDialects) {
    struct Case {
        int dialect;
        const char* createTable;
        const char* addVarchar;
        const char* addDecimal;
    };
    std::vector<Case> cases = {
        {kSqlite,
         "CREATE TABLE Customer(NativeID INTEGER PRIMARY KEY AUTOINCREMENT NOT NULL,zekuid VARCHAR(40), "
         "lastupdatedate VARCHAR(20), lastupdatetime VARCHAR(20),updatedatetime VARCHAR(17), locationid "
         "VARCHAR(20), "
         "isactive VARCHAR(1), CreatedDate VARCHAR(10))",
         "ALTER TABLE Customer add Name varchar(60)", "ALTER TABLE Customer add Qty decimal(30,2)"},
        {kSqlServer,
         "CREATE TABLE Customer(NativeID INT IDENTITY(1,1) NOT NULL,zekuid NCHAR(40), lastupdatedate "
         "NCHAR(20), "
         "lastupdatetime NCHAR(20),updatedatetime NCHAR(17), locationid NCHAR(20), isactive NCHAR(1), "
         "CreatedDate NCHAR(10))",
         "ALTER TABLE Customer add Name NVARCHAR(60)", "ALTER TABLE Customer add Qty decimal(30,2)"},
    };
    for (const Case& c : cases) {
        zekString text, error;
        ASSERT_EQ(sqlCreateTable(c.dialect, u"Customer", text, error), 1);
        EXPECT_EQ(utf8(text), c.createTable);
        ASSERT_EQ(sqlAddColumn(c.dialect, u"Customer", u"Name", u"VARCHAR", 60, text, error), 1);
        EXPECT_EQ(utf8(text), c.addVarchar);
        ASSERT_EQ(sqlAddColumn(c.dialect, u"Customer", u"Qty", u"decimal", 5, text, error), 1);
        EXPECT_EQ(utf8(text), c.addDecimal);
    }

    zekString text, error;
    ASSERT_EQ(sqlCreateIndex(u"Product", u"SKU", 1, text, error), 1);
    EXPECT_EQ(utf8(text), "CREATE UNIQUE INDEX Product_SKU ON Product(SKU)");
    ASSERT_EQ(sqlCreateIndex(u"Product", u"SKU", 0, text, error), 1);
    EXPECT_EQ(utf8(text), "CREATE INDEX Product_SKU ON Product(SKU)");

    // Unsupported types and lengths are refused silently; bad names with a reason.
    EXPECT_EQ(sqlAddColumn(kSqlite, u"T", u"A", u"varchar", 0, text, error), 0);
    EXPECT_EQ(utf8(error), "");
    EXPECT_EQ(sqlAddColumn(kSqlite, u"T", u"A", u"integer", 5, text, error), 0);
    EXPECT_EQ(utf8(error), "");
    EXPECT_EQ(sqlAddColumn(kSqlite, u"T", u"A int, B", u"varchar", 5, text, error), 0);
    EXPECT_EQ(utf8(error), "Invalid column name: A int, B");
    EXPECT_EQ(sqlCreateTable(kSqlite, u"T(x int);DROP TABLE Customer;--", text, error), 0);
    EXPECT_EQ(sqlCreateIndex(u"Product", u"SKU) WHERE (1", 0, text, error), 0);
}

TEST(SqlServerSetupTest, CreateDatabaseStatements) {
    std::vector<SqlStatement> statements;
    zekString error;
    ASSERT_EQ(sqlCreateDatabaseStatements(u"Shop_2024", u"pa's", statements, error), 1);
    std::vector<std::string> texts;
    for (const SqlStatement& s : statements) texts.push_back(utf8(s.text));
    EXPECT_EQ(texts, (std::vector<std::string>{"USE master;", "CREATE DATABASE [Shop_2024]",
                                               "USE [Shop_2024]", "EXEC sp_addlogin 'zekuser' , ?;",
                                               "EXEC sp_grantdbaccess 'zekuser' , 'zekuser';",
                                               "EXEC sp_addrolemember 'db_owner', 'zekuser';",
                                               "EXEC sp_defaultdb 'zekuser' , ?;"}));
    EXPECT_EQ(shown(statements[3].values), (std::vector<std::string>{"pa's"}));
    EXPECT_EQ(shown(statements[6].values), (std::vector<std::string>{"Shop_2024"}));

    // Without a configured login password no login is made.
    ASSERT_EQ(sqlCreateDatabaseStatements(u"Shop", u"", statements, error), 1);
    EXPECT_EQ(statements.size(), 3u);

    for (const char16_t* name : {u"Shop]; DROP DATABASE x; --", u"", u"My Shop", u".hidden"}) {
        EXPECT_EQ(sqlCreateDatabaseStatements(name, u"p", statements, error), 0) << utf8(name);
        EXPECT_TRUE(statements.empty());
    }
    EXPECT_EQ(utf8(error), "Invalid database name: .hidden");
    EXPECT_EQ(utf8(sqlBracketQuoted(u"a]b")), "[a]]b]");
}

TEST(SqlServerSetupTest, ForgivenSchemaErrors) {
    struct Case {
        const char16_t *statement, *error;
        bool forgiven;
    };
    const char16_t* duplicateColumn =
        u"[FreeTDS][SQL Server]Column names in each table must be unique. Column name 'Name' in table 'T' is "
        u"specified more than once.";
    const char16_t* existingIndex = u"[FreeTDS][SQL Server]The operation failed because an index or "
                                    u"statistics with name 'T_zekuid' already "
                                    u"exists on table 'T'.";
    std::vector<Case> cases = {
        {u"ALTER TABLE T add Name NVARCHAR(60)", duplicateColumn, true},
        {u"CREATE UNIQUE INDEX T_zekuid ON T(zekuid)", existingIndex, true},
        {u"x", u"Error executing : ALTER TABLE T add Name. Column names in each table must be unique.", true},
        {u"CREATE TABLE T(NativeID INT)",
         u"[FreeTDS][SQL Server]There is already an object named 'T' in the database.", false},
        {u"INSERT INTO T VALUES(1)", duplicateColumn, false},
        {u"ALTER TABLE T add Name NVARCHAR(60)", u"[FreeTDS][SQL Server]Invalid object name 'T'.", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(isForgivenServerError(c.statement, c.error), c.forgiven) << utf8(c.statement);
}

TEST(SqlServerSetupTest, ConnectionStrings) {
    struct Case {
        const char16_t *driver, *server, *database, *user, *password;
        int windows;
        const char* expected;
    };
    std::vector<Case> cases = {
        {u"{SQL Server}", u"127.0.0.1", u"Shop", u"sa", u"secret", 0,
         "Driver={SQL Server};Server=127.0.0.1;Database=Shop;Uid=sa;Pwd=secret;"},
        {u"FreeTDS", u"db\\SQLEXPRESS", u"Shop", u"sa", u"x;Database=master", 0,
         "Driver={FreeTDS};Server=db\\SQLEXPRESS;Database=Shop;Uid=sa;Pwd={x;Database=master};"},
        {u"FreeTDS", u"host", u"Shop", u"u", u"a}b{", 0,
         "Driver={FreeTDS};Server=host;Database=Shop;Uid=u;Pwd={a}}b{};"},
        {u"FreeTDS", u"host", u"Shop", u"u", u" pw ", 0,
         "Driver={FreeTDS};Server=host;Database=Shop;Uid=u;Pwd={ pw };"},
        {u"FreeTDS", u"host", u"Shop", u"u", u"pw", 1,
         "Driver={FreeTDS};Server=host;Database=Shop;Trusted_Connection=1;"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(utf8(odbcConnectionString(c.driver, c.server, c.database, c.user, c.password, c.windows)),
                  c.expected);
}

TEST(SqlNumberValue, ReadsEveryTextAsItsToDoubleDoes) {
    // Same bits, sign of zero included: the write binds this for a number column.
    std::vector<zekString> texts = {u"12.50",
                                    u"-0.00",
                                    u"0",
                                    u"7.00",
                                    u"-3.25",
                                    u"123456789012.34",
                                    u"999999999999999",
                                    u"9999999999999999",
                                    u"0.000001",
                                    u"12.500000",
                                    u".5",
                                    u"5.",
                                    u"-",
                                    u"",
                                    u" 12.5",
                                    u"12.5 ",
                                    u"1e3",
                                    u"+4",
                                    u"1.2.3",
                                    u"--1",
                                    u"12,5",
                                    u"0.1",
                                    u"19.99",
                                    u"1234567890.123456"};
    for (int cents = -100000; cents <= 100000; cents += 7)
        texts.push_back(zekString::fromDouble(cents / 100.0, 2));
    for (const zekString& text : texts) {
        const double fast = sqlNumberValue(text);
        const double full = text.toDouble(-1);
        EXPECT_TRUE(fast == full && std::signbit(fast) == std::signbit(full)) << utf8(text);
    }
}

} // namespace
