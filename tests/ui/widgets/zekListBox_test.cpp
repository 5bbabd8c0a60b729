// The list box over the fake native layer: items, the selection and its events, paging and Tab
// through the window, the double click, the required look and the current row's colours.

#include "choiceFixtures.h"
#include "ui/widgets/zekListBox.h"
#include "ui/windowing/support/FontConfig.h"
#include "ui/windowing/support/colorChecks.h"
#include "ui/windowing/windowProc.h"
#include "ui/windowing/zekDrawable.h"

#include <gtest/gtest.h>

namespace {

// Values copied out of a mouse event, so the log does not depend on the event after the handler
// has returned.
struct SeenMouse {
    std::int64_t id;
    std::int64_t sourceId;
    int clicks;
};

class MouseLog : public zekMouseHandler {
public:
    void mousePerformed(MouseEvent* e) override { seen.push_back({e->id, e->sourceId, e->clickCount}); }
    std::vector<SeenMouse> seen;
};

// Ten rows of the list box's font fit below its header, with a little to spare.
int tenRowHeight() {
    zekDrawable d;
    d.getNativeGraphic().createImage(1, 1);
    d.setFont(u"Arial", 10, 1, 0, 0);
    // The header is as high as a line of its font but at least 25.
    const int header = std::max(25, d.getLineHeight(u"AAA") + 0);
    d.setFont(u"Arial", 10, 0, 0, 0);
    // The 3 spare pixels are less than a row, so exactly ten rows fit. The paging test depends on
    // that number.
    return header + 10 * d.getLineHeight(u"AA") + 3;
}

// Holds a list box of ten rows in a dialog window and logs its selection and mouse events. The
// helpers work with row numbers and turn them into window positions.
class ListBoxTest : public ::testing::Test {
protected:
    ListBoxTest() {
        // Must come before the bounds are set, since tenRowHeight measures with these fonts.
        pinTestFonts();
        list.setBounds(20, 20, 200, tenRowHeight());
        list.setTitle(u"Reports");
        list.setSelectionHandler(&selections);
        list.setMouseHandler(&mice);
        win.hold(list);
    }
    void fill(int count) {
        for (int i = 0; i < count; ++i) list.addItem(zekString(u"Report ") + zekString::fromInt(i), u"", 0);
        // Painting works out the row rectangles and the page size, which clicks and paging keys
        // rely on.
        list.repaint();
    }
    zekColor pixel(int px, int py) {
        zekColor c;
        win.dialog.getGraphics(&win.dialog)->getNativeGraphic().getPixel(px, py, c);
        return c;
    }
    zekRect rowRect(int row) {
        // The rectangles cover the visible rows only, so the first visible row is entry 0: with
        // the view starting at row 5, row 7 is entry 2. The row asked for must be in view, as a
        // row above it would give a negative index.
        return list.getRowRects()[static_cast<size_t>(row - list.getFirstVisibleRow())];
    }
    void clickRow(int row) {
        const zekRect r = rowRect(row);
        win.press(r.x + 5, r.y + 2);
    }

    WidgetWindow win;
    zekListBox list;
    SelectionLog selections;
    MouseLog mice;
};

TEST_F(ListBoxTest, ItemsInsertSortedAndValuesDefaultToTheText) {
    for (const char16_t* text : {u"b", u"A", u"c", u"a"}) list.addItem(text, u"", 1);
    // The result is the row the item was put in. With 0 it is appended, here behind the four
    // sorted ones.
    EXPECT_EQ(list.addItem(u"X", u"", 0), 4);
    EXPECT_EQ(list.addItem(u"Y", u"42", 0), 5);
    const std::vector<std::pair<std::string, std::string>> expected = {{"A", "A"}, {"a", "a"}, {"b", "b"},
                                                                       {"c", "c"}, {"X", "X"}, {"Y", "42"}};
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(list.itemAt(static_cast<int>(i))->displayText.toUtf8(), expected[i].first);
        EXPECT_EQ(list.itemAt(static_cast<int>(i))->value.toUtf8(), expected[i].second);
    }
    EXPECT_TRUE(selections.seen.empty());
    EXPECT_EQ(list.getTitle().toUtf8(), "Reports");
    EXPECT_TRUE(list.hasBorder());
    // The arguments count in reverse: "A" of the second is compared with "b" of the first, which
    // gives a negative result. A null item compares as 0.
    EXPECT_LT(list.compare(list.itemAt(2), list.itemAt(0)), 0)
        << "the second item's text against the first's";
    EXPECT_EQ(list.compare(list.itemAt(0), nullptr), 0);
}

