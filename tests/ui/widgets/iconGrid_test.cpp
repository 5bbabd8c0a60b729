// Icon bounds and cut spans, use-mode clicks and their events, design requests accepted and
// refused (create, edit, move, resize, delete, the menu), and the text lines under a caption.

#include "itemWidgetFixtures.h"

#include "ui/widgets/zekIconGrid.h"
#include "ui/windowing/zekFont.h"

#include <gtest/gtest.h>

namespace {

const zekColor kFill(200, 220, 240);
const zekColor kText(10, 10, 10);

// Answers each request with its flag and records it as one line; created and edited icons get the
// values set here.
class RecordingDesigner : public zekIconGridDesignListener {
public:
    bool createItem(int row, int column, zekString& itemId, zekString& caption, zekString& action,
                    zekString& image, zekColor&, zekColor&, int& columnSpan, int& rowSpan) override {
        log.push_back("create " + std::to_string(row) + "," + std::to_string(column) + " spans " +
                      std::to_string(columnSpan) + "x" + std::to_string(rowSpan));
        itemId = u"T9";
        caption = u"Table 9";
        action = u"open";
        image = u"/no/such/table.png";
        columnSpan = 2;
        return answer;
    }
    bool editItem(int row, int column, const zekIconGridItem& icon, zekString& caption, zekString&,
                  zekString&, zekColor&, zekColor&, int& columnSpan, int&) override {
        log.push_back("edit " + icon.id.toUtf8() + " at " + std::to_string(row) + "," +
                      std::to_string(column));
        caption = u"Renamed";
        columnSpan = 3;
        return answer;
    }
    bool deleteItem(int row, int column, const zekIconGridItem& icon, const zekString& caption,
                    const zekString& action) override {
        log.push_back("delete " + icon.id.toUtf8() + " " + caption.toUtf8() + " " + action.toUtf8() + " at " +
                      std::to_string(row) + "," + std::to_string(column));
        return answer;
    }
    bool moveItem(int newRow, int newColumn, const zekIconGridItem& icon, int newColumnSpan,
                  int newRowSpan) override {
        log.push_back("move " + icon.id.toUtf8() + " to " + std::to_string(newRow) + "," +
                      std::to_string(newColumn) + " spans " + std::to_string(newColumnSpan) + "x" +
                      std::to_string(newRowSpan));
        if (duringMove) duringMove();
        return answer;
    }
    std::vector<std::string> log;
    bool answer = true;
    std::function<void()> duringMove;
};

class MouseRecorder : public zekMouseHandler {
public:
    void mousePerformed(MouseEvent* event) override { events.push_back(*event); }
    std::vector<MouseEvent> events;
};

std::string place(const zekIconGridItem& icon) {
    return std::to_string(icon.row) + "," + std::to_string(icon.column) + " " +
           std::to_string(icon.columnSpan) + "x" + std::to_string(icon.rowSpan);
}

// A 10 x 10 floor of 50-pixel cells with gaps of 5.
class IconGridTest : public ::testing::Test {
protected:
    IconGridTest() : host(grid, 2 + 10 + 10 * 50 + 9 * 5, 2 + 10 + 10 * 50 + 9 * 5) {
        grid.setColumns(10);
        grid.setRows(10);
        grid.setHorizontalGap(5);
        grid.setVerticalGap(5);
    }
    // The cell's rectangle by the layout: 5 pixels in, 55 pixels a step.
    zekRect cell(int row, int column) {
        const zekRect a = grid.getBounds();
        return zekRect(a.x + 5 + column * 55, a.y + 5 + row * 55, 50, 50);
    }
    void add(const char16_t* itemId, int column, int row, int columnSpan = 1, int rowSpan = 1) {
        grid.addItem(itemId, zekString(u"Table ") + itemId, zekString(u"open ") + itemId, column, row,
                     columnSpan, rowSpan, zekString(), kFill, kText);
    }
    void design() {
        grid.setDesignMode(1, &designer);
        host.paint();
    }
    const zekIconGridItem& icon(int i) { return grid.getItems()[i]; }

