/*
 * Draws into offscreen images and checks the result by reading pixels back, together with text
 * measuring, line breaking and theme colours. Most tests take a white page with black text, draw
 * on it, and reduce the pixels that are not white to a bounding box or to bands of rows. Expected
 * positions are worked out from the line height and text widths measured in the same run, with
 * small tolerances, so they do not depend on exact glyph shapes. The fixture pins the fonts and
 * resets the theme around each test.
 */
#include "ui/windowing/zekDrawable.h"
#include "ui/windowing/zekGraphics.h"

#include "foundation/themes.h"
#include "ui/windowing/support/FontConfig.h"
#include "ui/windowing/support/colorChecks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

const zekColor kWhite(255, 255, 255);
const zekColor kBlack(0, 0, 0);

// Bounding box of the pixels that differ from white; empty when nothing was drawn.
struct Ink {
    // The starting values are reversed so that the first ink pixel replaces all four through min
    // and max. right stays at -1 if nothing was drawn, which is what empty tests.
    int left = 1 << 30, top = 1 << 30, right = -1, bottom = -1; // inclusive
    bool empty() const { return right < 0; }
    // Twice the centre, which keeps it a whole number: columns 10 to 189 give 199 instead of 99.5.
    // Tolerances on it therefore count half pixels.
    int centreX2() const { return left + right; }
    int centreY2() const { return top + bottom; }
};

// Any colour other than pure white counts as ink, including softened glyph edges, so the page has
// to be white all over before something is drawn.
Ink inkOf(const zekDrawable& d) {
    const Win32Graphic& g = d.getNativeGraphic();
    Ink ink;
    for (int y = 0; y < g.getOffscreenHeight(); ++y)
        for (int x = 0; x < g.getOffscreenWidth(); ++x) {
            zekColor c;
            g.getPixel(x, y, c);
            if (sameColor(c, kWhite)) continue;
            ink.left = std::min(ink.left, x);
            ink.right = std::max(ink.right, x);
            ink.top = std::min(ink.top, y);
            ink.bottom = std::max(ink.bottom, y);
        }
    return ink;
}

// Rows that hold ink, merged into bands: one band per drawn line of text.
std::vector<std::pair<int, int>> inkBands(const zekDrawable& d) {
    const Win32Graphic& g = d.getNativeGraphic();
    std::vector<std::pair<int, int>> bands;
    for (int y = 0; y < g.getOffscreenHeight(); ++y) {
        bool any = false;
        for (int x = 0; x < g.getOffscreenWidth() && !any; ++x) {
            zekColor c;
            g.getPixel(x, y, c);
            any = !sameColor(c, kWhite);
        }
        if (!any) continue;
        // A row that directly follows the last band extends it, and a blank row starts a new one.
        // Ink in rows 12 to 20 and 25 to 33 gives two bands. A line made only of letters with a
        // gap, such as a lone i, would count as two, so the texts used with this need taller
        // letters beside them.
        if (!bands.empty() && bands.back().second == y - 1)
            bands.back().second = y;
        else
            bands.emplace_back(y, y);
    }
    return bands;
}

// A white image with the default font selected and black text.
std::unique_ptr<zekDrawable> page(int width, int height, int dpi = 96) {
    auto d = std::make_unique<zekDrawable>();
    // The image has to come first: without a device context the drawable keeps neither font nor
    // colours.
    d->getNativeGraphic().createImage(width, height, dpi, dpi);
    // One more in each direction, because a fill leaves out the last column and row of its
    // rectangle. Without it a black edge would remain and count as ink.
    d->fillRect(zekRect(0, 0, width + 1, height + 1), kWhite);
    d->setFont(defaultFontName, defaultFontSize, 0, 0, 0);
    d->setTextColor(kBlack);
    return d;
}

// The theme is global, so it is reset on both sides of a test. TearDown runs even when a failed
// ASSERT leaves the test early, which a reset at the end of the test body would not.
class DrawableTest : public ::testing::Test {
protected:
    void SetUp() override {
        pinTestFonts();
        setColorTheme(u"taupe");
    }
    void TearDown() override { setColorTheme(u"taupe"); }
};

} // namespace

