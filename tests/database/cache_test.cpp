/*
 * Exercises the cache database, whose SQLite tables are reached both by plain SQL and through
 * record sets, from creating a table down to the bytes of the row files on disk. Each test starts
 * with an empty temporary folder and one instance working in it. Helpers fill a table through a
 * record set and read it back either through the record set or by a direct query, so the two views
 * can be compared. A record set is created, given its filters, opened, then moved and edited;
 * RecordsetUpdate writes the pending row, while a re-query or close drops it.
 */
#include "database/zekDatabaseCache.h"

#include <gtest/gtest.h>

#include <sqlite3.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// Turns wide text into a std::string, so it compares with plain literals and prints readably when
// an expectation fails.
std::string utf8(const zekString& text) {
    return text.toUtf8();
}

// Holds the instance by pointer so that a test can destroy it midway and look at what remains in
// the folder.
class CacheTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "zekcache-XXXXXX").string();
        // mkdtemp replaces the six X characters in place, so it needs a writable buffer;
        // afterwards pattern holds the name of the folder it created.
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        folder = pattern;
        cache = std::make_unique<zekDatabaseCache>(zekString::utf8ToWide(folder.string()));
        ASSERT_EQ(cache->isOpen(), 1);
    }
    void TearDown() override {
        // The instance goes before its folder, since its destructor still closes record sets and
        // removes their files. A test that has already reset the pointer loses nothing by this
        // second reset.
        cache.reset();
        std::error_code ignored;
        // The overload with an error code does not throw for file system errors, so a failed
        // removal does not disturb the test's result.
        fs::remove_all(folder, ignored);
    }

    // A grid-style table: the standard columns plus Name and Qty.
    void makeItems(zekDatabaseCache& db, const zekString& table = u"Items") {
        // createTable supplies the seven standard columns itself, so Name and Qty come eighth and
        // ninth. A failed ASSERT leaves only this helper; the calling test carries on.
        ASSERT_EQ(db.createTable(table), 1);
        ASSERT_EQ(db.addColumn(table, u"Name", u"varchar", 80, 100, 0, 0, 0, 0, 0, u""), 1);
        ASSERT_EQ(db.addColumn(table, u"Qty", u"varchar", 80, 100, 0, 0, 0, 0, 0, u""), 1);
    }

    // Returns the handle of an open record set, which the caller may close or leave to the
    // instance's destructor. The checks are EXPECT because ASSERT cannot be used in a function
    // that returns a value.
    int openSet(zekDatabaseCache& db, const zekString& table = u"Items", const zekString& sort = u"",
                int ascending = 1) {
        int handle = 0;
        EXPECT_EQ(db.RecordsetCreate(handle), 1);
        EXPECT_EQ(db.RecordsetOpen(handle, table, sort, ascending), 1);
        return handle;
    }

    // Adds rows through a record set, as the cached grid does.
    void addRows(zekDatabaseCache& db, const std::vector<std::pair<zekString, zekString>>& rows,
                 const zekString& table = u"Items") {
        int handle = openSet(db, table);
        for (const auto& row : rows) {
            // Each row needs this order: AddNew makes it the current row, the setters fill it, and
            // RecordsetUpdate inserts it.
            ASSERT_EQ(db.RecordsetAddNew(handle), 1);
            ASSERT_EQ(db.RecordsetSetFieldValue(handle, u"Name", row.first), 1);
            ASSERT_EQ(db.RecordsetSetFieldValue(handle, u"Qty", row.second), 1);
            zekString key;
            ASSERT_EQ(db.RecordsetUpdate(handle, key), 1);
            // A result of 1 is not enough, because an update with nothing to write also returns 1
            // but gives an empty key. A key with text in it shows that the row was inserted.
            ASSERT_GT(key.length(), 0);
        }
        EXPECT_EQ(db.RecordsetClose(handle), 1);
    }

    // Queries the tables directly, so the result shows what is stored, not what a record set still
    // holds in memory. If the prepare fails, the failure is recorded and the list stays empty.
    std::vector<std::string> column(zekDatabaseCache& db, const zekString& sql, int index = 0) {
        std::vector<std::string> values;
        CacheStatement statement;
        EXPECT_EQ(db.prepare(statement, sql), 1);
        while (statement.statement && sqlite3_step(statement.statement) == SQLITE_ROW)
            values.push_back(utf8(db.columnText(statement, index)));
        return values;
    }

    std::string valueAt(zekDatabaseCache& db, int handle, std::int64_t row, const zekString& name) {
        zekString value = u"<none>";
        EXPECT_EQ(db.RecordsetMoveTo(handle, row), 1);
        EXPECT_EQ(db.RecordsetGetFieldValue(handle, name, value), 1) << row;
        return utf8(value);
    }

    std::vector<fs::path> rowFiles() const {
        std::vector<fs::path> files;
        for (const auto& entry : fs::directory_iterator(folder))
            if (entry.path().filename().string().rfind("zekrs", 0) == 0) files.push_back(entry.path());
        return files;
    }

    // Tests also hand this folder to further instances, to show that instances sharing a folder do
    // not share tables.
    fs::path folder;
    std::unique_ptr<zekDatabaseCache> cache;
};

