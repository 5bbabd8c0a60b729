// The database and cache row sources on real databases: a fresh SQLite file built by the schema
// builder, and the process's query cache.

#include "dataGridFixtures.h"
#include "database/support/SqliteTestFolder.h"
#include "database/zekDatabase.h"
#include "database/zekDatabaseCache.h"
#include "records/core/recordContext.h"
#include "records/operations/schemaBuilder.h"
#include "ui/grids/zekGridCache.h"
#include "ui/grids/zekGridDatabase.h"
#include "ui/grids/zekGridMemory.h"
#include "ui/widgets/widgetFixtures.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using namespace gridtest;

// The folder is declared before the database, so the database object is destroyed first and its
// file is no longer held when the folder goes.
class DatabaseGridTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(db.createDatabase(folder.file("grid.db"), u"", u"", u"", u"", u"", 0), 1);
        // The record layer and the application each get their own pointer to this database.
        // TearDown resets both, because db ends with the fixture and the pointers would outlive
        // it.
        setRecordDatabase(&db);
        zekString message;
        ASSERT_EQ(createDatabaseSchema(&db, message), 1) << message.toUtf8();
        getApplication().setDatabase(&db);
        // Three O'Briens of whom only one is active here, and two others.
        add(u"Customer", {{u"Name", u"O'Brien"}, {u"Balance", u"30"}});
        add(u"Customer", {{u"Name", u"Smith"}, {u"Balance", u"10"}});
        add(u"Customer", {{u"Name", u"o'brien"}, {u"Balance", u"20"}});
        add(u"Customer", {{u"Name", u"O'Brien"}, {u"Balance", u"40"}});
        add(u"Customer", {{u"Name", u"Adams"}, {u"Balance", u"50"}});
        // The balances are all different, so each update hits exactly one row. What remains active
        // at this location is O'Brien 30, Smith 10 and Adams 50, the three rows that most tests
        // expect.
        ASSERT_EQ(db.executeSql(u"UPDATE Customer SET locationid='elsewhere' WHERE Balance=40"), 1);
        ASSERT_EQ(db.executeSql(u"UPDATE Customer SET isactive='N' WHERE Balance=20"), 1);

        grid.addColumn(u"Name", u"Name", 2, 0, 0, zekGridType::Text);
        grid.addColumn(u"Balance", u"Balance", 1, 2, 1, zekGridType::Money);
        // Only Name may be sorted by a header click. The lower-case spelling is deliberate input:
        // the grid must find the column regardless of case and report it as "Name".
        grid.addSortColumn(u"name");
        win.hold(grid);
        events.watch(grid);
    }
    void TearDown() override {
        getApplication().setDatabase(nullptr);
        setRecordDatabase(nullptr);
    }

    // Writes one row through the record set, in the order create, open, add, set, update, close. A
    // failed ASSERT leaves only this helper, and the calling test goes on with the failure
    // recorded.
    void add(const char16_t* table, const std::vector<std::pair<zekString, zekString>>& values) {
        int handle = 0;
        ASSERT_EQ(db.RecordsetCreate(handle), 1);
        ASSERT_EQ(db.RecordsetOpenNew(handle, table), 1);
        ASSERT_EQ(db.RecordsetAddNew(handle), 1);
        for (const auto& [column, value] : values) db.RecordsetSetFieldValue(handle, column, value);
        zekString zekuid, nativeId;
        ASSERT_EQ(db.RecordsetUpdate(handle, zekuid, nativeId), 1);
        db.RecordsetClose(handle);
    }
    // Going by getRowCount makes the grid supply the exact number of rows, so do not use this
    // where a count that is still pending matters.
    std::vector<std::string> column(zekGrid& g, const char16_t* name) {
        std::vector<std::string> values;
        for (std::int64_t r = 0; r < g.getRowCount(); ++r) {
            zekString text;
            g.getValue(r, name, text);
            values.push_back(text.toUtf8());
        }
        return values;
    }

    SqliteTestFolder folder;
    zekDatabase db;
    GridWindow win;
    zekGridDatabase grid;
    GridEventLog events;
};

