/*
 * Draws arrows, frames, icons and text effects through zekDrawable onto a 160 by 120 canvas and
 * checks the pixels that come back. Fixed shapes run as tables of cases: a lambda draws on the
 * shared drawable d, picture() turns the area into rows of characters, and the result is compared
 * with a drawing written out in the source. Results that depend on the font cannot be written out,
 * so those tests measure the text, count pixels, probe chosen points or compare against a second
 * image. The cases of a table share one canvas, so each must start with clear(), or ink from the
 * case before would show up in its counts.
 */
#include "support/drawingCanvas.h"
#include "ui/windowing/zekDrawable.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace {

using Legend = std::vector<std::pair<char, zekColor>>;

// The helpers are protected because every TEST_F body becomes a member of a class derived from
// this fixture, which is how the tests reach them and the inherited d, at() and clear().
class GlyphCanvas : public DrawingCanvas<160, 120> {
protected:
    // The area one character per pixel: '.' for kPaper, the legend's letters, '?' for anything else.
    std::string picture(const zekRect& area, const Legend& legend) {
        std::string out;
        for (int y = area.y; y < area.y + area.height; ++y) {
            // The newline goes in front of each row, not after it, so the text starts with one.
            // rows() builds the expected text the same way; change both together or no picture
            // will match.
            out += '\n';
            for (int x = area.x; x < area.x + area.width; ++x) {
                zekColor c = at(x, y);
                char letter = sameColor(c, kPaper) ? '.' : '?';
                // The loop does not stop at a match, so when two legend entries hold the same
                // colour the later one gives the letter, and an entry equal to kPaper would
                // replace the '.'.
                for (const auto& [key, color] : legend)
                    if (sameColor(c, color)) letter = key;
                out += letter;
            }
        }
        return out;
    }

    // Joins the expected lines into the layout picture() returns. A drawing therefore matches only
    // if it has area.height lines of area.width characters each.
    static std::string rows(const std::vector<std::string>& lines) {
        std::string out;
        for (const std::string& line : lines) out += '\n' + line;
        return out;
    }

    // Pixels of black text, antialiased edges included; no frame or glyph colour is this dark.
    int countDark(const zekRect& area) {
        int n = 0;
        for (int y = area.y; y < area.y + area.height; ++y)
            for (int x = area.x; x < area.x + area.width; ++x) {
                zekColor c = at(x, y);
                // The brightest channel decides, so a strong but dark-looking colour is not
                // mistaken for black: (20, 30, 99) counts, while (0, 0, 134) does not.
                n += std::max({c.red, c.green, c.blue}) < 100 ? 1 : 0;
            }
        return n;
    }
};

// One row of a drawing table. The lambda takes the drawable as an argument, so it needs no
// capture, and the area is in canvas coordinates, usually with a margin of paper around the glyph
// so that a shape shifted by one pixel changes the picture.
struct GlyphCase {
    const char* name;
    std::function<void(zekDrawable&)> draw;
    zekRect area;
    std::vector<std::string> expected;
};

