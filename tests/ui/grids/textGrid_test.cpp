// The text grid: cells padded into rows, their defaults, row heights from their fonts, and what
// the paint puts where.

#include "ui/grids/zekTextGrid.h"
#include "ui/windowing/support/FontConfig.h"
#include "ui/windowing/support/colorChecks.h"
#include "ui/windowing/zekDrawable.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

const zekColor kRed(220, 0, 0);
const zekColor kGreen(0, 160, 0);
const zekColor kBlackText(0, 0, 0);

// The grid paints into an off-screen 400 by 200 image, so a test can read single pixels back
// through at() and compare row heights with the line heights the same page reports.
class TextGridTest : public ::testing::Test {
protected:
    TextGridTest() {
        pinTestFonts();
        page.getNativeGraphic().createImage(400, 200);
    }
    void paint(int w = 300, int h = 120) {
        // The fill uses a colour no cell has, so neither an earlier paint nor an untouched area
        // can pass for something the grid has just drawn.
        page.fillRect(zekRect(0, 0, 401, 201), zekColor(1, 2, 3));
        grid.paint(&page, zekRect(0, 0, w, h));
    }
    zekColor at(int x, int y) {
        zekColor c;
        page.getNativeGraphic().getPixel(x, y, c);
        return c;
    }
    zekTextGrid grid;
    zekDrawable page;
};

TEST_F(TextGridTest, SettingACellPadsItsRowWithDefaultCells) {
    EXPECT_EQ(grid.getClassName().toUtf8(), "zekTextGrid");
    EXPECT_FALSE(grid.isFocusable());
    for (int i = 0; i < 3; ++i) EXPECT_EQ(grid.addColumn(100), i);
    EXPECT_EQ(grid.addRow(15), 0);
    // Setting column 2 first makes the grid create cells 0 and 1. Those get 12 points, while this
    // cell, set with size 0 and an empty font name, falls back to 10 points and Arial.
    grid.setCell(0, 2, u"Total", 2, 1, 0, u"", 0, 1, kRed, kBlackText);
    // Column 3 and, in the next call, row 1 do not exist. Both calls are ignored, which the cell
    // count of 3 below confirms for the row.
    grid.setCell(0, 3, u"x", 0, 0, 0, u"", 0, 0, kRed, kBlackText);
    grid.setCell(1, 0, u"x", 0, 0, 0, u"", 0, 0, kRed, kBlackText);

    const auto& cells = grid.getRows()[0].cells;
    ASSERT_EQ(cells.size(), 3u);
    EXPECT_EQ(cells[0].text.toUtf8(), "");
    EXPECT_EQ(cells[0].fontName.toUtf8(), "Arial");
    EXPECT_EQ(cells[0].fontSize, 12);
    EXPECT_TRUE(sameColor(cells[0].backColor, themeFaceColor()));
    EXPECT_EQ(cells[2].text.toUtf8(), "Total ");
    EXPECT_EQ(cells[2].fontName.toUtf8(), "Arial");
    EXPECT_EQ(cells[2].fontSize, 10);

    const struct {
        int alignment;
        const char* shown;
    } alignments[] = {{0, " No Customer"}, {2, "No Customer "}, {4, "No Customer"}, {1, "No Customer"}};
    // The blank is stored with the text: alignment 0 puts it in front, 2 behind, while 1 and 4 add
    // none.
    for (const auto& a : alignments) {
        grid.setCell(0, 1, u"No Customer", a.alignment, 0, 0, u"Courier", 9, 0, kRed, kBlackText);
        EXPECT_EQ(grid.getRows()[0].cells[1].text.toUtf8(), a.shown) << a.alignment;
    }
    EXPECT_EQ(grid.getRows()[0].cells[1].fontName.toUtf8(), "Courier");
}

