/*
 * Checks the reading side of record sets: creating and closing handles, defining the query,
 * opening it, moving and reading fields. A move only sets the position; the read that follows
 * loads a page of up to 50 rows when the position lies outside the loaded one. Filters, clause and
 * DISTINCT list have to be given between the creation and the opening, and are refused afterwards.
 * The tests on the fake database look at fetches, query calls and slots, and those on a SQLite
 * file check that the resulting queries select, order and count the right rows.
 */
#include "database/ReadOnlyCursor.h"
#include "database/support/FakeDatabase.h"
#include "database/support/SqliteCustomerTable.h"
#include "database/support/SqliteTestFolder.h"
#include "database/support/StoredValues.h"
#include "database/zekDatabase.h"

#include <sqlite3.h>

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

std::string utf8(const zekString& text) {
    return text.toUtf8();
}

// Collects the error boxes as text and title instead of showing them. The members are static
// because the hook takes a plain function, which has no object to store into.
struct ErrorBoxes {
    static std::vector<std::pair<std::string, std::string>>& shown() {
        static std::vector<std::pair<std::string, std::string>> boxes;
        return boxes;
    }
    static void record(const zekString& text, const zekString& title) {
        shown().emplace_back(text.toUtf8(), title.toUtf8());
    }
};

// Installs the collecting hook around each test. The hook and its list outlive the fixture object,
// unlike db, so they have to be reset by hand.
class RecordsetTest : public ::testing::Test {
protected:
    void SetUp() override {
        db.addTable(u"Item", {u"Name", u"Qty"});
        // The list is shared by the whole process, so the boxes of an earlier test would otherwise
        // be counted here.
        ErrorBoxes::shown().clear();
        IDatabase::setErrorBoxFunction(&ErrorBoxes::record);
    }
    void TearDown() override { IDatabase::setErrorBoxFunction(nullptr); }

    // Row i gets the name item followed by i, so in insertion order a name tells the position it
    // was read from.
    void addItems(int count) {
        for (int i = 0; i < count; ++i) db.addRow(u"Item", {{u"Name", u"item" + zekString::fromInt(i)}});
    }

    int openItems() {
        int handle = 0;
        EXPECT_EQ(db.RecordsetCreate(handle), 1);
        EXPECT_EQ(db.RecordsetOpen(handle, u"Item", u"", 1), 1);
        return handle;
    }

    // More than a look at the name: this read is what loads the page of the current position, so a
    // call can add an entry to db.fetches.
    std::string nameAt(int handle) {
        zekString value;
        if (!db.RecordsetGetFieldValue(handle, u"Name", value)) return "<none>";
        return utf8(value);
    }

    FakeDatabase db;
};

// Known connection types select their dialect, while an unknown one is stored as the type but
// leaves the dialect alone.
TEST(RecordsetKindTest, ConnectionTypeSetsDialect) {
    struct Case {
        int type;
        int dialect;
    };
    FakeDatabase db;
    EXPECT_EQ(db.GetConnectionType(), 1001);
    EXPECT_EQ(db.GetSqlDialect(), 4);
    // 5000 is no kind: the dialect of the kind before stays.
    for (Case c : std::vector<Case>{{1002, 3}, {1003, 1}, {5000, 1}, {1001, 4}, {5000, 4}}) {
        db.SetConnectionType(c.type);
        EXPECT_EQ(db.GetConnectionType(), c.type);
        EXPECT_EQ(db.GetSqlDialect(), c.dialect) << c.type;
    }
}

// A closed handle must not come to mean another record set. The third handle is therefore second +
// 1 although second is already closed.
TEST_F(RecordsetTest, HandlesGrowAndAreNeverReused) {
    int first = 0, second = 0, third = 0;
    ASSERT_EQ(db.RecordsetCreate(first), 1);
    ASSERT_EQ(db.RecordsetCreate(second), 1);
    EXPECT_EQ(second, first + 1);
    EXPECT_EQ(db.RecordsetClose(second), 1);
    EXPECT_EQ(db.RecordsetClose(second), 0);
    ASSERT_EQ(db.RecordsetCreate(third), 1);
    EXPECT_EQ(third, second + 1);
    // Another database object draws from the same process-wide counter.
    FakeDatabase other;
    int fourth = 0;
    ASSERT_EQ(other.RecordsetCreate(fourth), 1);
    EXPECT_EQ(fourth, third + 1);
}

// Without a temporary folder the call fails and must not touch the handle, hence the odd starting
// value.
TEST_F(RecordsetTest, CreateNeedsTemporaryFolder) {
    db.setTempFolderPath(zekString());
    int handle = -7;
    EXPECT_EQ(db.RecordsetCreate(handle), 0);
    EXPECT_EQ(handle, -7);
}

