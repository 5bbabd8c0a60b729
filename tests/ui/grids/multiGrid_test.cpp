// The multi-grid: its row lists as tables, columns and rows come and go, values and totals,
// the painted layout and pager, presses on header buttons, rows and button cells, and the
// printout on a recording printer.

#include "gridFixtures.h"
#include "ui/grids/zekMultiGrid.h"
#include "ui/widgets/widgetDriving.h"
#include "ui/windowing/support/barFixtures.h"
#include "ui/windowing/windowProc.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The title band colours given to each addTable call. RowKindsPaintTheirBands looks for kBlue in
// the painted title row.
const zekColor kBlue(51, 102, 152);
const zekColor kWhiteText(255, 255, 255);

// One letter per row: S spacer, T title, H column header, D data, + totals.
std::string kinds(const zekMultiGrid& grid, int subGrid) {
    // The flags are tested in order and the first one set wins; a row with none set counts as
    // data. A table with a title, one column, one row and a totals row reads "THD+", so a string
    // index is also a row index.
    std::string text;
    for (const zekMultiGrid::Row& row : grid.getSubGrids()[subGrid].rows) {
        text += row.isSpacer ? 'S' : row.isTitle ? 'T' : row.isColumnHeader ? 'H' : row.isTotals ? '+' : 'D';
    }
    return text;
}

// Here table is the position within the sub-grid's table list, not the id that addTable returns.
// The result is the stored exact number, whereas getShownTotal gives the text.
double total(const zekMultiGrid& grid, int subGrid, int table, int column) {
    return grid.getSubGrids()[subGrid].tables[table].columns[column].total;
}

// One listener call flattened to plain strings and numbers, so both callbacks can be checked the
// same way. A row of -1 means the action came without a row, as with Add.
struct Action {
    std::string kind;
    std::string name;
    std::string table;
    int tableId;
    int row;
};

// Each callback appends once to gridIds and once to actions, so entry i of one belongs to entry i
// of the other. Keep the two pushes together when adding a callback.
class ListenerRecorder : public zekMultiGridListener {
public:
    void onTableAction(int gridId, const zekString& action, const zekString& tableTitle, int tableId,
                       int row) override {
        gridIds.push_back(gridId);
        actions.push_back({"table", action.toUtf8(), tableTitle.toUtf8(), tableId, row});
    }
    void onCellAction(int gridId, const zekString& columnName, const zekString& tableTitle, int tableId,
                      int selectedRow) override {
        gridIds.push_back(gridId);
        actions.push_back({"cell", columnName.toUtf8(), tableTitle.toUtf8(), tableId, selectedRow});
    }
    std::vector<int> gridIds;
    std::vector<Action> actions;
};

TEST(MultiGridModelTest, RowListsKeepEachTableTogetherInItsOrder) {
    zekMultiGrid grid;
    EXPECT_EQ(grid.addGrid(50), 0);
    EXPECT_EQ(grid.addGrid(50), 1);
    // Only sub-grids 0 and 1 exist, so index 2 is refused with -1.
    EXPECT_EQ(grid.addTable(2, u"Sales", 0, 0, 1, kBlue, kWhiteText), -1);

    const int sales = grid.addTable(0, u"Sales", 0, 0, 1, kBlue, kWhiteText);
    // Titles are unique within a sub-grid and compared without regard to case. The next call shows
    // that the other sub-grid may reuse the title.
    EXPECT_EQ(grid.addTable(0, u"SALES", 0, 0, 1, kBlue, kWhiteText), -1);
    const int otherSales = grid.addTable(1, u"sales", 0, 0, 1, kBlue, kWhiteText);
    EXPECT_NE(otherSales, -1);
    EXPECT_EQ(kinds(grid, 0), "T");

    // Data rows before any column: the first column's header still goes right under the title.
    EXPECT_EQ(grid.addRow(sales, 0, 1), 1);
    EXPECT_EQ(grid.addColumn(sales, u"Item", 0, 60, 1, 0), 0);
    EXPECT_EQ(kinds(grid, 0), "THD");
    EXPECT_EQ(grid.addColumn(sales, u"Amount", 2, 40, 18, 1), 1);
    EXPECT_EQ(grid.addColumn(sales, u"Tax", 2, 0, 18, 1), 2);
    EXPECT_EQ(kinds(grid, 0), "THD+") << "one totals row however many columns total";
    // The call returns the position of the existing column and ignores its other arguments. The
    // kind stays 1, the weight 60 and the total flag 0, as the checks below confirm.
    EXPECT_EQ(grid.addColumn(sales, u"ITEM", 2, 5, 17, 1), 0) << "an existing name keeps its column";
    const zekMultiGrid::Column& item = grid.getSubGrids()[0].tables[0].columns[0];
    EXPECT_EQ(item.kind, 1);
    EXPECT_EQ(item.widthWeight, 60);
    EXPECT_EQ(item.hasTotal, 0);
    EXPECT_EQ(grid.addRow(sales, 0, 1), 3) << "lands above the totals row";

    // A second table in a sub-grid brings a spacer before its title. Sales fills 0 to 4 as THDD+,
    // so the spacer is 5, the Fuel title 6, its header 7 and its first data row 8.
    const int fuel = grid.addTable(0, u"Fuel", 0, 0, 1, kBlue, kWhiteText);
    grid.addColumn(fuel, u"Gallons", 2, 100, 18, 0);
    EXPECT_EQ(grid.addRow(fuel, 1, 0), 8);
    // Inserting into Sales shifts everything below it by one. The Fuel row that addRow reported as
    // 8 is now 9, so a returned index is good only until rows or columns are added further up.
    EXPECT_EQ(grid.addRow(sales, 0, 1), 4);
    EXPECT_EQ(kinds(grid, 0), "THDDD+STHD");

    int first = 0, last = 0;
    EXPECT_TRUE(grid.findDataRows(fuel, first, last));
    EXPECT_EQ(first, 9);
    EXPECT_EQ(last, 9);
    // A table with a title but no data rows yields false, so the caller has no range to use.
    EXPECT_FALSE(grid.findDataRows(otherSales, first, last));
    EXPECT_EQ(grid.addColumn(99, u"x", 0, 1, 1, 0), -1);
    EXPECT_EQ(grid.addRow(99, 0, 0), -1);
}

