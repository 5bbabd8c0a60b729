/*
 * Checks how zekTablePanel divides its width and height among columns and rows, turns cell
 * requests into child bounds, paints itself and passes visibility down. The layout tests build a
 * panel, call layout with a rectangle, then read sizes from the panel or bounds from the children.
 * The paint tests share a fixture whose host supplies an off-screen image, so frames, titles and
 * overlaps are checked by pixel. Columns and rows are usually added before children, and bounds
 * mean something only after a layout or a repaint. The label editor is replaced by a recorder that
 * registers itself for its own lifetime.
 */
#include "support/FontConfig.h"
#include "support/componentFixtures.h"

#include "ui/windowing/labelServices.h"
#include "ui/windowing/zekTablePanel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

constexpr int F = zekTablePanel::FILL;

struct Entry {
    int size;
    int maximum;
};

// Gives "size@position " for each column, with a space after the last one too, so an expected text
// must end in a space.
std::string sizesText(const zekTablePanel& panel) {
    std::string text;
    for (int i = 0; i < panel.getColumnCount(); ++i)
        text +=
            std::to_string(panel.getColumn(i).size) + "@" + std::to_string(panel.getColumn(i).position) + " ";
    return text;
}

// Columns carry the cases because rows stay the same throughout; the row arithmetic is checked in
// the worked example below.
TEST(TablePanelLayout, ColumnSizes) {
    // "available" is the width left for the columns once the 1-pixel gaps are taken.
    struct Case {
        const char* what;
        std::vector<Entry> columns;
        // The loop adds the gaps back before it calls layout, so the numbers in the table can be
        // summed directly against this value.
        int available;
        std::vector<int> sizes;
    };
    // Some cases worked out: 301 - 100 leaves 201 for two fill columns, so 100 each and one pixel
    // over. With the cap of 300, 1000 - 10 - 300 leaves 690 for the uncapped column. Sizes of 500
    // and 500 in 995 overflow by 5, which is half a percent and counts as 0, so the columns stay 5
    // pixels too wide. In 200, two columns of 150 overflow by 100 of 300, or 33 percent: 49 comes
    // off both, and the 2 pixels still left come off the first, giving 99 and 101.
    const std::vector<Case> cases = {
        {"the extra pixel goes to the first fill column", {{100, 0}, {F, 0}, {F, 0}}, 301, {100, 101, 100}},
        {"a capped fill column next to an uncapped one", {{F, 300}, {10, 0}, {F, 0}}, 1000, {300, 10, 690}},
        {"a cap above the share gives the share", {{F, 600}, {F, 0}}, 1000, {500, 500}},
        {"when every fill column is capped the maxima play no part", {{F, 100}, {F, 100}}, 1000, {500, 500}},
        {"fixed columns shrink in proportion", {{100, 0}, {300, 0}}, 200, {50, 150}},
        {"an overflow below one percent stays uncut", {{500, 0}, {500, 0}}, 995, {500, 500}},
        // percent 33 is kept for the second pass, whose cut is limited to the overflow left.
        {"fill columns get nothing when fixed ones overflow",
         {{150, 0}, {F, 0}, {150, 0}},
         200,
         {99, 0, 101}},
        {"less room than fill columns: the first ones get a pixel",
         {{10, 0}, {F, 0}, {F, 0}, {F, 0}},
         12,
         {10, 1, 1, 0}},
        {"negative sizes are fill columns", {{-1, 0}, {-5, 0}}, 40, {20, 20}},
        {"2258 passed as a size is the fill marker", {{2258, 0}, {20, 0}}, 100, {80, 20}},
        {"exactly enough room", {{30, 0}, {F, 0}}, 30, {30, 0}},
    };
    for (const Case& k : cases) {
        zekTablePanel panel;
        for (const Entry& e : k.columns) panel.addColumn(e.size, e.maximum);
        panel.addRow(F, 0);
        panel.addRow(10, 0); // two rows, so that the single-cell fast path does not apply
        const int count = static_cast<int>(k.columns.size());
        // There is one gap fewer than there are columns: three columns with 301 available need a
        // panel 303 wide.
        panel.layout(0, 0, k.available + count - 1, 100);
        std::vector<int> sizes;
        for (int i = 0; i < count; ++i) sizes.push_back(panel.getColumn(i).size);
        // The vectors are compared whole, so a failure prints every size of the case beside its
        // description.
        EXPECT_EQ(sizes, k.sizes) << k.what;
    }
}