// Fixes both the shape and its position inside the rectangle passed in. The up arrow in zekRect(1,
// 1, 7, 4) has lines of 2, 4 and 6 pixels on rows 3, 4 and 5, the last one just below the four
// rows 1 to 4 of the rectangle, which is why the areas reach past the rectangles. The last
// argument of the left and right arrows switches the shaft on.
TEST_F(GlyphCanvas, ArrowAndScrollGlyphsPlaceTheirLinesPixelForPixel) {
    const std::string none = "";
    const std::vector<GlyphCase> cases = {
        {"up 7x4",
         [](zekDrawable& g) { g.drawArrowUp(zekRect(1, 1, 7, 4), kInk); },
         zekRect(0, 0, 9, 7),
         {".........", ".........", ".........", "...##....", "..####...", ".######..", "........."}},
        {"down 7x4",
         [](zekDrawable& g) { g.drawArrowDown(zekRect(1, 1, 7, 4), kInk); },
         zekRect(0, 0, 9, 6),
         {".........", ".######..", "..####...", "...##....", ".........", "........."}},
        {"right 4x7",
         [](zekDrawable& g) { g.drawArrowRight(zekRect(1, 1, 4, 7), kInk, 0); },
         zekRect(0, 0, 7, 9),
         {".......", ".#.....", ".##....", ".###...", ".###...", ".##....", ".#.....", ".......", "......."}},
        {"left 4x7",
         [](zekDrawable& g) { g.drawArrowLeft(zekRect(1, 1, 4, 7), kInk, 0); },
         zekRect(0, 0, 7, 9),
         {".......", ".....#.", "....##.", "...###.", "...###.", "....##.", ".....#.", ".......", "......."}},
        {"right with shaft 20x10",
         [](zekDrawable& g) { g.drawArrowRight(zekRect(0, 0, 20, 10), kInk, 1); },
         zekRect(0, 0, 20, 10),
         {"....................", ".........#..........", ".........##.........", ".........###........",
          "......#######.......", "......#######.......", ".........###........", ".........##.........",
          ".........#..........", "...................."}},
        // The head is cut at the bottom edge, not below it.
        {"right with shaft 10x6",
         [](zekDrawable& g) { g.drawArrowRight(zekRect(0, 0, 10, 6), kInk, 1); },
         zekRect(0, 0, 10, 8),
         {"....##....", "....###...", ".#######..", ".#######..", "....###...", "....##....", "..........",
          ".........."}},
        {"left with shaft 20x10",
         [](zekDrawable& g) { g.drawArrowLeft(zekRect(0, 0, 20, 10), kInk, 1); },
         zekRect(0, 0, 20, 10),
         {"....................", ".........#..........", "........##..........", ".......###..........",
          "......######........", "......######........", ".......###..........", "........##..........",
          ".........#..........", "...................."}},
        {"page up 7x7",
         [](zekDrawable& g) { g.drawPageUpArrow(zekRect(1, 1, 7, 7), kInk); },
         zekRect(0, 0, 9, 10),
         {".........", ".........", ".........", "...##....", "..####...", ".######..", ".........",
          ".######..", ".######..", "........."}},
        {"page down 7x8",
         [](zekDrawable& g) { g.drawPageDownArrow(zekRect(1, 1, 7, 8), kInk); },
         zekRect(0, 0, 9, 10),
         {".........", ".######..", ".######..", ".........", ".######..", "..####...", "...##....",
          ".........", ".........", "........."}},
        {"top 7x8",
         [](zekDrawable& g) { g.drawTopArrow(zekRect(1, 1, 7, 8), kInk); },
         zekRect(0, 0, 9, 10),
         {".........", ".........", ".........", ".######..", ".######..", ".........", "...##....",
          "..####...", ".######..", "........."}},
        {"end 7x8",
         [](zekDrawable& g) { g.drawEndArrow(zekRect(1, 1, 7, 8), kInk); },
         zekRect(0, 0, 9, 10),
         {".........", ".######..", "..####...", "...##....", ".........", ".######..", ".######..",
          ".........", ".........", "........."}},
    };
    for (const GlyphCase& c : cases) {
        clear();
        c.draw(d);
        // The legend holds only kInk, so a blended or wrong colour appears as '?' and fails the
        // comparison.
        EXPECT_EQ(rows(c.expected), picture(c.area, {{'#', kInk}})) << c.name;
        // Nothing strays outside the area shown.
        EXPECT_EQ(c.area.width * c.area.height, countExactly(c.area, kPaper) + countExactly(c.area, kInk))
            << c.name;
        // Paper on the whole canvas must equal everything outside the area plus the paper inside
        // it. For the first case the area is 9 x 7 = 63 pixels with 12 of ink, so 19200 - 63 + 51
        // = 19188 pixels of paper are expected; one stray pixel elsewhere lowers the count.
        EXPECT_EQ(kWidth * kHeight - c.area.width * c.area.height + countExactly(c.area, kPaper),
                  countExactly(zekRect(0, 0, kWidth, kHeight), kPaper))
            << c.name;
    }
}