// A total must follow the present cells, not the history of stores. Adding each stored value to a
// running sum would give 20 instead of 7.5 for the first case.
TEST(MultiGridModelTest, TotalsAreTheSumOfTheCellsAsTheyStand) {
    const struct {
        const char* name;
        std::vector<std::pair<int, const char16_t*>> stores; // data row (0 first), value
        double expected;
    } cases[] = {
        {"one cell stored twice", {{0, u"12.50"}, {0, u"7.5"}}, 7.5},
        {"two cells", {{0, u"12.50"}, {1, u"7.5"}}, 20.0},
        {"a text counts as 0", {{0, u"12.50"}, {1, u"n/a"}}, 12.5},
        {"a cell emptied", {{0, u"3"}, {1, u"4"}, {0, u""}}, 4.0},
    };
    for (const auto& c : cases) {
        zekMultiGrid grid;
        grid.addGrid(100);
        const int table = grid.addTable(0, u"Sales", 0, 0, 1, kBlue, kWhiteText);
        grid.addColumn(table, u"Item", 0, 50, 1, 0);
        grid.addColumn(table, u"Amount", 2, 50, 18, 1);
        const int firstRow = grid.addRow(table, 0, 0);
        grid.addRow(table, 0, 0);
        // Both data rows exist before any store, so a case may fill them in any order. firstRow is
        // 2, after title and header, which puts the stores in rows 2 and 3. The lower-case name
        // also shows that column lookup ignores case.
        for (const auto& [row, value] : c.stores) grid.setValue(table, firstRow + row, u"amount", value);
        EXPECT_DOUBLE_EQ(total(grid, 0, 0, 1), c.expected) << c.name;
    }
}

// Cutting happens only for display and after summing: 2.5 and 2.6 show as 2 and 2, but their exact
// sum 5.1 shows as 5, not 4. The cut also allows for rounding noise, so 2.9999999999 shows as 3.
// Toward zero means that -1.7 + 0.2 = -1.5 shows as -1.
TEST(MultiGridModelTest, WholeNumberColumnsShowCutValuesAndTotalTheExactOnes) {
    const struct {
        const char* name;
        int whole;
        std::vector<const char16_t*> cells;
        std::string shown; // the cells as shown, joined by "|"
        std::string total;
    } cases[] = {
        {"fractions add up before the cut", 1, {u"2.5", u"2.6"}, "2|2", "5"},
        {"a sum a hair below a whole number", 1, {u"2.9999999999", u"0"}, "3|0", "3"},
        {"negative values cut toward zero", 1, {u"-1.7", u"0.2"}, "-1|0", "-1"},
        {"an empty cell stays empty", 1, {u"", u"4"}, "|4", "4"},
        {"other columns show what is stored", 0, {u"2.5", u"2.6"}, "2.5|2.6", "5.10"},
    };
    for (const auto& c : cases) {
        zekMultiGrid grid;
        grid.addGrid(100);
        const int table = grid.addTable(0, u"Fuel", 0, 0, 1, kBlue, kWhiteText);
        grid.addColumn(table, u"Grade", 0, 50, 1, 0);
        grid.addColumn(table, u"Volume", 2, 50, 18, 1);
        // The setting is made before any row exists, so it belongs to the column and reaches rows
        // added later.
        grid.setShowsWholeNumbers(table, u"volume", c.whole);
        std::string shown;
        const char* separator = "";
        for (const char16_t* cell : c.cells) {
            // Each new row lands just above the totals row, below the data rows already there, so
            // rows filled in earlier passes keep their index.
            const int row = grid.addRow(table, 0, 0);
            grid.setValue(table, row, u"Volume", cell);
            zekString stored;
            grid.getValue(table, row, u"Volume", stored);
            // The stored text must come back unchanged even when the shown one is cut; otherwise
            // the total could no longer be exact.
            EXPECT_EQ(stored.toUtf8(), zekString(cell).toUtf8()) << c.name << ": the cell keeps its value";
            shown += separator + grid.getShownValue(table, row, u"Volume").toUtf8();
            separator = "|";
        }
        EXPECT_EQ(shown, c.shown) << c.name;
        EXPECT_EQ(grid.getShownTotal(table, u"Volume").toUtf8(), c.total) << c.name;
        // Grade was added without a total, so its shown total is an empty text rather than a zero.
        EXPECT_EQ(grid.getShownTotal(table, u"Grade").toUtf8(), "") << c.name;
    }
}

