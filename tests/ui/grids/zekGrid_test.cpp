// The data grid over rows in memory: columns and values, selection and rows, the layout that
// painting stores, and the keys and clicks that edit and move.

#include "dataGridFixtures.h"
#include "ui/grids/gridText.h"
#include "ui/grids/zekGridMemory.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using namespace gridtest;

using zekGridType::Money;
using zekGridType::Text;

class GridTest : public ::testing::Test {
protected:
    // Name (text, editable), Price (money, editable, right-aligned), Note (not editable), and the
    // hidden Code; rows "r0".."rN".
    void build(int rows) {
        // Painting stays off while the columns and rows go in and is turned on again once the grid
        // is complete.
        grid.setRepaintEnabled(0);
        grid.addColumn(u"Name", u"Name", 2, 0, 1, Text);
        grid.addColumn(u"Price", u"Unit<br>Price", 1, 2, 1, Money);
        grid.addColumn(u"Note", u"Note", 1, 0, 0, Text);
        grid.addColumn(u"Code", u"Code", 1, 0, 0, Text, u"", 0, 2, zekColor(255, 255, 255), zekColor(0, 0, 0),
                       0);
        for (int r = 0; r < rows; ++r) {
            grid.addRow(1);
            grid.setValue(r, u"Name", zekString(u"r") + zekString::fromInt(r));
            grid.setValue(r, u"Price", u"12.5");
        }
        // The first row is selected before the event log is attached, so a test's first take()
        // does not contain this selection.
        grid.selectRow(0);
        grid.setRepaintEnabled(1);
        win.hold(grid);
        events.watch(grid);
    }
    void clickCell(std::int64_t row, int column) {
        // A cell without a painted rectangle gives a negative x. The assertion then leaves this
        // helper before clicking; it does not end the calling test.
        const zekPoint p = cellCentre(grid, row, column);
        ASSERT_GE(p.x, 0) << "cell " << row << "," << column << " not painted";
        win.click(p.x, p.y);
    }
    std::string value(std::int64_t row, const char16_t* column) {
        zekString text;
        grid.getValue(row, column, text);
        return text.toUtf8();
    }

    GridWindow win;
    zekGridMemory grid;
    GridEventLog events;
};

TEST_F(GridTest, ColumnsKeepVisibleOnesFirstAndAreFoundIgnoringCase) {
    // The last argument, 0, hides the column. The result is its index, 0 for the first one.
    EXPECT_EQ(grid.addColumn(u"hidden", u"H", 1, 0, 0, Text, u"", 0, 2, zekColor(), zekColor(), 0), 0);
    // A visible column goes in front of the hidden one; the result is still the last index.
    EXPECT_EQ(grid.addColumn(u"name", u"N", 1, 0, 1, Text), 1);
    EXPECT_EQ(grid.getColumn(0)->name.toUtf8(), "name");
    EXPECT_EQ(grid.getColumn(1)->name.toUtf8(), "hidden");
    EXPECT_EQ(grid.visibleColumnCount(), 1);

    grid.addRow(0);
    EXPECT_EQ(grid.setValue(0, u"NAME", u"x"), 1);
    EXPECT_EQ(value(0, u"Name"), "x");
    // A memory row reads unset cells as empty; an unknown column fails.
    EXPECT_EQ(grid.getValue(0, u"hidden", *std::make_unique<zekString>()), 1);
    EXPECT_EQ(grid.setValue(0, u"nowhere", u"x"), 0);
    // The grid has one row, so row 1 is out of range and the store fails just as it does for an
    // unknown column.
    EXPECT_EQ(grid.setValue(1, u"name", u"x"), 0);
}

// Answers with the column name it was handed, which shows what spelling the grid passes on.
class Computed : public zekGridComputedColumnListener {
public:
    zekString getComputedValue(int, std::int64_t row, const zekString& column) override {
        return column + u"#" + zekString::fromInt64(row);
    }
};

TEST_F(GridTest, ComputedColumnsAskTheListenerAndReadEmptyWithoutOne) {
    grid.addColumn(u"Total", u"Total", 1, 0, 0, zekGridType::Computed);
    grid.addRow(0);
    // The old text shows that the read overwrites its target: without a listener it succeeds and
    // leaves an empty string, not "stale".
    zekString text = u"stale";
    EXPECT_EQ(grid.getValue(0, u"total", text), 1);
    EXPECT_EQ(text.toUtf8(), "");
    Computed listener;
    grid.setComputedColumnListener(&listener);
    // The listener receives the name as the caller wrote it, "TOTAL", and not the column's own
    // "Total".
    EXPECT_EQ(value(0, u"TOTAL"), "TOTAL#0");
}

