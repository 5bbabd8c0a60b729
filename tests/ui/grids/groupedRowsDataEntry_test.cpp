// Grouped-rows entry: the row tree, hidden properties, typing into number cells with the events
// it sends, and moving between cells by mouse, arrows, Tab and paging.

#include "ui/grids/zekGroupedRowsDataEntry.h"
#include "ui/widgets/widgetDriving.h"
#include "ui/windowing/support/barFixtures.h"
#include "ui/windowing/windowProc.h"

#include <gtest/gtest.h>

#include <string>

namespace {

const zekColor kBand(200, 200, 220);
const zekColor kInk(0, 0, 0);

// Captions of the rows in display order, children indented by a blank per level, groups in [].
std::string tree(const zekGroupedRowsDataEntry& entry) {
    std::string text;
    for (const auto& row : entry.getRows()) {
        // The comma goes before every row but the first and has no blank of its own, so a blank
        // after a comma always means depth: ",  Ethanol" is at level 2.
        if (!text.empty()) text += ",";
        text += std::string(row.level, ' ') +
                (row.isGroup ? "[" + row.caption.toUtf8() + "]" : row.caption.toUtf8());
    }
    return text;
}

TEST(GroupedRowsModelTest, ChildrenFollowTheLastDescendantOfTheirParent) {
    zekGroupedRowsDataEntry entry;
    entry.addColumn(u"Volume", u"Volume", 1, 6, 100);
    // Keys are handed out from 1 in the order of adding, whatever place the row gets: Fuel 1,
    // Store 2, Regular 3, Ethanol 4, Diesel 5, Orphan 6.
    const int fuel = entry.addRow(u"fuel", u"Fuel", -1, kBand, kInk);
    const int store = entry.addRow(u"store", u"Store", -1, kBand, kInk);
    const int regular = entry.addRow(u"regular", u"Regular", fuel, kBand, kInk);
    entry.addRow(u"ethanol", u"Ethanol", regular, kBand, kInk);
    entry.addRow(u"diesel", u"Diesel", fuel, kBand, kInk);
    // No row has key 7 yet. An unknown parent does not lose the row; it is put at the top level,
    // after the others.
    entry.addRow(u"lost", u"Orphan", 7, kBand, kInk);
    EXPECT_EQ(tree(entry), "[Fuel], [Regular],  Ethanol, Diesel,Store,Orphan");

    zekString label, caption, value;
    EXPECT_FALSE(entry.getRow(fuel, u"Volume", label, caption, value)) << "a group row has no cells";
    // Regular was added as a plain row and became a group when Ethanol was put under it, so it
    // takes no values any more.
    EXPECT_FALSE(entry.setValue(regular, 0, u"5"));
    EXPECT_TRUE(entry.setValueByName(store, u"VOLUME", u"12.5"));
    EXPECT_FALSE(entry.setValueByName(store, u"Gallons", u"1"));
    // There is only column 0, so index 1 is out of range; the next line does the same with a row
    // key that does not exist.
    EXPECT_FALSE(entry.setValue(store, 1, u"1"));
    EXPECT_FALSE(entry.setValue(99, 0, u"1"));
    EXPECT_TRUE(entry.getRow(store, u"volume", label, caption, value));
    EXPECT_EQ(label.toUtf8() + "/" + caption.toUtf8() + "/" + value.toUtf8(), "store/Store/12.5");

    // The 42 shows that the list is replaced and not appended to.
    std::vector<int> keys = {42};
    EXPECT_EQ(entry.getDataRowKeys(keys), 1);
    // Leaf rows only, in display order and not in key order: Ethanol 4, Diesel 5, Store 2, Orphan
    // 6.
    EXPECT_EQ(keys, (std::vector<int>{4, 5, store, 6}));
    int found = 0;
    EXPECT_TRUE(entry.findRowByLabel(u"DIESEL", found));
    EXPECT_EQ(found, 5);

    EXPECT_TRUE(entry.setRowProperty(store, u"FuelTypeID", u"A"));
    // Setting a name twice keeps both entries, and reading finds the first, whatever the case of
    // the name. The row therefore ends with two properties and the value "A".
    EXPECT_TRUE(entry.setRowProperty(store, u"fueltypeid", u"B"));
    EXPECT_FALSE(entry.setRowProperty(99, u"FuelTypeID", u"C"));
    // A failed lookup must leave the caller's variable as it was.
    value = u"untouched";
    EXPECT_FALSE(entry.getRowProperty(store, u"Other", value));
    EXPECT_EQ(value.toUtf8(), "untouched");
    EXPECT_TRUE(entry.getRowProperty(store, u"FUELTYPEID", value));
    EXPECT_EQ(value.toUtf8(), "A");
    // Store is at display position 4, behind Fuel and its three descendants.
    EXPECT_EQ(entry.getRows()[4].properties.size(), 2u);

    entry.removeAllRows();
    EXPECT_EQ(entry.addRow(u"x", u"X", -1, kBand, kInk), 7) << "keys are never reused";
}

// Fuel purchases: two editable number columns and a read-only total, a group with two leaves
// and a further leaf; tall enough for every row.
class GroupedRowsTest : public ::testing::Test {
protected:
    // The host takes the entry in its constructor, so entry must be declared before host. The
    // recorder stands before both, because the entry is given its address.
    GroupedRowsTest() : host(entry, 600, 300) {
        entry.setDataChangeHandler(&changes);
        entry.addColumn(u"Volume", u"Volume", 1, 6, 100);
        entry.addColumn(u"CostPerGallon", u"Cost Per<br>Gallon", 1, 6, 100);
        entry.addColumn(u"TotalCostPerGallon", u"Total Cost", 0, 6, 100);
        group = entry.addRow(u"g", u"Gasoline", -1, kBand, kInk);
        regular = entry.addRow(u"r", u"Regular", group, kBand, kInk);
        premium = entry.addRow(u"p", u"Premium", group, kBand, kInk);
        diesel = entry.addRow(u"d", u"Diesel", -1, kBand, kInk);
        // The cell and row bounds used by the press helpers are worked out when painting, so the
        // first paint must come after all columns and rows are added.
        host.paint();
    }
    // Takes the display position of the row, while cell() takes its key: Regular is at position 1
    // but has key 2. The point pressed is where the middle of the column meets the middle of the
    // row.
    void pressCell(int rowIndex, int column) {
        const zekRect& r = entry.getRows()[rowIndex].bounds;
        const zekRect& c = entry.getColumns()[column].bounds;
        pressAt(*host.native, c.x + c.width / 2, r.y + r.height / 2);
    }
    void pressCaption(int rowIndex) {
        const zekRect& r = entry.getRows()[rowIndex].bounds;
        // Five pixels from the row's left end is over the caption, away from the columns, which
        // stand at the right.
        pressAt(*host.native, r.x + 5, r.y + r.height / 2);
    }
    void type(const char* text) {
        for (const char* p = text; *p; ++p) host.native->typed(*p);
    }
    void key(int code, bool shift = false) { host.native->key(code, shift); }
    // A key or column that is not found gives an empty string, the same as an empty cell.
    std::string cell(int key, const char16_t* column) {
        zekString label, caption, value;
        entry.getRow(key, column, label, caption, value);
        return value.toUtf8();
    }
    std::pair<int, int> current() { return {entry.getCurrentRow(), entry.getCurrentColumn()}; }

