// The in-place editor of the scrollable list, over a small sheet of a text, an option and a check
// column: arming, toggling check cells, the option list's keys, presses and placement.

#include "choiceFixtures.h"
#include "ui/widgets/zekScrollableEditableComponent.h"
#include "ui/windowing/support/FontConfig.h"
#include "ui/windowing/windowProc.h"
#include "ui/windowing/zekDrawable.h"

#include <gtest/gtest.h>

#include <array>

namespace {

// Rows of 20 pixels, columns of 80: text, option, check ("Y" / "N"), and a column nobody edits.
class Sheet : public zekScrollableEditableComponent {
public:
    // All rows start alike: a text, the key of the first option, an unchecked box and a fixed x.
    explicit Sheet(int rows) {
        for (int i = 0; i < rows; ++i)
            cells.push_back({zekString(u"abc"), zekString(u"C"), zekString(u"N"), u"x"});
    }
    int getRowCount() override { return static_cast<int>(cells.size()); }
    int getPageRowCount() override { return pageRows; }
    int getColumnCount() override { return 4; }
    int rowAt(int px, int py) override {
        // With the sheet at the top and row 0 first in view, a y of 65 gives 65 / 20 = row 3.
        // Points left of or above the sheet, or below the last row, give -1.
        const int row = firstVisibleRow + (py - y) / 20;
        return px >= x && py >= y && row < getRowCount() ? row : -1;
    }
    // Points from x 320 on still count as column 3, because the quotient is capped.
    int columnAt(int px, int py) override { return rowAt(px, py) < 0 ? -1 : std::min(3, (px - x) / 80); }
    int getCellEditor(int, int column, int& editable, int& kind, zekString& mask) override {
        // The 9 matches none of the three editor kinds, which gives the unknown-kind test its
        // cell.
        static const int kinds[] = {kTextEditor, kOptionEditor, kCheckEditor, 9};
        if (column < 0 || column > 3) return 0;
        editable = 1;
        kind = kinds[column];
        mask = zekString();
        return 1;
    }
    int getCellOptions(int, int, std::vector<zekProperty>& options) override {
        options.clear();
        // A cell holds the key and the list shows the label, so the tests look for K in a cell but
        // for Card in the list.
        for (auto [key, label] :
             {std::pair{u"C", u"Cash"}, {u"K", u"Card"}, {u"Q", u"Cheque"}, {u"G", u"Gift"}}) {
            zekProperty option;
            option.key = key;
            option.label = label;
            options.push_back(option);
        }
        return 1;
    }
    int getCheckValues(int, int, zekString& checked, zekString& unchecked) override {
        checked = u"Y";
        unchecked = u"N";
        return 1;
    }
    int getCellRect(int row, int column, zekRect& rect) override {
        // A row scrolled out of view has no rectangle, which the 0 reports.
        if (row < firstVisibleRow || row > lastVisibleRow || column < 0) return 0;
        // The inverse of rowAt and columnAt: unscrolled at the origin, row 2 and column 1 give x
        // 80 and y 40.
        rect = zekRect(x + column * 80, y + (row - firstVisibleRow) * 20, 80, 20);
        return 1;
    }
    int setCellText(int row, int column, const zekString& text) override {
        // Logged at each call, so a test can tell a store from a cell that merely kept its text.
        stored.push_back(text.toUtf8());
        cells[static_cast<size_t>(row)][static_cast<size_t>(column)] = text;
        return 1;
    }
    int getCellText(int row, int column, zekString& text) override {
        if (row < 0 || row >= getRowCount() || column < 0 || column > 3) return 0;
        text = cells[static_cast<size_t>(row)][static_cast<size_t>(column)];
        return 1;
    }
    // The page size is known only after a paint: a height of 200 gives 10 rows, and before that it
    // is 0.
    void paintContent(zekDrawable*, const zekRect& rect) override { pageRows = rect.height / 20; }
    void onCurrentRowChanged(int oldRow, int newRow) override { moves.push_back({oldRow, newRow}); }
    void onRowDoubleClicked(MouseEvent&, int row) override { doubleClicked.push_back(row); }

    std::string cell(int row, int column) {
        return cells[static_cast<size_t>(row)][static_cast<size_t>(column)].toUtf8();
    }