// The width works out as 600 - 20 - 20 - 2 gaps = 558, less 240 fixed = 318 for the fill column.
// Positions run 50 + 20 = 70, 70 + 120 + 1 = 191 and 191 + 318 + 1 = 510. A maximum of -1 sets no
// cap, just as 0 does in the other tests.
TEST(TablePanelLayout, WorkedExamplePositionsWithMarginsAndGaps) {
    zekTablePanel panel;
    panel.setMargins(20, 5, 20, 7);
    panel.addColumn(120, -1);
    panel.addColumn(F, -1);
    panel.addColumn(120, -1);
    // addRow answers the index of the new row, counted from 0.
    EXPECT_EQ(panel.addRow(F, -1), 0);
    EXPECT_EQ(panel.addRow(30, -1), 1);
    panel.layout(50, 100, 600, 200);
    EXPECT_EQ(sizesText(panel), "120@70 318@191 120@510 ");
    // Rows: 200 - 1 - 5 - 7 = 187 available, 30 fixed.
    EXPECT_EQ(panel.getRow(0).position, 105);
    EXPECT_EQ(panel.getRow(0).size, 157);
    // 105 + 157 + 1 gap = 263, and the fixed row ends at 293, which is the bottom edge 300 less
    // the margin of 7.
    EXPECT_EQ(panel.getRow(1).position, 263);
    EXPECT_EQ(panel.getRow(1).size, 30);
}

// Three columns of 100 and three rows of 50 at the origin: cells start at 0, 101, 202 and 0, 51, 102.
void threeByThree(zekTablePanel& panel) {
    for (int i = 0; i < 3; ++i) {
        panel.addColumn(100, 0);
        panel.addRow(50, 0);
    }
}

// Lays out one child in a fresh grid. The panel area of 1000 by 1000 is larger than the grid
// needs, so the fixed sizes are neither shrunk nor stretched. The bounds come back by value, while
// the clamped cell numbers are read from the child itself.
zekRect placeAlone(zekComponent& child, int column, int row, int colSpan, int rSpan) {
    zekTablePanel panel;
    threeByThree(panel);
    panel.add(&child, column, row, colSpan, rSpan);
    panel.layout(0, 0, 1000, 1000);
    return child.getBounds();
}

class PlacedChild : public ::testing::Test {
protected:
    void SetUp() override { threeByThree(panel); }
    zekTablePanel panel;
};

// A span includes the gaps it crosses: two columns are 100 + 1 + 100 = 201 wide and three rows are
// 3 * 50 + 2 = 152 high. The index is clamped before the span is cut, so row 9 with a span of 2
// becomes row 2, where room for one row is left.
TEST(TablePanelPlacement, IndexesAndSpansAreClamped) {
    struct Case {
        const char* what;
        // These are the values passed to add; the next four are the ones the child must report
        // after the layout.
        int column, row, colSpan, rSpan;
        int cellColumn, cellRow, cellColSpan, cellRowSpan;
        zekRect bounds;
    };
    const Case cases[] = {
        {"a plain cell", 1, 2, 1, 1, 1, 2, 1, 1, zekRect(101, 102, 100, 50)},
        {"a column past the last ends in the last", 5, 0, 1, 1, 2, 0, 1, 1, zekRect(202, 0, 100, 50)},
        {"a span past the last column is cut", 1, 0, 4, 1, 1, 0, 2, 1, zekRect(101, 0, 201, 50)},
        {"spans of 0 or below are 1", 0, 0, 0, -2, 0, 0, 1, 1, zekRect(0, 0, 100, 50)},
        {"negative indexes are 0", -3, -1, 2, 3, 0, 0, 2, 3, zekRect(0, 0, 201, 152)},
        {"a row past the last with a span", 0, 9, 1, 2, 0, 2, 1, 1, zekRect(0, 102, 100, 50)},
    };
    for (const Case& k : cases) {
        zekComponent child;
        const zekRect r = placeAlone(child, k.column, k.row, k.colSpan, k.rSpan);
        EXPECT_EQ(child.getCellColumn(), k.cellColumn) << k.what;
        EXPECT_EQ(child.getCellRow(), k.cellRow) << k.what;
        EXPECT_EQ(child.getColumnSpan(), k.cellColSpan) << k.what;
        EXPECT_EQ(child.getRowSpan(), k.cellRowSpan) << k.what;
        EXPECT_EQ(child.getRequestedColumn(), k.column) << k.what << ": the request is kept";
        EXPECT_EQ(r.x, k.bounds.x) << k.what;
        EXPECT_EQ(r.y, k.bounds.y) << k.what;
        EXPECT_EQ(r.width, k.bounds.width) << k.what;
        EXPECT_EQ(r.height, k.bounds.height) << k.what;
    }
}

