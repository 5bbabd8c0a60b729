// The table columns the database object keeps between record sets, and the equality filters that
// look rows up through an index, on a real SQLite file.
#include "database/ReadOnlyCursor.h"
#include "database/support/SqliteCustomerTable.h"
#include "database/support/SqliteTestFolder.h"
#include "database/zekDatabase.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace {

std::string utf8(const zekString& text) {
    return text.toUtf8();
}

std::string lastError(zekDatabase& db) {
    zekString text;
    db.getLastError(text);
    return utf8(text);
}

zekString text(const std::string& bytes) {
    zekString value;
    value.assignUtf8(bytes);
    return value;
}

sqlite3* handleOf(zekDatabase& db) {
    return static_cast<sqlite3*>(db.getConnectionHandle());
}

// Every column as "name size numeric type".
std::vector<std::string> described(zekDatabase& db, const char16_t* table) {
    std::vector<ColumnDescription> columns;
    EXPECT_EQ(db.getColumnNames(table, columns), 1);
    std::vector<std::string> lines;
    for (const ColumnDescription& c : columns)
        lines.push_back(utf8(c.name) + " " + std::to_string(c.size) + " " + std::to_string(c.isNumeric) +
                        " " + utf8(c.typeName));
    return lines;
}

std::string lastColumn(zekDatabase& db, const char16_t* table) {
    std::vector<std::string> lines = described(db, table);
    return lines.empty() ? "<none>" : lines.back();
}

bool alterThroughAnotherConnection(const std::string& path, const char* sql) {
    sqlite3* other = nullptr;
    bool done = sqlite3_open(path.c_str(), &other) == SQLITE_OK &&
                sqlite3_exec(other, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
    sqlite3_close(other);
    return done;
}

std::string schemaVersion(zekDatabase& db) {
    ReadOnlyCursor cursor;
    if (!cursor.open(db.getNativeConnection(), db.GetConnectionType(),
                     SqlStatement(u"PRAGMA schema_version")) ||
        !cursor.moveNext())
        return "<none>";
    return utf8(cursor.getFieldValueAt(0));
}

// Whoever changes the schema, and however, the next look-up sees the table as it now stands.
TEST(TableColumnsTest, EveryWayOfChangingTheSchemaIsSeen) {
    struct Case {
        const char* name;
        std::function<bool(zekDatabase&, SqliteTestFolder&)> change;
        const char* last;
    };
    std::vector<Case> cases = {
        {"addColumn",
         [](zekDatabase& d, SqliteTestFolder&) {
             return d.addColumn(u"Customer", u"Extra", u"varchar", 0, 25, 0, 0, 0, 0, 0, u"");
         },
         "Extra 25 0 varchar(25)"},
        {"executeSql",
         [](zekDatabase& d, SqliteTestFolder&) {
             return d.executeSql(u"ALTER TABLE Customer ADD Extra varchar(25)");
         },
         "Extra 25 0 varchar(25)"},
        {"the connection handle",
         [](zekDatabase& d, SqliteTestFolder&) {
             return sqlite3_exec(handleOf(d), "ALTER TABLE Customer ADD Extra varchar(25)", nullptr, nullptr,
                                 nullptr) == SQLITE_OK;
         },
         "Extra 25 0 varchar(25)"},
        {"another connection",
         [](zekDatabase&, SqliteTestFolder& f) {
             return alterThroughAnotherConnection(utf8(f.file("shop.db")),
                                                  "ALTER TABLE Customer ADD Extra decimal(30,2)");
         },
         "Extra 30 1 decimal(30,2)"},
        // A temporary table goes before the file's own of that name and moves no version of the file.
        {"a temporary table",
         [](zekDatabase& d, SqliteTestFolder&) {
             return d.executeSql(u"CREATE TEMP TABLE Customer(Only varchar(5))");
         },
         "Only 100 0 varchar(5)"},
        {"a rolled back transaction",
         [](zekDatabase& d, SqliteTestFolder&) {
             return d.beginTransaction() &&
                    d.addColumn(u"Customer", u"Extra", u"varchar", 0, 25, 0, 0, 0, 0, 0, u"") &&
                    lastColumn(d, u"Customer") == "Extra 25 0 varchar(25)" && d.rollbackTransaction();
         },
         "Qty 30 1 decimal(30,2)"},
        // The other file was made by the same steps, so its schema version is the same.
        {"another file",
         [](zekDatabase& d, SqliteTestFolder& f) {
             zekDatabase other;
             openCustomerDatabase(other, f.file("other.db"), u"Stock");
             bool same = schemaVersion(other) == schemaVersion(d);
             other.close();
             return same && d.close() && d.open(f.file("other.db"));
         },
         "Stock 30 1 decimal(30,2)"},
    };
    for (const Case& c : cases) {
        SqliteTestFolder folder;
        zekDatabase db;
        ASSERT_NO_FATAL_FAILURE(openCustomerDatabase(db, folder.file("shop.db"), u"Qty"));
        ASSERT_EQ(lastColumn(db, u"Customer"), "Qty 30 1 decimal(30,2)") << c.name;
        ASSERT_TRUE(c.change(db, folder)) << c.name << ": " << lastError(db);
        EXPECT_EQ(lastColumn(db, u"Customer"), c.last) << c.name;
    }
}

class TableColumnsNameTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(openCustomerDatabase(db, folder.file("shop.db"), u"Qty"));
    }

    SqliteTestFolder folder;
    zekDatabase db;
};

