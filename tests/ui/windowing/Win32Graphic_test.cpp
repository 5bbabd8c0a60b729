/*
 * Draws on small in-memory images and on one PDF page through Win32Graphic, then compares return
 * values and pixels read back with worked-out expectations. A drawing test first gives the graphic
 * a context, by creating an image or attaching a cairo context, because without one the operations
 * do nothing. Picture tests write their own input files into a temporary folder that disappears
 * with the test. Fills leave out the right column and bottom row, so a rectangle meant to cover a
 * whole image is one larger than the image in both directions.
 */
#include "ui/windowing/Win32Graphic.h"

#include "ui/windowing/support/FontConfig.h"
#include "ui/windowing/support/colorChecks.h"

#include <cairo-pdf.h>
#include <cairo.h>
#include <gdk-pixbuf/gdk-pixbuf.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <unistd.h>

namespace {

const zekColor kWhite(255, 255, 255);
const zekColor kBlack(0, 0, 0);
const zekColor kRed(255, 0, 0);
// The three channels differ, so a mix-up of red, green and blue would show in a comparison.
const zekColor kGrey(10, 20, 30);

// The odd starting colour keeps a failed read from passing as black. EXPECT is used because the
// fatal ASSERT macros need a function that returns void.
zekColor pixelAt(const Win32Graphic& g, int x, int y) {
    zekColor c(1, 2, 3);
    EXPECT_EQ(g.getPixel(x, y, c), 1) << "pixel " << x << "," << y;
    return c;
}

// Every pixel of the image that is not the background.
std::vector<std::pair<int, int>> changedPixels(const Win32Graphic& g, const zekColor& background) {
    // Collects row by row from the top. The extent is the size of the graphic's own bitmap, so the
    // graphic must have been given one.
    std::vector<std::pair<int, int>> result;
    for (int y = 0; y < g.getOffscreenHeight(); ++y)
        for (int x = 0; x < g.getOffscreenWidth(); ++x)
            if (!sameColor(pixelAt(g, x, y), background)) result.emplace_back(x, y);
    return result;
}

// Owns a uniquely named folder for one test and removes it with its contents on destruction.
class TempFolder {
public:
    TempFolder() {
        // TMPDIR counts only when it is an absolute path; otherwise /tmp is used.
        const char* base = std::getenv("TMPDIR");
        std::string pattern = std::string(base && base[0] == '/' ? base : "/tmp") + "/zekgraphic-XXXXXX";
        // mkdtemp writes the final name over the X characters, so it needs a writable,
        // null-terminated buffer and not the string's constant data.
        std::vector<char> buffer(pattern.begin(), pattern.end());
        buffer.push_back('\0');
        if (::mkdtemp(buffer.data())) m_path = buffer.data();
    }
    ~TempFolder() {
        // Passing an error code selects the overload that reports a failed removal without
        // throwing, which matters in a destructor.
        std::error_code ignored;
        std::filesystem::remove_all(m_path, ignored);
    }
    std::string file(const std::string& name) const { return m_path + "/" + name; }

private:
    std::string m_path;
};

// A picture of width x height in one colour; with a transparent left half when asked.
bool savePicture(const std::string& path, const char* type, int width, int height, const zekColor& color,
                 bool transparentLeft = false) {
    GdkPixbuf* pixbuf = gdk_pixbuf_new(GDK_COLORSPACE_RGB, TRUE, 8, width, height);
    // The fill colour is packed as red, green, blue, alpha from the top byte down, so pure red is
    // 0xFF0000FF. Red is widened first because 255 shifted left by 24 does not fit a signed int.
    guint32 rgba = (static_cast<guint32>(color.red) << 24) | (color.green << 16) | (color.blue << 8) | 0xFF;
    gdk_pixbuf_fill(pixbuf, rgba);
    if (transparentLeft) {
        // A pixel takes four bytes with alpha last, hence the + 3. Rows are stepped by the
        // rowstride, which may be larger than width * 4. For a width of 20, columns 0 to 9 become
        // transparent.
        guchar* pixels = gdk_pixbuf_get_pixels(pixbuf);
        int stride = gdk_pixbuf_get_rowstride(pixbuf);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width / 2; ++x) pixels[y * stride + x * 4 + 3] = 0;
    }
    GdkPixbuf* toSave = pixbuf;
    // These two types are saved from a copy flattened onto black, without an alpha channel. The
    // copy is a separate object, so it is released separately below.
    if (std::string(type) == "jpeg" || std::string(type) == "bmp")
        toSave = gdk_pixbuf_composite_color_simple(pixbuf, width, height, GDK_INTERP_NEAREST, 255, 1, 0, 0);
    gboolean ok = gdk_pixbuf_save(toSave, path.c_str(), type, nullptr, nullptr);
    if (toSave != pixbuf) g_object_unref(toSave);
    g_object_unref(pixbuf);
    return ok;
}