// The child asks for rows 1 and 2, a cell of 50 + 1 + 50 = 101 pixels. The class name decides
// whether the height is held at 30; the text area takes the full 101. The top stays at 51, so a
// limited field sits at the top of its cell and is not centred.
TEST(TablePanelPlacement, OneLineInputsKeepOneLine) {
    struct Case {
        const char* what;
        const char16_t* className;
        int height;
    };
    const Case cases[] = {{"text field", u"zekTextField", 30}, {"check box", u"zekCheckBox", 30},
                          {"combo box", u"zekComboBox", 30},   {"lookup field", u"zekLookupField", 30},
                          {"spinner", u"zekSpinner", 30},      {"text area", u"zekTextArea", 101}};
    for (const Case& k : cases) {
        Probe child(k.className);
        const zekRect r = placeAlone(child, 0, 1, 1, 2);
        EXPECT_EQ(r.y, 51) << k.what;
        EXPECT_EQ(r.height, k.height) << k.what;
    }
}

TEST_F(PlacedChild, AddIgnoresNullAndDuplicatesAndLinksTheChild) {
    zekComponent child;
    child.setBounds(5, 5, 50, 50);
    // Null must leave the list unchanged; the child count below would show 2 if it had been
    // stored.
    panel.add(nullptr, 0, 0, 1, 1);
    panel.add(&child, 1, 1, 1, 1);
    EXPECT_EQ(child.getBounds().width, 0) << "bounds are zeroed until the next layout";
    // Adding the same child again must neither enter it twice nor move it. Column 2 would put it
    // at x 202 after the layout.
    panel.add(&child, 2, 2, 1, 1);
    EXPECT_EQ(panel.getChildCount(), 1);
    EXPECT_EQ(child.getParent(), &panel);
    EXPECT_EQ(child.getContainerId(), panel.getId());
    panel.layout(0, 0, 1000, 1000);
    EXPECT_EQ(child.getBounds().x, 101) << "the first placement stays";
}

TEST_F(PlacedChild, HiddenChildrenAndHiddenPanels) {
    zekComponent child;
    zekComponent hidden;
    panel.add(&child, 1, 1, 1, 1);
    panel.add(&hidden, 1, 1, 1, 1);
    // Hiding comes after add, so the bounds are already zeroed. The layout then skips the child:
    // its x stays 0 and does not even become the panel's 7.
    hidden.setVisible(0);
    panel.layout(7, 8, 1000, 1000);
    EXPECT_EQ(hidden.getBounds().x, 0);
    EXPECT_EQ(hidden.getBounds().width, 0);
    // Panel x 7 plus column start 101. A hidden neighbour in the same cell makes no difference.
    EXPECT_EQ(child.getBounds().x, 108);

    panel.setVisible(0);
    panel.layout(7, 8, 1000, 1000);
    EXPECT_EQ(child.getBounds().x, 7) << "a hidden panel leaves its children at the inner corner";
    EXPECT_EQ(child.getBounds().width, 0);
}

// A column alone makes no cell. The child is added before the column, and the layout still has to
// give it the corner (3, 4) with no width.
TEST(TablePanelLayout, PanelsWithoutColumnsOrRowsLeaveChildrenEmpty) {
    zekTablePanel panel;
    zekComponent child;
    panel.add(&child, 0, 0, 1, 1);
    panel.addColumn(F, 0);
    panel.layout(3, 4, 100, 100);
    EXPECT_EQ(child.getBounds().x, 3);
    EXPECT_EQ(child.getBounds().y, 4);
    EXPECT_EQ(child.getBounds().width, 0);
}

// With one fill column, one fill row and one child, the cell rules are bypassed: column 4, row 4
// and spans of 0 are not looked at. The rectangle is the panel less its margins: x 10 + 2, y 20 +
// 3, width 200 - 2 - 4 = 194, height 100 - 3 - 5 = 92.
TEST(TablePanelLayout, SingleFillCellGivesItsOnlyChildTheWholeInnerRectangle) {
    zekTablePanel panel;
    panel.setMargins(2, 3, 4, 5);
    panel.addColumn(F, 0);
    panel.addRow(F, 0);
    Probe field(u"zekTextField");
    panel.add(&field, 4, 4, 0, 0);
    field.setVisible(0);
    panel.layout(10, 20, 200, 100);
    EXPECT_EQ(field.getBounds().x, 12);
    EXPECT_EQ(field.getBounds().y, 23);
    EXPECT_EQ(field.getBounds().width, 194);
    EXPECT_EQ(field.getBounds().height, 92) << "no one-line limit and no visibility test on this path";

    // With a second child the cell placement rules apply again.
    field.setVisible(1);
    Probe other(u"zekTextField");
    panel.add(&other, 0, 0, 1, 1);
    panel.layout(10, 20, 200, 100);
    EXPECT_EQ(field.getBounds().height, 30);
    EXPECT_EQ(other.getBounds().width, 194);
}