TEST_F(GridTest, TypedReadsOfValues) {
    grid.addColumn(u"v", u"v", 1, 0, 1, Text);
    grid.addRow(0);
    struct Case {
        const char16_t* text;
        int asBool;
        long asLong;
        double asDouble;
    };
    // "y" and "true" in either tested case read as true, while "Yes" and "1" do not. Numbers are
    // read from the front up to the first character that does not fit: "-3x" gives -3, "12.75"
    // gives 12 as a long, and text without leading digits gives 0.
    const std::vector<Case> cases = {
        {u"y", 1, 0, 0},   {u"TRUE", 1, 0, 0},       {u"true", 1, 0, 0},    {u"Yes", 0, 0, 0},
        {u"1", 0, 1, 1.0}, {u"12.75", 0, 12, 12.75}, {u"-3x", 0, -3, -3.0},
    };
    for (const Case& c : cases) {
        grid.setValue(0, u"v", c.text);
        // The three targets start at -1, a value none of the cases expects, so a read that writes
        // nothing is noticed.
        int b = -1;
        long l = -1;
        double d = -1;
        ASSERT_EQ(grid.getValueAsBool(0, u"v", b), 1);
        grid.getValueAsLong(0, u"v", l);
        grid.getValueAsDouble(0, u"v", d);
        EXPECT_EQ(b, c.asBool) << zekString(c.text).toUtf8();
        EXPECT_EQ(l, c.asLong) << zekString(c.text).toUtf8();
        EXPECT_DOUBLE_EQ(d, c.asDouble) << zekString(c.text).toUtf8();
    }
    long untouched = 42;
    // A failed read, here of a row that does not exist, returns 0 and leaves the caller's variable
    // as it was.
    EXPECT_EQ(grid.getValueAsLong(5, u"v", untouched), 0);
    EXPECT_EQ(untouched, 42);
}

TEST_F(GridTest, DeletingRowsMovesTheSelectionOnlyWhenItFallsOff) {
    build(3);
    grid.selectRow(1);
    // The selection is an index, not a record. With r0, r1 and r2, removing row 0 leaves index 1
    // selected, which now stands for r2, and no event tells listeners about it.
    ASSERT_EQ(grid.deleteRow(0), 1);
    EXPECT_EQ(grid.getSelectedRow(), 1) << "a row above leaves the index as it was";
    EXPECT_EQ(value(1, u"Name"), "r2");
    EXPECT_TRUE(events.take().empty());
    // Row 1 was the last one, so the selection moves to row 0 and fires. Once the grid is empty it
    // becomes -1, which fires as well.
    ASSERT_EQ(grid.deleteRow(1), 1);
    EXPECT_EQ(grid.getSelectedRow(), 0);
    EXPECT_EQ(events.take(), (std::vector<std::string>{"select 0"}));
    ASSERT_EQ(grid.deleteRow(0), 1);
    EXPECT_EQ(grid.getSelectedRow(), -1);
    EXPECT_EQ(events.take(), (std::vector<std::string>{"select -1"}));
    EXPECT_EQ(grid.deleteRow(0), 0);
    EXPECT_EQ(grid.removeAllRows(), 0) << "nothing to remove";
}

TEST_F(GridTest, ResetDropsColumnsRowsAndFiltersButKeepsTheSettings) {
    build(2);
    grid.setTitle(u"Lines");
    grid.addFilter(u"Name", u"=", u"x", 0, 0);
    grid.addSortColumn(u"Name");
    ASSERT_EQ(grid.reset(), 1);
    EXPECT_EQ(grid.getColumnCount(), 0);
    EXPECT_EQ(grid.getRowCount(), 0);
    EXPECT_TRUE(grid.getFilters().empty());
    EXPECT_EQ(grid.getTitle().toUtf8(), "Lines");
    EXPECT_EQ(grid.getSelectedRow(), -1);
}

// ---- Layout ----