// An unknown handle is refused quietly: the result is 0, with no last error and no error box.
TEST_F(RecordsetTest, UnknownHandleFailsEverywhereAndLeavesLastError) {
    db.addRow(u"Item", {{u"Name", u"a"}});
    const int unknown = 999999;
    zekString text = u"keep";
    std::int64_t number = 0;
    double real = 0;
    long whole = 0;
    // The calls run in the order written, since a braced list is evaluated from left to right. The
    // operation number in the message is the place in this list, counted from 0.
    std::vector<int> results = {
        db.RecordsetGetRecordCount(unknown, number),
        db.RecordsetGetPosition(unknown, number),
        db.RecordsetMoveFirst(unknown),
        db.RecordsetMoveNext(unknown),
        db.RecordsetMoveTo(unknown, 0),
        db.RecordsetGetFieldValue(unknown, u"Name", text),
        db.RecordsetGetFieldValueAsDouble(unknown, u"Qty", real),
        db.RecordsetGetFieldValueAsLong(unknown, u"Qty", whole),
        db.RecordsetRequery(unknown),
        db.RecordsetSetSort(unknown, u"Name", 1),
        db.RecordsetAddFilterColumn(unknown, u"Name", u"=", u"a", 0, 0),
        db.RecordsetSetWhereGroupByAndOrderByClause(unknown, u"1=1"),
        db.RecordsetSetDistinctClause(unknown, u"Name"),
        db.RecordsetOpen(unknown, u"Item", u"", 1),
        db.RecordsetAddColumn(unknown, u"X", 1, 0),
        db.RecordsetAppendRow(unknown, u"k", {}),
        db.RecordsetOpenNew(unknown, u"Item"),
        db.RecordsetAddNew(unknown),
        db.RecordsetSetFieldValue(unknown, u"Name", u"b"),
        db.RecordsetUpdate(unknown, text, text),
        db.RecordsetDelete(unknown),
        db.RecordsetDeleteAll(unknown),
        db.RecordsetClose(unknown),
    };
    for (size_t i = 0; i < results.size(); ++i) EXPECT_EQ(results[i], 0) << "operation " << i;
    zekString error;
    db.getLastError(error);
    EXPECT_EQ(utf8(error), "");
    EXPECT_TRUE(ErrorBoxes::shown().empty());
}

// A record set that was created but not opened has no result, so counting, moving, reading,
// sorting and requerying fail and the count argument keeps its -1.
TEST_F(RecordsetTest, ClosedRecordsetRefusesCountsMovesAndReads) {
    addItems(3);
    int handle = 0;
    ASSERT_EQ(db.RecordsetCreate(handle), 1);
    std::int64_t count = -1;
    zekString value;
    EXPECT_EQ(db.RecordsetGetRecordCount(handle, count), 0);
    EXPECT_EQ(count, -1);
    EXPECT_EQ(db.RecordsetMoveFirst(handle), 0);
    EXPECT_EQ(db.RecordsetGetFieldValue(handle, u"Name", value), 0);
    EXPECT_EQ(db.RecordsetSetSort(handle, u"Name", 1), 0);
    EXPECT_EQ(db.RecordsetRequery(handle), 0);
    // Closing one that never opened still removes it.
    EXPECT_EQ(db.RecordsetClose(handle), 1);
}

// Follows the choice of the page. It starts at the wanted row, but no later than the count less
// 50, so that the last page is full as well.
TEST_F(RecordsetTest, PagesHoldFiftyRowsAndTheLastPageIsFull) {
    addItems(120);
    int handle = openItems();
    std::int64_t count = 0;
    ASSERT_EQ(db.RecordsetGetRecordCount(handle, count), 1);
    EXPECT_EQ(count, 120);
    ASSERT_EQ(db.fetches.size(), 1u); // the opening loads rows 0 to 49
    // An entry holds the first row asked for and the number of rows.
    EXPECT_EQ(db.fetches[0], (std::pair<std::int64_t, int>(0, 50)));

    ASSERT_EQ(db.RecordsetMoveTo(handle, 100), 1);
    EXPECT_EQ(db.fetches.size(), 1u) << "a move loads nothing";
    EXPECT_EQ(nameAt(handle), "item100");
    ASSERT_EQ(db.fetches.size(), 2u);
    // Row 100 of 120: a page from 100 would hold only 20 rows, so it starts at 120 - 50 = 70 and
    // covers 70 to 119.
    EXPECT_EQ(db.fetches[1], (std::pair<std::int64_t, int>(70, 50)));
    EXPECT_EQ(db.slot(handle)->page.size(), 50u);

    ASSERT_EQ(db.RecordsetMoveTo(handle, 80), 1);
    EXPECT_EQ(nameAt(handle), "item80");
    EXPECT_EQ(db.fetches.size(), 2u) << "row 80 is in the loaded page";

    ASSERT_EQ(db.RecordsetMoveTo(handle, 60), 1);
    EXPECT_EQ(nameAt(handle), "item60");
    ASSERT_EQ(db.fetches.size(), 3u);
    // Row 60 lies before the loaded page. A page from 60 ends at 109, within the 120 rows, so it
    // starts at the row itself.
    EXPECT_EQ(db.fetches[2], (std::pair<std::int64_t, int>(60, 50)));
}