TEST_F(CacheTest, TwoInstancesWorkAtOnceAndSeeOnlyTheirOwnTables) {
    zekDatabaseCache other(zekString::utf8ToWide(folder.string()));
    ASSERT_EQ(other.isOpen(), 1);
    makeItems(*cache);
    // The table was just made in the first instance, so finding no columns here shows that the
    // second one does not see it.
    EXPECT_TRUE(other.getColumnNames(u"Items").empty());
    makeItems(other); // the same name in the other instance is a table of its own

    // Interleaved writes: neither waits for the other's open transaction.
    int mine = openSet(*cache);
    int theirs = openSet(other);
    for (int i = 0; i < 3; ++i) {
        zekString key;
        ASSERT_EQ(cache->RecordsetAddNew(mine), 1);
        ASSERT_EQ(cache->RecordsetSetFieldValue(mine, u"Name", u"mine"), 1);
        ASSERT_EQ(cache->RecordsetUpdate(mine, key), 1);
        ASSERT_EQ(other.RecordsetAddNew(theirs), 1);
        ASSERT_EQ(other.RecordsetSetFieldValue(theirs, u"Name", u"theirs"), 1);
        ASSERT_EQ(other.RecordsetUpdate(theirs, key), 1);
    }
    // A fourth row on this side only makes the two counts differ. With one shared table both
    // queries would give 7 instead of 3 and 4.
    ASSERT_EQ(other.RecordsetAddNew(theirs), 1);
    ASSERT_EQ(other.RecordsetSetFieldValue(theirs, u"Name", u"extra"), 1);
    zekString key;
    ASSERT_EQ(other.RecordsetUpdate(theirs, key), 1);

    EXPECT_EQ(column(*cache, u"SELECT count(*) FROM Items"), std::vector<std::string>{"3"});
    EXPECT_EQ(column(other, u"SELECT count(*) FROM Items"), std::vector<std::string>{"4"});
    EXPECT_EQ(column(*cache, u"SELECT DISTINCT Name FROM Items"), std::vector<std::string>{"mine"});

    // Nothing outlives an instance.
    cache.reset();
    zekDatabaseCache fresh(zekString::utf8ToWide(folder.string()));
    EXPECT_TRUE(fresh.getColumnNames(u"Items").empty());
}

TEST_F(CacheTest, TablesColumnsAndTheirDescriptions) {
    makeItems(*cache);
    struct Case {
        const char16_t* type;
        int length;
        int result;
    };
    // A varchar needs a length above 0, a decimal does without one, and integer is not accepted.
    // Only c0 and c2 are therefore added, and c1 and c3 must be missing from the column list
    // below.
    const std::vector<Case> cases = {
        {u"VARCHAR", 100, 1}, {u"varchar", 0, 0}, {u"decimal", 0, 1}, {u"integer", 10, 0}};
    zekString error;
    for (std::size_t i = 0; i < cases.size(); ++i) {
        zekString name = u"c" + zekString::fromInt(static_cast<int>(i));
        EXPECT_EQ(cache->addColumn(u"Items", name, cases[i].type, 80, cases[i].length, 0, 0, 0, 0, 0, u""),
                  cases[i].result)
            << utf8(cases[i].type);
        // A refused type returns 0 without leaving an error text, so a caller must go by the
        // result and not by the message.
        cache->getLastError(error);
        EXPECT_EQ(utf8(error), "") << "refused types run nothing";
    }

    // The table was made as "Items"; the lower-case name shows that the lookup ignores case.
    std::vector<ColumnDescription> columns = cache->getColumnNames(u"items");
    struct Expected {
        const char* name;
        int size;
        int numeric;
    };
    // Columns come back in the order they were added, standard ones first. The 17 characters of
    // updatedatetime are the 8 of the date and the 9 of the time, and the decimal reports size 30
    // from its decimal(30,2).
    const std::vector<Expected> expected = {{"zekuid", 40, 0},
                                            {"lastupdatedate", 20, 0},
                                            {"lastupdatetime", 20, 0},
                                            {"updatedatetime", 17, 0},
                                            {"locationid", 20, 0},
                                            {"isactive", 1, 0},
                                            {"CreatedDate", 10, 0},
                                            {"Name", 100, 0},
                                            {"Qty", 100, 0},
                                            {"c0", 100, 0},
                                            {"c2", 30, 1}};
    // Must be fatal: the loop below indexes columns by the size of expected and would run past the
    // end of a shorter list.
    ASSERT_EQ(columns.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(utf8(columns[i].name), expected[i].name);
        EXPECT_EQ(columns[i].size, expected[i].size) << expected[i].name;
        EXPECT_EQ(columns[i].isNumeric, expected[i].numeric) << expected[i].name;
        EXPECT_EQ(columns[i].isNullable, 1);
    }
    EXPECT_EQ(utf8(columns[10].typeName), "decimal(30,2)");

    EXPECT_EQ(cache->createTable(u"Items"), 0);
    cache->getLastError(error);
    EXPECT_EQ(utf8(error), "table Items already exists");
    EXPECT_EQ(cache->addColumn(u"Items", u"Name", u"varchar", 80, 10, 0, 0, 0, 0, 0, u""), 0);
    cache->getLastError(error);
    EXPECT_EQ(utf8(error), "duplicate column name: Name");
    EXPECT_TRUE(cache->getColumnNames(u"Missing").empty());
    // createTable also makes two indexes, each named after the table and its column.
    EXPECT_EQ(column(*cache, u"SELECT name FROM sqlite_master WHERE type='index' ORDER BY name"),
              (std::vector<std::string>{"Items_lastupdatedate", "Items_zekuid"}));
}