// Each size is one pixel short, in width or in height, of a size the previous test shows being
// drawn: 7 x 4 draws an up arrow, 6 x 4 and 7 x 3 do not. The generous height in cases such as 6 x
// 20 shows that one dimension cannot make up for the other. If a minimum changes, both tables have
// to follow.
TEST_F(GlyphCanvas, GlyphsBelowTheirMinimumSizeDrawNothing) {
    const std::vector<std::pair<const char*, std::function<void(zekDrawable&)>>> cases = {
        {"up 6x4", [](zekDrawable& g) { g.drawArrowUp(zekRect(1, 1, 6, 4), kInk); }},
        {"up 7x3", [](zekDrawable& g) { g.drawArrowUp(zekRect(1, 1, 7, 3), kInk); }},
        {"down 6x20", [](zekDrawable& g) { g.drawArrowDown(zekRect(1, 1, 6, 20), kInk); }},
        {"right 3x7", [](zekDrawable& g) { g.drawArrowRight(zekRect(1, 1, 3, 7), kInk, 0); }},
        {"left 4x6", [](zekDrawable& g) { g.drawArrowLeft(zekRect(1, 1, 4, 6), kInk, 0); }},
        {"page up 7x6", [](zekDrawable& g) { g.drawPageUpArrow(zekRect(1, 1, 7, 6), kInk); }},
        {"page down 7x7", [](zekDrawable& g) { g.drawPageDownArrow(zekRect(1, 1, 7, 7), kInk); }},
        {"top 6x20", [](zekDrawable& g) { g.drawTopArrow(zekRect(1, 1, 6, 20), kInk); }},
        {"end 7x7", [](zekDrawable& g) { g.drawEndArrow(zekRect(1, 1, 7, 7), kInk); }},
    };
    for (const auto& [name, draw] : cases) {
        clear();
        draw(d);
        // All the rectangles start at (1, 1) and are at most 20 pixels high, so 40 x 40 covers
        // them with room for overshoot.
        EXPECT_EQ(0, countExactly(zekRect(0, 0, 40, 40), kInk)) << name;
    }
}

// The pictures record where lines end as well as their colours. An etched line of length 5 from 1
// covers 1 to 4, leaving out the end point. The sunken frame is the raised one with its colours
// swapped in pairs, W with d and l with D, while the blank pixels where two lines fail to meet
// stay in the same places.
TEST_F(GlyphCanvas, EtchedLinesAndFramesUseTheirFourEdgeColours) {
    const Legend legend = {{'G', kGray},
                           {'W', kWhite},
                           {'d', zekColor(172, 168, 153)},
                           {'l', zekColor(241, 239, 226)},
                           {'D', zekColor(113, 111, 100)},
                           {'#', kInk}};
    const std::vector<GlyphCase> cases = {
        {"etched horizontal",
         [](zekDrawable& g) { g.drawEtchedHorizontalLine(1, 1, 5); },
         zekRect(0, 0, 7, 4),
         {".......", ".GGGG..", ".WWWW..", "......."}},
        {"etched vertical",
         [](zekDrawable& g) { g.drawEtchedVerticalLine(1, 1, 5); },
         zekRect(0, 0, 4, 7),
         {"....", ".GW.", ".GW.", ".GW.", ".GW.", "....", "...."}},
        {"raised frame",
         [](zekDrawable& g) { g.drawButtonFrame(zekRect(1, 1, 8, 6), 1, zekString(), 4); },
         zekRect(0, 0, 10, 8),
         {"..........", ".WWWWWWW..", ".Wlllll.d.", ".Wl....Dd.", ".Wl....Dd.", ".Wl.DDDDd.", ".W.dddddd.",
          ".........."}},
        {"sunken frame",
         [](zekDrawable& g) { g.drawButtonFrame(zekRect(1, 1, 8, 6), 0, zekString(), 4); },
         zekRect(0, 0, 10, 8),
         {"..........", ".ddddddd..", ".dDDDDD.W.", ".dD....lW.", ".dD....lW.", ".dD.llllW.", ".d.WWWWWW.",
          ".........."}},
        {"chamfered frame",
         [](zekDrawable& g) { g.drawChamferedFrame(zekRect(1, 1, 10, 8), kInk, u"", 4); },
         zekRect(0, 0, 12, 10),
         {"............", "....####....", "...#....#...", "..#......#..", ".#........#.", ".#........#.",
          "..#......#..", "...#....#...", "....####....", "............"}},
    };
    for (const GlyphCase& c : cases) {
        clear();
        c.draw(d);
        EXPECT_EQ(rows(c.expected), picture(c.area, legend)) << c.name;
    }
}