TEST_F(DatabaseGridTest, FiltersSeeOnlyActiveRowsOfThisLocationAndBindTheirValues) {
    // The apostrophe would end a quoted SQL text early if the value were pasted in. The upper-case
    // spelling also shows that the comparison ignores case. Balance 40 is at another location and
    // 20 is inactive, which leaves 30.
    grid.addFilter(u"Name", u"=", u"O'BRIEN", 0, 0);
    ASSERT_EQ(grid.load(u"Customer", u"Balance", 1), 1);
    EXPECT_EQ(column(grid, u"Balance"), (std::vector<std::string>{"30"}));
    grid.clearFilters();
    // The last argument 0 sorts descending: balances 50, 30, 10 give Adams, O'Brien, Smith.
    ASSERT_EQ(grid.load(u"Customer", u"Balance", 0), 1);
    EXPECT_EQ(column(grid, u"Name"), (std::vector<std::string>{"Adams", "O'Brien", "Smith"}));
}

TEST_F(DatabaseGridTest, AWhereClauseTakesItsValuesBoundAndReplacesTheConditions) {
    // The clause takes the place of the active and location conditions too, so the rows with
    // balance 20 and 40 appear besides 30.
    grid.setWhereClause(u"UPPER(Name) = UPPER(?)", {u"O'Brien"});
    ASSERT_EQ(grid.load(u"Customer", u"Balance", 1), 1);
    EXPECT_EQ(column(grid, u"Balance"), (std::vector<std::string>{"20", "30", "40"}));
    // Pasted between quotes this text would make the condition true for every row. Bound, it is
    // just a name that no customer has.
    grid.setWhereClause(u"Name = ?", {u"x' OR 'a'='a"});
    ASSERT_EQ(grid.load(u"Customer", u"Balance", 1), 1);
    EXPECT_EQ(grid.getRowCount(), 0);
}

// More matches than one page: the first paint reads that page alone, the count follows on the
// loop's next turn, and whoever needs a row past it or the count gets them exact before that.
TEST_F(DatabaseGridTest, TheFirstPagePaintsBeforeTheMatchesAreCounted) {
    MainFrame frame; // the count's turn comes through the main window's timer
    // Adds 200 rows numbered 0 to 199. They take Smith's location, which is still this one, and
    // 'Y' as active, or the grid's own conditions would drop them. Three-digit numbers make the
    // order by name the order by number.
    ASSERT_EQ(
        db.executeSql(u"INSERT INTO Customer(zekuid,NativeID,updatedatetime,locationid,isactive,Name) "
                      u"WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < 199) "
                      u"SELECT 'B' || i, 1000 + i, printf('2024%010d', i), "
                      u"(SELECT locationid FROM Customer WHERE Name = 'Smith'), 'Y', printf('Bulk %03d', i) "
                      u"FROM n"),
        1);
    struct Case {
        int height;
        bool countedAtOnce; // more row places than the first page holds
    };
    // The low grid shows fewer rows than the first page holds, so its count can wait. The high one
    // has places left after that page, so loading must go on and the count is known at once.
    for (const Case& c : {Case{400, false}, Case{1600, true}}) {
        SCOPED_TRACE(c.height);
        grid.setBounds(0, 0, 600, c.height);
        grid.addFilter(u"Name", u"contains", u"bulk", 0, 0);
        ASSERT_EQ(grid.load(u"Customer", u"Name", 1), 1);
        // Clearing the filters after the load does not touch the loaded rows: the later count
        // still has to give the 200 matches. It only keeps the next addFilter from piling up on
        // this one.
        grid.clearFilters();
        const std::int64_t places = grid.getRowPlaces();
        ASSERT_GT(places, 0);
        std::vector<std::string> shown;
        for (std::int64_t r = 0; r < std::min<std::int64_t>(places, 200); ++r) {
            zekString name;
            grid.getValue(r, u"Name", name);
            shown.push_back(name.toUtf8());
        }
        EXPECT_EQ(grid.getLastVisibleRow(), std::min<std::int64_t>(places, 200) - 1);
        EXPECT_EQ(shown.front(), "Bulk 000");
        EXPECT_EQ(
            shown.back(),
            "Bulk " +
                zekString::fromInt64(static_cast<std::int64_t>(shown.size()) - 1).padLeft(3, u'0').toUtf8());
        // Page count rounded up: with 15 places, (200 + 14) / 15 gives 14 pages, the last of them
        // partly filled.
        const std::string pages = std::to_string((200 + places - 1) / places);
        if (c.countedAtOnce) {
            EXPECT_EQ(grid.getPagerPagesText().toUtf8(), pages);
            continue;
        }
        // getRowCount must not be called before this check, since asking for the count would bring
        // it in and end the state being tested.
        EXPECT_EQ(grid.getPagerPagesText().toUtf8(), "") << "not counted yet";
        ASSERT_EQ(frame.fake().timers.size(), 1u);
        // Fires the one pending timer by its id, which stands for the loop's next turn.
        ASSERT_TRUE(frame.fake().tick(frame.fake().timers.begin()->first));
        EXPECT_TRUE(frame.fake().timers.empty()) << "one turn is enough";
        EXPECT_EQ(grid.getPagerPagesText().toUtf8(), pages);
        EXPECT_EQ(grid.getRowCount(), 200);

        // Before the count's turn, a row past the first page and the count are had exact.
        grid.addFilter(u"Name", u"contains", u"bulk", 0, 0);
        ASSERT_EQ(grid.load(u"Customer", u"Name", 0), 1);
        grid.clearFilters();
        zekString name;
        // The order is descending now, so row 150 holds number 199 - 150 = 49. It lies beyond the
        // first page and must be read although no timer has fired.
        EXPECT_EQ(grid.getValue(150, u"Name", name), 1);
        EXPECT_EQ(name.toUtf8(), "Bulk 049");
        // Index 200 is one past the last row and must be refused, which needs the exact count.
        EXPECT_EQ(grid.getValue(200, u"Name", name), 0);
        EXPECT_EQ(grid.getRowCount(), 200);
        win.key(zekKey::End, false, true);
        EXPECT_EQ(grid.getSelectedRow(), 199);
        grid.close();
        EXPECT_TRUE(frame.fake().timers.empty()) << "a closed grid counts nothing";
    }
}