TEST(MultiGridModelTest, WholeNumberColumnsPaintTheShownTexts) {
    pinTestFonts();
    // The painted rows of a one-table grid holding those cells, as pixels.
    const auto painted = [](int whole, std::vector<const char16_t*> cells) {
        zekMultiGrid grid;
        grid.addGrid(100);
        const int table = grid.addTable(0, u"Fuel", 0, 0, 1, kBlue, kWhiteText);
        grid.addColumn(table, u"Volume", 2, 100, 18, 1);
        grid.setShowsWholeNumbers(table, u"Volume", whole);
        // The inner addRow runs before setValue and supplies the row index, so every cell gets a
        // row of its own.
        for (const char16_t* cell : cells) grid.setValue(table, grid.addRow(table, 0, 0), u"Volume", cell);
        zekDrawable page;
        page.getNativeGraphic().createImage(400, 300);
        grid.paint(&page, zekRect(0, 0, 400, 300));
        std::vector<std::vector<std::uint32_t>> rows;
        // Row bounds are filled in by painting, so they are read only after the paint call above.
        for (const zekMultiGrid::Row& row : grid.getSubGrids()[0].rows) {
            std::vector<std::uint32_t> pixels;
            for (int y = row.bounds.y; y < row.bounds.bottom(); ++y)
                for (int x = row.bounds.x; x < row.bounds.right(); ++x) {
                    zekColor c;
                    page.getNativeGraphic().getPixel(x, y, c);
                    // Packs a pixel as red, green, blue from high byte to low, so kBlue (51, 102,
                    // 152) becomes 0x336698 and rows can be compared as plain numbers.
                    pixels.push_back(static_cast<std::uint32_t>(c.red << 16 | c.green << 8 | c.blue));
                }
            rows.push_back(pixels);
        }
        return rows;
    };
    const auto cut = painted(1, {u"2.5", u"2.6"});
    const auto asShown = painted(0, {u"2", u"2"});
    const auto sameTotal = painted(1, {u"2", u"3"});
    // This is an ASSERT because the checks below index up to row 4, which would read past the end
    // of a shorter list.
    ASSERT_EQ(cut.size(), 5u); // title, header, two rows, totals
    EXPECT_EQ(cut[2], asShown[2]);
    EXPECT_EQ(cut[3], asShown[3]);
    // 2.5 + 2.6 = 5.1 and 2 + 3 = 5 both show 5 once cut. The uncut grid of 2 and 2 totals 4, so
    // its totals row has to look different.
    EXPECT_EQ(cut[4], sameTotal[4]) << "the total of the exact values, cut";
    EXPECT_NE(cut[4], asShown[4]);
}