// A title needs its measured width plus 10 pixels of the top edge, and the frame must be wider
// than that. If it is not, the edge stays whole and the title is left out altogether, not clipped.
TEST_F(GlyphCanvas, FrameTitleOpensAGapInTheTopEdgeOnlyWhenItFits) {
    struct Case {
        const char* name;
        bool raised; // false: the chamfered frame
        int width;
        const char16_t* title;
        bool gap;
    };
    const std::vector<Case> cases = {
        {"etched, short title", true, 120, u"Totals", true},
        {"chamfered, short title", false, 120, u"Totals", true},
        {"etched, title too wide", true, 40, u"A title far too wide", false},
        {"chamfered, title too wide", false, 40, u"A title far too wide", false},
        // tw + 10 must be less than the width: equal leaves the edge closed.
        {"etched, no room to spare", true, 0, u"Wide", false},
    };
    // The case is copied because a width of 0 is a placeholder filled in below, and the table
    // itself is const.
    for (Case c : cases) {
        clear();
        // Measured with the font d has at this point, the same one the frame draws with, so the
        // expected gap follows the font instead of relying on fixed numbers. A zero width would
        // make the gap checks meaningless, hence the assertion that ends the test.
        const int tw = d.getTextWidth(c.title);
        ASSERT_GT(tw, 0);
        // The boundary width can only be worked out once the text has been measured. With tw = 30
        // the frame gets 40 pixels, exactly tw + 10, which must still count as too narrow.
        if (c.width == 0) c.width = tw + 10;
        const zekRect frame(5, 30, c.width, 40);
        const zekColor edge = c.raised ? kWhite : kInk;
        if (c.raised)
            d.drawButtonFrame(frame, 1, c.title, 4);
        else
            d.drawChamferedFrame(frame, kInk, c.title, 4);

        // The scan has to stay within the part of the edge that a closed frame paints, or blank
        // corner pixels would count as open. The chamfer takes three pixels off each end, and the
        // raised edge stops one pixel before the frame's last column, as the 8 pixel wide frame in
        // the test above shows.
        const int first = c.raised ? frame.x : frame.x + 3;
        const int last = c.raised ? frame.right() - 1 : frame.right() - 4;
        int open = 0;
        for (int x = first; x <= last; ++x) open += sameColor(at(x, frame.y), edge) ? 0 : 1;
        // The band runs from 15 rows above the top edge to 14 below it, enough to catch a title
        // that straddles the edge, over the full width of the frame.
        const int titleInk = countDark(zekRect(frame.x, frame.y - 15, frame.width, 30));
        if (!c.gap) {
            EXPECT_EQ(0, open) << c.name;
            EXPECT_EQ(0, titleInk) << c.name;
            continue;
        }
        // The gap is centred and its last pixel belongs to the edge again. With width 120 and tw =
        // 30 it starts at 5 + (120 - 40) / 2 = 45 and gapEnd is 45 + 40 - 1 = 84, so columns 45 to
        // 83 are open: 39 pixels, or tw + 9.
        const int gapStart = frame.x + (frame.width - (tw + 10)) / 2;
        const int gapEnd = gapStart + tw + 10 - 1;
        EXPECT_EQ(tw + 9, open) << c.name;
        EXPECT_TRUE(sameColor(at(gapStart - 1, frame.y), edge)) << c.name;
        EXPECT_TRUE(sameColor(at(gapEnd, frame.y), edge)) << c.name;
        for (int x = gapStart; x < gapEnd; ++x)
            EXPECT_FALSE(sameColor(at(x, frame.y), edge)) << c.name << " x " << x;
        // The raised frame has a second, lighter line directly under the first, and it must break
        // at the same columns.
        if (c.raised) {
            const zekColor inner(241, 239, 226);
            EXPECT_TRUE(sameColor(at(gapStart - 1, frame.y + 1), inner)) << c.name;
            EXPECT_TRUE(sameColor(at(gapEnd, frame.y + 1), inner)) << c.name;
            for (int x = gapStart; x < gapEnd; ++x)
                EXPECT_FALSE(sameColor(at(x, frame.y + 1), inner)) << c.name;
        }
        // The title sits in the gap, across the top edge, in black.
        EXPECT_GT(titleInk, 0) << c.name;
        // The same band narrowed to the gap holds as many dark pixels as the full width did, so
        // none of the title lies outside the gap.
        EXPECT_EQ(titleInk, countDark(zekRect(gapStart, frame.y - 15, tw + 10, 30))) << c.name;
    }
}