    zekIconGrid grid;
    WindowHost host;
    Input input{*host.native};
    RecordingDesigner designer;
};

TEST_F(IconGridTest, BoundsFollowTheCellsAndSpansAreCutAtTheEdges) {
    struct Case {
        int column, row, columnSpan, rowSpan;
        const char* keptPlace;
        zekRect (*expected)(const zekRect& firstCell);
    };
    const std::vector<Case> cases = {
        {2, 3, 2, 1, "3,2 2x1",
         [](const zekRect& c) { return zekRect(c.x + 2 * 55, c.y + 3 * 55, 105, 50); }},
        {0, 0, 1, 3, "0,0 1x3", [](const zekRect& c) { return zekRect(c.x, c.y, 50, 160); }},
        {9, 0, 3, 1, "0,9 1x1", [](const zekRect& c) { return zekRect(c.x + 9 * 55, c.y, 50, 50); }},
        {4, 8, 1, 5, "8,4 1x2",
         [](const zekRect& c) { return zekRect(c.x + 4 * 55, c.y + 8 * 55, 50, 105); }},
        {3, 12, 1, 1, "12,3 1x1", [](const zekRect&) { return zekRect(); }},
        {-1, 0, 1, 1, "0,-1 1x1", [](const zekRect&) { return zekRect(); }},
    };
    for (const Case& k : cases)
        grid.addItem(u"t", u"T", u"", k.column, k.row, k.columnSpan, k.rowSpan, u"", kFill, kText);
    grid.setShowGrid(1);
    host.paint();
    ASSERT_EQ(grid.getCells().size(), 100u);
    EXPECT_EQ(boxText(grid.getCells()[23].rect), boxText(cell(2, 3)));
    for (size_t i = 0; i < cases.size(); ++i) {
        EXPECT_EQ(boxText(icon(i).bounds), boxText(cases[i].expected(cell(0, 0)))) << i;
        EXPECT_EQ(place(icon(i)), cases[i].keptPlace) << i;
    }
    EXPECT_EQ(colorText(host.pixel(icon(0).bounds.x, icon(0).bounds.y + 20)), "128,128,128");
}

TEST_F(IconGridTest, UseModeClicksSendTheIconsActionThenTheDoubleClick) {
    ActionRecorder actions;
    MouseRecorder mice;
    grid.setActionHandler(&actions);
    grid.setMouseHandler(&mice);
    add(u"A1", 1, 1, 2, 2);
    add(u"B2", 2, 2); // under A1's lower right: A1 wins where they overlap
    add(u"C3", 2, 12);
    host.paint();

    input.click(cell(2, 2));
    ASSERT_EQ(actions.events.size(), 1u);
    const ActionEvent& e = actions.events[0];
    EXPECT_EQ(e.id, -1);
    EXPECT_EQ(e.sourceId, grid.getId());
    EXPECT_EQ(e.commandText.toUtf8(), "open A1");
    EXPECT_EQ(e.firstText.toUtf8(), "Table A1");
    EXPECT_EQ(e.secondText.toUtf8(), "A1");
    EXPECT_EQ(e.x, midX(cell(2, 2)) + host.native->originX);
    EXPECT_EQ(grid.getSelectedIcon(), 0);

    actions.events.clear();
    input.doubleClick(cell(1, 1));
    EXPECT_EQ(actions.events.size(), 1u);
    ASSERT_EQ(mice.events.size(), 1u);
    EXPECT_EQ(mice.events[0].id, grid.getId());
    EXPECT_EQ(mice.events[0].clickCount, 2);
    EXPECT_EQ(mice.events[0].secondText.toUtf8(), "A1");

    // An empty cell, or the cell of an icon that is not drawn, clears the highlight and sends nothing.
    actions.events.clear();
    input.click(cell(9, 9));
    EXPECT_EQ(grid.getSelectedIcon(), -1);
    input.right(cell(1, 1));
    ASSERT_EQ(actions.events.size(), 1u);
    EXPECT_EQ(mice.events.size(), 1u);
}

TEST_F(IconGridTest, PressesOnEmptyCellsAskToCreate) {
    design();
    for (const bool accepted : {false, true}) {
        designer.answer = accepted;
        input.click(cell(4, 5));
        ASSERT_EQ(designer.log.size(), accepted ? 2u : 1u);
        EXPECT_EQ(designer.log.back(), "create 4,5 spans 1x1");
        EXPECT_EQ(grid.getItems().size(), accepted ? 1u : 0u);
    }
    EXPECT_EQ(icon(0).id.toUtf8(), "T9");
    EXPECT_EQ(icon(0).caption.toUtf8(), "Table 9");
    EXPECT_EQ(place(icon(0)), "4,5 2x1");
    EXPECT_EQ(icon(0).image.toUtf8(), "");
    // Without a listener nothing is asked.
    grid.setDesignMode(1, nullptr);
    input.click(cell(0, 0));
    EXPECT_EQ(designer.log.size(), 2u);
}

TEST_F(IconGridTest, EditRequestsApplyOnlyWhenAccepted) {
    add(u"A1", 1, 1);
    design();
    designer.answer = false;
    input.doubleClick(cell(1, 1));
    ASSERT_EQ(designer.log.size(), 1u);
    EXPECT_EQ(designer.log[0], "edit A1 at 1,1");
    EXPECT_EQ(icon(0).caption.toUtf8(), "Table A1");
    EXPECT_EQ(icon(0).columnSpan, 1);

    designer.answer = true;
    input.click(cell(1, 1));
    EXPECT_EQ(grid.getDesignSelection(), 0);
    input.key(zekKey::Enter);
    EXPECT_EQ(designer.log.back(), "edit A1 at 1,1");
    EXPECT_EQ(icon(0).caption.toUtf8(), "Renamed");
    EXPECT_EQ(icon(0).columnSpan, 3);
}

TEST_F(IconGridTest, DesignKeysProposeMovesAndResizes) {
    struct Case {
        int key;
        bool shift;
        const char* start;    // row,column spans
        const char* proposal; // "" when nothing may be asked
    };
    const std::vector<Case> cases = {
        {zekKey::Up, false, "5,5 2x2", "to 4,5 spans 2x2"},
        {zekKey::Up, true, "5,5 2x2", "to 5,5 spans 2x1"},
        {zekKey::Down, false, "5,5 2x2", "to 6,5 spans 2x2"},
        {zekKey::Down, true, "5,5 2x2", "to 5,5 spans 2x3"},
        {zekKey::Left, false, "5,5 2x2", "to 5,4 spans 2x2"},
        {zekKey::Left, true, "5,5 2x2", "to 5,5 spans 1x2"},
        {zekKey::Right, false, "5,5 2x2", "to 5,6 spans 2x2"},
        {zekKey::Right, true, "5,5 2x2", "to 5,5 spans 3x2"},
        {zekKey::Up, false, "0,5 1x1", ""},
        {zekKey::Up, true, "5,5 1x1", ""},
        {zekKey::Left, false, "5,0 1x1", ""},
        {zekKey::Left, true, "5,5 1x2", ""},
        {zekKey::Right, false, "5,8 2x1", ""},
        {zekKey::Right, true, "5,8 2x1", ""},
        {zekKey::Down, false, "8,5 1x2", ""},
        {zekKey::Down, true, "8,5 1x2", ""},
    };
    for (const Case& k : cases) {
        for (const bool accepted : {false, true}) {
            int row = 0, column = 0, columnSpan = 0, rowSpan = 0;
            std::sscanf(k.start, "%d,%d %dx%d", &row, &column, &columnSpan, &rowSpan);
            grid.removeAllItems();
            grid.addItem(u"M", u"", u"", column, row, columnSpan, rowSpan, u"", kFill, kText);
            design();
            input.click(cell(row, column));
            ASSERT_EQ(grid.getDesignSelection(), 0);
            designer.log.clear();
            designer.answer = accepted;
            input.key(k.key, k.shift);
            const std::string label =
                std::string(k.start) + " key " + std::to_string(k.key) + (k.shift ? "+shift" : "");
            if (k.proposal[0] == 0) {
                EXPECT_TRUE(designer.log.empty()) << label;
                EXPECT_EQ(place(icon(0)), k.start) << label;
                continue;
            }
            ASSERT_EQ(designer.log.size(), 1u) << label;
            EXPECT_EQ(designer.log[0], std::string("move M ") + k.proposal) << label;
            if (!accepted) {
                EXPECT_EQ(place(icon(0)), k.start) << label;
            } else {
                int r2 = 0, c2 = 0, cs2 = 0, rs2 = 0;
                std::sscanf(k.proposal, "to %d,%d spans %dx%d", &r2, &c2, &cs2, &rs2);
                EXPECT_EQ(place(icon(0)), std::to_string(r2) + "," + std::to_string(c2) + " " +
                                              std::to_string(cs2) + "x" + std::to_string(rs2))
                    << label;
            }
        }
    }
}

TEST_F(IconGridTest, KeysDoNothingWithoutASelectionOrAListener) {
    add(u"A1", 3, 3);
    host.paint();
    grid.requestFocus(&grid);
    input.key(zekKey::Right);
    EXPECT_EQ(place(icon(0)), "3,3 1x1");
    design();
    input.click(cell(3, 3));
    input.key(zekKey::Escape);
    EXPECT_EQ(grid.getDesignSelection(), -1);
    input.key(zekKey::Right);
    input.key(zekKey::Delete);
    EXPECT_TRUE(designer.log.empty());
    EXPECT_EQ(grid.getItems().size(), 1u);
}

TEST_F(IconGridTest, DeletingByKeyAndMenu) {
    add(u"A1", 1, 1);
    add(u"B2", 2, 2);
    add(u"C3", 3, 3);
    design();
    input.click(cell(2, 2));
    designer.answer = false;
    input.key(zekKey::Delete);
    EXPECT_EQ(designer.log.back(), "delete B2 Table B2 open B2 at 2,2");
    EXPECT_EQ(grid.getItems().size(), 3u);
    designer.answer = true;
    input.key(zekKey::Delete);
    ASSERT_EQ(grid.getItems().size(), 2u);
    EXPECT_EQ(icon(1).id.toUtf8(), "C3");
    EXPECT_EQ(grid.getDesignSelection(), -1);

    ScriptedMenus menus;
    menus.answers = {0, 1, 2};
    input.right(cell(1, 1));
    EXPECT_EQ(menus.lastMenu(), "Edit...=1 Separator=1 Delete...=2");
    EXPECT_EQ(designer.log.size(), 2u);
    input.right(cell(1, 1));
    EXPECT_EQ(designer.log.back(), "edit A1 at 1,1");
    input.right(cell(3, 3));
    EXPECT_EQ(designer.log.back(), "delete C3 Table C3 open C3 at 3,3");
    ASSERT_EQ(grid.getItems().size(), 1u);
    EXPECT_EQ(icon(0).id.toUtf8(), "A1");
    // No icon under the pointer: no menu.
    input.right(cell(8, 8));
    EXPECT_EQ(menus.shown.size(), 3u);
}

TEST_F(IconGridTest, AListenerThatReloadsTheGridDuringARequest) {
    add(u"A1", 1, 1);
    design();
    input.click(cell(1, 1));
    // The designer stores the move and reloads the floor from its records, the icon now second.
    designer.duringMove = [this] {
        grid.removeAllItems();
        add(u"Z0", 7, 7);
        add(u"A1", 1, 1);
    };
    input.key(zekKey::Right);
    ASSERT_EQ(grid.getItems().size(), 2u);
    EXPECT_EQ(place(icon(0)), "7,7 1x1");
    EXPECT_EQ(place(icon(1)), "1,2 1x1");
    // Reloaded without it: nothing left to change.
    designer.duringMove = [this] { grid.removeAllItems(); };
    input.key(zekKey::Right);
    EXPECT_TRUE(grid.getItems().empty());
}

TEST_F(IconGridTest, ExtraLinesStopAtTheFirstWhoseMiddleLeavesTheIcon) {
    zekDrawable measure;
    measure.getNativeGraphic().createImage(10, 10);
    measure.setFont(defaultFontName, 8, 0, 0, 0);
    const int l = measure.getLineHeight();
    // Cells two and a third lines high: the third line starts inside but its middle is below.
    const int ch = 2 * l + l / 3;
    zekIconGrid small;
    WindowHost smallHost(small, 2 + 10 + 200, 2 + 10 + ch);
    small.setColumns(1);
    small.setRows(1);
    small.addItem(u"A", u"Caption", u"", 0, 0, 1, 1, u"", kFill, kText);
    for (const char16_t* line : {u"First", u"Second", u"Third"}) small.addLine(u"a", line);
    smallHost.paint();
    const zekRect b = small.getItems()[0].bounds;
    ASSERT_EQ(b.height, ch);
    auto inkIn = [&](int top, int height) {
        int n = 0;
        for (int y = top; y < top + height; ++y)
            for (int x = b.x + 1; x < b.x + b.width - 1; ++x) {
                const zekColor c = smallHost.pixel(x, y);
                n += (c.red + c.green + c.blue < 300) ? 1 : 0;
            }
        return n;
    };
    EXPECT_GT(inkIn(b.y, l), 0);
    EXPECT_GT(inkIn(b.y + l, l), 0);
    EXPECT_EQ(inkIn(b.y + 2 * l, b.height - 2 * l - 1), 0);
    small.clearLines(u"A");
    EXPECT_TRUE(small.getItems()[0].lines.empty());
}

TEST(IconGridSettings, GapsAreAtLeastThree) {
    zekIconGrid grid;
    grid.setHorizontalGap(0);
    EXPECT_EQ(grid.getHorizontalGap(), 3);
    grid.setColumns(0);
    EXPECT_EQ(grid.getColumns(), 3);
}

} // namespace