TEST_F(DatabaseGridTest, AHeaderDoubleClickSortsAscendingThenDescending) {
    ASSERT_EQ(grid.load(u"Customer", u"Balance", 1), 1);
    // A point inside the header band, and below it one inside the Name column. Both come from the
    // loaded grid's own layout.
    const int y = grid.getHeaderRect().y + 3;
    const int x = grid.getColumn(0)->x + 5;
    // The grid starts out sorted by Balance, so the first double click on Name begins ascending;
    // each further one on the same column turns the direction round.
    const std::vector<std::pair<int, std::vector<std::string>>> expected = {
        {1, {"Adams", "O'Brien", "Smith"}},
        {0, {"Smith", "O'Brien", "Adams"}},
        {1, {"Adams", "O'Brien", "Smith"}}};
    for (const auto& [ascending, names] : expected) {
        win.native->mouse(NativeMessageKind::LeftDoubleClick, x, y);
        EXPECT_EQ(grid.getSortColumn().toUtf8(), "Name");
        EXPECT_EQ(grid.isSortAscending(), ascending);
        EXPECT_EQ(column(grid, u"Name"), names);
    }
    // The balance column is not among the sortable ones.
    win.native->mouse(NativeMessageKind::LeftDoubleClick, grid.getColumn(1)->x + 5, y);
    EXPECT_EQ(grid.getSortColumn().toUtf8(), "Name");
}

TEST_F(DatabaseGridTest, UsersCannotEditButCodeWritesThroughTheRecordSet) {
    ASSERT_EQ(grid.load(u"Customer", u"Balance", 1), 1);
    const zekPoint p = cellCentre(grid, 0, 1);
    win.click(p.x, p.y);
    // Throws away the events of the click itself, so that the next check sees only what typing
    // causes.
    events.take();
    win.type("9");
    EXPECT_TRUE(events.take().empty());
    // Row 0 has the lowest balance, 10. Code may change it where typing may not, and the new value
    // is read back after saving without a reload.
    EXPECT_EQ(grid.setValue(0, u"Balance", u"11"), 1);
    EXPECT_EQ(grid.saveChanges(), 1);
    EXPECT_EQ(column(grid, u"Balance")[0], "11");
    // Removing all rows resets the selection and deletes nothing.
    EXPECT_EQ(grid.removeAllRows(), 1);
    EXPECT_EQ(grid.getRowCount(), 3);
}