TEST_F(CacheTest, NewRowsGetKeysAndStandardValues) {
    makeItems(*cache);
    addRows(*cache, {{u"a", u"1"}, {u"b", u"2"}});
    std::vector<std::string> keys = column(*cache, u"SELECT zekuid FROM Items ORDER BY Name");
    ASSERT_EQ(keys.size(), 2u);
    for (std::size_t i = 0; i < keys.size(); ++i) {
        // Date (8 digits), time (9 digits), then the instance's insert counter.
        EXPECT_EQ(keys[i].size(), 18u) << keys[i];
        // The first row inserted by this instance ends in 1 and the second in 2. The length of 18
        // above holds because the counter has a single digit here.
        EXPECT_EQ(keys[i].back(), static_cast<char>('1' + i)) << keys[i];
        EXPECT_EQ(keys[i].find_first_not_of("0123456789"), std::string::npos);
    }
    CacheStatement row;
    ASSERT_EQ(cache->prepare(row, u"SELECT * FROM Items ORDER BY Name"), 1);
    ASSERT_EQ(sqlite3_step(row.statement), SQLITE_ROW);
    // The expected dates and times are cut from the key rather than taken from the clock, so the
    // test cannot fail by running across midnight. Characters 0 to 7 are the date, 8 to 16 the
    // time, and the first 17 together are updatedatetime.
    std::string date = keys[0].substr(0, 8);
    EXPECT_EQ(utf8(cache->columnTextByName(row, u"LASTUPDATEDATE")), date);
    EXPECT_EQ(utf8(cache->columnTextByName(row, u"createddate")), date);
    EXPECT_EQ(utf8(cache->columnTextByName(row, u"lastupdatetime")), keys[0].substr(8, 9));
    EXPECT_EQ(utf8(cache->columnTextByName(row, u"updatedatetime")), keys[0].substr(0, 17));
    EXPECT_EQ(utf8(cache->columnTextByName(row, u"locationid")), "1");
    EXPECT_EQ(utf8(cache->columnTextByName(row, u"isactive")), "Y");
    // An unknown column reads as empty text, which a caller cannot tell from a stored empty value.
    EXPECT_EQ(utf8(cache->columnTextByName(row, u"nosuch")), "");

    // The record-set writes refuse a handle the instance does not know.
    zekString key = u"kept";
    // No record set was created under this number. The refused insert must also leave the caller's
    // key as it was, which the preset "kept" makes visible.
    EXPECT_EQ(cache->insertRecord(987654, u"Items", {{u"Name", u"x"}}, key), 0);
    EXPECT_EQ(utf8(key), "kept");
    EXPECT_EQ(cache->updateRecord(987654, u"Items", zekString::utf8ToWide(keys[0]), {{u"Name", u"x"}}), 0);
    EXPECT_EQ(column(*cache, u"SELECT count(*) FROM Items WHERE Name='x'"), std::vector<std::string>{"0"});
}

TEST_F(CacheTest, UpdatesKeepKeyAndStandardValues) {
    makeItems(*cache);
    int handle = openSet(*cache);
    ASSERT_EQ(cache->RecordsetAddNew(handle), 1);
    ASSERT_EQ(cache->RecordsetSetFieldValue(handle, u"Name", u"first"), 1);
    zekString key;
    ASSERT_EQ(cache->RecordsetUpdate(handle, key), 1);
    ASSERT_GT(key.length(), 0);
    // Preset so that the clearing shows: an update without pending changes succeeds but empties
    // the key.
    zekString again = u"x";
    EXPECT_EQ(cache->RecordsetUpdate(handle, again), 1);
    EXPECT_EQ(utf8(again), "") << "nothing changed, nothing written";

    // A second edit of the same row updates it by its key and keeps what the insert stored.
    ASSERT_EQ(cache->RecordsetSetFieldValue(handle, u"Name", u"second"), 1);
    ASSERT_EQ(cache->RecordsetUpdate(handle, again), 1);
    EXPECT_TRUE(again == key);
    // Joining the columns checks the whole row in one comparison. In SQL a null in any part makes
    // the joined text null, so a lost standard value fails as well.
    EXPECT_EQ(column(*cache, u"SELECT zekuid||'|'||Name||'|'||locationid||'|'||isactive||'|'||"
                             u"length(CreatedDate) FROM Items"),
              std::vector<std::string>{utf8(key) + "|second|1|Y|8"});

    // The pairs may name zekuid: the key never changes.
    ASSERT_EQ(cache->updateRecord(handle, u"Items", key, {{u"ZEKUID", u"hijack"}, {u"Qty", u"7"}}), 1);
    EXPECT_EQ(column(*cache, u"SELECT zekuid||'|'||Qty FROM Items"),
              std::vector<std::string>{utf8(key) + "|7"});
    // The record set is stricter than updateRecord: setting the key field is refused outright, in
    // any spelling.
    for (const char16_t* name : {u"zekuid", u"ZEKUID", u"ZekUid"})
        EXPECT_EQ(cache->RecordsetSetFieldValue(handle, name, u"x"), 0) << utf8(name);
}