    ChangeRecorder changes;
    zekGroupedRowsDataEntry entry;
    WindowHost host;
    int group = 0, regular = 0, premium = 0, diesel = 0;
};

TEST_F(GroupedRowsTest, HeaderColumnsArePlacedFromTheRightEdge) {
    const auto& columns = entry.getColumns();
    ASSERT_EQ(columns[1].headerLines.size(), 2u);
    EXPECT_EQ(columns[1].headerLines[1].toUtf8(), "Gallon");
    // The last column ends 6 pixels inside the component, and the others follow to its left with
    // gaps of 10.
    EXPECT_EQ(columns[2].bounds.x + columns[2].bounds.width, entry.getX() + entry.getWidth() - 6)
        << "ends at the inner right edge";
    EXPECT_EQ(columns[1].bounds.x + columns[1].bounds.width, columns[2].bounds.x - 10);
    // Volume has a one-line caption, but the header is as high as its tallest caption for all
    // columns.
    EXPECT_EQ(columns[0].bounds.height, 2 * entry.getRows()[0].bounds.height) << "two header lines";
    EXPECT_EQ(entry.getRows()[1].bounds.x, entry.getRows()[0].bounds.x + 20) << "children indented";
    EXPECT_EQ(entry.getRows()[1].bounds.right(), entry.getRows()[0].bounds.right()) << "within the component";
}

TEST_F(GroupedRowsTest, TypingBuildsANumberAndReportsEachChange) {
    const struct {
        const char* name;
        const char16_t* start;
        const char* typed;
        const char* expected;
        // One event for each key that changed the text: "1.2." is four keys but three events, as
        // the second point is refused.
        std::size_t events;
    } cases[] = {
        {"digits and one point", u"", "12.5", "12.5", 4},
        {"a second point is refused", u"", "1.2.", "1.2", 3},
        {"a letter changes nothing", u"", "a", "", 0},
        {"the first key replaces the text", u"40", "7", "7", 1},
        {"a point replaces too", u"4.5", ".", ".", 1},
    };
    for (const auto& c : cases) {
        entry.setValue(regular, 0, c.start);
        // Going to another cell and back makes the cell fresh, so that the first key replaces its
        // text. Pressing a cell that is already current would make typing append.
        pressCell(2, 1);
        pressCell(1, 0);
        // Clears what setting the start value and the two presses may have sent, so only typing is
        // counted.
        changes.events.clear();
        type(c.typed);
        EXPECT_EQ(cell(regular, u"Volume"), c.expected) << c.name;
        EXPECT_EQ(changes.events.size(), c.events) << c.name;
    }
    ASSERT_FALSE(changes.events.empty());
    const ChangeEvent& last = changes.events.back();
    EXPECT_EQ(last.getId(), entry.getId());
    EXPECT_EQ(last.getSourceId(), entry.getId());
    EXPECT_EQ(last.firstText.toUtf8(), "Volume");
    // The event names the row by its key, not by its position on display.
    EXPECT_EQ(last.row, regular);
    EXPECT_EQ(last.column, 0);
}

TEST_F(GroupedRowsTest, DeleteClearsOnlyAFreshCellBackspaceTakesTheLastCharacter) {
    entry.setValue(premium, 1, u"40");
    pressCell(2, 1);
    EXPECT_EQ(entry.isReplaceMode(), 1);
    key(zekKey::Delete);
    EXPECT_EQ(cell(premium, u"CostPerGallon"), "");
    EXPECT_EQ(changes.events.size(), 1u);

    entry.setValue(premium, 1, u"40");
    pressCell(1, 1);
    pressCell(2, 1);
    // Left ends the replace state but stays in the cell, so Delete now does nothing, while
    // Backspace still shortens "40" to "4".
    key(zekKey::Left);
    key(zekKey::Delete);
    EXPECT_EQ(cell(premium, u"CostPerGallon"), "40");
    key(zekKey::Backspace);
    EXPECT_EQ(cell(premium, u"CostPerGallon"), "4");
    // The first Delete and the Backspace. Neither the ignored Delete nor setting a value from code
    // sends an event.
    EXPECT_EQ(changes.events.size(), 2u);

    // A press on the current cell keeps it and makes typing append.
    pressCell(2, 1);
    type("2");
    EXPECT_EQ(cell(premium, u"CostPerGallon"), "42");
}

TEST_F(GroupedRowsTest, PressesChooseCellsReadOnlyCellsKeepTheColumn) {
    pressCell(1, 1);
    EXPECT_EQ(current(), std::make_pair(1, 1));
    // Column 2 is the read-only total, so it cannot become current. Typing afterwards goes to the
    // new row in the old column.
    pressCell(3, 2);
    EXPECT_EQ(current(), std::make_pair(3, 1)) << "the row changes, the column stays";
    type("9");
    EXPECT_EQ(cell(diesel, u"CostPerGallon"), "9");
}

TEST_F(GroupedRowsTest, AGroupRowBecomesCurrentButTakesNoTyping) {
    pressCell(1, 1);
    pressCaption(0);
    EXPECT_EQ(entry.getCurrentRow(), 0);
    type("5");
    key(zekKey::Backspace);
    key(zekKey::Delete);
    EXPECT_TRUE(changes.events.empty());
    EXPECT_TRUE(entry.getRows()[0].values.empty());

    key(zekKey::Down);
    // The group row kept column 1 in mind, so Down lands on Regular in the same column.
    EXPECT_EQ(current(), std::make_pair(1, 1)) << "Down goes on to the next leaf row";
    type("3");
    EXPECT_EQ(cell(regular, u"CostPerGallon"), "3");
}

TEST_F(GroupedRowsTest, ArrowsSkipGroupRowsAndTabWalksEditableCellsWithoutWrapping) {
    pressCell(3, 0);
    key(zekKey::Up);
    EXPECT_EQ(current(), std::make_pair(2, 0));
    key(zekKey::Up);
    key(zekKey::Up);
    // The third Up finds only the group row above and leaves the cell where it is.
    EXPECT_EQ(current(), std::make_pair(1, 0)) << "no leaf above: the view cannot scroll either";

    const struct {
        bool shift;
        std::pair<int, int> expected;
    } steps[] = {
        {false, {1, 1}}, {false, {2, 0}}, {false, {2, 1}}, {false, {3, 0}}, {false, {3, 1}}, {false, {3, 1}},
        {true, {3, 0}},  {true, {2, 1}},  {true, {2, 0}},  {true, {1, 1}},  {true, {1, 0}},  {true, {1, 0}},
    };
    for (const auto& s : steps) {
        key(zekKey::Tab, s.shift);
        EXPECT_EQ(current(), s.expected) << s.shift;
    }
}

TEST(GroupedRowsNavigationTest, OneEditableColumnLeavesTabToTheWindow) {
    zekGroupedRowsDataEntry entry;
    WindowHost host(entry, 500, 300);
    entry.addColumn(u"Volume", u"Volume", 1, 6, 100);
    entry.addColumn(u"Total", u"Total", 0, 6, 100);
    entry.addRow(u"a", u"A", -1, kBand, kInk);
    entry.addRow(u"b", u"B", -1, kBand, kInk);
    host.paint();
    const zekRect& c = entry.getColumns()[0].bounds;
    pressAt(*host.native, c.x + 5, entry.getRows()[0].bounds.y + 5);
    KeyEvent tab;
    // Called directly to see the return value: 0 means the key was not used, as there is no second
    // editable column to go to.
    EXPECT_EQ(entry.onTab(tab), 0);
    EXPECT_EQ(entry.getCurrentRow(), 0);
    host.native->key(zekKey::Down);
    EXPECT_EQ(entry.getCurrentRow(), 1);
}

TEST(GroupedRowsNavigationTest, ScrollingPagingAndTheCurrentCell) {
    zekGroupedRowsDataEntry entry;
    WindowHost host(entry, 500, 160);
    entry.addColumn(u"Volume", u"Volume", 1, 6, 100);
    for (int i = 0; i < 20; ++i) entry.addRow(u"", zekString::fromInt(i), -1, kBand, kInk);
    host.paint();
    const int perPage = entry.getRowsPerPage();
    ASSERT_GT(perPage, 1);
    ASSERT_EQ(entry.getLastVisibleRow(), perPage - 1);

    // Down from the last visible leaf moves the cell and scrolls it into view.
    const zekRect& c = entry.getColumns()[0].bounds;
    // Presses the lowest visible row, so that the next Down must scroll: the current row becomes
    // perPage and the top row moves from 0 to 1.
    pressAt(*host.native, c.x + 5, entry.getRows()[perPage - 1].bounds.y + 5);
    host.native->key(zekKey::Down);
    EXPECT_EQ(entry.getCurrentRow(), perPage);
    EXPECT_EQ(entry.getTopRow(), 1);

    host.native->key(zekKey::End);
    // End, like Home and paging, scrolls the view and gives up the current cell; -1 stands for
    // none.
    EXPECT_EQ(entry.getCurrentRow(), -1);
    // The last page is full: with 5 rows per page the top row would be 15.
    EXPECT_EQ(entry.getTopRow(), 20 - perPage);
    pressAt(*host.native, c.x + 5, entry.getRows()[19].bounds.y + 5);
    host.native->key(zekKey::Down);
    EXPECT_EQ(entry.getCurrentRow(), 19) << "the last leaf row stays current";
    host.native->key(zekKey::Home);
    host.native->key(zekKey::PageDown);
    EXPECT_EQ(entry.getTopRow(), perPage);
    EXPECT_EQ(entry.getCurrentRow(), -1);
    // No cell is current after paging, so the key must be dropped. The loop below looks through
    // all rows to see that it was stored nowhere.
    host.native->typed('5');
    std::vector<int> keys;
    entry.getDataRowKeys(keys);
    for (const auto& row : entry.getRows()) EXPECT_TRUE(row.values.empty() || row.values[0].length() == 0);

    // Without a current cell the arrows and the wheel scroll.
    host.native->key(zekKey::Up);
    EXPECT_EQ(entry.getTopRow(), perPage - 1);
    // One wheel notch towards the user, which scrolls by a single row here and undoes the Up
    // before it.
    wheelAt(*host.native, 50, 50, -120);
    EXPECT_EQ(entry.getTopRow(), perPage);
}

} // namespace