TEST_F(GridTest, LayoutOfColumnsRowsAndHeader) {
    build(5);
    // 600 wide less the 80 of the row numbers, shared 2:1:1 among the visible columns.
    ASSERT_EQ(grid.getColumn(0)->x, 80);
    // 600 - 80 = 520 pixels are shared by weights 2, 1 and 1: 520 * 2 / 4 = 260 for the first
    // column, so the second starts at 80 + 260 = 340. The hidden column's weight does not count.
    EXPECT_EQ(grid.getColumn(0)->pixelWidth, 260);
    EXPECT_EQ(grid.getColumn(1)->x, 340);
    EXPECT_EQ(grid.getColumn(1)->pixelWidth, 130);
    EXPECT_EQ(grid.getColumn(2)->x + grid.getColumn(2)->pixelWidth, 600) << "the last one reaches the edge";
    EXPECT_EQ(grid.getHeaderLineCount(), 2) << "\"Unit<br>Price\"";
    EXPECT_EQ(grid.getSelectedRow(), 0);
    // The last visible row is limited by the rows that exist, 5 here, even when the page has room
    // for more.
    EXPECT_EQ(grid.getLastVisibleRow(), 4);
    // Every place gets its cell rectangles, rows or not; three visible columns.
    EXPECT_EQ(grid.getCellRects().size(), static_cast<size_t>(grid.getRowPlaces()) * 3);
    const zekRect header = grid.getHeaderRect();
    EXPECT_EQ(header.y, 0) << "no title bar";
    const zekGridCellRect first = grid.getCellRects().front();
    EXPECT_EQ(first.rect.y, header.y + header.height);
    EXPECT_GE(first.rect.height, 20);
    // The pager sits at the bottom of the grid, which is 400 pixels high.
    EXPECT_EQ(grid.getPagerRect().y + grid.getPagerRect().height, 400);
}

TEST_F(GridTest, TitleButtonsAndThreeHeaderLinesAtMost) {
    build(1);
    grid.setShowAddButton(1);
    grid.setShowDeleteButton(1);
    EXPECT_EQ(grid.getAddButtonRect().width, 0) << "no title: the buttons cannot be hit";
    grid.setTitle(u"Lines");
    const zekRect add = grid.getAddButtonRect(), remove = grid.getDeleteButtonRect();
    EXPECT_EQ(remove.width, 16);
    // The buttons are placed from the right edge: the delete button at 600 - 1 - 5 - 16 = 578, and
    // the add button 2 pixels to its left at 578 - 16 - 2 = 560.
    EXPECT_EQ(remove.x, 600 - 1 - 5 - 16);
    EXPECT_EQ(add.x, remove.x - 16 - 2);
    EXPECT_GE(grid.getHeaderRect().y, 25);
    win.click(add.x + 4, add.y + 4);
    win.click(remove.x + 4, remove.y + 4);
    EXPECT_EQ(events.take(),
              (std::vector<std::string>{"action ADDROW/ADDROW", "action DELETEROW/DELETEROW"}));
    // Four parts separated by <br> would need four lines; the header stops at three.
    grid.addColumn(u"Four", u"a<br>b<br>c<br>d", 1, 0, 0, Text);
    EXPECT_EQ(grid.getHeaderLineCount(), 3);
}

TEST_F(GridTest, PagerCountsPagesAndShowsOnlyWhenRowsOverflow) {
    build(3);
    EXPECT_EQ(grid.getPagerPageText().toUtf8(), "") << "all rows fit";
    grid.setRepaintEnabled(0);
    const int places = grid.getRowPlaces();
    // The rows from build(3) have to fit on one page, or the loop below would not end at exactly
    // ten full pages.
    ASSERT_GT(places, 2);
    for (int r = 3; r < places * 10; ++r) grid.addRow(0);
    grid.selectRow(0);
    grid.setRepaintEnabled(1);
    EXPECT_EQ(grid.getPagerPageText().toUtf8(), "1");
    EXPECT_EQ(grid.getPagerPagesText().toUtf8(), std::to_string(10));
    // Selecting below the page scrolls it so that the row is the last visible one.
    grid.selectRow(places + 2);
    EXPECT_EQ(grid.getFirstVisibleRow(), 3);
    EXPECT_EQ(grid.getLastVisibleRow(), places + 2);
    EXPECT_EQ(grid.getPagerPageText().toUtf8(), "2") << "a first row inside a page counts the next page";
    // The pager buttons act as keys.
    const zekRect last = grid.getPagerButtonRect(3);
    win.click(last.x + 3, last.y + 3);
    EXPECT_EQ(grid.getSelectedRow(), places * 10 - 1);
    const zekRect first = grid.getPagerButtonRect(0);
    win.click(first.x + 3, first.y + 3);
    EXPECT_EQ(grid.getSelectedRow(), 0);
    EXPECT_EQ(grid.getFirstVisibleRow(), 0);
}