// Space beyond the icon's own size only moves it, never enlarges it. The folder is 15 x 12, so in
// 40 x 40 its offsets are (40 - 15) / 2 = 12, rounded down, and (40 - 12) / 2 = 14. The file icon
// is 11 x 15, so in 31 x 35 both offsets are 10; two rows of the picture are enough there, because
// the full shape is already checked in the case before.
TEST_F(GlyphCanvas, FolderAndFileIconsAreCentredAtTheirMaximumSize) {
    const Legend legend = {{'K', kBlack},
                           {'Y', zekColor(255, 255, 77)},
                           {'F', zekColor(166, 166, 77)},
                           {'#', zekColor(134, 134, 134)}};
    const std::vector<GlyphCase> cases = {
        // 40 x 40: the icon's origin at (x + 12, y + 14).
        {"folder",
         [](zekDrawable& g) { g.drawFolderIcon(zekRect(20, 10, 40, 40)); },
         zekRect(31, 23, 18, 14),
         {"..................", "..KKKK............", ".KYYYYKKKKKK......", ".KYYYYYYYYYK......",
          ".KYYYYYYYYYK......", ".KYKKKKKKKKKKKKK..", ".KYKFFFFFFFFFFFK..", ".KYKFFFFFFFFFFFK..",
          ".KYKFFFFFFFFFFFK..", ".KYKFFFFFFFFFFFK..", ".KYKFFFFFFFFFFFK..", ".KKKFFFFFFFFFFFK..",
          "...KKKKKKKKKKKKK..", ".................."}},
        // Text lines at y + 5, 7, 9 and 11.
        {"file",
         [](zekDrawable& g) { g.drawFileIcon(zekRect(1, 1, 11, 15)); },
         zekRect(0, 0, 13, 17),
         {".............", ".########....", ".#......##...", ".#......#.#..", ".#......####.",
          ".#.........#.", ".#.######..#.", ".#.........#.", ".#.######..#.", ".#.........#.",
          ".#.######..#.", ".#.........#.", ".#.######..#.", ".#.........#.", ".#.........#.",
          ".###########.", "............."}},
        {"file centred in 31 x 35",
         [](zekDrawable& g) { g.drawFileIcon(zekRect(0, 0, 31, 35)); },
         zekRect(10, 10, 11, 2),
         {"########...", "#......##.."}},
    };
    for (const GlyphCase& c : cases) {
        clear();
        c.draw(d);
        EXPECT_EQ(rows(c.expected), picture(c.area, legend)) << c.name;
    }
}