TEST_F(ListBoxTest, ClickingARowSelectsItOnceAndMarksTheWindowModified) {
    fill(5);
    zekString text = u"untouched", value;
    // Unlike the combo box, the list has a current row before anyone chooses one. That is why the
    // first click below names "Report 0" as the previous item.
    EXPECT_EQ(list.getSelected(text, value), 1) << "the first row is current from the start";
    clickRow(1);
    ASSERT_EQ(selections.seen.size(), 1u);
    EXPECT_EQ(selections.seen[0].id, list.getId());
    EXPECT_EQ(selections.seen[0].sourceId, list.getId());
    EXPECT_EQ(selections.seen[0].first, "Report 1");
    EXPECT_EQ(selections.seen[0].previousItem, "Report 0");
    EXPECT_EQ(selections.seen[0].newItem, "Report 1");
    EXPECT_EQ(win.dialog.isModified(), 1);
    EXPECT_EQ(getApplication().getFocusedComponentId(), list.getId());
    win.dialog.setModified(0);
    clickRow(1);
    EXPECT_EQ(selections.seen.size(), 1u) << "the same row again";
    EXPECT_EQ(win.dialog.isModified(), 0);
    // Five rows fill half of the list, so a point 2 above its bottom edge hits no row and must
    // leave the current one alone.
    win.press(list.getX() + 5, list.getY() + list.getHeight() - 2);
    EXPECT_EQ(list.getCurrentRow(), 1) << "a press below the rows";
}

TEST_F(ListBoxTest, DoubleClickOnARowReportsItAndOnTheHeaderDoesNot) {
    fill(5);
    struct Case {
        int x, y;
        size_t selections;
        size_t mice;
    };
    const zekRect row2 = rowRect(2);
    const zekRect title = list.getTitleRect();
    for (const Case& c :
         std::vector<Case>{{row2.x + 4, row2.y + 2, 1, 1}, {title.x + 4, title.y + 4, 0, 0}}) {
        selections.seen.clear();
        mice.seen.clear();
        // Windows sends the double click in place of the second button press, so the sequence is
        // down, up, double click, up. The first press already selects row 2, and the double click
        // finds it current and adds no second selection event.
        for (NativeMessageKind kind : {NativeMessageKind::LeftButtonDown, NativeMessageKind::LeftButtonUp,
                                       NativeMessageKind::LeftDoubleClick, NativeMessageKind::LeftButtonUp})
            win.native->mouse(kind, c.x, c.y);
        EXPECT_EQ(selections.seen.size(), c.selections) << c.y;
        ASSERT_EQ(mice.seen.size(), c.mice) << c.y;
        if (c.mice) {
            EXPECT_EQ(mice.seen[0].clicks, 2);
            EXPECT_EQ(mice.seen[0].id, list.getId());
            EXPECT_EQ(mice.seen[0].sourceId, list.getId());
        }
    }
}

TEST_F(ListBoxTest, PagingKeysMoveTheCurrentRowAndTheView) {
    fill(30);
    // Every number in the table assumes a page of ten rows, so a different page size ends the test
    // here.
    ASSERT_EQ(list.getPageRowCount(), 10);
    win.focus(list);
    struct Case {
        const char* name;
        // Scrolling also makes this the current row. With -1 as the row to click, the key starts
        // from the first visible row.
        int scrollTo;
        int clickRow; // -1: none
        int key;
        int current, first;
    };
    // Moving down puts the new row at the bottom of the view: Page Down from 0 gives row 10 with
    // the view at 10 - 9 = 1, and Down to row 8 would give -1, which becomes 0. Page Up inside the
    // view goes only to its first row, 15 to 12. Near the end, 27 + 10 stops at row 29 with the
    // view at 20.
    const std::vector<Case> cases = {
        // Rows 5 to 14 show, row 7 current: Down anchors the view with the new row at the bottom.
        {"Down", 5, 7, zekKey::Down, 8, 0},
        {"Up at the first visible row", 5, -1, zekKey::Up, 4, 4},
        {"Up inside the view", 5, 8, zekKey::Up, 7, 5},
        {"Page Up at the first visible row", 12, -1, zekKey::PageUp, 2, 2},
        {"Page Up inside the view", 12, 15, zekKey::PageUp, 12, 12},
        {"Page Down", 0, -1, zekKey::PageDown, 10, 1},
        {"Page Down near the end", 20, 27, zekKey::PageDown, 29, 20},
        {"Home", 20, 25, zekKey::Home, 0, 0},
        {"End", 0, -1, zekKey::End, 29, 20},
        {"Down on the last row", 20, 29, zekKey::Down, 29, 20},
    };
    for (const Case& c : cases) {
        list.setScrollPos(c.scrollTo);
        list.repaint();
        if (c.clickRow >= 0) clickRow(c.clickRow);
        // Cleared after the scroll and the click, so that only the key's own event is counted.
        selections.seen.clear();
        const int before = list.getCurrentRow();
        win.native->key(c.key);
        EXPECT_EQ(list.getCurrentRow(), c.current) << c.name;
        EXPECT_EQ(list.getFirstVisibleRow(), c.first) << c.name;
        EXPECT_EQ(selections.seen.size(), before != c.current ? 1u : 0u) << c.name;
    }
    selections.seen.clear();
    list.setScrollPos(3);
    EXPECT_EQ(list.getCurrentRow(), 3);
    EXPECT_EQ(list.getFirstVisibleRow(), 3);
    EXPECT_TRUE(selections.seen.empty()) << "scrolling by position reports nothing";
}