TEST_F(DrawableTest, WithoutDeviceContextNothingIsDrawnOrRemembered) {
    zekGraphics d;
    zekRect r(0, 0, 50, 20);
    // Without a device context the line height is a fixed fallback of 22, while widths measure 0.
    EXPECT_EQ(d.getLineHeight(u"M"), 22);
    EXPECT_EQ(d.getTextWidth(u"Total"), 0);
    EXPECT_EQ(d.drawText(u"Total", r, 0, 1, 1), 0);
    EXPECT_EQ(d.drawVerticalText(u"Total", r, 0), 0);
    d.setFont(u"Arial", 12, 1, 0, 0);
    EXPECT_EQ(d.getFont().name.length(), 0) << "font record unchanged without a device context";
    d.setBackgroundColor(zekColor(9, 9, 9));
    EXPECT_TRUE(sameColor(d.getBackgroundColor(), kBlack)) << "cache keeps its first value";
    zekDrawable other;
    // The source given here has no device context itself, so there is nothing to derive an
    // offscreen image from. Null gives the same answer.
    EXPECT_EQ(d.createOffscreen(&other, 10, 10), 0);
    EXPECT_EQ(d.createOffscreen(nullptr, 10, 10), 0);
    std::vector<zekString> lines{u"old"};
    // As widths are 0 here, no line can exceed 100 and the whole text stays together. The old
    // entry has to go, since the list is replaced and not extended.
    d.wrapTextFromEnd(u"a b", lines, 100);
    ASSERT_EQ(lines.size(), 1u) << "nothing measures wider than 0: one line";
    EXPECT_EQ(std::u16string(lines[0].cStr()), u"a b");
}

TEST_F(DrawableTest, BackBufferIsPaintedAndCopiedToTheSurface) {
    zekGraphics surface;
    ASSERT_EQ(surface.getNativeGraphic().createImage(40, 30), 1);
    zekGraphics back;
    ASSERT_EQ(back.createOffscreen(&surface, 40, 30), 1);
    back.fillRect(zekRect(0, 0, 41, 31), zekColor(1, 2, 3));
    // With the last column and row left out, this covers columns 10 to 19 and rows 10 to 14.
    back.fillRect(zekRect(10, 10, 11, 6), zekColor(200, 0, 0));
    // The copy takes its size exactly, unlike a fill: starting at 5,5 it covers columns 5 to 24
    // and rows 5 to 19. So 24,19 is the last pixel copied, and 4,4 still has the black of the new
    // image.
    EXPECT_NE(surface.copyRect(&back, 5, 5, 20, 15, 5, 5), 0);
    zekColor c;
    surface.getNativeGraphic().getPixel(10, 10, c);
    EXPECT_TRUE(sameColor(c, zekColor(200, 0, 0)));
    surface.getNativeGraphic().getPixel(4, 4, c);
    EXPECT_TRUE(sameColor(c, kBlack)) << "outside the copied rectangle";
    surface.getNativeGraphic().getPixel(24, 19, c);
    EXPECT_TRUE(sameColor(c, zekColor(1, 2, 3)));

    // Re-created at a new size, the back buffer starts with default colours.
    back.setTextColor(zekColor(7, 7, 7));
    back.releaseOffscreen();
    EXPECT_EQ(back.getNativeGraphic().getDeviceContext(), nullptr);
    ASSERT_EQ(back.createOffscreen(&surface, 60, 50), 1);
    EXPECT_TRUE(sameColor(back.getTextColor(), kBlack));
    EXPECT_EQ(surface.copyRect(nullptr, 0, 0, 5, 5, 0, 0), 0);
}