TEST_F(CacheTest, ValuesAndNamesCannotChangeAStatement) {
    makeItems(*cache);
    // Odd but legal column names are quoted, not refused.
    ASSERT_EQ(cache->addColumn(u"Items", u"select", u"varchar", 80, 20, 0, 0, 0, 0, 0, u""), 1);
    // A quote inside a quoted SQL name has to be doubled, so this name breaks any statement that
    // merely puts quotes around it.
    ASSERT_EQ(cache->addColumn(u"Items", u"odd \"name\"", u"varchar", 80, 20, 0, 0, 0, 0, 0, u""), 1);
    addRows(*cache, {{u"O'Brien", u"1"}, {u"plain", u"2"}});

    int handle = 0;
    ASSERT_EQ(cache->RecordsetCreate(handle), 1);
    // The value is passed as it is, without doubling its quote, and must still match exactly one
    // row.
    ASSERT_EQ(cache->RecordsetAddFilterColumn(handle, u"Name", u"=", u"O'Brien", 0, 0), 1);
    ASSERT_EQ(cache->RecordsetOpen(handle, u"Items", u"", 1), 1);
    std::int64_t count = 0;
    ASSERT_EQ(cache->RecordsetGetRecordCount(handle, count), 1);
    EXPECT_EQ(count, 1);
    EXPECT_EQ(valueAt(*cache, handle, 0, u"name"), "O'Brien");
    ASSERT_EQ(cache->RecordsetSetFieldValue(handle, u"odd \"name\"", u"it's"), 1);
    ASSERT_EQ(cache->RecordsetSetFieldValue(handle, u"select", u"s"), 1);
    zekString key;
    ASSERT_EQ(cache->RecordsetUpdate(handle, key), 1);
    // The re-query makes the next read come from the table, so it proves what was stored, not what
    // the record set kept.
    ASSERT_EQ(cache->RecordsetRequery(handle), 1);
    EXPECT_EQ(valueAt(*cache, handle, 0, u"ODD \"NAME\""), "it's");

    struct Refused {
        const char16_t* column;
        const char16_t* op;
        const char16_t* value;
        const char* sort;
        const char* error;
    };
    // A null error marks the case that must open and find nothing. The others must fail to open
    // with exactly this message, which names the whole odd text as one column or one operator, so
    // no part of it ran as SQL.
    const std::vector<Refused> refused = {
        {u"Name", u"=", u"x' OR '1'='1", "", nullptr}, // a value is only ever a value
        {u"Nope", u"=", u"x", "", "no such column: Nope"},
        {u"Name", u"= 'a' OR 1=1 --", u"x", "", "near \"= 'a' OR 1=1 --\": syntax error"},
        {u"Name", u"contains", u"", "Name; DROP TABLE Items", "no such column: Name; DROP TABLE Items"},
    };
    for (const Refused& c : refused) {
        int h = 0;
        ASSERT_EQ(cache->RecordsetCreate(h), 1);
        // Adding the filter succeeds even for an unknown column or operator; the error appears
        // only when the record set is opened.
        ASSERT_EQ(cache->RecordsetAddFilterColumn(h, c.column, c.op, c.value, 0, 1), 1);
        int opened = cache->RecordsetOpen(h, u"Items", zekString::utf8ToWide(c.sort), 1);
        if (!c.error) {
            ASSERT_EQ(opened, 1);
            ASSERT_EQ(cache->RecordsetGetRecordCount(h, count), 1);
            EXPECT_EQ(count, 0);
        } else {
            EXPECT_EQ(opened, 0) << c.error;
            zekString error;
            cache->getLastError(error);
            EXPECT_EQ(utf8(error), c.error);
        }
        cache->RecordsetClose(h);
    }
    // Both rows are still there, so the DROP TABLE in the sort text was never carried out.
    EXPECT_EQ(column(*cache, u"SELECT count(*) FROM Items"), std::vector<std::string>{"2"});
}

