// Making or extending one table for a schema build, over a real SQLite file.
#include "database/support/SqliteTestFolder.h"
#include "database/zekDatabase.h"

#include <sqlite3.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Streamed after a failed assertion so the log shows the database's own message, and used below to
// tell whether a later call touched the last error.
std::string lastError(zekDatabase& db) {
    zekString text;
    db.getLastError(text);
    return text.toUtf8();
}

// "name type" of every column, then "index name unique" of every index, in order.
std::vector<std::string> shapeOf(zekDatabase& db, const char* table) {
    std::vector<std::string> lines;
    // Asks SQLite through the raw connection, so the shape comes from the stored schema and not
    // from zekDatabase's own methods.
    auto* handle = static_cast<sqlite3*>(db.getConnectionHandle());
    const std::string queries[] = {std::string("SELECT name, type FROM pragma_table_info('") + table + "')",
                                   std::string("SELECT 'index', name, \"unique\" FROM pragma_index_list('") +
                                       table + "') ORDER BY name"};
    for (const std::string& sql : queries) {
        sqlite3_stmt* s = nullptr;
        EXPECT_EQ(sqlite3_prepare_v2(handle, sql.c_str(), -1, &s, nullptr), SQLITE_OK);
        while (sqlite3_step(s) == SQLITE_ROW) {
            std::string line;
            // Column values are joined by single spaces, so an index row reads "index Item_Name
            // 0".
            for (int i = 0; i < sqlite3_column_count(s); ++i)
                line += std::string(i ? " " : "") + reinterpret_cast<const char*>(sqlite3_column_text(s, i));
            lines.push_back(line);
        }
        sqlite3_finalize(s);
    }
    return lines;
}

// "Name" and "name" differ only in case, which SQLite treats as one column, so the second must not
// reach the CREATE TABLE. Qty carries length 0 and is expected to come out as decimal(30,2).
SqlTableDefinition itemTable() {
    SqlTableDefinition definition;
    definition.name = u"Item";
    definition.columns = {{u"Name", u"varchar", 40}, {u"Qty", u"decimal", 0}, {u"name", u"varchar", 20}};
    definition.indexes = {u"Name"};
    return definition;
}

// The columns that lead every expected shape, in table order. They are eight, so
// shape[kStandard.size()] is the first column the definition itself asked for.
const std::vector<std::string> kStandard = {"NativeID INTEGER",           "zekuid VARCHAR(40)",
                                            "lastupdatedate VARCHAR(20)", "lastupdatetime VARCHAR(20)",
                                            "updatedatetime VARCHAR(17)", "locationid VARCHAR(20)",
                                            "isactive VARCHAR(1)",        "CreatedDate VARCHAR(10)"};

class EnsureTableTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(db.createDatabase(folder.file("t.db"), {}, {}, {}, {}, {}, 0), 1); }

    // Declared before db, so the database object is destroyed first, while the folder it lives in
    // still exists.
    SqliteTestFolder folder;
    zekDatabase db;
};

TEST_F(EnsureTableTest, AMissingTableIsMadeWholeWithItsIndexesInOneStatement) {
    std::vector<std::string> created;
    // Captures nothing because sqlite3_trace_v2 takes a plain function pointer; the vector travels
    // as the context. For SQLITE_TRACE_STMT the last argument is the SQL text.
    auto collect = [](unsigned, void* context, void*, void* text) {
        std::string sql = static_cast<const char*>(text);
        // rfind with position 0 is a prefix test. CREATE INDEX statements therefore go uncounted,
        // while an ALTER that added a column afterwards would raise the count to 2.
        if (sql.rfind("CREATE TABLE", 0) == 0 || sql.rfind("ALTER", 0) == 0)
            static_cast<std::vector<std::string>*>(context)->push_back(sql);
        return 0;
    };
    auto* handle = static_cast<sqlite3*>(db.getConnectionHandle());
    sqlite3_trace_v2(handle, SQLITE_TRACE_STMT, collect, &created);
    ASSERT_EQ(db.ensureTable(itemTable()), 1) << lastError(db);
    // Tracing stops before shapeOf runs its own queries and before the vector goes out of scope.
    sqlite3_trace_v2(handle, 0, nullptr, nullptr);
    EXPECT_EQ(created.size(), 1u);

    // Indexes sort by bytes, so Item_Name precedes Item_lastupdatedate: 'N' is smaller than 'l'.
    // The closing digit is the unique flag, set for zekuid alone.
    std::vector<std::string> expected = kStandard;
    // The repeated name is made once.
    expected.insert(expected.end(),
                    {"Name varchar(40)", "Qty decimal(30,2)", "index Item_Name 0",
                     "index Item_lastupdatedate 0", "index Item_updatedatetime 0", "index Item_zekuid 1"});
    EXPECT_EQ(shapeOf(db, "Item"), expected);
}