TEST_F(DrawableTest, CompositeOperationsLeaveTheColoursAsTheyFoundThem) {
    const zekPoint triangle[] = {{2, 2}, {20, 2}, {10, 15}};
    // Each of these changes colours or the background mode on the way and must put them back,
    // because callers set a colour once and then go on drawing. The image file does not exist, so
    // that row covers the way out on failure.
    const std::vector<std::pair<const char*, std::function<void(zekDrawable&)>>> operations = {
        {"fillRect", [](zekDrawable& d) { d.fillRect(zekRect(0, 0, 10, 10), zekColor(1, 1, 1)); }},
        {"fillBackground", [](zekDrawable& d) { d.fillBackground(zekRect(0, 0, 10, 10)); }},
        {"fillGradient", [](zekDrawable& d) { d.fillBlueGradient(zekRect(0, 0, 10, 10)); }},
        {"fillFace", [](zekDrawable& d) { d.fillFace(zekRect(0, 0, 10, 10)); }},
        {"setPixel", [](zekDrawable& d) { d.setPixel(3, 3, zekColor(1, 1, 1)); }},
        {"drawLineColored", [](zekDrawable& d) { d.drawLineColored(0, 0, 9, 9, zekColor(1, 2, 3)); }},
        {"drawRectColored",
         [](zekDrawable& d) { d.drawRectColored(zekRect(0, 0, 9, 9), zekColor(1, 2, 3)); }},
        {"drawGrayBorder", [](zekDrawable& d) { d.drawGrayBorder(zekRect(0, 0, 9, 9)); }},
        {"fillPolygon", [&](zekDrawable& d) { d.fillPolygon(triangle, 3); }},
        {"drawImageFile",
         [](zekDrawable& d) {
             zekRect out;
             d.drawImageFile(u"/nonexistent.png", zekRect(0, 0, 9, 9), 0, out, 0);
         }},
        {"drawText", [](zekDrawable& d) { d.drawText(u"Total", zekRect(0, 0, 60, 20), 4, 1, 1); }},
    };
    for (const auto& [name, operation] : operations) {
        // A new page for every operation keeps a colour left behind by one from hiding or causing
        // a failure in the next.
        auto d = page(30, 30);
        d->setBackgroundColor(zekColor(10, 20, 30));
        d->setTextColor(zekColor(40, 50, 60));
        // Opaque mode is set explicitly, so an operation that switches to transparent for its text
        // and does not switch back is noticed.
        d->setTransparent(0);
        operation(*d);
        EXPECT_TRUE(sameColor(d->getBackgroundColor(), zekColor(10, 20, 30))) << name;
        EXPECT_TRUE(sameColor(d->getTextColor(), zekColor(40, 50, 60))) << name;
        EXPECT_EQ(d->getNativeGraphic().isTransparent(), 0) << name << ": background mode restored";
    }
}

TEST_F(DrawableTest, LinePrimitivesUseTheTextColourAndFillsTheirOwn) {
    auto d = page(20, 20);
    d->setTextColor(zekColor(0, 0, 200));
    d->setBackgroundColor(zekColor(0, 200, 0));
    d->drawLine(0, 0, 10, 0);
    d->drawRect(zekRect(2, 4, 6, 6));
    d->fillBackground(zekRect(12, 12, 5, 5));
    zekColor c;
    d->getNativeGraphic().getPixel(9, 0, c);
    EXPECT_TRUE(sameColor(c, zekColor(0, 0, 200)));
    // The outline includes its far edges: 2 + 6 - 1 = 7 and 4 + 6 - 1 = 9. The fill below stops
    // one short, covering 12 to 15 for a width of 5, so column 16 stays white.
    d->getNativeGraphic().getPixel(7, 9, c);
    EXPECT_TRUE(sameColor(c, zekColor(0, 0, 200))) << "bottom-right corner of the outline";
    d->getNativeGraphic().getPixel(15, 15, c);
    EXPECT_TRUE(sameColor(c, zekColor(0, 200, 0)));
    d->getNativeGraphic().getPixel(16, 15, c);
    EXPECT_TRUE(sameColor(c, kWhite)) << "fill leaves the right column";
}