namespace {

TEST(GroupedRowsPaintTest, HeaderCaptionsNeedARowAndRowsNeedNoColumns) {
    zekGroupedRowsDataEntry entry;
    WindowHost host(entry, 500, 200);
    entry.addColumn(u"Volume", u"Gross<br>Volume", 1, 6, 100);
    host.paint();
    // Counts the pixels that have exactly the header's text colour, which tells whether a caption
    // was drawn without depending on the shape of its letters.
    const auto inkIn = [&](const zekRect& r) {
        int n = 0;
        for (int y = r.y; y < r.y + r.height; ++y)
            for (int x = r.x; x < r.x + r.width; ++x)
                n += sameColor(host.pixel(x, y), themeHeaderTextColor()) ? 1 : 0;
        return n;
    };
    // A copy and not a reference, so both counts look at the same area even though a row is added
    // and the entry is painted again in between.
    const zekRect header = entry.getColumns()[0].bounds;
    const zekRect captions(header.x + 2, header.y + 2, header.width - 4, header.height - 4);
    EXPECT_EQ(inkIn(captions), 0) << "no captions without rows";
    entry.addRow(u"a", u"A", -1, kBand, kInk);
    host.paint();
    EXPECT_GT(inkIn(captions), 10);

    zekGroupedRowsDataEntry bare;
    WindowHost bareHost(bare, 500, 200);
    bare.addRow(u"a", u"Regular", -1, kBand, kInk);
    bareHost.paint();
    // Without columns the first row starts at the inner top edge, 5 pixels down, with no height
    // kept for captions.
    EXPECT_EQ(bare.getRows()[0].bounds.y, bare.getY() + 5) << "no header band above the rows";
}

} // namespace