TEST(MultiGridModelTest, ValuesOfColumnsAndNamedValues) {
    zekMultiGrid grid;
    grid.addGrid(100);
    const int table = grid.addTable(0, u"Sales", 0, 0, 1, kBlue, kWhiteText);
    grid.addColumn(table, u"Item", 0, 50, 1, 0);
    grid.addColumn(table, u"Amount", 2, 50, 18, 1);
    const int row = grid.addRow(table, 0, 0);
    const int shortRow = grid.addRow(table, 0, 0);

    grid.setValue(table, row, u"Item", u"Regular");
    grid.setValue(table, row, u"Amount", u"10.00");
    // RowID is not a column of this table, so the value is kept on the row under that name. It is
    // matched without regard to case, which is why the next store overwrites it instead of adding
    // a second entry.
    grid.setValue(table, row, u"RowID", u"K-17");
    grid.setValue(table, row, u"rowid", u"K-18");
    grid.setValue(table, shortRow, u"Item", u"Premium");
    // The list of column values grows only as far as the last column stored. Item is column 0, so
    // one entry exists and Amount has no position at all in this row.
    EXPECT_EQ(grid.getSubGrids()[0].rows[shortRow].values.size(), 1u);

    // Starts with leftover text to prove that getValue overwrites its output. For a missing
    // position or a title row it must hand back an empty text and not leave the old one in place.
    zekString value = u"stale";
    grid.getValue(table, row, u"ROWID", value);
    EXPECT_EQ(value.toUtf8(), "K-18") << "a second store replaces the named value";
    grid.getValue(table, shortRow, u"Amount", value);
    EXPECT_EQ(value.toUtf8(), "");
    grid.getValue(table, 0, u"Item", value);
    EXPECT_EQ(value.toUtf8(), "") << "the title row holds no values";

    int found = -1;
    // The search ignores case in the name and in the value, and covers named values as well as
    // columns.
    EXPECT_TRUE(grid.findRow(table, u"rowid", u"k-18", found));
    EXPECT_EQ(found, row);
    EXPECT_TRUE(grid.findRow(table, u"item", u"PREMIUM", found));
    EXPECT_EQ(found, shortRow);
    EXPECT_FALSE(grid.findRow(table, u"Amount", u"", found)) << "a missing position matches nothing";

    // Stores into rows that are not this table's data rows change nothing.
    const int other = grid.addTable(0, u"Fuel", 0, 0, 1, kBlue, kWhiteText);
    grid.addColumn(other, u"Item", 0, 100, 1, 0);
    const int otherRow = grid.addRow(other, 0, 0);
    // Sales now reads THDD+, so 0, 1 and 4 are its title, header and totals rows. otherRow is 8
    // and belongs to Fuel, while 99 and -1 lie outside the list. The total must stay at the 10.00
    // of the one real store.
    for (int index : {0, 1, 4, otherRow, 99, -1}) grid.setValue(table, index, u"Amount", u"500");
    EXPECT_DOUBLE_EQ(total(grid, 0, 0, 1), 10.0);
    grid.getValue(other, otherRow, u"Item", value);
    EXPECT_EQ(value.toUtf8(), "");

    grid.removeAllRows(table);
    // Only the data rows go. Title, header, totals row and the table below stay, with the total
    // back at 0.
    EXPECT_EQ(kinds(grid, 0), "TH+STHD");
    EXPECT_DOUBLE_EQ(total(grid, 0, 0, 1), 0.0);
    EXPECT_FALSE(grid.findRow(table, u"Item", u"Regular", found));
}

// A grid in a window, with two sub-grids and a table of each kind of action.
class MultiGridTest : public ::testing::Test {
protected:
    MultiGridTest() : host(grid, 1001, 600) {
        grid.setListener(&listener);
        grid.addGrid(50);
        grid.addGrid(50);
        // The three numbers after the title choose an Add button, an Edit button and whether Edit
        // needs a selected row. Sales has all three, Expenses has an Edit that works without a
        // selection, and Tenders has no buttons.
        sales = grid.addTable(0, u"Sales", 1, 1, 1, kBlue, kWhiteText);
        grid.addColumn(sales, u"Item", 0, 50, 1, 0);
        grid.addColumn(sales, u"Amount", 2, 30, 18, 1);
        grid.addColumn(sales, u"Void", 4, 20, zekMultiGrid::kButtonColumn, 0);
        expenses = grid.addTable(0, u"Expenses", 0, 1, 0, kBlue, kWhiteText);
        grid.addColumn(expenses, u"Payee", 0, 100, 1, 0);
        tenders = grid.addTable(1, u"Tenders", 0, 0, 1, kBlue, kWhiteText);
        grid.addColumn(tenders, u"Kind", 0, 0, 1, 0);
        grid.addColumn(tenders, u"Amount", 2, 0, 18, 0);
    }
    // Adds unshaded rows. They go in above the table's totals row if it has one, otherwise at its
    // end.
    void addRows(int table, int count, int showButtons = 1) {
        for (int i = 0; i < count; ++i) grid.addRow(table, 0, showButtons);
    }
    // The reference leads into the grid's own row list. Fetch it again after adding or removing
    // rows, and copy the bounds if they are needed later.
    const zekMultiGrid::Row& row(int subGrid, int index) { return grid.getSubGrids()[subGrid].rows[index]; }
    // Presses the middle of the rectangle through the native window, so the grid has to work out
    // by itself what was hit. The rectangle must come from a current layout, as an empty or
    // outdated one points somewhere else.
    void press(const zekRect& r) { pressAt(*host.native, r.x + r.width / 2, r.y + r.height / 2); }
    void key(int code) { host.native->key(code); }