// A 2 x 2 red GIF, coded by hand (no GIF encoder ships with the decoder).
void writeRedGif(const std::string& path) {
    const unsigned char bytes[] = {'G', 'I',  'F', '8', '9', 'a', 2, 0,    2,    0,    0x80, 0,
                                   0,   0xFF, 0,   0,   0,   0,   0, 0x2C, 0,    0,    0,    0,
                                   2,   0,    2,   0,   0,   2,   3, 0x04, 0x00, 0x05, 0,    0x3B};
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes), sizeof(bytes));
}

class Win32GraphicTest : public ::testing::Test {
protected:
    // Pins the fonts before each test, so that line heights and the font named in the PDF do not
    // depend on the machine's own setup.
    void SetUp() override { pinTestFonts(); }
};

} // namespace

TEST_F(Win32GraphicTest, WithoutContextEveryOperationDoesNothing) {
    Win32Graphic g;
    // A recognisable colour, so that the check after getTextColor() can tell an untouched output
    // from one set to black.
    zekColor c(1, 2, 3);
    zekRect r(0, 0, 10, 10);
    zekRect out;
    zekPoint points[3];
    EXPECT_EQ(g.getDeviceContext(), nullptr);
    EXPECT_EQ(g.getTextWidth(u"abc"), 0);
    // The line height is the exception: without a context it falls back to 22, while the text
    // width is 0.
    EXPECT_EQ(g.getLineHeight(), 22);
    EXPECT_EQ(g.fillRect(r, kRed), 0);
    EXPECT_EQ(g.drawLine(0, 0, 5, 5), 0);
    EXPECT_EQ(g.drawRect(r), 0);
    EXPECT_EQ(g.fillPolygon(points, 3), 0);
    EXPECT_EQ(g.fillGradient(r, kRed, kBlack), 0);
    EXPECT_EQ(g.setFont(zekFont(u"Arial", 10)), 0);
    EXPECT_EQ(g.drawText(u"x", r, 0, 1, 1), 0);
    EXPECT_EQ(g.setTextColor(kRed), 0);
    EXPECT_EQ(g.getTextColor(c), 0);
    EXPECT_TRUE(sameColor(c, zekColor(1, 2, 3)));
    EXPECT_EQ(g.drawImageFile(u"/nonexistent.png", r, 0, out, 0), 0);
}

TEST_F(Win32GraphicTest, OffscreenAndBorrowedContextLifecycle) {
    Win32Graphic screen;
    ASSERT_EQ(screen.createImage(20, 10), 1);
    EXPECT_NE(screen.getDeviceContext(), nullptr);
    EXPECT_TRUE(sameColor(pixelAt(screen, 0, 0), kBlack)) << "a new bitmap starts black";

    Win32Graphic back;
    Win32Graphic empty;
    EXPECT_EQ(back.createOffscreen(nullptr, 5, 5), 0);
    EXPECT_EQ(back.createOffscreen(&empty, 5, 5), 0);
    ASSERT_EQ(back.createOffscreen(&screen, 8, 6), 1);
    // Remembered so that the failed calls below can be shown to keep the very same context, not
    // merely some context.
    cairo_t* owned = back.getDeviceContext();
    EXPECT_EQ(back.ownsOffscreen(), 1);
    EXPECT_EQ(back.getOffscreenWidth(), 8);

    // A source without a context, or a null context, leaves the owned bitmap in place.
    EXPECT_EQ(back.createOffscreen(&empty, 50, 50), 0);
    back.attachDeviceContext(nullptr);
    EXPECT_EQ(back.getDeviceContext(), owned);
    EXPECT_EQ(back.getOffscreenWidth(), 8);

    // Attaching releases the owned bitmap; releasing a borrowed context only forgets it.
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 4, 4);
    cairo_t* borrowed = cairo_create(surface);
    back.attachDeviceContext(borrowed, 150, 150);
    EXPECT_EQ(back.getDeviceContext(), borrowed);
    EXPECT_EQ(back.ownsOffscreen(), 0);
    EXPECT_EQ(back.getDpiY(), 150);
    back.releaseOffscreen();
    EXPECT_EQ(back.getDeviceContext(), nullptr);
    // A count of 1 means that neither attaching nor releasing left a reference behind. The test is
    // still the owner and destroys the context itself.
    EXPECT_EQ(cairo_get_reference_count(borrowed), 1u);
    EXPECT_EQ(cairo_status(borrowed), CAIRO_STATUS_SUCCESS);
    cairo_destroy(borrowed);
    cairo_surface_destroy(surface);

    // Failed creation after the release leaves the graphic empty.
    ASSERT_EQ(back.createImage(4, 4), 1);
    // The existing bitmap is released before the new size is tried, so a width of 0 loses the 4 x
    // 4 image as well.
    EXPECT_EQ(back.createImage(0, 4), 0);
    EXPECT_EQ(back.getDeviceContext(), nullptr);
}