TEST_F(GridTest, CellTextsFollowTheTypeAndTheAlignment) {
    struct Case {
        int type;
        int alignment;
        const char16_t* value;
        bool current;
        std::string drawn;
    };
    // Texts, lookups and passwords get an extra blank while the cell is not current: "abc" in
    // alignment 2 is drawn with two blanks behind it, and with one when current. Amounts get a
    // single blank. "x" in a number cell counts as 0.00, but an empty or blank value shows no
    // number. A lookup key is matched without regard to case, "c" giving "Cash", and one without a
    // pair, "K9", is shown as it is. The blank inside a password is masked too.
    const std::vector<Case> cases = {
        {Text, 2, u"abc", false, "abc  "},
        {Text, 2, u"abc", true, "abc "},
        {Text, 4, u"abc", false, "abc"},
        {Text, 1, u"abc", false, " abc"},
        {Text, 0, u"abc", false, "  abc"},
        {Money, 2, u"12.5", false, "12.50 "},
        {zekGridType::Number, 0, u"x", false, " 0.00"},
        // A number not entered shows nothing, as a time not set does.
        {zekGridType::Number, 2, u"", false, " "},
        {zekGridType::Number, 0, u"  ", false, " "},
        {zekGridType::Number, 2, u"", true, " "},
        {zekGridType::Number, 2, u"0", false, "0.00 "},
        {zekGridType::Lookup, 0, u"K9", false, "  K9"},
        {zekGridType::Lookup, 4, u"c", false, "Cash"},
        {zekGridType::Time, 0, u"1230", false, " 12:30"},
        {zekGridType::Date, 4, u"20261231", false, "12/31/2026"},
        {zekGridType::Masked, 4, u"5551234", false, "555-1234"},
        {zekGridType::Password, 0, u"a b", false, "  ***"},
        {zekGridType::Password, 2, u"a b", true, "*** "},
    };
    for (const Case& c : cases) {
        // Dropping the previous column makes the new one column 0, which the calls below rely on.
        grid.reset();
        grid.addColumn(u"v", u"v", 1, c.alignment, 1, c.type, u"###-####");
        grid.addRow(0);
        grid.setValue(0, u"v", c.value);
        if (c.type == zekGridType::Lookup) {
            // A pair as a lookup table would give it.
            const_cast<zekGridColumn*>(grid.getColumn(0))->lookupPairs.resize(1);
            // getColumn returns a pointer to const, so the test casts that away to put in the pair
            // without a lookup table.
            const_cast<zekGridColumn*>(grid.getColumn(0))->lookupPairs[0].key = u"C";
            const_cast<zekGridColumn*>(grid.getColumn(0))->lookupPairs[0].label = u"Cash";
        }
        zekString text;
        ASSERT_EQ(grid.formatCellValue(0, 0, c.current, text), 1);
        // The blanks come from two places, formatCellValue and padForAlignment, so the two are
        // checked together.
        EXPECT_EQ(padForAlignment(text, c.alignment).toUtf8(), c.drawn)
            << "type " << c.type << " value " << zekString(c.value).toUtf8();
    }
    grid.reset();
    grid.addColumn(u"b", u"Go", 1, 0, 0, zekGridType::Button);
    grid.addRow(1);
    zekString text;
    // A button cell has no value to format and fails; the next call fails because the grid has one
    // row.
    EXPECT_EQ(grid.formatCellValue(0, 0, false, text), 0);
    EXPECT_EQ(grid.formatCellValue(1, 0, false, text), 0);
}

// ---- Keys and clicks ----