TEST_F(DatabaseGridTest, AnAddedRowStandsAfterTheStoredOnesAndNeverTakesTheirValues) {
    ASSERT_EQ(grid.load(u"Customer", u"Balance", 1), 1);
    const std::vector<std::string> before = column(grid, u"Balance");
    const std::int64_t added = grid.addRow(0);
    EXPECT_EQ(added, 3) << "the index after the three stored rows";
    // The grid has no way to fill a row it has not written: the value is refused, never stored
    // into the row that happened to be current.
    EXPECT_EQ(grid.setValue(added, u"Balance", u"99"), 0);
    EXPECT_EQ(column(grid, u"Balance"), before);
}

TEST_F(DatabaseGridTest, AFailedLoadShowsTheDatabaseErrorAndLeavesTheGridClosed) {
    // A successful load comes first, so the failed one has rows to drop: the grid must not go on
    // showing the old ones.
    ASSERT_EQ(grid.load(u"Customer", u"", 1), 1);
    EXPECT_EQ(grid.load(u"NoSuchTable", u"", 1), 0);
    ASSERT_EQ(win.messages.boxes.size(), 1u);
    EXPECT_EQ(win.messages.boxes[0].caption, "Database Error");
    // The wording comes from the database, so only the table name is looked for.
    EXPECT_NE(win.messages.boxes[0].text.find("NoSuchTable"), std::string::npos)
        << win.messages.boxes[0].text;
    EXPECT_EQ(grid.getRowCount(), 0);
    EXPECT_EQ(grid.addRow(0), 0);
    EXPECT_EQ(grid.setValue(0, u"Name", u"x"), 0);
}

TEST_F(DatabaseGridTest, LookupsLoadAtMost256PairsAndTheFixedOne) {
    // One transaction around the 300 inserts saves SQLite a separate commit for each row.
    db.beginTransaction();
    for (int i = 0; i < 300; ++i)
        add(u"Employee", {{u"FirstName", u"Ann"}, {u"LastName", zekString::fromInt(i).padLeft(3, u'0')}});
    db.commitTransaction();
    zekGridMemory lookups;
    lookups.addColumn(u"Who", u"Who", 1, 0, 1, zekGridType::Lookup);
    lookups.addColumn(u"Customer", u"Customer", 1, 0, 1, zekGridType::Lookup);
    // The label is put together from several columns joined with "+". One of them does not exist,
    // and the pairs must load all the same.
    lookups.setLookupColumn(u"who", u"Employee", u"NativeID", u"FirstName+LastName+NoSuchColumn");
    lookups.setLookupColumn(u"customer", u"Customer", u"NativeID", u"Name");
    const zekGridColumn* who = lookups.getColumn(0);
    // 256 of the 300 employees plus the fixed Administrator entry, which stands first.
    ASSERT_EQ(who->lookupPairs.size(), 257u);
    EXPECT_EQ(who->lookupPairs[0].key.toUtf8(), "0");
    EXPECT_EQ(who->lookupPairs[0].label.toUtf8(), "Administrator");
    EXPECT_EQ(who->lookupPairs[1].label.toUtf8().substr(0, 4), "Ann ");
    const zekGridColumn* customer = lookups.getColumn(1);
    ASSERT_EQ(customer->lookupPairs.size(), 4u) << "walk-in and the three active customers here";
    EXPECT_EQ(customer->lookupPairs[0].key.toUtf8(), "99999999");
    EXPECT_EQ(customer->lookupPairs[0].label.toUtf8(), "Walk-in Customer");
    // Not a lookup column: nothing changes.
    lookups.addColumn(u"Plain", u"Plain", 1, 0, 1, zekGridType::Text);
    EXPECT_EQ(lookups.setLookupColumn(u"plain", u"Employee", u"NativeID", u"FirstName"), 0);

    // The drop-down button opens the display texts; a pick stores the key.
    GridScriptedMenus menus;
    lookups.addRow(0);
    win.hold(lookups);
    events.watch(lookups);
    const zekRect button = lookups.getColumn(1)->dropDownButton;
    EXPECT_EQ(events.take(), (std::vector<std::string>{}));
    ASSERT_GT(button.width, 0);
    const zekPoint inside = cellCentre(lookups, 0, 1);
    // The scripted answer counts from 1: choice 2 is the entry at index 1, the first real customer
    // after the walk-in one.
    menus.answer = 2;
    // One button width left of the middle is still within the cell but off the arrow.
    win.click(inside.x - button.width, inside.y);
    EXPECT_TRUE(menus.shown.empty()) << "only the arrow button opens the menu";
    win.click(button.x + 2, button.y + 2);
    ASSERT_EQ(menus.shown.size(), 1u);
    EXPECT_EQ(menus.shown[0].substr(0, 16), "Walk-in Customer");
    zekString picked;
    lookups.getValue(0, u"Customer", picked);
    EXPECT_EQ(picked.toUtf8(), lookups.getColumn(1)->lookupPairs[1].key.toUtf8());
    const std::vector<std::string> fired = events.take();
    // The pick may send other events as well, so the change event is searched for. It carries the
    // stored key, not the label shown.
    EXPECT_NE(std::find(fired.begin(), fired.end(), "change 0,1 >" + picked.toUtf8()), fired.end());
}