    // Declaration order matters. The listener is built before the grid that is given its address
    // and destroyed after it; the host is built on the grid and goes before it.
    RecordingMessages messages;
    ListenerRecorder listener;
    zekMultiGrid grid;
    WindowHost host;
    int sales = -1;
    int expenses = -1;
    int tenders = -1;
};

TEST_F(MultiGridTest, PaintSharesTheWidthBetweenSubGridsAndColumnsByWeight) {
    addRows(sales, 2);
    addRows(tenders, 1);
    zekDrawable page;
    page.getNativeGraphic().createImage(1001, 600);
    const auto paint = [&] { grid.paint(&page, zekRect(0, 0, 1001, 600)); };
    paint();
    const auto& subGrids = grid.getSubGrids();
    EXPECT_EQ(subGrids[0].bounds.x, 0);
    // Equal weights split 1001 pixels into 500.5 each, cut to 500, so the last pixel column
    // belongs to neither sub-grid.
    EXPECT_EQ(subGrids[0].bounds.width, 500);
    EXPECT_EQ(subGrids[1].bounds.x, 500);
    EXPECT_EQ(subGrids[1].bounds.width, 500);

    // Columns span from 20 pixels inside each edge; weights 0 give the last column everything.
    const auto& tenderColumns = subGrids[1].tables[0].columns;
    EXPECT_EQ(tenderColumns[0].bounds.width, 0);
    EXPECT_EQ(tenderColumns[1].bounds.x, 520);
    EXPECT_EQ(tenderColumns[1].bounds.x + tenderColumns[1].bounds.width, 979);
    const auto& salesColumns = subGrids[0].tables[0].columns;
    EXPECT_EQ(salesColumns[0].bounds.x, 20);
    // The columns share the 459 pixels from 20 to 479. Item has weight 50 of 50 + 30 + 20, so
    // 229.5 is cut to 229 and Amount starts at 20 + 229 = 249.
    EXPECT_EQ(salesColumns[0].bounds.width, 229);
    EXPECT_EQ(salesColumns[1].bounds.x, 249);

    // Row i of both sub-grids on one line, from 20 below the top.
    const int lineHeight = row(0, 0).bounds.height;
    EXPECT_GT(lineHeight, 8);
    EXPECT_EQ(row(0, 0).bounds.y, 20);
    EXPECT_EQ(row(1, 2).bounds.y, row(0, 2).bounds.y);
    EXPECT_EQ(row(0, 2).bounds.y, 20 + 2 * lineHeight);
    EXPECT_EQ(row(0, 0).bounds.x, 20);
    EXPECT_EQ(row(0, 0).bounds.width, 460);

    // Title buttons at the title row's right end: Edit, then Add left of it.
    const zekMultiGrid::Table& table = subGrids[0].tables[0];
    // The title row ends at 20 + 460 = 480, so Edit starts at 430 and Add at 379.
    EXPECT_EQ(table.editButtonRect.x, row(0, 0).bounds.right() - 50);
    EXPECT_EQ(table.addButtonRect.x, table.editButtonRect.x - 51);
    EXPECT_EQ(grid.getPrintRect().x, 1000 - 82);

    grid.setTitle(u"Day");
    paint();
    EXPECT_EQ(row(0, 0).bounds.y, 54) << "a title band pushes the rows down";
}