// Reads all rows in order and checks that a page is loaded only when the walk leaves the one
// before.
TEST_F(RecordsetTest, WalkingTheWholeResultFetchesOnePagePerFiftyRows) {
    addItems(120);
    int handle = openItems();
    // Drops the entry of the opening, so that only the loads of the walk are counted.
    db.fetches.clear();
    std::vector<std::string> seen;
    for (int ok = db.RecordsetMoveFirst(handle); ok; ok = db.RecordsetMoveNext(handle))
        seen.push_back(nameAt(handle));
    ASSERT_EQ(seen.size(), 120u);
    for (int i = 0; i < 120; ++i) EXPECT_EQ(seen[i], "item" + std::to_string(i));
    // Rows 0..49 were loaded by the opening; then 50..99 and the last full page 70..119.
    ASSERT_EQ(db.fetches.size(), 2u);
    EXPECT_EQ(db.fetches[0].first, 50);
    // Row 100 is the first outside 50 to 99, and the start is pulled back from 100 to 70. The rows
    // 70 to 99 are loaded again, but the walk does not repeat them.
    EXPECT_EQ(db.fetches[1].first, 70);
    std::int64_t position = 0;
    db.RecordsetGetPosition(handle, position);
    EXPECT_EQ(position, 119);
    EXPECT_EQ(db.RecordsetMoveNext(handle), 0) << "no row after the last";
}

// With three rows the positions run from 0 to 2. A refused move leaves the position where it was.
TEST_F(RecordsetTest, MovesCheckTheirRange) {
    addItems(3);
    int handle = openItems();
    EXPECT_EQ(db.RecordsetMoveTo(handle, -1), 0);
    EXPECT_EQ(db.RecordsetMoveTo(handle, 3), 0);
    EXPECT_EQ(db.RecordsetMoveTo(handle, 2), 1);
    EXPECT_EQ(nameAt(handle), "item2");
    EXPECT_EQ(db.RecordsetMoveNext(handle), 0);
    std::int64_t position = 0;
    db.RecordsetGetPosition(handle, position);
    EXPECT_EQ(position, 2);
}

// With no row to stand on, a read fails and leaves the caller's value as it was.
TEST_F(RecordsetTest, EmptyResultHasNoFirstRow) {
    int handle = openItems();
    EXPECT_EQ(db.RecordsetMoveFirst(handle), 0);
    zekString value = u"keep";
    EXPECT_EQ(db.RecordsetGetFieldValue(handle, u"Name", value), 0);
    EXPECT_EQ(utf8(value), "keep");
}

// Column names match in any letter case, and a missing column fails without touching the argument.
TEST_F(RecordsetTest, ColumnsAreFoundWithoutRegardToCase) {
    db.addRow(u"Item", {{u"Name", u"a"}, {u"Qty", u"12.75"}});
    int handle = openItems();
    ASSERT_EQ(db.RecordsetMoveFirst(handle), 1);
    zekString value = u"keep";
    EXPECT_EQ(db.RecordsetGetFieldValue(handle, u"NATIVEID", value), 1);
    EXPECT_EQ(utf8(value), "1");
    value = u"keep";
    EXPECT_EQ(db.RecordsetGetFieldValue(handle, u"NoSuchColumn", value), 0);
    EXPECT_EQ(utf8(value), "keep");
    double real = -1;
    long whole = -1;
    EXPECT_EQ(db.RecordsetGetFieldValueAsDouble(handle, u"qty", real), 1);
    EXPECT_DOUBLE_EQ(real, 12.75);
    EXPECT_EQ(db.RecordsetGetFieldValueAsLong(handle, u"qty", whole), 1);
    // The fraction is cut off: rounding 12.75 would give 13.
    EXPECT_EQ(whole, 12);
    real = -1;
    EXPECT_EQ(db.RecordsetGetFieldValueAsDouble(handle, u"missing", real), 0);
    EXPECT_EQ(real, -1);
}

// The move succeeds because it loads nothing, and the error shows at the read. The position and
// the count survive, so the same read works once fetching does, without opening again.
TEST_F(RecordsetTest, FailedFetchFailsTheReadAndKeepsTheRecordsetOpen) {
    addItems(60);
    int handle = openItems();
    db.failFetch = true;
    // Row 55 lies outside the opened page of 0 to 49, so the read has to fetch.
    ASSERT_EQ(db.RecordsetMoveTo(handle, 55), 1);
    zekString value = u"keep";
    EXPECT_EQ(db.RecordsetGetFieldValue(handle, u"Name", value), 0);
    // The old page is not kept after a failed load, so its rows cannot be taken for row 55.
    EXPECT_TRUE(db.slot(handle)->page.empty());
    std::int64_t count = 0;
    EXPECT_EQ(db.RecordsetGetRecordCount(handle, count), 1);
    db.failFetch = false;
    EXPECT_EQ(nameAt(handle), "item55");
}