TEST_F(CacheTest, FiltersSelectTheirRows) {
    makeItems(*cache);
    addRows(*cache, {{u"xabcx", u"5"}, {u"abcd", u"3"}, {u"dabc", u"9"}, {u"other", u"1"}});
    // This row has no Qty, so the column is null. It tests how the filters treat nulls, which rows
    // added through addRows with both values set would not.
    ASSERT_EQ(cache->executeSql(u"INSERT INTO Items(zekuid, Name) VALUES('nullqty', 'nq')"), 1);
    // A key column of the application's kind, compared as it stands.
    ASSERT_EQ(cache->addColumn(u"Items", u"NativeID", u"varchar", 80, 100, 0, 0, 0, 0, 0, u""), 1);
    ASSERT_EQ(cache->executeSql(u"UPDATE Items SET NativeID = 'N-7' WHERE Name = 'dabc'"), 1);

    struct Case {
        const char16_t* column;
        const char16_t* op;
        const char16_t* value;
        std::vector<std::string> names;
    };
    // With "<>" the null row counts as different and is selected, although a plain SQL comparison
    // with null would drop it. Name ignores case, so ABCD finds abcd, while NativeID does not, so
    // n-7 misses N-7. The operator "%" means "starts with": "ab" finds abcd but not dabc.
    const std::vector<Case> cases = {
        {u"Name", u"CONTAINS", u"abc", {"abcd", "dabc", "xabcx"}},
        {u"Name", u"startsWith", u"abc", {"abcd"}},
        {u"Name", u"%", u"ab", {"abcd"}},
        {u"Name", u"endsWith", u"abc", {"dabc"}},
        {u"Qty", u"<>", u"5", {"abcd", "dabc", "nq", "other"}},
        {u"Qty", u">=", u"5", {"dabc", "xabcx"}},
        {u"qty", u"=", u"3", {"abcd"}},
        {u"Name", u"=", u"ABCD", {"abcd"}},
        {u"Name", u"<>", u"ABCD", {"dabc", "nq", "other", "xabcx"}},
        {u"NativeID", u"=", u"N-7", {"dabc"}},
        {u"NativeID", u"=", u"n-7", {}},
        {u"NativeID", u"<>", u"n-7", {"abcd", "dabc", "nq", "other", "xabcx"}},
    };
    for (const Case& c : cases) {
        int handle = 0;
        ASSERT_EQ(cache->RecordsetCreate(handle), 1);
        ASSERT_EQ(cache->RecordsetAddFilterColumn(handle, c.column, c.op, c.value, 0, 1), 1);
        ASSERT_EQ(cache->RecordsetOpen(handle, u"Items", u"Name", 1), 1) << utf8(c.op);
        std::int64_t count = 0;
        ASSERT_EQ(cache->RecordsetGetRecordCount(handle, count), 1);
        std::vector<std::string> names;
        for (std::int64_t row = 0; row < count; ++row) names.push_back(valueAt(*cache, handle, row, u"Name"));
        EXPECT_EQ(names, c.names) << utf8(c.op);
        // The definition is frozen once open.
        EXPECT_EQ(cache->RecordsetAddFilterColumn(handle, u"Name", u"=", u"zzz", 0, 0), 0);
        // Runs the query again after the refused filter; an unchanged count shows that the refusal
        // left the definition as it was.
        ASSERT_EQ(cache->RecordsetRequery(handle), 1);
        ASSERT_EQ(cache->RecordsetGetRecordCount(handle, count), 1);
        EXPECT_EQ(count, static_cast<std::int64_t>(c.names.size()));
        cache->RecordsetClose(handle);
    }

    // Two filters join with "and".
    int handle = 0;
    ASSERT_EQ(cache->RecordsetCreate(handle), 1);
    ASSERT_EQ(cache->RecordsetAddFilterColumn(handle, u"Name", u"contains", u"abc", 0, 0), 1);
    // The first filter alone keeps abcd, dabc and xabcx with quantities 3, 9 and 5. Only 3 is
    // below 5, so one row remains; joined with "or" it would be four.
    ASSERT_EQ(cache->RecordsetAddFilterColumn(handle, u"Qty", u"<", u"5", 0, 0), 1);
    ASSERT_EQ(cache->RecordsetOpen(handle, u"Items", u"", 1), 1);
    std::int64_t count = 0;
    ASSERT_EQ(cache->RecordsetGetRecordCount(handle, count), 1);
    EXPECT_EQ(count, 1);
    EXPECT_EQ(valueAt(*cache, handle, 0, u"Name"), "abcd");
}

TEST_F(CacheTest, PagingAndSortingThroughTheRowWindow) {
    makeItems(*cache);
    std::vector<std::pair<zekString, zekString>> rows;
    for (int i = 0; i < 45; ++i) {
        zekString name;
        // The padding to two digits makes text order equal number order, so in the descending set
        // row r holds the name with number 44 - r.
        zekString::format(name, u"n%02d", i);
        rows.emplace_back(name, zekString::fromInt(i));
    }
    addRows(*cache, rows);

    int handle = openSet(*cache, u"Items", u"Name", 0);
    std::int64_t count = 0;
    std::int64_t position = 0;
    ASSERT_EQ(cache->RecordsetGetRecordCount(handle, count), 1);
    ASSERT_EQ(cache->RecordsetGetPosition(handle, position), 1);
    EXPECT_EQ(count, 45);
    // Opening leaves the record set on its last row, 44 of 0 to 44, and not on the first.
    EXPECT_EQ(position, 44);
    EXPECT_EQ(valueAt(*cache, handle, 0, u"Name"), "n44");
    EXPECT_EQ(valueAt(*cache, handle, 44, u"Qty"), "0");
    EXPECT_EQ(cache->RecordsetMoveTo(handle, 45), 0);
    EXPECT_EQ(cache->RecordsetMoveTo(handle, -1), 0);

    // Change row 0 behind the window's back: while the row is held it reads as before; once 30
    // further rows pushed it out it is read again from the table.
    for (int row = 0; row <= 10; ++row)
        EXPECT_EQ(valueAt(*cache, handle, row, u"Name"), utf8(rows[44 - row].first));
    // Plain SQL goes past the record set, which is not told of the change. Row 0 was read in the
    // loop above and is still held, so its old value 44 is returned.
    ASSERT_EQ(cache->executeSql(u"UPDATE Items SET Qty='changed' WHERE Name='n44'"), 1);
    EXPECT_EQ(valueAt(*cache, handle, 0, u"Qty"), "44");
    // Rows 11 to 40 are exactly the 30 further rows that push row 0 out, so the read after this
    // loop has to fetch the changed value.
    for (int row = 11; row <= 40; ++row)
        EXPECT_EQ(valueAt(*cache, handle, row, u"Name"), utf8(rows[44 - row].first));
    EXPECT_EQ(valueAt(*cache, handle, 0, u"Qty"), "changed");
    // Walking back down from the window's lower edge works as well.
    for (int row = 44; row >= 0; --row)
        EXPECT_EQ(valueAt(*cache, handle, row, u"Name"), utf8(rows[44 - row].first));

    zekString value = u"kept";
    // A failed read returns 0 and leaves the caller's variable untouched.
    EXPECT_EQ(cache->RecordsetGetFieldValue(handle, u"NoColumn", value), 0);
    EXPECT_EQ(utf8(value), "kept");

    int ascending = openSet(*cache, u"Items", u"qty", 1); // texts sort as texts
    // As text the order is 0, 1, 10, 11, so row 2 holds 10; sorted as numbers it would hold 2.
    EXPECT_EQ(valueAt(*cache, ascending, 1, u"Qty"), "1");
    EXPECT_EQ(valueAt(*cache, ascending, 2, u"Qty"), "10");
}