TEST_F(Win32GraphicTest, FillsLeaveOutRightColumnAndBottomRow) {
    struct Case {
        zekRect rect;
        int result;
        int left, top, right, bottom; // filled pixels, exclusive right and bottom
    };
    // A rectangle at 3,2 of size 4 x 6 fills columns 3 to 5 and rows 2 to 6. A width or height of
    // 1 therefore leaves nothing to fill and gives 0, as do zero and negative sizes.
    const std::vector<Case> cases = {
        {{0, 0, 10, 10}, 1, 0, 0, 9, 9}, {{3, 2, 4, 6}, 1, 3, 2, 6, 7}, {{5, 5, 1, 10}, 0, 0, 0, 0, 0},
        {{5, 5, 10, 1}, 0, 0, 0, 0, 0},  {{5, 5, 0, 0}, 0, 0, 0, 0, 0}, {{5, 5, -4, 4}, 0, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        Win32Graphic g;
        ASSERT_EQ(g.createImage(16, 16), 1);
        EXPECT_EQ(g.fillRect(c.rect, kRed), c.result) << c.rect.x << "," << c.rect.width;
        // Checks the whole image, so that a pixel painted outside the rectangle is caught too.
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 16; ++x) {
                bool inside = x >= c.left && x < c.right && y >= c.top && y < c.bottom;
                ASSERT_TRUE(sameColor(pixelAt(g, x, y), inside ? kRed : kBlack))
                    << "rect " << c.rect.x << "," << c.rect.y << "," << c.rect.width << "," << c.rect.height
                    << " pixel " << x << "," << y;
            }
    }
}