// The sizes come from the CREATE text, which the engine finds only under the table's exact name,
// while the columns are found under any spelling; each spelling keeps its own answer.
TEST_F(TableColumnsNameTest, EachSpellingOfTheNameGivesWhatTheEngineGives) {
    for (int round = 0; round < 2; ++round) {
        EXPECT_EQ(lastColumn(db, u"Customer"), "Qty 30 1 decimal(30,2)") << round;
        EXPECT_EQ(lastColumn(db, u"CUSTOMER"), "Qty 100 1 decimal(30,2)") << round;
        EXPECT_EQ(described(db, u"customer").at(1), "zekuid 100 0 VARCHAR(40)") << round;
        EXPECT_EQ(described(db, u"Customer").at(1), "zekuid 40 0 VARCHAR(40)") << round;
    }
    // A table that does not exist yet, then does.
    EXPECT_TRUE(described(db, u"Later").empty());
    ASSERT_EQ(db.createTable(u"Later"), 1);
    EXPECT_EQ(lastColumn(db, u"Later"), "CreatedDate 10 0 VARCHAR(10)");
    db.close();
    std::vector<ColumnDescription> columns;
    EXPECT_EQ(db.getColumnNames(u"Customer", columns), 0);
    EXPECT_TRUE(columns.empty());
}

// Opens a record set on the table with one "=" filter; the zekuids it selects, sorted.
std::vector<std::string> selected(zekDatabase& db, const char16_t* table, const zekString& column,
                                  const zekString& value) {
    std::vector<std::string> keys;
    int handle = 0;
    if (!db.RecordsetCreate(handle)) return {"<no record set>"};
    db.RecordsetAddFilterColumn(handle, column, u"=", value, 0, 0);
    if (!db.RecordsetOpen(handle, table, u"", 1)) {
        db.RecordsetClose(handle);
        return {"<open failed: " + lastError(db) + ">"};
    }
    for (int more = db.RecordsetMoveFirst(handle); more; more = db.RecordsetMoveNext(handle)) {
        zekString key;
        db.RecordsetGetFieldValue(handle, u"zekuid", key);
        keys.push_back(utf8(key));
    }
    db.RecordsetClose(handle);
    std::sort(keys.begin(), keys.end());
    return keys;
}

// The rows the folded comparison selects, as the engine itself answers it.
std::vector<std::string> selectedFolded(zekDatabase& db, const std::string& column, const zekString& value) {
    SqlStatement query(zekString(u"SELECT zekuid FROM Item WHERE UPPER(locationid)=? AND UPPER(") +
                       text(column) + u")=?");
    zekString folded(value);
    folded.toUpperCase();
    query.values = {SqlValue::ofText(u"1"), SqlValue::ofText(folded)};
    ReadOnlyCursor cursor;
    std::vector<std::string> keys;
    if (!cursor.open(db.getNativeConnection(), db.GetConnectionType(), query)) return {"<query failed>"};
    while (cursor.moveNext()) keys.push_back(utf8(cursor.getFieldValueAt(0)));
    std::sort(keys.begin(), keys.end());
    return keys;
}

class EqualityFilterTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(db.createDatabase(folder.file("items.db"), u"", u"", u"", u"", u"", 0), 1);
        ASSERT_EQ(db.createTable(u"Item"), 1);
        ASSERT_EQ(db.addColumn(u"Item", u"Code", u"varchar", 0, 20, 0, 0, 0, 0, 0, u""), 1);
        ASSERT_EQ(db.addColumn(u"Item", u"OrderID", u"varchar", 0, 40, 0, 0, 0, 0, 0, u""), 1);
        ASSERT_EQ(db.addColumn(u"Item", u"Amount", u"decimal", 0, 0, 0, 0, 0, 0, 0, u""), 1);
        ASSERT_EQ(db.createIndex(u"Item", u"OrderID", 0), 1);
    }

    SqliteTestFolder folder;
    zekDatabase db;
};