TEST_F(CacheTest, AddingDeletingAndRequerying) {
    makeItems(*cache);
    addRows(*cache, {{u"r0", u""}, {u"r1", u""}, {u"r2", u""}, {u"r3", u""}, {u"r4", u""}});
    int handle = openSet(*cache);
    std::int64_t count = 0;
    std::int64_t position = 0;

    // A new row that is never set is never inserted.
    ASSERT_EQ(cache->RecordsetAddNew(handle), 1);
    ASSERT_EQ(cache->RecordsetGetRecordCount(handle, count), 1);
    ASSERT_EQ(cache->RecordsetGetPosition(handle, position), 1);
    // The unsaved row already counts, 5 + 1 = 6, and is the current one at position 5, though the
    // table still has five rows.
    EXPECT_EQ(count, 6);
    EXPECT_EQ(position, 5);
    EXPECT_EQ(valueAt(*cache, handle, 5, u"Name"), "");
    zekString key = u"x";
    // Succeeds without writing: the empty key and the direct count of 5 show that a row with no
    // field set is not inserted.
    EXPECT_EQ(cache->RecordsetUpdate(handle, key), 1);
    EXPECT_EQ(utf8(key), "");
    EXPECT_EQ(column(*cache, u"SELECT count(*) FROM Items"), std::vector<std::string>{"5"});

    // A re-query drops unsaved rows and edits.
    ASSERT_EQ(cache->RecordsetMoveTo(handle, 1), 1);
    // Left without an update on purpose, so that the re-query has both an unsaved edit and the
    // untouched new row to drop.
    ASSERT_EQ(cache->RecordsetSetFieldValue(handle, u"Name", u"unsaved"), 1);
    ASSERT_EQ(cache->RecordsetRequery(handle), 1);
    ASSERT_EQ(cache->RecordsetGetRecordCount(handle, count), 1);
    EXPECT_EQ(count, 5);
    EXPECT_EQ(valueAt(*cache, handle, 1, u"Name"), "r1");

    ASSERT_EQ(cache->RecordsetMoveTo(handle, 2), 1);
    ASSERT_EQ(cache->RecordsetDelete(handle), 1);
    ASSERT_EQ(cache->RecordsetGetRecordCount(handle, count), 1);
    ASSERT_EQ(cache->RecordsetGetPosition(handle, position), 1);
    EXPECT_EQ(count, 4);
    // The position stays at 2 while the later rows move down one, so r3 is now the current row and
    // can be read without a move. A loop that deletes must not step forward after each delete.
    EXPECT_EQ(position, 2);
    zekString value;
    ASSERT_EQ(cache->RecordsetGetFieldValue(handle, u"Name", value), 1);
    EXPECT_EQ(utf8(value), "r3");
    EXPECT_EQ(valueAt(*cache, handle, 3, u"Name"), "r4");
    EXPECT_EQ(column(*cache, u"SELECT Name FROM Items ORDER BY Name"),
              (std::vector<std::string>{"r0", "r1", "r3", "r4"}));

    ASSERT_EQ(cache->RecordsetDeleteAll(handle), 1);
    ASSERT_EQ(cache->RecordsetGetRecordCount(handle, count), 1);
    ASSERT_EQ(cache->RecordsetGetPosition(handle, position), 1);
    EXPECT_EQ(count, 0);
    // An emptied record set has position -1, meaning no current row, and for that reason the
    // delete below is refused. The next AddNew brings the position to 0.
    EXPECT_EQ(position, -1);
    EXPECT_EQ(column(*cache, u"SELECT count(*) FROM Items"), std::vector<std::string>{"0"});
    EXPECT_EQ(cache->RecordsetDelete(handle), 0);
    ASSERT_EQ(cache->RecordsetAddNew(handle), 1);
    ASSERT_EQ(cache->RecordsetGetPosition(handle, position), 1);
    EXPECT_EQ(position, 0);
    EXPECT_EQ(valueAt(*cache, handle, 0, u"Name"), "");

    // A row deleted from the table behind the record set can no longer be read or saved.
    addRows(*cache, {{u"gone", u""}});
    int stale = openSet(*cache);
    ASSERT_EQ(cache->executeSql(u"DELETE FROM Items"), 1);
    // The row's fields had not been read before the delete, so they must be fetched now and the
    // row is gone. A row already held in memory would still read as before, as the paging test
    // shows.
    EXPECT_EQ(cache->RecordsetGetFieldValue(stale, u"Name", value), 0);
    EXPECT_EQ(cache->RecordsetSetFieldValue(stale, u"Name", u"x"), 0);
}