TEST_F(Win32GraphicTest, LinesLeaveOutTheirEndPoint) {
    struct Case {
        int x1, y1, x2, y2;
        int pixels;
    };
    // The count is the larger of the two distances: from 1,2 to 11,6 that is 10 across against 4
    // down, so 10 pixels. From 2 to 9 on one row it is columns 2 to 8. A line of no length
    // succeeds without drawing.
    const std::vector<Case> cases = {
        {2, 3, 9, 3, 7}, {9, 3, 2, 3, 7}, {4, 1, 4, 10, 9},  {4, 10, 4, 1, 9},
        {1, 1, 8, 8, 7}, {8, 1, 1, 8, 7}, {1, 2, 11, 6, 10}, {0, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        Win32Graphic g;
        ASSERT_EQ(g.createImage(16, 16), 1);
        // Lines take the text colour; without this call the colour would not be under the test's
        // control.
        g.setTextColor(kRed);
        EXPECT_EQ(g.drawLine(c.x1, c.y1, c.x2, c.y2), 1);
        auto drawn = changedPixels(g, kBlack);
        SCOPED_TRACE(std::to_string(c.x1) + "," + std::to_string(c.y1) + " -> " + std::to_string(c.x2) + "," +
                     std::to_string(c.y2));
        EXPECT_EQ(static_cast<int>(drawn.size()), c.pixels);
        // A line of no length has the same start and end, so the check for a drawn start point
        // cannot apply.
        if (c.pixels == 0) continue;
        EXPECT_TRUE(sameColor(pixelAt(g, c.x1, c.y1), kRed)) << "start point drawn";
        EXPECT_TRUE(sameColor(pixelAt(g, c.x2, c.y2), kBlack)) << "end point left out";
        // Each touched pixel must have the full line colour, which rules out smoothed edges.
        for (const auto& [x, y] : drawn) EXPECT_TRUE(sameColor(pixelAt(g, x, y), kRed));
    }
}

TEST_F(Win32GraphicTest, RectangleOutlineCoversTheWholeBorder) {
    Win32Graphic g;
    ASSERT_EQ(g.createImage(12, 12), 1);
    g.setTextColor(kWhite);
    EXPECT_EQ(g.drawRect(zekRect(2, 3, 6, 5)), 1);
    for (int y = 0; y < 12; ++y)
        for (int x = 0; x < 12; ++x) {
            // Unlike a fill, the outline uses the full size: 2,3 with size 6 x 5 reaches column 7
            // and row 7.
            bool inBox = x >= 2 && x <= 7 && y >= 3 && y <= 7;
            bool border = inBox && (x == 2 || x == 7 || y == 3 || y == 7);
            ASSERT_TRUE(sameColor(pixelAt(g, x, y), border ? kWhite : kBlack)) << x << "," << y;
        }
    EXPECT_EQ(g.drawRect(zekRect(0, 0, 1, 5)), 0) << "a rectangle one pixel wide draws nothing";
    EXPECT_EQ(g.drawRect(zekRect(0, 0, 5, 0)), 0);
}

TEST_F(Win32GraphicTest, FocusRectangleDrawnTwiceRestoresThePixels) {
    Win32Graphic g;
    ASSERT_EQ(g.createImage(20, 20), 1);
    g.fillRect(zekRect(0, 0, 21, 21), kGrey);
    g.setTextColor(kWhite);
    // Puts a second colour under the focus rectangle's sides. The end point is left out, so the
    // line covers columns 0 to 19, which is the 20 pixels counted later.
    g.drawLine(0, 6, 20, 6);
    EXPECT_EQ(g.drawFocusRect(zekRect(2, 2, 12, 9)), 0) << "always 0, even when it drew";
    auto changed = changedPixels(g, kGrey);
    int inverted = 0;
    for (const auto& [x, y] : changed) {
        zekColor c = pixelAt(g, x, y);
        // Row 6 differs from the grey because of the white line itself, so it is kept out of the
        // checks on inverted grey.
        if (y != 6) {
            // Each channel is inverted as 255 minus its value, so 10, 20, 30 becomes 245, 235,
            // 225. The border ends at column 12 and row 9, since the right column and bottom row
            // of the rectangle are left out here too.
            EXPECT_TRUE(sameColor(c, zekColor(245, 235, 225))) << x << "," << y;
            EXPECT_TRUE(x == 2 || x == 12 || y == 2 || y == 9) << "only the border: " << x << "," << y;
            ++inverted;
        }
    }
    EXPECT_GT(inverted, 8);
    EXPECT_TRUE(sameColor(pixelAt(g, 2, 6), kBlack)) << "the white line under a dot is inverted too";
    g.drawFocusRect(zekRect(2, 2, 12, 9));
    for (int x = 0; x < 20; ++x) EXPECT_TRUE(sameColor(pixelAt(g, x, 6), kWhite));
    // After the second drawing only the white line still differs from the grey.
    EXPECT_EQ(changedPixels(g, kGrey).size(), 20u);

    // A box one pixel high still comes back.
    g.drawFocusRect(zekRect(0, 15, 10, 2));
    g.drawFocusRect(zekRect(0, 15, 10, 2));
    EXPECT_EQ(changedPixels(g, kGrey).size(), 20u);
}

TEST_F(Win32GraphicTest, PolygonUsesRememberedColoursNotTheContexts) {
    Win32Graphic g;
    ASSERT_EQ(g.createImage(20, 20), 1);
    // Set while the first bitmap is attached, to be looked for again after that context has been
    // replaced.
    g.setBackgroundColor(kRed);
    // A new context: the context's colours are reset, the remembered ones are kept.
    Win32Graphic fresh;
    ASSERT_EQ(fresh.createImage(20, 20), 1);
    const zekPoint square[] = {{2, 2}, {12, 2}, {12, 12}, {2, 12}};
    fresh.fillRect(zekRect(0, 0, 21, 21), kGrey);
    EXPECT_EQ(fresh.fillPolygon(square, 4), 1);
    EXPECT_TRUE(sameColor(pixelAt(fresh, 7, 7), kWhite)) << "white fill before any colour is set";
    EXPECT_TRUE(sameColor(pixelAt(fresh, 2, 7), kBlack)) << "black outline";
    EXPECT_TRUE(sameColor(pixelAt(fresh, 12, 12), kBlack));
    // The outline includes the corner points at 12, so column 13 is the first one left untouched.
    EXPECT_TRUE(sameColor(pixelAt(fresh, 13, 7), kGrey));

    g.fillRect(zekRect(0, 0, 21, 21), kGrey);
    g.setTextColor(zekColor(0, 0, 255));
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 20, 20);
    cairo_t* cr = cairo_create(surface);
    // Replaces the bitmap by a new context whose own background is white, as read back just below.
    // The polygon must still use the red and blue set earlier.
    g.attachDeviceContext(cr);
    zekColor contextColor;
    g.getBackgroundColor(contextColor);
    EXPECT_TRUE(sameColor(contextColor, kWhite));
    g.fillPolygon(square, 4);
    EXPECT_TRUE(sameColor(pixelAt(g, 7, 7), kRed)) << "remembered background survives attaching";
    EXPECT_TRUE(sameColor(pixelAt(g, 2, 7), zekColor(0, 0, 255)));
    // The borrowed context is given up before it is destroyed, so that the graphic does not keep a
    // pointer to it.
    g.releaseOffscreen();
    cairo_destroy(cr);
    cairo_surface_destroy(surface);
}