TEST_F(DrawableTest, ThemeShortcutsFollowTheCurrentTheme) {
    // The theme has to be switched before the table is built, because the colours in it are looked
    // up at that moment and stored as values.
    setColorTheme(u"flat");
    struct Case {
        const char* name;
        zekColor actual, expected;
    };
    const std::vector<Case> cases = {
        {"face", themeFaceColor(), {254, 254, 254}},
        {"text", themeTextColor(), {34, 34, 34}},
        {"header face", themeHeaderFaceColor(), {229, 229, 229}},
        {"header text", themeHeaderTextColor(), {0, 0, 0}},
        {"alt face", themeAltFaceColor(), {230, 230, 230}},
        {"button text", themeButtonTextColor(), {0, 0, 0}},
        {"panel", themePanelColor(), {229, 229, 229}},
        {"disabled field", themeFieldBackgroundColor(false), {229, 229, 229}},
        {"disabled text", themeEnabledTextColor(false), {128, 128, 128}},
        {"required field", requiredFieldColor(), {255, 255, 192}},
    };
    for (const Case& c : cases)
        EXPECT_TRUE(sameColor(c.actual, c.expected)) << c.name << ": " << colorText(c.actual);
    zekDrawable d;
    EXPECT_EQ(d.isFlatTheme(), 1);
    setColorTheme(u"taupe");
    EXPECT_EQ(d.isFlatTheme(), 0);

    auto p = page(10, 10);
    // The two rectangles do not touch: the first fill covers 0 to 4 and the second 5 to 9 in both
    // directions, so each pixel read below belongs to one of them only.
    p->fillFieldBackground(zekRect(0, 0, 6, 6), 0);
    p->fillRequiredFieldHighlight(zekRect(5, 5, 6, 6));
    zekColor c;
    p->getNativeGraphic().getPixel(0, 0, c);
    EXPECT_TRUE(sameColor(c, zekColor(230, 226, 214))) << "taupe light face: " << colorText(c);
    p->getNativeGraphic().getPixel(9, 9, c);
    EXPECT_TRUE(sameColor(c, zekColor(255, 255, 192)));
}

TEST_F(DrawableTest, FontSizesScaleWithTheDevicesResolution) {
    auto screen = page(50, 50, 96);
    auto printer = page(50, 50, 300);
    int screenHeight = screen->getLineHeight();
    int printerHeight = printer->getLineHeight();
    // 10 points are a 13-pixel em at 96 dpi; the line is a little taller than the em.
    EXPECT_GE(screenHeight, 14);
    EXPECT_LE(screenHeight, 18);
    // One pixel of the line height is taken as not growing with the resolution, so it is removed
    // before scaling. A screen line of 16 gives 15 * 3.125 = 46.9, and the printer line without
    // its extra pixel has to lie within 3.5 of that.
    EXPECT_NEAR(printerHeight - 1, (screenHeight - 1) * 300.0 / 96.0, 3.5);
    EXPECT_NEAR(printer->getTextWidth(u"Subtotal"), screen->getTextWidth(u"Subtotal") * 300.0 / 96.0, 6);

    // Only the font counts, not the sample; bigger points give taller lines.
    EXPECT_EQ(screen->getLineHeight(u"M"), screen->getLineHeight(u"gy"));
    screen->setFont(u"Arial", 20, 0, 0, 0);
    // The same fixed pixel is taken out here: a line of 16 at 10 points leads to about 15 * 2 + 1
    // = 31 at 20 points.
    EXPECT_NEAR(screen->getLineHeight() - 1, (screenHeight - 1) * 2, 2);
    EXPECT_EQ(screen->getFont().size, 20);

    // Width relations: the empty text is 0, bold is wider, wider glyphs are wider.
    screen->setFont(u"Arial", 10, 0, 0, 0);
    EXPECT_EQ(screen->getTextWidth(zekString()), 0);
    EXPECT_GT(screen->getTextWidth(u"WWW"), screen->getTextWidth(u"iii"));
    // Measured before the switch to bold, with the same font and size, so that only the weight
    // differs in the comparison.
    int regular = screen->getTextWidth(u"Register");
    screen->setFont(u"Arial", 10, 1, 0, 0);
    EXPECT_GT(screen->getTextWidth(u"Register"), regular);
    EXPECT_EQ(screen->getFont().bold, 1);
}