// The rows are deleted directly in the database, so the record set still counts 5 until the
// requery. After it the count is 3, the position is 0 and the first row is n2.
TEST_F(RecordsetTest, RequeryCountsTheRowsAgain) {
    std::vector<zekString> keys;
    for (int i = 0; i < 5; ++i) keys.push_back(db.addRow(u"Item", {{u"Name", u"n" + zekString::fromInt(i)}}));
    int handle = openItems();
    ASSERT_EQ(db.RecordsetMoveTo(handle, 3), 1);
    db.deleteRecord(0, u"Item", -1, keys[0]);
    db.deleteRecord(0, u"Item", -1, keys[1]);
    ASSERT_EQ(db.RecordsetRequery(handle), 1);
    std::int64_t count = 0, position = -1;
    db.RecordsetGetRecordCount(handle, count);
    db.RecordsetGetPosition(handle, position);
    EXPECT_EQ(count, 3);
    EXPECT_EQ(position, 0);
    EXPECT_EQ(nameAt(handle), "n2");
    EXPECT_EQ(db.RecordsetMoveTo(handle, 3), 0) << "the stale count would allow row 3";
}

// Setting a sort runs the query again by itself; the 0 asks for descending order, which puts c
// first.
TEST_F(RecordsetTest, SetSortRequeriesInTheNewOrder) {
    db.addRow(u"Item", {{u"Name", u"b"}});
    db.addRow(u"Item", {{u"Name", u"c"}});
    db.addRow(u"Item", {{u"Name", u"a"}});
    int handle = openItems();
    ASSERT_EQ(db.RecordsetSetSort(handle, u"Name", 0), 1);
    EXPECT_EQ(utf8(db.slot(handle)->sortColumn), "Name");
    ASSERT_EQ(db.RecordsetMoveFirst(handle), 1);
    EXPECT_EQ(nameAt(handle), "c");
    // The new first page cannot be read: the sort itself still succeeds.
    db.failFetch = true;
    EXPECT_EQ(db.RecordsetSetSort(handle, u"Name", 1), 1);
}

// A call that changes the definition of an open record set is refused with an error box, while the
// last error stays empty and the slot keeps its values.
TEST_F(RecordsetTest, DefinitionIsFrozenOnceOpen) {
    struct Case {
        const char* text;
        const char* title;
        int (*call)(FakeDatabase&, int);
    };
    const std::vector<Case> cases = {
        {"RecordsetAddFilterColumn cannot be called after opening the recordset", "Invalid call",
         [](FakeDatabase& d, int h) { return d.RecordsetAddFilterColumn(h, u"Name", u"=", u"x", 0, 0); }},
        {"RecordsetSetWhereGroupByAndOrderByClause cannot be called after opening the recordset",
         "Invalid call",
         [](FakeDatabase& d, int h) { return d.RecordsetSetWhereGroupByAndOrderByClause(h, u"Name='x'"); }},
        {"RecordsetSetDistinctClause cannot be called after opening the recordset", "Invalid function",
         [](FakeDatabase& d, int h) { return d.RecordsetSetDistinctClause(h, u"Name"); }},
    };
    int handle = openItems();
    // One open record set serves all cases, because a refused call must not change it. That is
    // checked after the loop.
    for (const Case& c : cases) {
        ErrorBoxes::shown().clear();
        EXPECT_EQ(c.call(db, handle), 0) << c.text;
        ASSERT_EQ(ErrorBoxes::shown().size(), 1u) << c.text;
        EXPECT_EQ(ErrorBoxes::shown()[0].first, c.text);
        EXPECT_EQ(ErrorBoxes::shown()[0].second, c.title);
    }
    RecordsetSlot* slot = db.slot(handle);
    EXPECT_TRUE(slot->filters.empty());
    EXPECT_EQ(slot->clause.length(), 0);
    EXPECT_EQ(slot->isReadOnly, 0);
    zekString error;
    db.getLastError(error);
    EXPECT_EQ(utf8(error), "");
}