TEST_F(Win32GraphicTest, CopiesAreExactAndStretchTakesTheNearestPixel) {
    Win32Graphic source;
    ASSERT_EQ(source.createImage(8, 8), 1);
    // 2 x 2 checker in the top-left corner.
    source.setPixel(0, 0, kRed);
    source.setPixel(1, 0, kWhite);
    source.setPixel(0, 1, kWhite);
    source.setPixel(1, 1, kRed);
    // Eight stripes one pixel wide on row 4.
    for (int x = 0; x < 8; ++x) source.setPixel(x, 4, zekColor(x * 30, 0, 0));

    Win32Graphic target;
    ASSERT_EQ(target.createOffscreen(&source, 16, 16), 1);
    EXPECT_EQ(target.copyRect(nullptr, 0, 0, 2, 2, 0, 0), 0);
    Win32Graphic empty;
    EXPECT_EQ(target.copyRect(&empty, 0, 0, 2, 2, 0, 0), 0);

    // The destination comes first, then the size, then the source position: the red pixel at 0,0
    // arrives at 5,6 and the white one beside it at 6,6.
    EXPECT_NE(target.copyRect(&source, 5, 6, 2, 2, 0, 0), 0);
    EXPECT_TRUE(sameColor(pixelAt(target, 5, 6), kRed));
    EXPECT_TRUE(sameColor(pixelAt(target, 6, 6), kWhite));
    EXPECT_TRUE(sameColor(pixelAt(target, 6, 7), kRed));
    EXPECT_TRUE(sameColor(pixelAt(target, 7, 6), kBlack)) << "nothing outside the destination";

    // Up: every source pixel becomes a 4 x 4 block, no blending at the edges.
    Win32Graphic up;
    ASSERT_EQ(up.createImage(8, 8), 1);
    // Here the destination box and the source box each have a size; 2 x 2 pixels stretched to 8 x
    // 8 give blocks of four, so x / 4 + y / 4 is even on red blocks.
    EXPECT_NE(up.copyFrom(&source, 0, 0, 8, 8, 0, 0, 2, 2), 0);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
            ASSERT_TRUE(sameColor(pixelAt(up, x, y), ((x / 4) + (y / 4)) % 2 == 0 ? kRed : kWhite))
                << x << "," << y;

    // Down: eight stripes into four pixels keep every second stripe, unmixed.
    Win32Graphic down;
    ASSERT_EQ(down.createImage(4, 1), 1);
    EXPECT_NE(down.copyFrom(&source, 0, 0, 4, 1, 0, 4, 8, 1), 0);
    for (int x = 0; x < 4; ++x) {
        int red = pixelAt(down, x, 0).red;
        // The stripes are multiples of 30. Mixing two neighbours such as 30 and 60 would give 45,
        // which leaves a remainder of 15.
        EXPECT_EQ(red % 30, 0) << "a source pixel, not a blend: " << red;
    }

    // Overlapping copy within one image reads the pixels as they were.
    EXPECT_NE(source.copyRect(&source, 1, 4, 7, 1, 0, 4), 0);
    for (int x = 1; x < 8; ++x) EXPECT_EQ(pixelAt(source, x, 4).red, (x - 1) * 30);
}