TEST_F(GridTest, TypingFollowsTheColumnTypeAndAFreshCellIsReplaced) {
    struct Case {
        int type;
        const char16_t* start;
        std::string typed;
        std::string expected;
    };
    // The first key after a click replaces the whole text, so "7" over "12.5" leaves "7". After
    // that, keys that do not suit the type are dropped one by one: a second point or a letter in
    // an amount, a second @ or point in the restricted type, the dash in a date. A masked cell
    // takes no typing here and keeps "12".
    const std::vector<Case> cases = {
        {Money, u"12.5", "7", "7"},
        {Money, u"12.5", "7.5.x", "7.5"},
        {zekGridType::Number, u"", "1a2", "12"},
        {zekGridType::Restricted, u"", "a@b@c.d.e", "a@bc.de"},
        {zekGridType::Date, u"", "2026-12", "202612"},
        {zekGridType::Password, u"", "p w", "p w"},
        {Text, u"abc", "Hi!", "Hi!"},
        {zekGridType::Masked, u"12", "3", "12"},
    };
    for (const Case& c : cases) {
        grid.reset();
        grid.addColumn(u"v", u"v", 1, 0, 1, c.type);
        grid.addRow(0);
        grid.setValue(0, u"v", c.start);
        // The grid is held again after the reset so that the new column gets its rectangles before
        // clickCell looks for them.
        win.hold(grid);
        clickCell(0, 0);
        win.type(c.typed);
        EXPECT_EQ(value(0, u"v"), c.expected) << "type " << c.type << " typing " << c.typed;
    }
}

TEST_F(GridTest, EditsFireChangeEventsWithOldAndNewText) {
    build(2);
    events.watch(grid);
    clickCell(1, 1);
    // Empties the log of the selections made by the click, so that the comparison below sees
    // nothing but edits.
    events.take();
    win.type("7");
    win.type("5");
    // The typing has ended the whole-text selection, so Backspace takes off one character, 75 to
    // 7, and not the whole text.
    win.key(zekKey::Backspace);
    EXPECT_EQ(events.take(),
              (std::vector<std::string>{"change 1,1 12.5>7", "change 1,1 7>75", "change 1,1 75>7"}));
    EXPECT_EQ(grid.isChanged(), 1);
    // A freshly selected cell is cleared by Backspace.
    clickCell(0, 0);
    events.take();
    win.key(zekKey::Backspace);
    EXPECT_EQ(events.take(), (std::vector<std::string>{"change 0,0 r0>"}));
    // Not editable: nothing.
    clickCell(0, 2);
    events.take();
    win.type("x");
    win.key(zekKey::Delete);
    EXPECT_TRUE(events.take().empty());
}

TEST_F(GridTest, CaretKeysMoveInsideTheCellText) {
    build(1);
    clickCell(0, 0);
    win.key(zekKey::Left); // ends the whole-text selection with the caret at the start
    win.type("x");
    EXPECT_EQ(value(0, u"Name"), "xr0");
    // End moves the caret within the text of the cell; without Ctrl it does not change the row.
    win.key(zekKey::End);
    win.type("y");
    EXPECT_EQ(value(0, u"Name"), "xr0y");
    win.key(zekKey::Home);
    win.key(zekKey::Right);
    // Home and Right leave the caret at 1 in "xr0y", so Delete removes the "r" and the caret stays
    // where it is.
    win.key(zekKey::Delete);
    EXPECT_EQ(value(0, u"Name"), "x0y");
    EXPECT_EQ(grid.getCaret(), 1);
}

// A memory grid whose store can be made to fail at will. The result 0 is how storeValue reports
// that nothing was written.
class RefusingGrid : public zekGridMemory {
public:
    int storeValue(std::int64_t row, const zekString& column, const zekString& text) override {
        return refuse ? 0 : zekGridMemory::storeValue(row, column, text);
    }
    int refuse = 0;
};

TEST(GridStore, ARefusedStoreReportsNoChange) {
    GridWindow win;
    RefusingGrid grid;
    GridEventLog events;
    grid.addColumn(u"v", u"v", 1, 0, 1, Text);
    grid.addRow(0);
    grid.setValue(0, u"v", u"abc");
    win.hold(grid);
    events.watch(grid);
    const zekPoint p = cellCentre(grid, 0, 0);
    win.click(p.x, p.y);
    events.take();
    grid.refuse = 1;
    win.type("x");
    win.key(zekKey::Backspace);
    EXPECT_TRUE(events.take().empty());
    // Besides the refused keys, this shows that the setValue call during the setup did not mark
    // the grid as changed.
    EXPECT_EQ(grid.isChanged(), 0);
    grid.refuse = 0;
    win.type("x");
    // The refused keys have already ended the whole-text selection, with the caret at the start.
    // The accepted "x" is therefore inserted in front of "abc" and does not replace it.
    EXPECT_EQ(events.take(), (std::vector<std::string>{"change 0,0 abc>xabc"}));
}