TEST_F(TextGridTest, PaintsCellsInTheInsetAreaAndGrowsRowsToTheirFonts) {
    grid.addColumn(50);
    grid.addColumn(50);
    grid.addRow(15);
    grid.addRow(15);
    grid.setCell(0, 1, u"No Customer Is Selected", 4, 1, 0, u"", 30, 0, kRed, kBlackText);
    // Padding runs to the column count and not just to the index set, so row 1 also gets a
    // 12-point cell in column 1.
    grid.setCell(1, 0, u"", 4, 0, 0, u"", 6, 1, kGreen, kBlackText);
    paint();

    // The inset takes 10 pixels from each side: (300 - 20) / 2 = 140, whatever width the columns
    // were added with.
    EXPECT_EQ(grid.getColumns()[0].width, 140);
    const auto& rows = grid.getRows();
    EXPECT_EQ(rows[0].paintedY, 10);
    page.setFont(u"Arial", 30, 1, 0, 0);
    EXPECT_EQ(rows[0].paintedHeight, page.getLineHeight()) << "a 30-point line is taller than 15";
    page.setFont(u"Arial", 6, 0, 0, 0);
    // This must hold for the height check on row 1 to mean something: the 6-point cell alone could
    // not make the row taller than 15.
    ASSERT_LT(page.getLineHeight(), 15);
    // One pixel separates the rows, hence the extra 1.
    EXPECT_EQ(rows[1].paintedY, 10 + rows[0].paintedHeight + 1);
    page.setFont(u"Arial", 12, 0, 0, 0);
    EXPECT_EQ(rows[1].paintedHeight, std::max(15, page.getLineHeight())) << "the padded 12-point cell counts";
    EXPECT_TRUE(sameColor(at(12, 12), themeFaceColor())) << "the padded cell on the face colour";
    // The second column starts at 10 + 140 = 150, so x 152 lies just inside it.
    EXPECT_TRUE(sameColor(at(152, 12), kRed));
    EXPECT_TRUE(sameColor(at(15, rows[1].paintedY + 7), kGreen));
    EXPECT_TRUE(sameColor(at(10, rows[1].paintedY + 7), zekColor(128, 128, 128))) << "bordered cell";

    // A column added later leaves the rows one cell short: the third column draws nothing.
    grid.addColumn(50);
    paint();
    // The third column starts near 10 + 2 * 93 = 196. The face colour there is the grid's own
    // background, since paint() filled the page with another colour.
    EXPECT_TRUE(sameColor(at(200, 12), themeFaceColor()));
    EXPECT_EQ(grid.getColumns()[2].width, 93);
}

TEST_F(TextGridTest, CellsEndingBelowTheAreaAreNotDrawnAndSmallGridsUseTheirBounds) {
    grid.addColumn(1);
    grid.addRow(12);
    grid.addRow(15);
    grid.setCell(0, 0, u"", 4, 0, 0, u"", 6, 0, kRed, kBlackText);
    grid.setCell(1, 0, u"", 4, 0, 0, u"", 6, 0, kGreen, kBlackText);

    paint(300, 15);
    EXPECT_EQ(grid.getRows()[0].paintedY, 0) << "no inset under 20 pixels";
    EXPECT_TRUE(sameColor(at(5, 5), kRed));

    paint(300, 45);
    const int secondTop = grid.getRows()[1].paintedY;
    // The area ends at pixel 45 - 10 - 1 = 34. With a first row 12 high the second starts at 10 +
    // 12 + 1 = 23 and would end at 37.
    EXPECT_GT(secondTop + 15 - 1, 34);
    EXPECT_FALSE(sameColor(at(5, secondTop + 1), kGreen)) << "would end below the area";

    grid.setBorder(1);
    paint(300, 45);
    // The border follows the outer bounds, x 0, and not the inset area that holds the cells.
    EXPECT_TRUE(sameColor(at(0, 20), zekColor(128, 128, 128)));
    grid.clear();
    EXPECT_TRUE(grid.getRows().empty());
    EXPECT_TRUE(grid.getColumns().empty());
}

} // namespace