TEST_F(DrawableTest, OneLineAlignmentCodes) {
    enum Horizontal { Left, Centre, Right };
    enum Vertical { Top, Middle, Bottom };
    struct Case {
        int align, verticalCentre;
        Horizontal horizontal;
        Vertical vertical;
    };
    // The last argument matters only for codes 0, 2 and 4, where it chooses between middle and
    // top. Code 1 stays at the top and code 3 at the bottom even when it is 1. Codes outside the
    // range, 5 and -1, behave like 0.
    const std::vector<Case> cases = {
        {0, 1, Left, Middle}, {0, 0, Left, Top},      {1, 1, Centre, Top},    {2, 1, Right, Middle},
        {2, 0, Right, Top},   {3, 1, Centre, Bottom}, {4, 1, Centre, Middle}, {4, 0, Centre, Top},
        {5, 1, Left, Middle}, {-1, 1, Left, Middle},
    };
    const zekRect rect(10, 10, 181, 81); // box 10..189 x 10..89
    for (const Case& c : cases) {
        SCOPED_TRACE("align " + std::to_string(c.align) + " vcentre " + std::to_string(c.verticalCentre));
        auto d = page(200, 100);
        int lineHeight = d->getLineHeight();
        EXPECT_EQ(d->drawText(u"MMM", rect, c.align, 1, c.verticalCentre), 1);
        Ink ink = inkOf(*d);
        ASSERT_FALSE(ink.empty());
        // This holds for every alignment: the ink stays in the box, whose last column is 10 + 181
        // - 2 = 189. The checks that follow then only have to look at the side the text leans to.
        EXPECT_GE(ink.left, 10);
        EXPECT_LE(ink.right, 189);
        switch (c.horizontal) {
        case Left:
            // Two pixels are allowed because a glyph need not begin exactly at the left edge of
            // its cell.
            EXPECT_LE(ink.left, 12);
            break;
        case Right:
            EXPECT_GE(ink.right, 186);
            break;
        case Centre:
            // Both sides are doubled centres, so the 3 allows a shift of one and a half pixels.
            EXPECT_NEAR(ink.centreX2(), 10 + 189, 3);
            break;
        }
        switch (c.vertical) {
        case Top:
            EXPECT_GE(ink.top, 10);
            EXPECT_LE(ink.bottom, 10 + lineHeight);
            break;
        case Middle:
            EXPECT_NEAR(ink.centreY2(), 10 + 89, 5);
            break;
        case Bottom:
            // The line may reach up to row 90, and its top is at most one line height and a pixel
            // above that.
            EXPECT_GE(ink.top, 90 - lineHeight - 1);
            EXPECT_LE(ink.bottom, 90);
            break;
        }
    }
}

TEST_F(DrawableTest, OneLineTextIsClippedToItsBox) {
    auto d = page(200, 60);
    int lineHeight = d->getLineHeight();
    // Align 3 in a rectangle lower than a line starts the box at the rectangle's top.
    d->drawText(u"MMM", zekRect(20, 30, 100, 4), 3, 1, 1);
    Ink low = inkOf(*d);
    ASSERT_FALSE(low.empty());
    EXPECT_GE(low.top, 30);
    EXPECT_LE(low.bottom, 30 + lineHeight);

    d = page(200, 60);
    d->drawText(u"A long caption that cannot fit", zekRect(20, 5, 40, 30), 0, 1, 1);
    Ink clipped = inkOf(*d);
    EXPECT_GE(clipped.left, 20);
    // The rectangle covers columns 20 to 59, so 58 is the last one the text may touch.
    EXPECT_LE(clipped.right, 58) << "right column of the rectangle stays free";

    d = page(200, 60);
    // An empty box still answers 1, so the return value does not say whether anything became
    // visible.
    EXPECT_EQ(d->drawText(u"MMM", zekRect(20, 5, 0, 30), 0, 1, 1), 1);
    EXPECT_TRUE(inkOf(*d).empty());

    // Line breaks are not honoured in one line.
    d = page(200, 60);
    d->drawText(u"ab\r\ncd", zekRect(0, 0, 200, 60), 0, 1, 1);
    EXPECT_EQ(inkBands(*d).size(), 1u);
}