// Texts with and without letters, of either case, beyond ASCII, blank, empty and NULL, and numbers
// in a text and in a decimal column: the bare comparison selects what the folded one does.
TEST_F(EqualityFilterTest, SelectsWhatTheFoldedComparisonSelects) {
    const char* const codes[] = {"'123'", "123",  "'abc'",  "'ABC'",  "'aBc'",  "''",    "NULL",
                                 "'é1'",  "'É1'", "' 123'", "'123 '", "'0123'", "'1.0'", "'x1'"};
    const char* const amounts[] = {"5", "5.0", "'5'", "5.5", "'abc'", "NULL", "0.1+0.2", "100"};
    int key = 0;
    for (const char* code : codes)
        for (const char* amount : amounts) {
            std::string sql = "INSERT INTO Item(zekuid,locationid,isactive,Code,Amount) VALUES('k" +
                              std::to_string(++key) + "','1','Y'," + code + "," + amount + ")";
            ASSERT_EQ(db.executeSql(text(sql)), 1) << sql << ": " << lastError(db);
        }
    // Another location's row is never selected.
    ASSERT_EQ(db.executeSql(u"INSERT INTO Item(zekuid,locationid,Code,Amount) VALUES('other','2','123',5)"),
              1);

    const char* const values[] = {"123", "",     "é1",  "É1",  " 123", "1.0", "5",
                                  "5.0", "5.50", "0.3", "100", "abc",  "ABC", "12-3"};
    for (const char* column : {"Code", "Amount"})
        for (const char* value : values) {
            zekString filterValue = text(value);
            std::vector<std::string> folded = selectedFolded(db, column, filterValue);
            EXPECT_EQ(selected(db, u"Item", text(column), filterValue), folded)
                << column << " = '" << value << "'";
        }
    EXPECT_EQ(selected(db, u"Item", u"Code", u"123").size(), 2u * std::size(amounts));
}

// The plans of the statements a record set runs for its look-up.
std::vector<std::string> lookUpPlans(zekDatabase& db, const zekString& column, const zekString& value) {
    std::vector<std::string> texts;
    auto collect = [](unsigned, void* context, void*, void* text) {
        const char* sql = static_cast<const char*>(text);
        if (std::string(sql).rfind("SELECT", 0) == 0)
            static_cast<std::vector<std::string>*>(context)->push_back(sql);
        return 0;
    };
    sqlite3_trace_v2(handleOf(db), SQLITE_TRACE_STMT, collect, &texts);
    selected(db, u"Item", column, value);
    sqlite3_trace_v2(handleOf(db), 0, nullptr, nullptr);

    std::vector<std::string> plans;
    for (const std::string& text : texts) {
        if (text.find("FROM Item WHERE") == std::string::npos) continue;
        sqlite3_stmt* statement = nullptr;
        std::string plan;
        if (sqlite3_prepare_v2(handleOf(db), ("EXPLAIN QUERY PLAN " + text).c_str(), -1, &statement,
                               nullptr) == SQLITE_OK)
            while (sqlite3_step(statement) == SQLITE_ROW)
                plan += std::string(reinterpret_cast<const char*>(sqlite3_column_text(statement, 3))) + "; ";
        sqlite3_finalize(statement);
        plans.push_back(plan);
    }
    return plans;
}

TEST_F(EqualityFilterTest, LookUpsByKeyAndByIndexedLinkSearchTheIndex) {
    struct Case {
        const char16_t* column;
        const char16_t* value;
        const char* index; // null: no index can serve it
    };
    std::vector<Case> cases = {
        {u"zekuid", u"202401020304050061", "Item_zekuid"},
        {u"OrderID", u"202401020304050061", "Item_OrderID"},
        {u"orderid", u"", "Item_OrderID"},
        // A letter folds the column, which no index holds.
        {u"OrderID", u"A-1", nullptr},
    };
    for (const Case& c : cases) {
        std::vector<std::string> plans = lookUpPlans(db, c.column, c.value);
        // The first page ends before the page size, which tells the count: no count query.
        ASSERT_EQ(plans.size(), 1u) << utf8(c.column) << ": the first page alone";
        for (const std::string& plan : plans) {
            if (c.index)
                EXPECT_NE(plan.find(std::string("SEARCH Item USING INDEX ") + c.index), std::string::npos)
                    << plan;
            else
                EXPECT_NE(plan.find("SCAN Item"), std::string::npos) << plan;
        }
    }
}

} // namespace