    std::vector<std::array<zekString, 4>> cells;
    std::vector<std::string> stored;
    std::vector<std::pair<int, int>> moves;
    std::vector<int> doubleClicked;
    int pageRows = 0;
};

class EditorTest : public ::testing::Test {
protected:
    EditorTest() {
        pinTestFonts();
        sheet.setBounds(0, 0, 400, 200);
        win.hold(sheet);
        win.focus(sheet);
        // Needed before the first press, since painting sets the page size.
        sheet.repaint();
    }
    // Aims 10 pixels right of and 5 below the cell's corner. This holds only while the sheet lies
    // at the origin and row 0 is the first in view.
    void pressCell(int row, int column) { win.press(column * 80 + 10, row * 20 + 5); }

    WidgetWindow win;
    Sheet sheet{20};
};

TEST_F(EditorTest, CheckCellsToggleOnAPressAndOnSpace) {
    pressCell(1, 2);
    EXPECT_EQ(sheet.cell(1, 2), "Y");
    EXPECT_EQ(sheet.moves, (std::vector<std::pair<int, int>>{{0, 1}}));
    win.native->typed(' ');
    EXPECT_EQ(sheet.cell(1, 2), "N");
    pressCell(1, 2);
    EXPECT_EQ(sheet.cell(1, 2), "Y");
    // Each toggle is stored at once, without waiting for the editor to move on.
    EXPECT_EQ(sheet.stored, (std::vector<std::string>{"Y", "N", "Y"}));
    EXPECT_EQ(sheet.getEditor().kind, Sheet::kCheckEditor);
    EXPECT_EQ(sheet.getEditor().active, 1);
}

TEST_F(EditorTest, CellsOfAnUnknownKindArmNothingAndHideTheCaret) {
    // Taken before the press, because setting up the window may already have hidden the caret.
    const int hides = win.native->caretHides;
    pressCell(2, 3);
    EXPECT_EQ(sheet.getEditor().active, 0);
    EXPECT_GT(win.native->caretHides, hides);
    // The column becomes current even though no editor is armed in it.
    EXPECT_EQ(sheet.getCurrentColumn(), 3);
}

TEST_F(EditorTest, OptionListOpensWhenArmedAndItsKeysChooseTheValue) {
    pressCell(0, 1);
    ASSERT_EQ(sheet.getEditor().optionListOpen, 1) << "an option cell opens its list when armed";
    struct Step {
        int key;
        int highlighted;
    };
    FakeNativeWindow& w = *win.native;
    // The cell holds C, so the highlight starts at 0. Four options give indexes 0 to 3, and the
    // fourth Down stays at 3 instead of wrapping. The last step leaves 2, whose key Q is what
    // Enter stores.
    for (const Step& s : std::vector<Step>{{zekKey::Down, 1},
                                           {zekKey::Down, 2},
                                           {zekKey::Down, 3},
                                           {zekKey::Down, 3},
                                           {zekKey::Up, 2},
                                           {zekKey::Home, 0},
                                           {zekKey::End, 3},
                                           {zekKey::Up, 2}}) {
        w.key(s.key);
        EXPECT_EQ(sheet.getEditor().highlightedOption, s.highlighted) << "key " << s.key;
        EXPECT_EQ(sheet.getCurrentRow(), 0) << "rows stay while the list is open";
    }
    w.key(zekKey::Enter);
    EXPECT_EQ(sheet.cell(0, 1), "Q");
    EXPECT_EQ(sheet.getEditor().optionListOpen, 0);
    // The same key opens a closed list and closes an open one.
    w.key(zekKey::F1 + 3); // F4
    EXPECT_EQ(sheet.getEditor().optionListOpen, 1);
    w.key(zekKey::F1 + 3);
    EXPECT_EQ(sheet.getEditor().optionListOpen, 0);
    w.key(zekKey::Down);
    EXPECT_EQ(sheet.getCurrentRow(), 1) << "with the list closed Down moves the row";
}

TEST_F(EditorTest, OptionListIsAtLeast200WideShowsThreeAndTakesAPress) {
    struct Case {
        int column;
        int row;
        int sheetWidth;
        zekRect expected;
    };
    // Three rows of 20 make the height of 60. In row 0 the cell ends at 20 and the list starts at
    // 21. At width 250 a list from 80 would end at 280, so it is aligned to the cell's right edge:
    // 160 - 200 = -40, cut to 0, which leaves a width of 160. In row 8 a list below would run from
    // 181 to 241, past 200, so it ends just above the cell's top: 160 - 1 - 60 = 99.
    const std::vector<Case> cases = {
        {1, 0, 400, zekRect(80, 21, 200, 60)}, // widened to the right, two pixels below the cell
        {1, 0, 250, zekRect(0, 21, 160, 60)},  // right-aligned with the cell, but not left of the sheet
        {1, 8, 400, zekRect(80, 99, 200, 60)}, // no room below: above the cell
    };
    for (const Case& c : cases) {
        sheet.setBounds(0, 0, c.sheetWidth, 200);
        sheet.repaint();
        // Moves the editor off the option cell, which the previous case may have left armed with
        // its list closed, so the next press arms it anew.
        pressCell(c.row, 0);
        pressCell(c.row, c.column);
        ASSERT_EQ(sheet.getEditor().optionListOpen, 1);
        const zekRect box = sheet.getEditor().optionBox;
        EXPECT_EQ(box.x, c.expected.x) << c.sheetWidth << " " << c.row;
        EXPECT_EQ(box.width, c.expected.width) << c.sheetWidth << " " << c.row;
        EXPECT_EQ(box.y, c.expected.y) << c.row;
        EXPECT_EQ(box.height, c.expected.height);
        // Only the rows in view are kept here, three of the four options.
        ASSERT_EQ(sheet.getEditor().optionRows.size(), 3u);
        const EditorOptionRow second = sheet.getEditor().optionRows[1];
        EXPECT_EQ(second.displayText.toUtf8(), "Card");
        win.press(second.rect.x + 5, second.rect.y + 5);
        EXPECT_EQ(sheet.cell(c.row, 1), "K");
        EXPECT_EQ(sheet.getEditor().optionListOpen, 0);
    }
}

TEST_F(EditorTest, TextEditsAreStoredWhenTheEditorMovesOnUnlessOnlyTheCaseChanged) {
    FakeNativeWindow& w = *win.native;
    struct Case {
        const char* name;
        std::function<void()> edit;
        std::string cell;
        size_t stored;
    };
    // In the first case Delete removes the a and A takes its place. Abc differs from abc only in
    // case, so the cell keeps its text and nothing is stored.
    const std::vector<Case> cases = {
        {"only the case",
         [&] {
             w.key(zekKey::Delete);
             w.typed('A');
         },
         "abc", 0},
        {"a letter typed", [&] { w.typed('z'); }, "zabc", 1},
        {"nothing", [] {}, "abc", 0},
    };
    for (size_t i = 0; i < cases.size(); ++i) {
        // Each case takes a row of its own that still holds abc.
        const int row = static_cast<int>(i);
        pressCell(row, 0);
        ASSERT_EQ(sheet.getEditor().active, 1) << cases[i].name;
        ASSERT_EQ(sheet.getEditor().row, row);
        // Cleared after the press, so only what this case's edit stores is counted.
        sheet.stored.clear();
        w.key(zekKey::Home); // the engine's caret to the start
        cases[i].edit();
        w.key(zekKey::Down); // moving on stores a pending edit
        EXPECT_EQ(sheet.cell(row, 0), cases[i].cell) << cases[i].name;
        EXPECT_EQ(sheet.stored.size(), cases[i].stored) << cases[i].name;
    }
}

TEST_F(EditorTest, DoubleClickPressesThenReportsTheRow) {
    // A native double click replaces the second button-down message by its own kind, so the row
    // gets two presses in all. The y of 65 lies in row 3.
    for (NativeMessageKind kind : {NativeMessageKind::LeftButtonDown, NativeMessageKind::LeftButtonUp,
                                   NativeMessageKind::LeftDoubleClick, NativeMessageKind::LeftButtonUp})
        win.native->mouse(kind, 10, 3 * 20 + 5);
    EXPECT_EQ(sheet.getCurrentRow(), 3);
    EXPECT_EQ(sheet.doubleClicked, (std::vector<int>{3}));
    EXPECT_EQ(sheet.moves.size(), 1u) << "the second press finds the row current already";
}

} // namespace