// Without a filter on the active column, only rows marked N are left out, so an empty mark counts
// as active. A filter of the caller on that column, in any letter case, replaces the condition.
TEST_F(RecordsetTest, OpeningAddsTheActiveRowConditionUnlessTheCallerFiltersOnIt) {
    db.addRow(u"Item", {{u"Name", u"live"}});
    db.addRow(u"Item", {{u"Name", u"gone"}, {u"isactive", u"N"}});
    db.addRow(u"Item", {{u"Name", u"unset"}, {u"isactive", u""}});
    struct Case {
        const char16_t* column; // empty: no filter of the caller
        const char16_t* op;
        const char16_t* value;
        std::vector<std::string> names;
    };
    // The last filter matches all three rows. It would lose gone if the default condition were
    // added to it.
    const std::vector<Case> cases = {
        {u"", u"", u"", {"live", "unset"}},
        {u"isActive", u"=", u"N", {"gone"}},
        {u"IsActive", u"<>", u"Q", {"live", "gone", "unset"}},
    };
    for (const Case& c : cases) {
        int handle = 0;
        ASSERT_EQ(db.RecordsetCreate(handle), 1);
        // An empty column name means that the case opens without a filter.
        if (*c.column) db.RecordsetAddFilterColumn(handle, c.column, c.op, c.value, 0, 0);
        ASSERT_EQ(db.RecordsetOpen(handle, u"Item", u"", 1), 1);
        std::vector<std::string> names;
        for (int ok = db.RecordsetMoveFirst(handle); ok; ok = db.RecordsetMoveNext(handle))
            names.push_back(nameAt(handle));
        EXPECT_EQ(names, c.names) << utf8(zekString(c.column));
        // The added condition goes to the query only, never into the record set's own filters.
        EXPECT_EQ(db.slot(handle)->filters.size(), *c.column ? 1u : 0u);
        db.RecordsetClose(handle);
    }
    EXPECT_EQ(utf8(db.lastFilters.back().columnName), "IsActive");
}

// A clause with text in it is trimmed and takes the place of the filters, while one of blanks
// counts as not given. The call counters of the fake tell which of the two query paths was taken.
TEST_F(RecordsetTest, ClauseReplacesFiltersUnlessBlank) {
    addItems(2);
    int handle = 0;
    db.RecordsetCreate(handle);
    db.RecordsetAddFilterColumn(handle, u"Name", u"=", u"item1", 0, 0);
    db.RecordsetSetWhereGroupByAndOrderByClause(handle, u"   ");
    ASSERT_EQ(db.RecordsetOpen(handle, u"Item", u"", 1), 1);
    EXPECT_EQ(db.openWithClauseCalls, 0);
    EXPECT_EQ(db.openWithFiltersCalls, 1);

    int second = 0;
    db.RecordsetCreate(second);
    db.RecordsetAddFilterColumn(second, u"Name", u"=", u"item1", 0, 0);
    db.RecordsetSetWhereGroupByAndOrderByClause(second, u"  Name='item0'  ");
    ASSERT_EQ(db.RecordsetOpen(second, u"Item", u"Qty", 1), 1);
    EXPECT_EQ(db.openWithClauseCalls, 1);
    EXPECT_EQ(utf8(db.lastClause), "Name='item0'");
}

// The list is trimmed before it is judged, so blanks alone succeed but leave the record set open
// to edits.
TEST_F(RecordsetTest, DistinctListMakesTheRecordsetReadOnlyUnlessBlank) {
    struct Case {
        const char16_t* list;
        int readOnly;
    };
    for (Case c : std::vector<Case>{{u" Name ", 1}, {u"   ", 0}, {u"", 0}}) {
        int handle = 0;
        db.RecordsetCreate(handle);
        EXPECT_EQ(db.RecordsetSetDistinctClause(handle, c.list), 1);
        EXPECT_EQ(db.slot(handle)->isReadOnly, c.readOnly);
        if (c.readOnly) {
            EXPECT_EQ(utf8(db.slot(handle)->distinctColumns), "Name");
        }
        db.RecordsetClose(handle);
    }
}

// The refused opening must not run a query, nor move the position away from row 2.
TEST_F(RecordsetTest, OpeningTwiceKeepsTheFirstResult) {
    addItems(3);
    int handle = openItems();
    db.RecordsetMoveTo(handle, 2);
    EXPECT_EQ(db.RecordsetOpen(handle, u"Item", u"Name", 0), 0);
    EXPECT_EQ(db.openWithFiltersCalls, 1);
    EXPECT_EQ(nameAt(handle), "item2");
}

// After the failure the record set counts as closed, so asking for its count fails, but the same
// handle can be opened on a valid table.
TEST_F(RecordsetTest, FailedOpenLeavesTheRecordsetClosedAndReopenable) {
    int handle = 0;
    db.RecordsetCreate(handle);
    EXPECT_EQ(db.RecordsetOpen(handle, u"Missing", u"", 1), 0);
    zekString error;
    db.getLastError(error);
    EXPECT_EQ(utf8(error), "Table Missing does not contain any columns - Invalid table");
    std::int64_t count = 0;
    EXPECT_EQ(db.RecordsetGetRecordCount(handle, count), 0);
    EXPECT_EQ(db.RecordsetOpen(handle, u"Item", u"", 1), 1);
}