// Paints a panel with one fill cell and one child into an off-screen image.
class PanelPaint : public ::testing::Test {
protected:
    void SetUp() override {
        // Fonts are fixed before anything measures text, because the title tests compute positions
        // from a line height.
        pinTestFonts();
        host.place(&panel);
        panel.setBounds(20, 20, 200, 150);
        panel.addColumn(F, 0);
        panel.addRow(F, 0);
        panel.add(&child, 0, 0, 1, 1);
    }
    // Members are destroyed in reverse order, so the host outlives the panel placed in it.
    TestHost host;
    zekTablePanel panel;
    Probe child{u"zekComponent", zekColor(0, 0, 255)};
};

// Without a border the children keep 1 pixel off each edge: 20 + 1 = 21 and 200 - 2 = 198. With a
// border the inset is 10 at the left and 5 at the top and bottom, so the height is 150 - 10 = 140.
// A title replaces nothing of that; its line height is added above the 5 pixels.
TEST_F(PanelPaint, InnerRectangleFollowsTheFrameAndTitle) {
    panel.repaint();
    EXPECT_EQ(child.getBounds().x, 21);
    EXPECT_EQ(child.getBounds().y, 21);
    EXPECT_EQ(child.getBounds().width, 198);

    panel.setBorder(1);
    panel.repaint();
    EXPECT_EQ(child.getBounds().x, 30);
    EXPECT_EQ(child.getBounds().y, 25);
    EXPECT_EQ(child.getBounds().height, 140);
    EXPECT_TRUE(sameColor(host.pixel(20, 100), zekColor(128, 128, 128)));

    // The expected line height has to be measured in the font the title strip uses, or the sums
    // below would not match.
    host.drawable.setFont(u"Arial", 10, 0, 0, 0);
    const int lineHeight = host.drawable.getLineHeight(u"M");
    // No repaint call follows: setTitle itself must lay out the child and paint the strip for the
    // checks below to hold.
    panel.setTitle(u"Customer");
    EXPECT_EQ(child.getBounds().y, 20 + lineHeight + 5);
    EXPECT_EQ(child.getBounds().height, 150 - lineHeight - 10);
    EXPECT_EQ(panel.getTitleStrip().height, lineHeight);
    EXPECT_EQ(panel.getTitleStrip().width, 200);
    // The strip is filled with the caption colour; its outline and the outer frame are grey.
    EXPECT_TRUE(sameColor(host.pixel(24, 22), themeCaptionColor())) << colorText(host.pixel(24, 22));
    EXPECT_TRUE(sameColor(host.pixel(20, 22), zekColor(128, 128, 128)));
    // 20 + 200 - 1 = 219 is the last pixel column of the panel, so this is the right side of the
    // frame.
    EXPECT_TRUE(sameColor(host.pixel(219, 160), zekColor(128, 128, 128)));
}

TEST_F(PanelPaint, ChildrenPaintInListOrderOverThePanelBackground) {
    Probe later(u"zekComponent", zekColor(255, 0, 0));
    // Rows of 100 and fill; both children in the first cell, the later one one row taller.
    zekTablePanel grid;
    host.place(&grid);
    grid.setBounds(0, 0, 300, 200);
    grid.addColumn(100, 0);
    grid.addColumn(F, 0);
    grid.addRow(50, 0);
    grid.addRow(F, 0);
    Probe first(u"zekComponent", zekColor(0, 0, 255));
    // This child covers the top row across both columns and the next one covers the first column
    // down both rows. They share the top-left cell, and the bottom-right cell is left to the
    // panel's background.
    grid.add(&first, 0, 0, 2, 1);
    grid.add(&later, 0, 0, 1, 2);
    // Setting the colour repaints the panel once, which is why both paint counts are 1 without a
    // repaint call.
    grid.setBackgroundColor(zekColor(0, 255, 0));
    EXPECT_EQ(first.paints, 1);
    EXPECT_EQ(later.paints, 1);
    EXPECT_TRUE(sameColor(host.pixel(50, 20), zekColor(255, 0, 0))) << "the later child paints on top";
    EXPECT_TRUE(sameColor(host.pixel(150, 20), zekColor(0, 0, 255)));
    EXPECT_TRUE(sameColor(host.pixel(150, 100), zekColor(0, 255, 0))) << "the panel's own face";
    // The mouse goes to the one added first where they overlap.
    EXPECT_EQ(grid.findComponentAt(50, 20), &first);

    // A hidden panel draws nothing, not even its background.
    grid.setVisible(0);
    // The area is first covered with a colour none of the components use, so anything the hidden
    // panel drew would show.
    host.drawable.fillRect(zekRect(0, 0, 300, 200), zekColor(1, 1, 1));
    grid.paint(&host.drawable, grid.getBounds());
    EXPECT_TRUE(sameColor(host.pixel(150, 100), zekColor(1, 1, 1)));
}