TEST_F(CacheTest, RowFilesLiveWhileARecordSetIsOpen) {
    makeItems(*cache);
    addRows(*cache, {{u"a", u"1"}, {u"b", u"2"}});
    // addRows has closed its record set, and the row file went with it.
    EXPECT_TRUE(rowFiles().empty());

    // The row file's path is ours alone: nothing of it goes to standard output.
    testing::internal::CaptureStdout();
    int handle = openSet(*cache);
    // Flushes the C library's buffer while the capture is still on, so that buffered output cannot
    // slip past the check.
    std::fflush(stdout);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    ASSERT_EQ(cache->RecordsetAddNew(handle), 1);
    std::vector<fs::path> files = rowFiles();
    ASSERT_EQ(files.size(), 1u);
    // The mask keeps just the nine permission bits. Only the owner may read and write the file,
    // whatever the folder allows.
    EXPECT_EQ(fs::status(files[0]).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write);
    std::ifstream in(files[0], std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Two saved rows and the added one, at 128 bytes each, start at offsets 0, 128 and 256. Fatal,
    // because the checks below index into these bytes.
    ASSERT_EQ(bytes.size(), 3u * 128u);

    std::vector<std::string> keys = column(*cache, u"SELECT zekuid FROM Items");
    ASSERT_EQ(keys.size(), 2u);
    // A saved row: flags 0, two reserved -1 fields, the key in UTF-16LE ended by 0.
    EXPECT_EQ(bytes.substr(0, 8), std::string(8, '\0'));
    EXPECT_EQ(bytes.substr(8, 16), std::string(16, '\xff'));
    std::string key;
    // The key is all digits, so each character in UTF-16LE is its own byte followed by a zero. The
    // 18 digits take 36 bytes from offset 24, plus 2 for the ending zero.
    for (char c : keys[0]) key += std::string{c, '\0'};
    EXPECT_EQ(bytes.substr(24, key.size() + 2), key + std::string(2, '\0'));
    // The added row: new flag, no key.
    EXPECT_EQ(bytes[256], 0);
    // The new flag sits in the second byte of the row's flags, so the first byte stays 0.
    EXPECT_EQ(bytes[257], 1);
    EXPECT_EQ(bytes.substr(256 + 24, 2), std::string(2, '\0'));

    // Closing drops the unsaved row and the file.
    ASSERT_EQ(cache->RecordsetSetFieldValue(handle, u"Name", u"unsaved"), 1);
    // The set field was never written with RecordsetUpdate, so closing discards it and the table
    // keeps two rows. A second close of the same handle returns 0.
    EXPECT_EQ(cache->RecordsetClose(handle), 1);
    EXPECT_EQ(cache->RecordsetClose(handle), 0);
    EXPECT_TRUE(rowFiles().empty());
    EXPECT_EQ(column(*cache, u"SELECT count(*) FROM Items"), std::vector<std::string>{"2"});

    // The destructor closes what is still open.
    openSet(*cache);
    // Both handles are dropped on purpose: two open record sets mean two row files, and only the
    // instance's destructor is left to remove them.
    openSet(*cache);
    EXPECT_EQ(rowFiles().size(), 2u);
    cache.reset();
    EXPECT_TRUE(rowFiles().empty());
}

TEST_F(CacheTest, FailedOpensLeaveTheRecordSetClosedAndReusable) {
    int handle = 0;
    ASSERT_EQ(cache->RecordsetCreate(handle), 1);
    int next = 0;
    ASSERT_EQ(cache->RecordsetCreate(next), 1);
    // Handles are given out in sequence, one apart, within an instance.
    EXPECT_EQ(next, handle + 1);
    // The table does not exist yet. The failed open must leave no row file behind and keep the
    // handle valid, since the same handle is opened again below.
    EXPECT_EQ(cache->RecordsetOpen(handle, u"Later", u"", 1), 0);
    EXPECT_TRUE(rowFiles().empty());
    EXPECT_EQ(cache->RecordsetIsOpen(handle), 0);
    std::int64_t count = 0;
    // Counting and adding need an open record set and return 0 on one that is merely created.
    EXPECT_EQ(cache->RecordsetGetRecordCount(handle, count), 0);
    EXPECT_EQ(cache->RecordsetAddNew(handle), 0);

    ASSERT_EQ(cache->createTable(u"Later"), 1);
    ASSERT_EQ(cache->RecordsetOpen(handle, u"Later", u"", 1), 1);
    EXPECT_EQ(cache->RecordsetIsOpen(handle), 1);
    EXPECT_EQ(cache->RecordsetOpen(handle, u"Later", u"", 1), 0) << "opened once only";
    ASSERT_EQ(cache->RecordsetGetRecordCount(handle, count), 1);
    EXPECT_EQ(count, 0);
    // An empty record set has no row 0, so even the lowest position is refused, and a search finds
    // nothing.
    EXPECT_EQ(cache->RecordsetMoveTo(handle, 0), 0);
    EXPECT_EQ(cache->RecordsetFind(handle, u"zekuid", u"x"), 0);

    // Without a temporary folder there are no record sets.
    zekDatabaseCache noFolder{zekString()};
    EXPECT_EQ(noFolder.RecordsetCreate(next), 0);
    // A folder that does not exist fails the open.
    zekDatabaseCache missing(zekString::utf8ToWide((folder / "missing").string()));
    // Making a table works without the folder and so does creating a record set. Only opening
    // needs it, because that is when the row file is written.
    ASSERT_EQ(missing.createTable(u"T"), 1);
    ASSERT_EQ(missing.RecordsetCreate(next), 1);
    EXPECT_EQ(missing.RecordsetOpen(next, u"T", u"", 1), 0);
}

} // namespace