TEST_F(MultiGridTest, PagerCountsPagesAndPagesTheRows) {
    host.paint();
    const int perPage = grid.getRowsPerPage();
    ASSERT_GT(perPage, 3);
    // The row counts this far: Sales T H +, S Expenses T H; Tenders T H.
    EXPECT_TRUE(grid.getFirstPageRect().width == 0) << "no pager while everything fits";
    // Tenders already has a title and a header, hence the - 2: the list comes to exactly two and a
    // half pages. With 20 rows per page, 48 rows are added, 50 lines result and the count is 3.
    addRows(tenders, perPage * 2 + perPage / 2 - 2);
    host.paint();
    EXPECT_EQ(grid.getPageText().toUtf8(), "1");
    EXPECT_EQ(grid.getPageCountText().toUtf8(), "3");
    EXPECT_EQ(grid.getUpArrowRect().width, 0);
    EXPECT_EQ(grid.getDownArrowRect().width, 30);

    // The grid needs the focus before the key presses below can reach it.
    host.dialog.requestFocus(&grid);
    key(zekKey::Down);
    EXPECT_EQ(grid.getTopRow(), 1);
    EXPECT_EQ(grid.getPageText().toUtf8(), "2") << "a partly scrolled page counts as the next";
    EXPECT_EQ(grid.getUpArrowRect().x, grid.getPrintRect().x + 82 - 63) << "left of the down arrow";

    press(grid.getLastPageRect());
    const int maxRows = perPage * 2 + perPage / 2;
    EXPECT_EQ(grid.getLastVisibleRow(), maxRows - 1);
    // The last page is filled from the end rather than started on a page boundary. With 50 lines
    // and 20 per page the top row is 30, not 40.
    EXPECT_EQ(grid.getTopRow(), maxRows - perPage);
    key(zekKey::PageDown);
    EXPECT_EQ(grid.getTopRow(), maxRows - perPage) << "Page Down at the end does nothing";
    press(grid.getFirstPageRect());
    EXPECT_EQ(grid.getTopRow(), 0);
    press(grid.getNextPageRect());
    EXPECT_EQ(grid.getTopRow(), perPage);
    // One wheel step goes back a single row, which leaves the top off a page boundary. Previous
    // page from there would land at -1, so this also checks that the top stops at 0.
    wheelAt(*host.native, 700, 100, 120);
    EXPECT_EQ(grid.getTopRow(), perPage - 1);
    press(grid.getPrevPageRect());
    EXPECT_EQ(grid.getTopRow(), 0);
    EXPECT_EQ(grid.getSelectedRow(), -1) << "paging never selects";

    key(zekKey::End);
    const zekRect staleNext = grid.getNextPageRect();
    grid.removeAllRows(tenders);
    host.paint();
    // The top row was far down a list that has just shrunk to less than a page. It must be brought
    // back to 0, or the paint would start beyond the last row.
    EXPECT_EQ(grid.getTopRow(), 0);
    EXPECT_EQ(grid.getNextPageRect().width, 0);
    press(staleNext);
    EXPECT_EQ(grid.getTopRow(), 0) << "where the pager was, a press does nothing";
}

TEST_F(MultiGridTest, TheScrollArrowsActAsUpAndDownOverTheRowsBehind) {
    host.paint();
    addRows(tenders, grid.getRowsPerPage() * 2);
    host.paint();
    // A point of the down arrow that also lies on the row shown behind it.
    const zekRect down = grid.getDownArrowRect();
    ASSERT_EQ(down.width, 30);
    const zekMultiGrid::Row& behind = row(1, grid.getLastVisibleRow());
    // The lower of the two top edges is the first line that can lie in both rectangles. The
    // assertion after it makes sure the press really is ambiguous; without an overlap the test
    // would prove nothing.
    const int y = std::max(down.y, behind.bounds.y);
    ASSERT_TRUE(behind.bounds.contains(down.x + 2, y)) << "the arrow overlaps the last row";
    pressAt(*host.native, down.x + 2, y);
    EXPECT_EQ(grid.getTopRow(), 1);
    EXPECT_EQ(grid.getSelectedRow(), -1) << "the arrow, not the row behind it";

    press(grid.getDownArrowRect());
    EXPECT_EQ(grid.getTopRow(), 2);
    press(grid.getUpArrowRect());
    EXPECT_EQ(grid.getTopRow(), 1);
    press(grid.getUpArrowRect());
    EXPECT_EQ(grid.getTopRow(), 0);
    EXPECT_EQ(grid.getUpArrowRect().width, 0) << "at the top the up arrow goes";
    EXPECT_EQ(grid.getSelectedRow(), -1);
}

TEST_F(MultiGridTest, EditNeedsASelectedRowOfItsOwnTable) {
    addRows(sales, 3);
    addRows(tenders, 8);
    host.paint();
    const zekRect edit = grid.getSubGrids()[0].tables[0].editButtonRect;

    // A row of the other sub-grid at an index inside the sales rows does not count.
    press(row(1, 3).bounds);
    EXPECT_EQ(grid.getSelectedSubGrid(), 1);
    EXPECT_EQ(grid.getSelectedRow(), 3);
    press(edit);
    ASSERT_EQ(messages.boxes.size(), 1u);
    EXPECT_EQ(messages.boxes[0].text.toUtf8(), "Please select the item you wish to edit");
    EXPECT_EQ(messages.boxes[0].caption.toUtf8(), "Nothing selected");
    EXPECT_EQ(messages.boxes[0].owner, nullptr);
    EXPECT_TRUE(listener.actions.empty());

    press(row(0, 3).bounds);
    press(edit);
    ASSERT_EQ(listener.actions.size(), 1u);
    EXPECT_EQ(listener.actions[0].name, "Edit");
    EXPECT_EQ(listener.actions[0].table, "Sales");
    EXPECT_EQ(listener.actions[0].row, 3);
    EXPECT_EQ(listener.gridIds[0], grid.getId());

    press(grid.getSubGrids()[0].tables[0].addButtonRect);
    ASSERT_EQ(listener.actions.size(), 2u);
    EXPECT_EQ(listener.actions[1].name, "Add");
    // Add reports no row even though row 3 of Sales is still selected.
    EXPECT_EQ(listener.actions[1].row, -1);

    // A table that needs no selection, and one without data rows.
    press(grid.getSubGrids()[0].tables[1].editButtonRect);
    ASSERT_EQ(listener.actions.size(), 3u);
    EXPECT_EQ(listener.actions[2].table, "Expenses");
    // The selected row belongs to Sales, so Edit on Expenses passes -1 and not the index of
    // another table's row.
    EXPECT_EQ(listener.actions[2].row, -1);
    grid.removeAllRows(sales);
    host.paint();
    // The rectangle taken earlier still fits, because Sales is the first table and its title row
    // does not move when its data rows go.
    press(edit);
    EXPECT_EQ(listener.actions.size(), 3u);
    EXPECT_EQ(messages.boxes.size(), 1u) << "a table without rows does nothing";
}