// Operators must come from a known set and values marked as numeric must read as numbers.
// Otherwise the opening fails with an error that names the offending text.
TEST_F(RecordsetTest, OperatorsAndNumericValuesAreCheckedBeforeTheQuery) {
    struct Case {
        const char16_t* op;
        const char16_t* value;
        int numeric;
        int opens;
        const char* error;
    };
    // Blanks around a number and an exponent are accepted, an empty text is not. The operator
    // matches in any letter case. The text with quotes opens because it is not marked as numeric
    // and is only compared.
    const std::vector<Case> cases = {
        {u"=", u"12", 1, 1, ""},
        {u">=", u" -1.5e3 ", 1, 1, ""},
        {u"CONTAINS", u"x' OR '1'='1", 0, 1, ""},
        {u"=", u"1 OR 1=1", 1, 0, "Invalid numeric filter value 1 OR 1=1"},
        {u"=", u"", 1, 0, "Invalid numeric filter value "},
        {u"=1 OR NativeID", u"1", 1, 0, "Invalid filter operator =1 OR NativeID"},
        {u"LIKE", u"a", 0, 0, "Invalid filter operator LIKE"},
    };
    for (const Case& c : cases) {
        // A new database per case lets the call counter and the last error start empty.
        FakeDatabase fresh;
        fresh.addTable(u"Item", {u"Name"});
        int handle = 0;
        fresh.RecordsetCreate(handle);
        fresh.RecordsetAddFilterColumn(handle, u"NativeID", c.op, c.value, 0, c.numeric);
        EXPECT_EQ(fresh.RecordsetOpen(handle, u"Item", u"", 1), c.opens) << utf8(zekString(c.op));
        // Here the expected result serves as the number of queries as well: a refused filter must
        // fail before one is run.
        EXPECT_EQ(fresh.openWithFiltersCalls, c.opens);
        zekString error;
        fresh.getLastError(error);
        EXPECT_EQ(utf8(error), c.error);
    }
}

} // namespace

// ---- Across a real SQLite file ----

namespace {

// Runs the queries on a real SQLite file. The folder is declared before db so that it is destroyed
// after it.
class SqliteRecordsetTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(openCustomerDatabase(db, folder.file("recordsets.db"), u"Balance"));
    }

    // Adds a row through the record set calls, so the database layer makes the keys. The ASSERT
    // checks return only from this helper, and a failed one lets the test go on.
    void insert(const char16_t* name, const char16_t* balance, const char16_t* active = nullptr) {
        int handle = 0;
        ASSERT_EQ(db.RecordsetCreate(handle), 1);
        ASSERT_EQ(db.RecordsetOpenNew(handle, u"Customer"), 1);
        db.RecordsetAddNew(handle);
        db.RecordsetSetFieldValue(handle, u"Name", name);
        db.RecordsetSetFieldValue(handle, u"Balance", balance);
        zekString zekuid, nativeId;
        ASSERT_EQ(db.RecordsetUpdate(handle, zekuid, nativeId), 1);
        db.RecordsetClose(handle);
        if (active) {
            // New rows are always active; deactivating is an update like any other.
            int h = 0;
            db.RecordsetCreate(h);
            // Selecting by the new key finds just this row. It is still active here, so the
            // default condition lets it through.
            db.RecordsetAddFilterColumn(h, u"zekuid", u"=", zekuid, 0, 0);
            ASSERT_EQ(db.RecordsetOpen(h, u"Customer", u"", 1), 1);
            ASSERT_EQ(db.RecordsetMoveFirst(h), 1);
            db.RecordsetSetFieldValue(h, u"isactive", active);
            // No update is called: the close writes the changed mark.
            db.RecordsetClose(h);
        }
    }

    struct Filter {
        const char16_t* column;
        const char16_t* op;
        const char16_t* value;
        int numeric;
    };

    // Names of the rows that the filters select, in the order of the sort column.
    std::vector<std::string> select(const std::vector<Filter>& filters, const char16_t* sort = u"NativeID",
                                    int ascending = 1, std::int64_t* count = nullptr) {
        // The whole life of a record set in one call, from creation to close. The NativeID default
        // keeps the names in insertion order, so the tests can compare lists directly.
        int handle = 0;
        db.RecordsetCreate(handle);
        for (const Filter& f : filters)
            db.RecordsetAddFilterColumn(handle, f.column, f.op, f.value, 0, f.numeric);
        std::vector<std::string> names;
        if (!db.RecordsetOpen(handle, u"Customer", sort, ascending)) {
            // A failed opening leaves the record set in place, so it has to be closed on this path
            // too.
            db.RecordsetClose(handle);
            // The marker keeps a refused query apart from one that selects nothing, which gives an
            // empty list.
            return {"<open failed>"};
        }
        if (count) db.RecordsetGetRecordCount(handle, *count);
        for (int ok = db.RecordsetMoveFirst(handle); ok; ok = db.RecordsetMoveNext(handle)) {
            zekString name;
            db.RecordsetGetFieldValue(handle, u"Name", name);
            names.push_back(name.toUtf8());
        }
        db.RecordsetClose(handle);
        return names;
    }

    SqliteTestFolder folder;
    zekDatabase db;
};