TEST_F(DrawableTest, WordWrapBreaksLinesGreedily) {
    auto d = page(300, 50);
    Win32Graphic& g = d->getNativeGraphic();
    // The limits in the table come from the measured width, so they sit exactly on the boundary
    // with any font: a line as wide as the box still fits, and one pixel less breaks it.
    int twoWords = d->getTextWidth(u"Cash Card");
    struct Case {
        const char* name;
        const char16_t* text;
        int width;
        std::vector<std::u16string> lines;
    };
    // Blanks and breaks, alone or in runs, only separate words, so no empty lines arise. A word
    // that is too wide is kept whole on a line of its own. The first row also needs the last two
    // words together to be no narrower than the first two.
    const std::vector<Case> cases = {
        {"narrower than any two words", u"Cash Card Check", twoWords - 1, {u"Cash", u"Card", u"Check"}},
        {"room for exactly two", u"Cash Card Check", twoWords, {u"Cash Card", u"Check"}},
        {"breaks and runs of spaces", u"\r\nCash   Card\n\n\rCheck\r\n", 1000, {u"Cash Card", u"Check"}},
        {"a word wider than the box stands alone", u"Authorization", 5, {u"Authorization"}},
        {"wide word between short ones", u"a Authorization b", 20, {u"a", u"Authorization", u"b"}},
        {"only blanks and breaks", u"  \r\n   \n ", 1000, {}},
        {"empty", u"", 1000, {}},
    };
    for (const Case& c : cases) {
        // The leftover entry proves that the list is cleared, also in the rows that expect no
        // lines at all.
        std::vector<zekString> lines{u"left over"};
        g.splitParagraphs(c.text, lines, zekRect(0, 0, c.width, 50));
        ASSERT_EQ(lines.size(), c.lines.size()) << c.name;
        for (std::size_t i = 0; i < lines.size(); ++i)
            EXPECT_EQ(std::u16string(lines[i].cStr()), c.lines[i]) << c.name << " line " << i;
    }
}

TEST_F(DrawableTest, MultilinePlacement) {
    const zekString fiveLines(u"one\ntwo\nthree\nfour\nfive");
    auto probe = page(10, 10);
    // The line height does not depend on the page size, so one small page serves for all the
    // limits below.
    const int L = probe->getLineHeight();

    // Only as many lines as fit are drawn.
    auto d = page(200, 200);
    // Room for exactly two lines out of five: the remaining ones are dropped instead of being
    // drawn cut off or below the rectangle.
    d->drawMultilineText(fiveLines, zekRect(10, 10, 150, 2 * L), 1);
    auto bands = inkBands(*d);
    ASSERT_EQ(bands.size(), 2u);
    EXPECT_GE(bands[0].first, 10);
    EXPECT_LT(bands[1].second, 10 + 2 * L);

    // Placement 3: the last line ends at the bottom edge, the first directly above it.
    d = page(200, 200);
    zekRect tall(10, 10, 150, 150);
    d->drawMultilineText(u"first\nsecond", tall, 3);
    bands = inkBands(*d);
    ASSERT_EQ(bands.size(), 2u);
    EXPECT_GT(bands[0].first, tall.bottom() - 2 * L);
    EXPECT_LE(bands[1].second, tall.bottom());
    EXPECT_GT(bands[1].second, tall.bottom() - L);
    // The bands must not touch, otherwise they would have been merged and the count of two above
    // would fail.
    EXPECT_LT(bands[0].second, bands[1].first);

    // Placement 1 starts at the top; others centre the block.
    d = page(200, 200);
    d->drawMultilineText(u"first\nsecond", tall, 1);
    bands = inkBands(*d);
    ASSERT_EQ(bands.size(), 2u);
    EXPECT_LT(bands[0].first, 10 + L);
    d = page(200, 200);
    d->drawMultilineText(u"first\nsecond", tall, 4);
    Ink block = inkOf(*d);
    // Both sides are doubled centres, so a tolerance of one line height allows the block to be off
    // by half a line.
    EXPECT_NEAR(block.centreY2(), tall.y + tall.bottom(), L);

    // Placement 0 aligns each line left, 2 right; 1 centres each line.
    for (int placement : {0, 1, 2}) {
        d = page(200, 200);
        // The text fits on one line, so its ink box shows how that line is aligned without other
        // lines widening it.
        d->drawMultilineText(u"Total due", tall, placement);
        Ink ink = inkOf(*d);
        if (placement == 0)
            EXPECT_LE(ink.left, 12);
        else if (placement == 2)
            EXPECT_GE(ink.right, tall.right() - 4);
        else
            EXPECT_NEAR(ink.centreX2(), tall.x + tall.right(), 3);
    }

    // A single word wider than the rectangle: one line, no empty line before it.
    d = page(200, 200);
    // The rectangle has room for three lines, so an empty line before the word would show as a
    // band starting lower than the first line.
    d->drawMultilineText(u"SUBTOTALS", zekRect(50, 10, 20, 3 * L), 1);
    bands = inkBands(*d);
    ASSERT_EQ(bands.size(), 1u);
    EXPECT_LT(bands[0].first, 10 + L);

    // Blanks and breaks only: nothing at all.
    d = page(200, 200);
    d->drawMultilineText(u" \r\n  \n", tall, 4);
    EXPECT_TRUE(inkOf(*d).empty());

    // drawText with singleLine 0 wraps.
    d = page(200, 200);
    // The box is just wide enough for one of the words, so each word gets a line of its own and
    // three bands result.
    d->drawText(u"Cash Card Check", zekRect(10, 10, d->getTextWidth(u"Check") + 2, 150), 1, 0, 1);
    EXPECT_EQ(inkBands(*d).size(), 3u);
}