TEST_F(MultiGridTest, PressesOnDataRowsSelectEditAndReachButtonCells) {
    const int first = grid.addRow(sales, 0, 0);
    addRows(tenders, 3);
    host.paint();
    // A narrow strip just inside the left edge of the Void column, as high as the data row, so its
    // middle hits that one cell. The row was added with its buttons turned off.
    const zekRect voidCell(grid.getSubGrids()[0].tables[0].columns[2].bounds.x + 2, row(0, first).bounds.y, 5,
                           row(0, first).bounds.height);
    press(voidCell);
    ASSERT_EQ(listener.actions.size(), 1u) << "the button column answers even where no button shows";
    EXPECT_EQ(listener.actions[0].kind, "cell");
    EXPECT_EQ(listener.actions[0].name, "Void");
    EXPECT_EQ(listener.actions[0].row, first);

    const zekRect tenderRow = row(1, 2).bounds;
    // The point near the row's left edge stays clear of a button column, so a double click here
    // can only select or edit.
    doubleClickAt(*host.native, tenderRow.x + 10, tenderRow.y + 3);
    EXPECT_EQ(grid.getSelectedSubGrid(), 1);
    EXPECT_EQ(grid.getSelectedRow(), 2);
    EXPECT_EQ(listener.actions.size(), 1u) << "a table without Edit only selects";

    doubleClickAt(*host.native, row(0, first).bounds.x + 10, row(0, first).bounds.y + 3);
    ASSERT_EQ(listener.actions.size(), 2u);
    EXPECT_EQ(listener.actions[1].name, "Edit");
    EXPECT_EQ(listener.actions[1].row, first);

    // A row inserted above the selection keeps the selection on its row.
    const int inserted = grid.addRow(sales, 0, 0);
    EXPECT_EQ(inserted, first + 1);
    grid.addRow(tenders, 0, 0);
    press(row(0, first).bounds);
    grid.addRow(sales, 1, 0);
    EXPECT_EQ(grid.getSelectedRow(), first);
    press(row(0, inserted).bounds);
    const int before = grid.addRow(sales, 0, 0);
    EXPECT_EQ(before, inserted + 2);
    EXPECT_EQ(grid.getSelectedRow(), inserted);

    // Header, totals and spacer rows do nothing.
    for (int index : {1, 7, 8}) press(row(0, index).bounds);
    EXPECT_EQ(grid.getSelectedRow(), inserted);
}

TEST_F(MultiGridTest, RowKindsPaintTheirBands) {
    const int plain = grid.addRow(sales, 0, 0);
    const int shaded = grid.addRow(sales, 1, 0);
    host.paint();
    // A point inside each band, clear of texts and lines.
    const auto inside = [&](int index) {
        const zekRect& r = row(0, index).bounds;
        // With the row at x = 20 and 460 wide this samples x = 210, inside the Item column that
        // ends at 249, and so misses the column border.
        return host.pixel(r.x + r.width / 2 - 40, r.y + r.height / 2);
    };
    const int totals = shaded + 1;
    // The totals row follows directly after the last data row, so shaded + 1 finds it.
    EXPECT_TRUE(sameColor(inside(totals), zekColor(72, 72, 72)));
    EXPECT_TRUE(sameColor(inside(0), kBlue)) << "title band";

    press(row(0, plain).bounds);
    EXPECT_TRUE(sameColor(inside(plain), themeHighlightColor()));
    press(row(0, shaded).bounds);
    EXPECT_EQ(grid.getSelectedRow(), shaded);
    EXPECT_TRUE(sameColor(inside(shaded), zekColor(241, 241, 241)))
        << "a shaded row never shows the selection";
    // Selecting the shaded row still takes the highlight off the old one, so for a moment no row
    // looks selected although getSelectedRow names one.
    EXPECT_FALSE(sameColor(inside(plain), themeHighlightColor()));
}