TEST(CacheGridTest, RowsLiveInACacheTableThatSortsAndFilters) {
    GridWindow win;
    zekGridCache empty;
    // A table cannot be made without columns. This grid is in no window, so its message box has no
    // owner.
    EXPECT_EQ(empty.createTable(), 0);
    ASSERT_EQ(win.messages.boxes.size(), 1u);
    EXPECT_EQ(win.messages.boxes[0].owner, nullptr);
    EXPECT_EQ(win.messages.boxes[0].caption, "Grid contains no columns");

    zekGridCache grid, other;
    for (zekGridCache* g : {&grid, &other}) {
        g->addColumn(u"Name", u"Name", 1, 0, 1, zekGridType::Text);
        g->addColumn(u"Hidden", u"Hidden", 1, 0, 1, zekGridType::Text, u"", 0, 2, zekColor(), zekColor(), 0);
        ASSERT_EQ(g->createTable(), 1);
    }
    // Two live grids must not share a table, or the rows of one would turn up in the other. The
    // names share only their beginning.
    EXPECT_NE(grid.getTableName().toUtf8(), other.getTableName().toUtf8());
    EXPECT_EQ(grid.getTableName().toUtf8().substr(0, 11), "GridCacheDb");
    // Filled like a memory grid, without saving: the rows stay through a reload.
    for (const char16_t* name : {u"pear", u"apple", u"fig"}) {
        const std::int64_t row = grid.addRow(0);
        ASSERT_GE(row, 0);
        ASSERT_EQ(grid.setValue(row, u"Name", name), 1);
        ASSERT_EQ(grid.setValue(row, u"Hidden", u"h"), 1);
    }
    // Row 0 already holds "pear". Writing the same value again must succeed and must not add a
    // row, as the count of 3 shows.
    ASSERT_EQ(grid.setValue(0, u"Name", u"pear"), 1);
    ASSERT_EQ(grid.getRowCount(), 3);
    ASSERT_EQ(grid.load(u"Name", 1), 1);
    std::vector<std::string> names;
    for (std::int64_t r = 0; r < grid.getRowCount(); ++r) {
        zekString text;
        grid.getValue(r, u"Name", text);
        names.push_back(text.toUtf8());
    }
    EXPECT_EQ(names, (std::vector<std::string>{"apple", "fig", "pear"}));
    grid.addFilter(u"Name", u"=", u"fig", 0, 0);
    ASSERT_EQ(grid.load(u"", 1), 1);
    EXPECT_EQ(grid.getRowCount(), 1);
    // Deletes just the rows the filter let through, here "fig". After the filter is cleared two of
    // the three rows remain.
    EXPECT_EQ(grid.deleteAllRows(), 1);
    grid.clearFilters();
    ASSERT_EQ(grid.load(u"", 1), 1);
    EXPECT_EQ(grid.getRowCount(), 2);
}

} // namespace