// Runs the same cell in both states. Unselected, the frame takes the drawable's current text
// colour; selected, it ignores that colour and uses the highlight pair from the palette.
TEST_F(GlyphCanvas, IconCellFramesTheCellAndAnswersTheAreaInsideTheFrame) {
    for (int selected : {0, 1}) {
        clear();
        // Set in each round, before the drawing, because the unselected frame is expected in
        // exactly this colour.
        d.setTextColor(kInk);
        const zekRect cell(10, 20, 100, 80);
        zekRect inside;
        d.drawIconCell(cell, zekString(), selected, inside);
        // Inset 10, bars 20 long.
        EXPECT_EQ(21, inside.x);
        // The answer is the cell moved in by 11 and made 21 smaller both ways: x = 10 + 11, y = 20
        // + 11, width = 100 - 21 and height = 80 - 21. It comes back through the last argument of
        // drawIconCell.
        EXPECT_EQ(31, inside.y);
        EXPECT_EQ(79, inside.width);
        EXPECT_EQ(59, inside.height);

        const zekColor ink = selected ? paletteHighlightTextColor() : kInk;
        const zekColor ground = selected ? paletteHighlightColor() : kPaper;
        SCOPED_TRACE(selected ? "selected" : "not selected");
        // Points come in pairs on either side of an edge, so a bar that is one pixel off fails.
        // The left bar, for example, has ink at (11, 51) but ground at (10, 51) and (11, 50). The
        // ground at (15, 25) lies outside the frame's corner, which shows that the highlight of a
        // selected cell reaches beyond the frame and not just inside it.
        const std::vector<std::pair<zekPoint, zekColor>> points = {
            {zekPoint(15, 25), ground}, {zekPoint(20, 30), ink},    {zekPoint(99, 89), ink},
            {zekPoint(50, 30), ink},    {zekPoint(50, 50), ground}, {zekPoint(11, 51), ink}, // left bar
            {zekPoint(10, 51), ground}, {zekPoint(11, 50), ground}, {zekPoint(19, 69), ink},
            {zekPoint(100, 51), ink},   {zekPoint(107, 69), ink},   {zekPoint(108, 69), ground}, // right bar
            {zekPoint(50, 21), ink},    {zekPoint(50, 20), ground}, {zekPoint(68, 29), ink},     // top bar
            {zekPoint(69, 25), ground}, {zekPoint(50, 89), ink},    {zekPoint(68, 97), ink},     // bottom bar
            {zekPoint(50, 98), ground},
        };
        for (const auto& [p, expected] : points)
            EXPECT_TRUE(sameColor(expected, at(p.x, p.y)))
                << "at " << p.x << "," << p.y << ": " << colorText(at(p.x, p.y));
    }
}

// Glyph shapes vary with the font, so this looks at two regions instead of exact pixels: one
// around the cell's centre (50, 40) that must contain ink, and one at the left that must not.
TEST_F(GlyphCanvas, IconCellCaptionIsCentredInTheInk) {
    d.setFont(u"Arial", 20, 1, 0, 0);
    d.setTextColor(kInk);
    zekRect inside;
    d.drawIconCell(zekRect(0, 0, 100, 80), u"IIII", 1, inside);
    const zekColor ink = paletteHighlightTextColor();
    EXPECT_GT(countExactly(zekRect(30, 25, 40, 30), ink), 0);
    // Nowhere near the left edge of the frame.
    EXPECT_EQ(0, countExactly(zekRect(11, 11, 15, 58), ink));
}

// Builds the expected image from plain drawText calls, grey copies first and black text last, and
// requires drawTextEffect to match it pixel for pixel. The order matters: where copies and text
// overlap, black has to win.
TEST_F(GlyphCanvas, TextEffectDrawsGreyCopiesUnderTheBlackText) {
    d.setFont(u"Arial", 20, 1, 0, 0);
    const zekRect box(20, 20, 100, 40);
    const zekString caption(u"HIH");
    struct Case {
        int style;
        std::vector<zekPoint> offsets;
    };
    // Each style maps to the offsets of its grey copies. Style 9 stands for a value without a
    // meaning of its own and must give the same two copies as style 0: for a box at (20, 20), one
    // at (19, 19) and one at (21, 21).
    const std::vector<Case> cases = {
        {1, {zekPoint(1, 1)}},
        {2, {zekPoint(0, 1)}},
        {3, {zekPoint(0, -1)}},
        {0, {zekPoint(-1, -1), zekPoint(1, 1)}},
        {9, {zekPoint(-1, -1), zekPoint(1, 1)}},
    };
    for (const Case& c : cases) {
        // The same copies drawn one by one on a second image.
        zekDrawable expected;
        // The second image is created from d with the same size, and it gets the same font below.
        // Any difference in font would make the comparison fail for reasons unrelated to the
        // effect.
        ASSERT_EQ(1, expected.createOffscreen(&d, kWidth, kHeight));
        expected.fillRect(zekRect(0, 0, kWidth + 1, kHeight + 1), kPaper);
        expected.setFont(u"Arial", 20, 1, 0, 0);
        expected.setTextColor(kGray);
        for (const zekPoint& o : c.offsets)
            expected.drawText(caption, zekRect(box.x + o.x, box.y + o.y, box.width, box.height), 4, 1, 1);
        expected.setTextColor(kBlack);
        expected.drawText(caption, box, 4, 1, 1);

        clear();
        d.drawTextEffect(caption, box, 4, c.style);
        int differing = 0;
        // Covers the whole canvas and not just the box, because a copy moved by an offset may
        // paint outside it.
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x) {
                zekColor want;
                expected.getNativeGraphic().getPixel(x, y, want);
                differing += sameColor(want, at(x, y)) ? 0 : 1;
            }
        EXPECT_EQ(0, differing) << "style " << c.style;
        // The comparison means something only when the copies did show.
        EXPECT_GT(countExactly(box, kBlack), 0) << "style " << c.style;
        // The second image is reused for the black text alone; its text colour is still kBlack
        // from the drawing above. If the result on d were identical to this, the grey copies would
        // be hidden or absent and the match above would prove nothing about them.
        expected.fillRect(zekRect(0, 0, kWidth + 1, kHeight + 1), kPaper);
        expected.drawText(caption, box, 4, 1, 1);
        int shadowed = 0;
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x) {
                zekColor plain;
                expected.getNativeGraphic().getPixel(x, y, plain);
                shadowed += sameColor(plain, at(x, y)) ? 0 : 1;
            }
        EXPECT_GT(shadowed, 0) << "style " << c.style;
    }
}