TEST_F(GridTest, RowKeysMoveTheSelectionAndFireOnlyOnAMove) {
    build(4);
    struct Step {
        int key;
        bool ctrl;
        std::int64_t row;
        std::vector<std::string> fired;
    };
    // Up on the first row and Down on the last one fire nothing, but Ctrl+End fires again even
    // when the last row is already selected. Page Down goes from row 0 to row 3, as all four rows
    // fit on the page.
    const std::vector<Step> steps = {
        {zekKey::Up, false, 0, {}},
        {zekKey::Down, false, 1, {"select 1"}},
        {zekKey::End, true, 3, {"select 3"}},
        {zekKey::Down, false, 3, {}},
        {zekKey::End, true, 3, {"select 3"}},
        {zekKey::Home, true, 0, {"select 0"}},
        {zekKey::PageDown, false, 3, {"select 3"}},
    };
    for (const Step& s : steps) {
        win.key(s.key, false, s.ctrl);
        EXPECT_EQ(grid.getSelectedRow(), s.row) << "key " << s.key;
        EXPECT_EQ(events.take(), s.fired) << "key " << s.key;
    }
}

TEST_F(GridTest, PageKeysAndTheWheelGoByPagesAndRows) {
    build(100);
    const std::int64_t page = grid.getRowPlaces();
    ASSERT_GT(page, 3);
    struct Step {
        const char* what;
        std::function<void()> act;
        std::int64_t selected;
        std::int64_t first;
    };
    // A page key first goes to the edge of the page shown and turns the page only from there. With
    // 15 places, Page Down selects row 14 with the first row still 0, then row 29 with first row
    // 15. Page Up takes the same way back over rows 15 and 0.
    const std::vector<Step> steps = {
        {"Page Down: the bottom of the page", [&] { win.key(zekKey::PageDown); }, page - 1, 0},
        {"Page Down: the page below", [&] { win.key(zekKey::PageDown); }, 2 * page - 1, page},
        {"Page Up: the top of the page", [&] { win.key(zekKey::PageUp); }, page, page},
        {"Page Up: the page above", [&] { win.key(zekKey::PageUp); }, 0, 0},
        {"Page Up at the top: nothing", [&] { win.key(zekKey::PageUp); }, 0, 0},
    };
    for (const Step& s : steps) {
        s.act();
        EXPECT_EQ(grid.getSelectedRow(), s.selected) << s.what;
        EXPECT_EQ(grid.getFirstVisibleRow(), s.first) << s.what;
    }
    // A turn towards the user (negative) goes down a row, away from the user up.
    struct Turn {
        int delta;
        std::int64_t selected;
    };
    // One notch, 120, moves one row; a further notch up on row 0 changes nothing.
    for (const Turn& t : std::vector<Turn>{{-120, 1}, {-120, 2}, {120, 1}, {120, 0}, {120, 0}}) {
        NativeMessage message;
        message.kind = NativeMessageKind::MouseWheel;
        // A wheel message carries screen coordinates, so the window's origin is added. The click
        // helpers take positions inside the window instead.
        message.x = 100 + win.native->originX;
        message.y = 100 + win.native->originY;
        message.wheelDelta = t.delta;
        win.native->deliver(message);
        EXPECT_EQ(grid.getSelectedRow(), t.selected) << t.delta;
    }
}

TEST_F(GridTest, RowsAreBetween20And100PixelsHigh) {
    build(1);
    // Heights outside the range are brought to the nearest limit: -1 gives 20 and 150 gives 100,
    // while 30 is kept.
    for (const auto& [asked, height] : std::vector<std::pair<int, int>>{{-1, 20}, {30, 30}, {150, 100}}) {
        grid.setRowHeight(asked);
        // The rectangle is read right after the height is set, so setRowHeight has to renew the
        // stored layout itself.
        EXPECT_EQ(grid.getCellRects().front().rect.height, height) << asked;
    }
}

