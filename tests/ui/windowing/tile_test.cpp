// The rounded tile: its fill by highlight, the cut corners and the area handed back.

#include "support/drawingCanvas.h"

#include <gtest/gtest.h>

namespace {

// The canvas is larger than the tile at 10..99 by 10..69, so paper is left around every side.
class TileCanvas : public DrawingCanvas<120, 90> {};

// No text is drawn, so the pixel at the middle shows the plain fill. The last pixels are 10 + 90 -
// 1 = 99 and 10 + 60 - 1 = 69, which gives the four corners tested.
TEST_F(TileCanvas, FillsInsideTheRoundingAndLeavesTheCornersOut) {
    const zekRect tile(10, 10, 90, 60);
    for (const int highlighted : {0, 1}) {
        clear();
        zekRect inside;
        d.drawTile(tile, zekString(), zekString(), highlighted, inside);
        const zekColor fill = highlighted ? themeHighlightColor() : themePanelColor();
        EXPECT_EQ(colorText(at(55, 40)), colorText(fill)) << highlighted;
        // Grey edges, and the paper still showing at the cut corners.
        EXPECT_EQ(colorText(at(55, 10)), "128,128,128");
        EXPECT_EQ(colorText(at(10, 40)), "128,128,128");
        for (const auto& [x, y] : {std::pair{10, 10}, {99, 10}, {10, 69}, {99, 69}})
            EXPECT_EQ(colorText(at(x, y)), colorText(kPaper)) << x << "," << y;
        // The area handed back must lie strictly inside the tile on all four sides, so that what a
        // caller puts there leaves the edge alone.
        EXPECT_TRUE(inside.x > tile.x && inside.y > tile.y);
        EXPECT_LT(inside.x + inside.width, tile.x + tile.width);
        EXPECT_LT(inside.y + inside.height, tile.y + tile.height);
    }
}

TEST_F(TileCanvas, TextsInTheTileColoursAndColoursKept) {
    zekRect inside;
    d.drawTile(zekRect(10, 10, 90, 60), u"Table 4", zekString(), 1, inside);
    EXPECT_GT(countExactly(inside, themeHighlightTextColor()), 0);
    // The second tile is 2 by 2, too small for its rounding and its text, and has to pass the same
    // check.
    expectColoursKept({
        {"tile",
         [](zekDrawable& t) {
             zekRect out;
             t.drawTile(zekRect(5, 5, 60, 40), u"A", u"B", 0, out);
         }},
        {"tiny tile",
         [](zekDrawable& t) {
             zekRect out;
             t.drawTile(zekRect(5, 5, 2, 2), u"A", zekString(), 1, out);
         }},
    });
}

} // namespace