TEST_F(Win32GraphicTest, GradientBandsRowByRow) {
    struct Case {
        const char* name;
        zekColor from, to;
        int height;
        std::vector<int> rows; // expected red (or blue) per row, -1 untouched
        bool blue;
    };
    std::vector<int> equalGrey;
    // Equal colours still shade: 29 rows run from 200 down to 172, and the thirtieth is the bottom
    // row that is left out.
    for (int r = 0; r < 29; ++r) equalGrey.push_back(200 - r);
    equalGrey.push_back(-1);
    // In the last case the steps 4, 3, 2 and 1 share the eight painted rows, two rows each; the
    // end colour 0 itself does not appear.
    const std::vector<Case> cases = {
        {"equal colours darken by one per row", {200, 200, 200}, {200, 200, 200}, 30, equalGrey, false},
        {"dark equal colour is one plain fill", {1, 50, 50}, {1, 50, 50}, 6, {1, 1, 1, 1, 1, -1}, false},
        {"red to black, one band per step", {4, 0, 0}, {0, 0, 0}, 9, {4, 4, 3, 3, 2, 2, 1, 1, -1}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Win32Graphic g;
        ASSERT_EQ(g.createImage(6, c.height + 2), 1);
        // The image is larger than the gradient and filled with grey first, so that rows and
        // columns the gradient leaves out can be recognised.
        g.fillRect(zekRect(0, 0, 7, c.height + 3), kGrey);
        EXPECT_EQ(g.fillGradient(zekRect(0, 0, 5, c.height), c.from, c.to), 1);
        for (int y = 0; y < c.height; ++y) {
            zekColor left = pixelAt(g, 0, y);
            if (c.rows[y] < 0)
                EXPECT_TRUE(sameColor(left, kGrey)) << "row " << y << " " << colorText(left);
            else
                EXPECT_EQ(left.red, c.rows[y]) << "row " << y;
            EXPECT_TRUE(sameColor(pixelAt(g, 3, y), left)) << "one colour across the row";
            EXPECT_TRUE(sameColor(pixelAt(g, 4, y), kGrey)) << "right column left out";
        }
    }

    // Many more steps than rows: each row one colour, rising, zero-height bands skipped.
    Win32Graphic g;
    ASSERT_EQ(g.createImage(4, 10), 1);
    g.fillGradient(zekRect(0, 0, 4, 10), zekColor(0, 0, 0), zekColor(0, 0, 255));
    int previous = -1;
    // Stops at row 8 because row 9 is the bottom row, which stays unpainted.
    for (int y = 0; y < 9; ++y) {
        zekColor c = pixelAt(g, 0, y);
        EXPECT_EQ(c.red, 0);
        EXPECT_GT(c.blue, previous) << "row " << y;
        previous = c.blue;
    }
    // Blue rises by about 25.5 per row, from roughly 25 in row 0 to 229 in row 8.
    EXPECT_NEAR(pixelAt(g, 0, 0).blue, 25, 1);
    EXPECT_NEAR(pixelAt(g, 0, 8).blue, 229, 1);
}

TEST_F(Win32GraphicTest, ImagePlacement) {
    struct Case {
        const char* name;
        int align;
        zekRect bounds;
        int pw, ph, keepAspect;
        zekRect expected;
    };
    // The usable box is one smaller than the bounds, so 101 counts as 100. With keepAspect a 200 x
    // 100 picture becomes 100 x 50 there, and (100 - 50) / 2 puts it at y 25. Without it, each
    // axis is squeezed on its own and only if too large: 60 x 10 in 40 x 20 becomes 40 x 10. The
    // code then decides the horizontal place, while the vertical one is centred.
    const std::vector<Case> cases = {
        {"keep aspect, wide picture in a square", 0, {0, 0, 101, 101}, 200, 100, 1, {0, 25, 100, 50}},
        {"keep aspect, same proportions as the box", 0, {0, 0, 101, 51}, 200, 100, 1, {0, 0, 100, 50}},
        {"keep aspect, wide picture in a wider box", 0, {0, 0, 201, 51}, 200, 100, 1, {50, 0, 100, 50}},
        {"keep aspect, tall picture", 0, {10, 10, 101, 101}, 50, 100, 1, {35, 10, 50, 100}},
        {"keep aspect, tall picture in a taller box", 2, {0, 0, 11, 101}, 50, 100, 1, {0, 40, 10, 20}},
        {"keep aspect, square picture in a wide box", 0, {0, 0, 101, 41}, 100, 100, 1, {30, 0, 40, 40}},
        {"left", 0, {0, 0, 41, 41}, 20, 10, 0, {0, 15, 20, 10}},
        {"right", 2, {0, 0, 41, 41}, 20, 10, 0, {21, 15, 20, 10}},
        {"centred", 4, {0, 0, 41, 41}, 20, 10, 0, {10, 15, 20, 10}},
        {"unknown code centres", 7, {0, 0, 41, 41}, 20, 10, 0, {10, 15, 20, 10}},
        {"squeezed per axis", 4, {5, 5, 41, 21}, 60, 10, 0, {5, 10, 40, 10}},
        {"squeezed both", 2, {0, 0, 11, 11}, 60, 30, 0, {0, 0, 10, 10}},
    };
    for (const Case& c : cases) {
        zekRect out;
        placeImage(c.align, c.bounds, c.pw, c.ph, c.keepAspect, out);
        EXPECT_EQ(out.x, c.expected.x) << c.name;
        EXPECT_EQ(out.y, c.expected.y) << c.name;
        EXPECT_EQ(out.width, c.expected.width) << c.name;
        EXPECT_EQ(out.height, c.expected.height) << c.name;
    }
}

TEST_F(Win32GraphicTest, PicturesDecodeFromFileAndMemory) {
    TempFolder folder;
    struct Case {
        const char* type;
        // JPEG is lossy, so its colours may differ a little; the other types must come back
        // exactly.
        int tolerance;
    };
    const std::vector<Case> cases = {{"png", 0}, {"bmp", 0}, {"jpeg", 8}, {"ico", 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        std::string path = folder.file(std::string("picture.") + c.type);
        ASSERT_TRUE(savePicture(path, c.type, 16, 16, kRed));
        Win32Graphic g;
        ASSERT_EQ(g.createImage(40, 40), 1);
        zekRect out;
        ASSERT_EQ(g.drawImageFile(zekString::utf8ToWide(path), zekRect(0, 0, 41, 41), 0, out, 4), 1);
        // The 16 pixel picture is centred in a usable width of 40: (40 - 16) / 2 is 12, which
        // makes column 11 the last one outside.
        EXPECT_EQ(out.x, 12);
        EXPECT_EQ(out.width, 16);
        zekColor middle = pixelAt(g, 20, 20);
        EXPECT_NEAR(middle.red, 255, c.tolerance);
        EXPECT_NEAR(middle.green, 0, c.tolerance);
        EXPECT_TRUE(sameColor(pixelAt(g, 11, 20), kBlack)) << "nothing outside the placed box";
    }

    std::string gif = folder.file("red.gif");
    writeRedGif(gif);
    // The GIF is read back as bytes to take the route that decodes from memory instead of from a
    // path.
    std::ifstream in(gif, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    Win32Graphic g;
    ASSERT_EQ(g.createImage(10, 10), 1);
    zekRect out;
    ASSERT_EQ(g.drawImageData(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(),
                              zekRect(0, 0, 10, 10), 0, out, 0),
              1);
    EXPECT_EQ(out.width, 2);
    EXPECT_TRUE(sameColor(pixelAt(g, out.x, out.y), kRed));
}

TEST_F(Win32GraphicTest, PicturePixelsCoverThePlacedBoxAndKeepTransparency) {
    TempFolder folder;
    std::string path = folder.file("half.png");
    ASSERT_TRUE(savePicture(path, "png", 20, 10, kRed, true));
    Win32Graphic g;
    ASSERT_EQ(g.createImage(41, 41), 1);
    g.fillRect(zekRect(0, 0, 42, 42), kGrey);
    zekRect out;
    ASSERT_EQ(g.drawImageFile(zekString::utf8ToWide(path), zekRect(0, 0, 41, 41), 0, out, 4), 1);
    ASSERT_EQ(out.x, 10);
    ASSERT_EQ(out.y, 15);
    for (int y = 0; y < 41; ++y)
        for (int x = 0; x < 41; ++x) {
            // The picture lies at 10,15 with size 20 x 10. Its transparent half, columns 10 to 19,
            // must show the grey, so red starts at column 20.
            bool red = x >= 20 && x < 30 && y >= 15 && y < 25;
            ASSERT_TRUE(sameColor(pixelAt(g, x, y), red ? kRed : kGrey)) << x << "," << y;
        }

    // Stretched with keepAspect: the picture fills its box edge to edge.
    ASSERT_TRUE(savePicture(path, "png", 20, 10, kRed));
    // Wipes the first picture, because the count at the end takes in the whole image.
    g.fillRect(zekRect(0, 0, 42, 42), kGrey);
    // With keepAspect a small picture is enlarged as well: 20 x 10 grows to 40 x 20 and is centred
    // at y 10.
    ASSERT_EQ(g.drawImageFile(zekString::utf8ToWide(path), zekRect(0, 0, 41, 41), 1, out, 0), 1);
    EXPECT_EQ(out.y, 10);
    EXPECT_EQ(out.height, 20);
    EXPECT_EQ(changedPixels(g, kGrey).size(), 40u * 20u);
}

TEST_F(Win32GraphicTest, PictureSizeFollowsTheDevicesResolution) {
    TempFolder folder;
    std::string path = folder.file("p.png");
    ASSERT_TRUE(savePicture(path, "png", 20, 10, kRed));
    Win32Graphic printer;
    ASSERT_EQ(printer.createImage(200, 200, 300, 300), 1);
    zekRect out;
    ASSERT_EQ(printer.drawImageFile(zekString::utf8ToWide(path), zekRect(0, 0, 200, 200), 0, out, 0), 1);
    // The size is scaled from 96 dots per inch to the device's 300: 20 * 300 / 96 is 62.5, rounded
    // to 63, and 10 * 300 / 96 is 31.25, rounded to 31.
    EXPECT_EQ(out.width, 63);
    EXPECT_EQ(out.height, 31);
}

TEST_F(Win32GraphicTest, UnreadablePicturesReturnZeroAndKeepTheRectangle) {
    TempFolder folder;
    std::string emptyFile = folder.file("empty.png");
    std::string textFile = folder.file("notes.gif");
    std::ofstream(emptyFile).close();
    std::ofstream(textFile) << "this is no picture";
    // Covers a file that does not exist, an empty one, plain text under a picture's extension, and
    // the folder itself, which is what an empty name yields.
    const std::vector<std::string> paths = {folder.file("missing.png"), emptyFile, textFile, folder.file("")};
    for (const std::string& path : paths) {
        Win32Graphic g;
        ASSERT_EQ(g.createImage(10, 10), 1);
        // Starts with values unlike the bounds, so the checks below show that a failed call still
        // sets the output to the bounds passed in.
        zekRect out(9, 9, 9, 9);
        EXPECT_EQ(g.drawImageFile(zekString::utf8ToWide(path), zekRect(1, 2, 3, 4), 0, out, 0), 0) << path;
        EXPECT_EQ(out.x, 1);
        EXPECT_EQ(out.height, 4);
        EXPECT_TRUE(changedPixels(g, kBlack).empty());
    }
    Win32Graphic g;
    ASSERT_EQ(g.createImage(10, 10), 1);
    zekRect out;
    EXPECT_EQ(g.drawImageData(nullptr, 0, zekRect(0, 0, 5, 5), 0, out, 0), 0);
}

TEST_F(Win32GraphicTest, FrameControlsStayInTheirBoxAndRestoreColours) {
    for (int checked = 0; checked <= 1; ++checked)
        for (int radio = 0; radio <= 1; ++radio) {
            Win32Graphic g;
            ASSERT_EQ(g.createImage(30, 30), 1);
            g.fillRect(zekRect(0, 0, 31, 31), kGrey);
            // Two colours set beforehand, so that it shows if drawing a control leaves its own
            // colours behind in the graphic.
            g.setBackgroundColor(kRed);
            g.setTextColor(zekColor(0, 255, 0));
            zekRect box(5, 5, 16, 16);
            if (radio)
                g.drawRadioControl(box, checked, 1);
            else
                g.drawCheckControl(box, checked, 1);
            auto changed = changedPixels(g, kGrey);
            EXPECT_GT(changed.size(), 50u);
            for (const auto& [x, y] : changed)
                ASSERT_TRUE(x >= 5 && x < 20 && y >= 5 && y < 20) << x << "," << y;
            zekColor c;
            g.getBackgroundColor(c);
            EXPECT_TRUE(sameColor(c, kRed));
            g.getTextColor(c);
            EXPECT_TRUE(sameColor(c, zekColor(0, 255, 0)));
        }
    // A checked box differs from an unchecked one.
    Win32Graphic a;
    Win32Graphic b;
    ASSERT_EQ(a.createImage(20, 20), 1);
    ASSERT_EQ(b.createImage(20, 20), 1);
    a.drawCheckControl(zekRect(0, 0, 16, 16), 0, 1);
    b.drawCheckControl(zekRect(0, 0, 16, 16), 1, 1);
    // The middle of an unchecked box is white; the comparison after it only asks that the mark
    // changes some pixel, not which shape it has.
    EXPECT_TRUE(sameColor(pixelAt(a, 7, 7), kWhite));
    bool differs = false;
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) differs = differs || !sameColor(pixelAt(a, x, y), pixelAt(b, x, y));
    EXPECT_TRUE(differs);
}

TEST_F(Win32GraphicTest, PdfPageDrawnThroughThePeer) {
    TempFolder folder;
    std::string path = folder.file("page.pdf");
    std::string picture = folder.file("logo.png");
    ASSERT_TRUE(savePicture(picture, "png", 20, 10, kRed));
    // Letter at 300 dots per inch: the owner scales the page so one unit is one dot.
    cairo_surface_t* surface = cairo_pdf_surface_create(path.c_str(), 612, 792);
    cairo_t* cr = cairo_create(surface);
    // The surface is measured in points, 72 to the inch, so 612 x 792 is 8.5 x 11 inches. After
    // scaling, the page is 2550 x 3300 units, and the resolution passed to the graphic below must
    // match that scale.
    cairo_scale(cr, 72.0 / 300.0, 72.0 / 300.0);

    Win32Graphic page;
    page.attachDeviceContext(cr, 300, 300);
    Win32Graphic screen;
    ASSERT_EQ(screen.createImage(10, 10), 1);
    ASSERT_EQ(page.setFont(zekFont(u"Arial", 10)), 1);
    ASSERT_EQ(screen.setFont(zekFont(u"Arial", 10)), 1);
    // One unit of the line height does not grow with the resolution, so it is taken off before
    // scaling by 300 / 96 and added again. The tolerance of 4 leaves room for rounding of the font
    // size.
    EXPECT_NEAR(page.getLineHeight(), (screen.getLineHeight() - 1) * 300.0 / 96.0 + 1, 4);
    EXPECT_EQ(page.fillRect(zekRect(300, 300, 600, 100), kRed), 1);
    EXPECT_EQ(page.drawText(u"Invoice 1001", zekRect(300, 450, 1200, 100), 0, 1, 1), 1);
    EXPECT_EQ(page.drawLine(300, 600, 1500, 600), 1);
    zekRect out;
    EXPECT_EQ(page.drawImageFile(zekString::utf8ToWide(picture), zekRect(300, 700, 400, 400), 0, out, 0), 1);
    // No result is checked here; if the call had put the context into an error state, the surface
    // status or the file checks below would be the place to notice.
    page.drawFocusRect(zekRect(10, 10, 50, 50));
    zekColor unused;
    EXPECT_EQ(page.getPixel(300, 300, unused), 0) << "no pixels to read on a vector page";
    // The graphic only borrowed the context, so it lets go before the test ends the page and
    // destroys the context.
    page.releaseOffscreen();
    cairo_show_page(cr);
    cairo_destroy(cr);
    // Finishing writes out the rest of the PDF, so it has to come before the status check and
    // before the file is read back.
    cairo_surface_finish(surface);
    EXPECT_EQ(cairo_surface_status(surface), CAIRO_STATUS_SUCCESS);
    cairo_surface_destroy(surface);

    std::ifstream in(path, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ASSERT_GT(bytes.size(), 1000u);
    EXPECT_EQ(bytes.substr(0, 4), "%PDF");
    EXPECT_NE(bytes.find("LiberationSans"), std::string::npos) << "Arial resolves to Liberation Sans";
}