TEST_F(MultiGridTest, PrintsTitleThenEachSubGridDownThePage) {
    RecordingPrinters printers;
    grid.setTitle(u"Daily Summary");
    addRows(sales, 2);
    addRows(tenders, 2);
    EXPECT_EQ(grid.print(), 1);
    const std::vector<std::string> expected = {"open ",     "area 5 5 5 5", "startDoc",
                                               "startPage", "endPage",      "endDoc"};
    // The full list of steps is compared, so an extra page or a missing close of the document
    // fails here.
    EXPECT_EQ(printers.job.steps, expected);

    // Rows follow each other down the page; one empty line between the two sub-grids.
    const auto& left = grid.getSubGrids()[0].rows;
    const auto& right = grid.getSubGrids()[1].rows;
    // Printing writes its positions into the same bounds that painting uses, so after print()
    // these are places on the paper. Row 2 is a plain data row and gives the height of one line.
    const int line = left[2].bounds.height;
    const int top = 1100 * 5 / 100 + 1;
    EXPECT_EQ(left[0].bounds.x, 850 * 5 / 100 + 10);
    EXPECT_EQ(left[0].bounds.y, top + 2 * line - 1) << "below the title and one line";
    EXPECT_EQ(left[0].bounds.height, line + line / 4);
    EXPECT_EQ(left[1].bounds.y, left[0].bounds.bottom());
    // The quarter is cut before it is doubled. For a line of 18 the gap is 2 * 4 = 8, not 9, so
    // the expression must not be shortened to line / 2.
    EXPECT_EQ(left[1].bounds.height, line + 2 * (line / 4)) << "a gap under the header box";
    const zekMultiGrid::Row& lastLeft = left.back();
    EXPECT_EQ(right[0].bounds.y, lastLeft.bounds.bottom() + line);
    EXPECT_GT(grid.getSubGrids()[0].tables[0].columns[2].bounds.width, 0) << "button columns print too";

    // The Print button prints, and presses afterwards still meet the rows on the screen.
    host.paint();
    const zekRect onScreen = row(0, 2).bounds;
    printers.job = PrintJob();
    press(grid.getPrintRect());
    EXPECT_TRUE(printers.job.has("endDoc"));
    // Since printing overwrites the shared bounds, the screen layout has to be back in place once
    // the button has done its work. Otherwise the next press would be matched against paper
    // positions.
    EXPECT_EQ(row(0, 2).bounds.y, onScreen.y);
    press(onScreen);
    EXPECT_EQ(grid.getSelectedRow(), 2);
}

TEST_F(MultiGridTest, PrintingRunsOverPagesAndStopsOnFailure) {
    RecordingPrinters printers;
    // A short page makes the 40 rows run over more than two pages. That is also what gives the
    // later-page failure below a second page to fail on.
    printers.pageHeight = 300;
    addRows(tenders, 40);
    EXPECT_EQ(grid.print(), 1);
    EXPECT_GT(printers.job.pages(), 2);
    EXPECT_EQ(printers.job.steps.back(), "endDoc");

    const struct {
        const char* name;
        int failPage;
        bool refuseOpen;
        const char* last;
    } failures[] = {
        {"the printer does not open", 0, true, "open "},
        {"the first page fails", 1, false, "abortDoc"},
        {"a later page fails", 2, false, "abortDoc"},
    };
    for (const auto& f : failures) {
        printers.job = PrintJob();
        // Both switches are set on every pass, so a failure from one case does not carry over into
        // the next.
        printers.failPage = f.failPage;
        printers.refuseOpen = f.refuseOpen;
        EXPECT_EQ(grid.print(), 0) << f.name;
        EXPECT_EQ(printers.job.steps.back(), f.last) << f.name;
        // A failed page must end in an abort and never in a regular end of the document, whichever
        // page it was.
        EXPECT_FALSE(printers.job.has("endDoc")) << f.name;
    }
}

TEST(MultiGridPrintTest, NothingPrintsWithoutSubGridsOrPrinter) {
    zekMultiGrid grid;
    // This call comes before the recorder is created, so there is no printer to find. The order of
    // these two lines is part of the test.
    EXPECT_EQ(grid.print(), 0) << "no printer installed";
    RecordingPrinters printers;
    EXPECT_EQ(grid.print(), 0);
    // With a printer present but no sub-grids, print() gives up before opening anything, so not
    // even an open step is recorded.
    EXPECT_TRUE(printers.job.steps.empty());
}

} // namespace