TEST_F(DrawableTest, WrapTextFromEndFillsTheLastLineFirst) {
    auto d = page(10, 10);
    int twoWords = d->getTextWidth(u"bb cc");
    struct Case {
        const char16_t* text;
        int maxWidth;
        std::vector<std::u16string> lines;
    };
    // Lines are filled from the last one backwards, so the short line comes first: with room for
    // two words, the last two stay together and aa is left alone above them. A limit of 1 still
    // gives each word its line, runs of blanks collapse, and blank or empty text gives no lines.
    const std::vector<Case> cases = {
        {u"aa bb cc", twoWords, {u"aa", u"bb cc"}},
        {u"aa  bb   cc ", twoWords, {u"aa", u"bb cc"}},
        {u"aa bb cc", 10000, {u"aa bb cc"}},
        {u"aa bb cc", 1, {u"aa", u"bb", u"cc"}},
        {u"   ", 100, {}},
        {u"", 100, {}},
    };
    for (const Case& c : cases) {
        std::vector<zekString> lines{u"stale"};
        d->wrapTextFromEnd(c.text, lines, c.maxWidth);
        ASSERT_EQ(lines.size(), c.lines.size()) << std::string(zekString(c.text).toUtf8());
        for (std::size_t i = 0; i < lines.size(); ++i) EXPECT_EQ(std::u16string(lines[i].cStr()), c.lines[i]);
    }
}

TEST_F(DrawableTest, VerticalTextRunsUpwardInsideItsBox) {
    auto d = page(60, 200);
    // Measured as ordinary horizontal text. After the quarter turn this width has to show up as
    // the height of the ink.
    int width = d->getTextWidth(u"Appointments");
    zekRect rect(10, 10, 40, 180);
    EXPECT_EQ(d->drawVerticalText(u"Appointments", rect, 0), 1);
    Ink ink = inkOf(*d);
    ASSERT_FALSE(ink.empty());
    EXPECT_GT(ink.bottom - ink.top, ink.right - ink.left) << "taller than wide";
    EXPECT_NEAR(ink.bottom - ink.top, width, 4);
    EXPECT_GE(ink.top, 10);
    EXPECT_LE(ink.bottom, rect.bottom());
    EXPECT_GT(ink.bottom, rect.bottom() - 6) << "aligned to the bottom";
    // The box covers columns 10 to 49, and the comparison is again with the doubled centre, so 6
    // allows three pixels.
    EXPECT_NEAR(ink.centreX2(), 10 + 49, 6) << "centred across";

    // Placement 1 ends the box 20 pixels below the text's length.
    d = page(60, 200);
    d->drawVerticalText(u"Appointments", rect, 1);
    ink = inkOf(*d);
    // Here the lower limit follows the text and not the rectangle: the ink ends 10 to 20 pixels
    // below the point that the text's length reaches from the top at 10.
    EXPECT_LE(ink.bottom, 10 + width + 20);
    EXPECT_GT(ink.bottom, 10 + width + 10);

    // A width of 1 or a height of 0 leaves no room to draw in, and the call answers 0 instead of
    // 1.
    EXPECT_EQ(d->drawVerticalText(u"x", zekRect(0, 0, 1, 50), 0), 0);
    EXPECT_EQ(d->drawVerticalText(u"x", zekRect(0, 0, 50, 0), 0), 0);
    EXPECT_TRUE(sameColor(d->getTextColor(), kBlack));
}