// Drawing code switches colours while it works, so a glyph that fails to put them back would tint
// whatever the caller draws next.
TEST_F(GlyphCanvas, EveryGlyphLeavesTheColoursAsItFoundThem) {
    // The table covers separate paths, not just separate glyphs: arrows with and without a shaft,
    // an arrow too small to draw, which has to leave the colours alone when it gives up early, and
    // frames with a title, which also draw text. New glyphs belong in this list too.
    const std::vector<Drawing> glyphs = {
        {"arrow right", [](zekDrawable& g) { g.drawArrowRight(zekRect(0, 0, 20, 20), kInk, 0); }},
        {"arrow right shaft", [](zekDrawable& g) { g.drawArrowRight(zekRect(0, 0, 20, 20), kInk, 1); }},
        {"arrow left", [](zekDrawable& g) { g.drawArrowLeft(zekRect(0, 0, 20, 20), kInk, 1); }},
        {"arrow up too small", [](zekDrawable& g) { g.drawArrowUp(zekRect(0, 0, 2, 2), kInk); }},
        {"arrow down", [](zekDrawable& g) { g.drawArrowDown(zekRect(0, 0, 20, 20), kInk); }},
        {"page up", [](zekDrawable& g) { g.drawPageUpArrow(zekRect(0, 0, 20, 20), kInk); }},
        {"page down", [](zekDrawable& g) { g.drawPageDownArrow(zekRect(0, 0, 20, 20), kInk); }},
        {"top", [](zekDrawable& g) { g.drawTopArrow(zekRect(0, 0, 20, 20), kInk); }},
        {"end", [](zekDrawable& g) { g.drawEndArrow(zekRect(0, 0, 20, 20), kInk); }},
        {"etched lines",
         [](zekDrawable& g) {
             g.drawEtchedHorizontalLine(0, 0, 20);
             g.drawEtchedVerticalLine(0, 0, 20);
         }},
        {"button frame", [](zekDrawable& g) { g.drawButtonFrame(zekRect(0, 40, 80, 30), 1, u"Title", 4); }},
        {"chamfered frame",
         [](zekDrawable& g) { g.drawChamferedFrame(zekRect(0, 40, 80, 30), kInk, u"T", 0); }},
        {"folder", [](zekDrawable& g) { g.drawFolderIcon(zekRect(0, 0, 20, 20)); }},
        {"file", [](zekDrawable& g) { g.drawFileIcon(zekRect(0, 0, 20, 20)); }},
        {"icon cell",
         [](zekDrawable& g) {
             zekRect inside;
             // Selected, so the cell works with the palette's highlight colours and has the most
             // to restore. The area it reports is not used here, but the call needs a variable to
             // write it to.
             g.drawIconCell(zekRect(0, 0, 60, 60), u"Cell", 1, inside);
         }},
        {"text effect", [](zekDrawable& g) { g.drawTextEffect(u"Label", zekRect(0, 0, 60, 20), 0, 0); }},
    };
    expectColoursKept(glyphs);
}

} // namespace