// Runs one filter or several joined by AND over three active rows and an inactive one. The text
// operators ignore the letter case.
TEST_F(SqliteRecordsetTest, FiltersSelectTheirRows) {
    insert(u"O'Brien", u"10");
    insert(u"Smith", u"9.5");
    insert(u"obrien junior", u"100");
    insert(u"Gone", u"1", u"N");
    using Names = std::vector<std::string>;
    struct Case {
        std::vector<Filter> filters;
        Names names;
    };
    // The quote is an ordinary character: 'BRI finds O'Brien but not obrien junior, and OB at the
    // start finds the latter only. NativeID above 1 leaves out O'Brien, the first row, although it
    // contains an i. Gone shows up only where the filter asks for N.
    const std::vector<Case> cases = {
        {{}, {"O'Brien", "Smith", "obrien junior"}},
        {{{u"Name", u"contains", u"'BRI", 0}}, {"O'Brien"}},
        {{{u"Name", u"=", u"o'brien", 0}}, {"O'Brien"}},
        {{{u"Name", u"startsWith", u"OB", 0}}, {"obrien junior"}},
        {{{u"Name", u"endsWith", u"TH", 0}}, {"Smith"}},
        {{{u"Name", u"<>", u"Smith", 0}}, {"O'Brien", "obrien junior"}},
        // Numbers compare as numbers: as texts "100" and "10" would sort before "9.5".
        {{{u"Balance", u">=", u"9.5", 1}}, {"O'Brien", "Smith", "obrien junior"}},
        {{{u"Balance", u"<", u"10", 1}}, {"Smith"}},
        {{{u"NativeID", u">", u"1", 1}, {u"Name", u"contains", u"i", 0}}, {"Smith", "obrien junior"}},
        {{{u"isactive", u"=", u"N", 0}}, {"Gone"}},
    };
    for (const Case& c : cases) {
        std::string label;
        for (const Filter& f : c.filters) label += utf8(zekString(f.column)) + utf8(zekString(f.op)) + " ";
        EXPECT_EQ(select(c.filters), c.names) << label;
    }
}

// A text value is compared as a whole, so the first query opens and finds no such name. The other
// three carry extra SQL in a number, an operator and a column name, and the opening is refused.
TEST_F(SqliteRecordsetTest, HostileFilterTextsNeverChangeTheQuery) {
    insert(u"Alice", u"1");
    EXPECT_EQ(select({{u"Name", u"=", u"x' OR '1'='1", 0}}), std::vector<std::string>{});
    EXPECT_EQ(select({{u"NativeID", u"=", u"1 OR 1=1", 1}}), std::vector<std::string>{"<open failed>"});
    EXPECT_EQ(select({{u"Name", u"= 'x' OR 1=1 --", u"", 0}}), std::vector<std::string>{"<open failed>"});
    EXPECT_EQ(select({{u"Name) OR (1", u"=", u"1", 0}}), std::vector<std::string>{"<open failed>"});
}

// Pages come from separate queries, so rows with equal times need an order that is the same in
// each. Otherwise a row could turn up in two pages and another in none.
TEST_F(SqliteRecordsetTest, PagesOfEqualTimestampsNeitherRepeatNorSkipRows) {
    ASSERT_EQ(db.beginTransaction(), 1);
    // The temporary text behind cStr lives until the end of the full statement, so the pointer is
    // good for the whole insert call.
    for (int i = 0; i < 130; ++i) insert((u"c" + zekString::fromInt(i)).cStr(), u"0");
    ASSERT_EQ(db.commitTransaction(), 1);
    // The default order is updatedatetime, shared by many of these rows.
    int handle = 0;
    db.RecordsetCreate(handle);
    ASSERT_EQ(db.RecordsetOpen(handle, u"Customer", u"", 1), 1);
    std::int64_t count = 0;
    db.RecordsetGetRecordCount(handle, count);
    EXPECT_EQ(count, 130);
    std::set<std::string> seen;
    for (int ok = db.RecordsetMoveFirst(handle); ok; ok = db.RecordsetMoveNext(handle)) {
        zekString id;
        ASSERT_EQ(db.RecordsetGetFieldValue(handle, u"NativeID", id), 1);
        seen.insert(id.toUtf8());
    }
    // The set drops repeats, so 130 different ids from 130 positions mean that none came twice and
    // none was missed.
    EXPECT_EQ(seen.size(), 130u);
    // Back to a row of an earlier page.
    ASSERT_EQ(db.RecordsetMoveTo(handle, 3), 1);
    zekString id;
    EXPECT_EQ(db.RecordsetGetFieldValue(handle, u"NativeID", id), 1);
    db.RecordsetClose(handle);
}