// Records the label editor's calls and reports a change.
class RecordingLabels : public ILabelServices {
public:
    RecordingLabels() { setLabelServices(this); }
    ~RecordingLabels() override { setLabelServices(nullptr); }
    zekString translateLabel(const zekString& text) override { return text; }
    bool isRightToLeftLanguage() override { return false; }
    int editLabelTranslation(zekComponent* component, const zekPoint& point, const zekString& text,
                             int askFirst) override {
        calls.push_back({component, point.x, text, askFirst});
        // 1 tells the caller that the translation changed, which must lead to a repaint.
        return 1;
    }
    struct Call {
        zekComponent* component;
        int screenX;
        zekString text;
        int askFirst;
    };
    std::vector<Call> calls;
};

TEST_F(PanelPaint, RightPressOnTheTitleStripOpensTheLabelEditor) {
    RecordingLabels labels;
    MouseEvent press;
    press.x = 100;
    press.y = 22;
    // Chosen far from x, so that passing on the panel coordinate instead of the screen one would
    // be noticed.
    press.screenX = 700;
    panel.onRightPressed(press);
    EXPECT_TRUE(labels.calls.empty()) << "no title, nothing to edit";

    panel.setTitle(u"Customer");
    // Read after setTitle, which paints the panel too; otherwise that paint would be counted as
    // the editor's.
    const int paints = child.paints;
    panel.onRightPressed(press);
    ASSERT_EQ(labels.calls.size(), 1u);
    EXPECT_EQ(labels.calls[0].component, &panel);
    EXPECT_EQ(labels.calls[0].screenX, 700);
    EXPECT_EQ(labels.calls[0].text, zekString(u"Customer"));
    EXPECT_EQ(labels.calls[0].askFirst, 1);
    EXPECT_EQ(child.paints, paints + 1) << "a change repaints the panel";
    // The editor changes a translation, not the title text the panel holds.
    EXPECT_EQ(panel.getTitle(), zekString(u"Customer"));

    press.y = 100; // below the strip
    panel.onRightPressed(press);
    EXPECT_EQ(labels.calls.size(), 1u);
}

class CountingPanel : public zekTablePanel {
public:
    void onShown() override { ++shown; }
    int shown = 0;
};

// Hiding reaches a leaf two levels down and does not call onShown. Showing calls it once on both
// panels. No columns, rows or layout are needed, as visibility follows the list of children.
TEST(TablePanelVisibility, ShowingCallsOnShownAndPassesDownThroughNestedPanels) {
    CountingPanel outer;
    CountingPanel nested;
    Probe tabbed(u"zekTabbedPane");
    zekComponent leaf;
    outer.add(&nested, 0, 0, 1, 1);
    outer.add(&tabbed, 0, 0, 1, 1);
    nested.add(&leaf, 0, 0, 1, 1);

    outer.propagateVisibility(0);
    EXPECT_EQ(outer.shown, 0);
    EXPECT_EQ(nested.getInheritedVisible(), 0);
    EXPECT_EQ(leaf.getInheritedVisible(), 0);
    EXPECT_EQ(tabbed.getInheritedVisible(), 0)
        << "a class name that is not really a panel counts as a plain child";
    outer.setInheritedVisible(1);
    EXPECT_EQ(outer.shown, 1);
    EXPECT_EQ(nested.shown, 1);
    EXPECT_TRUE(leaf.isVisible());

    // Both questions are answered with 1 although the children include a nested panel and a
    // component that merely carries a tabbed pane's name.
    EXPECT_EQ(outer.confirmClose(), 1);
    EXPECT_EQ(outer.canLeave(), 1);
}

} // namespace