TEST_F(ListBoxTest, KeysBeforeTheFirstPaintAndInADisabledListDoNothing) {
    zekListBox unpainted; // in no window: nothing paints it
    unpainted.addItem(u"a", u"", 0);
    unpainted.addItem(u"b", u"", 0);
    KeyEvent e;
    // The page size is 0 until the first paint, and with no page to move in the keys are refused.
    EXPECT_EQ(unpainted.getPageRowCount(), 0);
    EXPECT_EQ(unpainted.onDown(e), 0);
    EXPECT_EQ(unpainted.getCurrentRow(), 0);

    fill(3);
    // This list was painted by fill, so being disabled is the only thing left that can stop the
    // key.
    list.setEnabled(0);
    EXPECT_EQ(list.onDown(e), 0);
    EXPECT_EQ(list.getCurrentRow(), 0);
}

TEST_F(ListBoxTest, TabSetsTheColumnFirstThenWalksRowsAndLetsTheFocusGoAtTheEnds) {
    fill(3);
    struct Step {
        bool shift;
        int result;
        int row, column;
    };
    // A result of 1 means the list used the key, and 0 lets the focus move on. The first Tab only
    // sets column 0 and stays on row 0; the next two reach row 2, and the fourth is let go there.
    // Shift walks back the same way.
    const std::vector<Step> steps = {
        {false, 1, 0, 0}, {false, 1, 1, 0}, {false, 1, 2, 0}, {false, 0, 2, 0},
        {true, 1, 1, 0},  {true, 1, 0, 0},  {true, 0, 0, 0},
    };
    for (size_t i = 0; i < steps.size(); ++i) {
        KeyEvent e;
        e.shift = steps[i].shift ? 1 : 0;
        EXPECT_EQ(list.onTab(e), steps[i].result) << "step " << i;
        EXPECT_EQ(list.getCurrentRow(), steps[i].row) << "step " << i;
        EXPECT_EQ(list.getCurrentColumn(), steps[i].column) << "step " << i;
    }
    // The rows go 0, 1, 2, 1, 0. Setting the column and the two refused keys report nothing.
    EXPECT_EQ(selections.seen.size(), 4u) << "every row change is reported";
}

TEST_F(ListBoxTest, RequiredListCountsTheFirstRowAsNoChoiceAndShowsIt) {
    fill(4);
    list.setRequired(1);
    EXPECT_EQ(list.validate(), 0);
    // Row 2 is not the current row, so its background is not covered by the current row's own
    // colour.
    const zekRect other = rowRect(2);
    EXPECT_TRUE(sameColor(pixel(other.right() - 3, other.y + 2), zekColor(255, 255, 192)));
    const int belowRows = rowRect(3).bottom() + 4;
    EXPECT_TRUE(sameColor(pixel(other.x + 50, belowRows), zekColor(255, 255, 192))) << "the whole rows area";
    // Selecting row 1 makes a real choice, and the yellow has to vanish with no explicit repaint
    // in the test.
    clickRow(1);
    EXPECT_EQ(list.validate(), 1);
    EXPECT_FALSE(sameColor(pixel(other.right() - 3, other.y + 2), zekColor(255, 255, 192)));
}

TEST_F(ListBoxTest, CurrentRowIsGreyWithoutTheFocusAndHighlightedWithIt) {
    fill(4);
    getApplication().setFocusedComponentId(-1);
    list.repaint();
    const zekRect current = rowRect(0);
    EXPECT_TRUE(sameColor(pixel(current.right() - 3, current.y + 2), zekColor(158, 158, 158)));
    win.focus(list);
    // The colour is chosen while painting, so the list is repainted after the focus has changed
    // and before the pixel is read.
    list.repaint();
    EXPECT_TRUE(sameColor(pixel(current.right() - 3, current.y + 2), themeHighlightColor()));
    const zekRect title = list.getTitleRect();
    EXPECT_EQ(title.y, list.getY());
    EXPECT_EQ(current.y, title.y + title.height) << "rows start below the header";
}

} // namespace