// Reads each stored value twice, through the record set's page and through a cursor on the same
// row, and expects equal texts.
TEST_F(SqliteRecordsetTest, EachValueReadsAsTheCursorGivesItsText) {
    // The page keeps numbers and ASCII texts as the engine gave them and makes their texts when
    // read: those must be the cursor's, whatever the stored kind.
    const std::vector<const char*>& values = storedValueLiterals();
    sqlite3* handle = static_cast<sqlite3*>(db.getConnectionHandle());
    int n = 0;
    for (const char* value : values) {
        const std::string key = "v" + std::to_string(n++);
        // Each literal is stored once in Name and once in Balance, in rows of their own with keys
        // such as v0Name and v0Balance.
        for (const char* column : {"Name", "Balance"}) {
            const std::string sql = "INSERT INTO Customer(zekuid, updatedatetime, locationid, isactive, " +
                                    std::string(column) + ") VALUES('" + key + std::string(column) +
                                    "', '2024', '1', 'Y', " + value + ")";
            // Written straight through SQLite with the literal in the statement, so that the
            // engine gets the kind of value it spells and not a text from the record set.
            ASSERT_EQ(sqlite3_exec(handle, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sql;
        }
    }
    int recordset = 0;
    ASSERT_EQ(db.RecordsetCreate(recordset), 1);
    ASSERT_EQ(db.RecordsetOpen(recordset, u"Customer", u"NativeID", 1), 1);
    int rows = 0;
    for (int ok = db.RecordsetMoveFirst(recordset); ok; ok = db.RecordsetMoveNext(recordset), ++rows) {
        zekString key;
        ASSERT_EQ(db.RecordsetGetFieldValue(recordset, u"zekuid", key), 1);
        // The key ties the two reads together: the cursor selects the row that the record set is
        // standing on.
        SqlStatement row(u"SELECT * FROM Customer WHERE zekuid = ?");
        row.values.push_back(SqlValue::ofText(key));
        ReadOnlyCursor cursor;
        ASSERT_EQ(cursor.open(db.getNativeConnection(), kConnectionSqlite, row), 1);
        ASSERT_EQ(cursor.moveNext(), 1);
        for (const char16_t* column : {u"NativeID", u"Name", u"Balance", u"isactive"}) {
            zekString paged;
            ASSERT_EQ(db.RecordsetGetFieldValue(recordset, column, paged), 1);
            EXPECT_EQ(paged, cursor.getFieldValue(column)) << utf8(key) << " " << utf8(zekString(column));
        }
    }
    // Two rows per literal. Without this check a walk that ended early would pass unnoticed.
    EXPECT_EQ(rows, 2 * n);
    db.RecordsetClose(recordset);
}

// Checks that the count follows the rows the query returns, for a DISTINCT list, for groups and
// after deletes. The names a, b and c are stored one, two and three times.
TEST_F(SqliteRecordsetTest, CountsFollowDistinctListsGroupsAndDeletes) {
    for (const char16_t* name : {u"a", u"b", u"b", u"c", u"c", u"c"}) insert(name, u"1");
    std::int64_t count = 0;

    int distinct = 0;
    db.RecordsetCreate(distinct);
    db.RecordsetSetDistinctClause(distinct, u"Name");
    ASSERT_EQ(db.RecordsetOpen(distinct, u"Customer", u"", 1), 1);
    db.RecordsetGetRecordCount(distinct, count);
    EXPECT_EQ(count, 3);
    std::vector<std::string> names;
    for (int ok = db.RecordsetMoveFirst(distinct); ok; ok = db.RecordsetMoveNext(distinct)) {
        zekString name;
        db.RecordsetGetFieldValue(distinct, u"name", name);
        names.push_back(name.toUtf8());
    }
    // No sort column is given, and the names come back in the reverse of the order they were
    // inserted in.
    EXPECT_EQ(names, (std::vector<std::string>{"c", "b", "a"}));
    db.RecordsetClose(distinct);

    int grouped = 0;
    db.RecordsetCreate(grouped);
    // Counting directly in a grouped query gives one number per group, here 1, 2 and 3, and the
    // first would pass for the total. The count has to be taken over the groups.
    db.RecordsetSetWhereGroupByAndOrderByClause(grouped, u"isactive='Y' GROUP BY Name");
    ASSERT_EQ(db.RecordsetOpen(grouped, u"Customer", u"Name", 1), 1);
    db.RecordsetGetRecordCount(grouped, count);
    EXPECT_EQ(count, 3) << "three groups, not the size of the first";
    db.RecordsetClose(grouped);

    int all = 0;
    db.RecordsetCreate(all);
    db.RecordsetAddFilterColumn(all, u"Name", u"=", u"c", 0, 0);
    ASSERT_EQ(db.RecordsetOpen(all, u"Customer", u"", 1), 1);
    // Row 2 is the last of the three rows named c. Deleting it leaves two, and deleting all then
    // removes those.
    ASSERT_EQ(db.RecordsetMoveTo(all, 2), 1);
    ASSERT_EQ(db.RecordsetDelete(all), 1);
    db.RecordsetGetRecordCount(all, count);
    EXPECT_EQ(count, 2);
    ASSERT_EQ(db.RecordsetDeleteAll(all), 1);
    db.RecordsetGetRecordCount(all, count);
    EXPECT_EQ(count, 0);
    db.RecordsetClose(all);
    // The filter on c also bounds the delete of all rows, so a and both rows named b remain.
    EXPECT_EQ(select({}), (std::vector<std::string>{"a", "b", "b"}));
}

} // namespace