TEST_F(CacheTest, KeptStatementsFollowAColumnAddedBetweenRows) {
    makeItems(*cache);
    // This insert comes before the new column on purpose: a statement kept from it knows the table
    // without Price and would lose the value set below.
    addRows(*cache, {{u"a", u"1"}});
    // A column added after rows were written and read: the kept insert and row read must see it.
    ASSERT_EQ(cache->addColumn(u"Items", u"Price", u"decimal", 0, 0, 0, 0, 0, 0, 0, u""), 1);
    int handle = openSet(*cache, u"Items", u"Name");
    ASSERT_EQ(cache->RecordsetAddNew(handle), 1);
    ASSERT_EQ(cache->RecordsetSetFieldValue(handle, u"Name", u"b"), 1);
    ASSERT_EQ(cache->RecordsetSetFieldValue(handle, u"Price", u"12.50"), 1);
    zekString key;
    ASSERT_EQ(cache->RecordsetUpdate(handle, key), 1);
    // The entry shows the row as stored, standard values and the decimal's stored form included.
    zekString value;
    ASSERT_EQ(cache->RecordsetGetFieldValue(handle, u"Price", value), 1);
    // SQLite gives a decimal column numeric affinity, so the text 12.50 is stored as the number
    // 12.5 and loses its last zero. The read shows this without a re-query, so the record set
    // holds the stored row and not the text that was set.
    EXPECT_EQ(utf8(value), "12.5");
    ASSERT_EQ(cache->RecordsetGetFieldValue(handle, u"isactive", value), 1);
    EXPECT_EQ(utf8(value), "Y");
    ASSERT_EQ(cache->RecordsetRequery(handle), 1);
    // Sorted by Name, row 0 is the older "a", written before Price existed; its null reads as
    // empty text.
    EXPECT_EQ(valueAt(*cache, handle, 0, u"Price"), "");
    EXPECT_EQ(valueAt(*cache, handle, 1, u"Price"), "12.5");
    EXPECT_EQ(valueAt(*cache, handle, 1, u"Name"), "b");
    EXPECT_EQ(cache->RecordsetClose(handle), 1);
}

TEST_F(CacheTest, AWalkForwardReadsEveryRowAsStoredWhateverItReadsAhead) {
    makeItems(*cache);
    std::vector<std::pair<zekString, zekString>> rows;
    // Names 1000 to 1074 all have four digits, so sorting them as text keeps number order and row
    // r has the name 1000 + r.
    for (int i = 0; i < 75; ++i) rows.emplace_back(zekString::fromInt(1000 + i), zekString::fromInt(i));
    addRows(*cache, rows);
    int handle = openSet(*cache, u"Items", u"Name");
    // A row added and not yet saved ends the rows a walk reads ahead.
    ASSERT_EQ(cache->RecordsetAddNew(handle), 1);
    ASSERT_EQ(cache->RecordsetMoveTo(handle, 40), 1);
    ASSERT_EQ(cache->RecordsetSetFieldValue(handle, u"Qty", u"edited"), 1);
    zekString key;
    // Writes only the edited row 40. The added row 75 was left without any field set and stays
    // unsaved at the end of the record set.
    ASSERT_EQ(cache->RecordsetUpdate(handle, key), 1);
    for (int row = 0; row < 75; ++row) {
        EXPECT_EQ(valueAt(*cache, handle, row, u"Name"), std::to_string(1000 + row)) << row;
        // Every row must show its own values, including row 40 with its edit, so reading ahead may
        // neither shift rows nor bring back an older value.
        EXPECT_EQ(valueAt(*cache, handle, row, u"Qty"), row == 40 ? "edited" : std::to_string(row)) << row;
    }
    // The row not yet written is read row by row: it has nothing stored to read ahead.
    zekString value;
    ASSERT_EQ(cache->RecordsetMoveTo(handle, 75), 1);
    EXPECT_EQ(cache->RecordsetGetFieldValue(handle, u"Name", value), 1);
    // And back again, row by row.
    for (int row = 74; row >= 0; row -= 7)
        EXPECT_EQ(valueAt(*cache, handle, row, u"Name"), std::to_string(1000 + row)) << row;
    EXPECT_EQ(cache->RecordsetClose(handle), 1);
}