TEST_F(EnsureTableTest, AnExistingTableGainsOnlyWhatItLacks) {
    ASSERT_EQ(db.createTable(u"Item"), 1);
    // The column exists in another spelling. It must count as "Name" and keep its capitals,
    // leaving Qty as the one column to add.
    ASSERT_EQ(db.addColumn(u"Item", u"NAME", u"varchar", 40, 40, 0, 0, 0, 0, 0, zekString()), 1);
    ASSERT_EQ(db.ensureTable(itemTable()), 1) << lastError(db);
    std::vector<std::string> expected = kStandard;
    expected.insert(expected.end(),
                    {"NAME varchar(40)", "Qty decimal(30,2)", "index Item_Name 0",
                     "index Item_lastupdatedate 0", "index Item_updatedatetime 0", "index Item_zekuid 1"});
    EXPECT_EQ(shapeOf(db, "Item"), expected);

    // Up to date: no statement runs, so none fails either.
    db.executeSql(u"SELECT * FROM Nowhere");
    // The query on a table that does not exist leaves an error text behind. Had either ensureTable
    // call below replaced or cleared it, the comparison would fail.
    const std::string before = lastError(db);
    SqlTableDefinition again = itemTable();
    // A definition without indexes must not drop Item_Name, as the final shape check shows.
    again.indexes.clear();
    ASSERT_EQ(db.ensureTable(again), 1);
    ASSERT_EQ(db.ensureTable(itemTable()), 1);
    EXPECT_EQ(lastError(db), before);
    EXPECT_EQ(shapeOf(db, "Item"), expected);
}

TEST_F(EnsureTableTest, ATableOfAnOlderBuildGainsTheDefaultOrderIndex) {
    ASSERT_EQ(db.createTable(u"Item"), 1);
    ASSERT_EQ(db.executeSql(u"DROP INDEX Item_updatedatetime"), 1);
    ASSERT_EQ(db.ensureTable(itemTable()), 1) << lastError(db);
    std::vector<std::string> columns;
    auto* handle = static_cast<sqlite3*>(db.getConnectionHandle());
    sqlite3_stmt* s = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(handle, "SELECT name FROM pragma_index_info('Item_updatedatetime')", -1, &s,
                                 nullptr),
              SQLITE_OK);
    while (sqlite3_step(s) == SQLITE_ROW)
        columns.push_back(reinterpret_cast<const char*>(sqlite3_column_text(s, 0)));
    sqlite3_finalize(s);
    EXPECT_EQ(columns, (std::vector<std::string>{"updatedatetime", "NativeID", "locationid", "isactive"}));
}

TEST_F(EnsureTableTest, NamesNoStatementMayHoldAreLeftOutAndTheRestMade) {
    SqlTableDefinition definition = itemTable();
    // Three entries to be skipped: a name with a space, a type that is not accepted, and an index
    // on a column the table lacks. None of them may turn the result into a failure.
    definition.columns.push_back({u"Bad name", u"varchar", 10});
    definition.columns.push_back({u"Kind", u"blob", 10});
    definition.indexes.push_back(u"Missing");
    ASSERT_EQ(db.ensureTable(definition), 1) << lastError(db);
    std::vector<std::string> shape = shapeOf(db, "Item");
    // 8 standard columns, Name and Qty, and four indexes make 14 lines; a skipped entry that
    // slipped through would make it more.
    ASSERT_EQ(shape.size(), kStandard.size() + 2 + 4);
    EXPECT_EQ(shape[kStandard.size()], "Name varchar(40)");
    // Inside the caller's transaction, which its rollback takes back whole.
    ASSERT_EQ(db.beginTransaction(), 1);
    definition.name = u"Other";
    ASSERT_EQ(db.ensureTable(definition), 1);
    ASSERT_EQ(db.rollbackTransaction(), 1);
    EXPECT_TRUE(shapeOf(db, "Other").empty());
}

} // namespace