TEST_F(GridTest, TabWalksTheEditableCellsAcrossRowsAndStaysInside) {
    build(2);
    clickCell(0, 0);
    events.take();
    struct Step {
        bool shift;
        std::int64_t row;
        int column;
        std::vector<std::string> fired;
    };
    // Columns 0 and 1 are editable and Note is passed over, so Tab goes from column 1 of row 0 to
    // column 0 of row 1. Selection events come with a change of row, not of column. At both ends
    // the key has no effect.
    const std::vector<Step> steps = {
        {false, 0, 1, {}}, {false, 1, 0, {"select 1"}},
        {false, 1, 1, {}}, {false, 1, 1, {}}, // the last editable cell of the last row
        {true, 1, 0, {}},  {true, 0, 1, {"select 0"}},
        {true, 0, 0, {}},  {true, 0, 0, {}},
    };
    for (const Step& s : steps) {
        win.key(zekKey::Tab, s.shift);
        EXPECT_EQ(grid.getSelectedRow(), s.row);
        EXPECT_EQ(grid.getCurrentColumn(), s.column);
        EXPECT_EQ(events.take(), s.fired);
    }
    // Even at the last and first cells Tab does not hand the keyboard to another component.
    EXPECT_EQ(getApplication().getFocusedComponentId(), grid.getId());
}

TEST_F(GridTest, ClicksSelectOnPressAndReleaseAndButtonCellsActOnRelease) {
    build(2);
    grid.addColumn(u"Go", u"Go", 1, 0, 0, zekGridType::Button);
    // The new visible column goes in front of the hidden Code, which makes its index 3.
    const zekPoint p = cellCentre(grid, 1, 3);
    win.press(p.x, p.y);
    EXPECT_EQ(events.take(), (std::vector<std::string>{"select 1"}));
    win.release(p.x, p.y);
    // The release selects the row a second time and fires again, although the press has already
    // selected it. The action comes after that.
    EXPECT_EQ(events.take(), (std::vector<std::string>{"select 1", "action Go/Go"}));
    // A double click on a cell passes the click on.
    const zekPoint q = cellCentre(grid, 0, 0);
    win.native->mouse(NativeMessageKind::LeftDoubleClick, q.x, q.y);
    EXPECT_EQ(events.take(), (std::vector<std::string>{"select 0", "mouse 2"}));
}

TEST_F(GridTest, SortingAMemoryGridChangesNothing) {
    build(2);
    grid.addSortColumn(u"name");
    const zekRect header = grid.getHeaderRect();
    // At x 100 the double click falls on the Name header, which spans 80 to 340. Neither it nor
    // addSortColumn leaves a sort column behind.
    win.native->mouse(NativeMessageKind::LeftDoubleClick, 100, header.y + 3);
    EXPECT_EQ(grid.getSortColumn().toUtf8(), "");
}

TEST_F(GridTest, TimeCellsAreChosenInTheTimeDialog) {
    ScriptedDialogs dialogs;
    grid.addColumn(u"At", u"Start", 1, 0, 1, zekGridType::Time);
    grid.addRow(0);
    grid.setValue(0, u"At", u"1230");
    win.hold(grid);
    events.watch(grid);
    const zekPoint p = cellCentre(grid, 0, 0);
    // The dialog answers with the time the cell already holds, so the two events are just the
    // selections of press and release.
    dialogs.timeAnswer = u"1230";
    win.click(p.x, p.y);
    EXPECT_EQ(dialogs.timeRequests, (std::vector<std::string>{"Start|Start|1230"}));
    EXPECT_EQ(events.take(), (std::vector<std::string>{"select 0", "select 0"}))
        << "the same time: no change";
    // With another answer the change is reported between the two selections, so it is already
    // stored when the release is handled.
    dialogs.timeAnswer = u"0915";
    win.click(p.x, p.y);
    EXPECT_EQ(value(0, u"At"), "0915");
    EXPECT_EQ(events.take(), (std::vector<std::string>{"select 0", "change 0,0 1230>0915", "select 0"}));
}

TEST_F(GridTest, RightClickOffersCopyAndPasteOnlyWhileEnabled) {
    GridScriptedMenus menus;
    build(1);
    clickCell(0, 0);
    const zekPoint p = cellCentre(grid, 0, 0);
    win.rightClick(p.x, p.y);
    // Disabling the grid does not suppress the menu: the second right click still shows one, with
    // Copy alone.
    grid.setEnabled(0);
    win.rightClick(p.x, p.y);
    EXPECT_EQ(menus.shown, (std::vector<std::string>{"Copy/Paste", "Copy"}));
}

} // namespace
