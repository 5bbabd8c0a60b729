/*
 * Draws buttons, fields, check and radio options and scroll buttons onto a small canvas and reads
 * the pixels back. Most tests walk a table of cases: they clear the canvas, draw one face and
 * probe single pixels whose colour follows from the geometry. Text has no fixed pixels, so its
 * place is judged by the bounding box of its colour, with a few pixels of tolerance. Tests about
 * translation or reading direction install a FakeLabels, which the fixture removes again at the
 * end. Picture files are made on demand in a temporary folder that goes away with the test.
 */
#include "support/drawingCanvas.h"
#include "ui/windowing/labelServices.h"
#include "ui/windowing/zekDrawable.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include <unistd.h>

namespace {

const zekColor kBlue(0, 0, 200);

// Answers what the test wants and records what the faces asked.
class FakeLabels : public ILabelServices {
public:
    // Logs the label before looking it up, so a label without a translation counts as asked too.
    // Such a label comes back unchanged.
    zekString translateLabel(const zekString& label) override {
        asked.push_back(label);
        auto found = translations.find(label);
        return found == translations.end() ? label : found->second;
    }
    bool isRightToLeftLanguage() override { return rightToLeft; }

    std::map<zekString, zekString> translations;
    std::vector<zekString> asked;
    bool rightToLeft = false;
};

// The bounding box of the pixels that pass a test; width 0 when none do.
struct Box {
    // The defaults describe an empty box: right is -1 and left is 0, so width() gives -1 - 0 + 1 =
    // 0.
    int left = 0, top = 0, right = -1, bottom = -1;
    int width() const { return right - left + 1; }
    bool empty() const { return right < left; }
};

class FaceCanvas : public DrawingCanvas<240, 120> {
protected:
    // The FakeLabels objects are locals of the test bodies and no longer exist here, so the
    // pointer to them has to be dropped. The folder is empty unless picture() was called.
    void TearDown() override {
        setLabelServices(nullptr);
        DrawingCanvas::TearDown();
        if (!m_folder.empty()) std::filesystem::remove_all(m_folder);
    }

    // Counts pixels in a half-open area: x + width and y + height are not visited.
    int count(const zekRect& area, const std::function<bool(const zekColor&)>& test) {
        int n = 0;
        for (int y = area.y; y < area.y + area.height; ++y)
            for (int x = area.x; x < area.x + area.width; ++x) n += test(at(x, y)) ? 1 : 0;
        return n;
    }
    Box bounds(const zekRect& area, const std::function<bool(const zekColor&)>& test) {
        // Starts inside out, so the first hit sets all four sides. For the area (10, 10, 82, 24)
        // that is left 92, top 34, right 9, bottom 9.
        Box box{area.x + area.width, area.y + area.height, area.x - 1, area.y - 1};
        for (int y = area.y; y < area.y + area.height; ++y)
            for (int x = area.x; x < area.x + area.width; ++x)
                if (test(at(x, y))) {
                    box.left = std::min(box.left, x);
                    box.right = std::max(box.right, x);
                    box.top = std::min(box.top, y);
                    box.bottom = std::max(box.bottom, y);
                }
        // Without a hit the box is still inside out and its width() would be negative, so the
        // plain empty box is returned instead.
        if (box.right < box.left) return Box{};
        return box;
    }
    // Looks at the brightest channel, so the red (220, 0, 0) of the test pictures and the light
    // button faces do not count as dark text.
    static bool dark(const zekColor& c) { return std::max({c.red, c.green, c.blue}) < 100; }
    static bool red(const zekColor& c) { return c.red > 150 && c.green < 100 && c.blue < 100; }

    // A w x h picture file of one colour, in a folder of the test's own.
    zekString picture(int w, int h, const zekColor& color) {
        // The folder is made by the first picture of a test and shared by the later ones. mkdtemp
        // writes the final name over the X characters, so it needs the string's own writable
        // buffer.
        if (m_folder.empty()) {
            std::string pattern = (std::filesystem::temp_directory_path() / "zekfaces-XXXXXX").string();
            if (::mkdtemp(pattern.data())) m_folder = pattern;
        }
        zekDrawable image;
        image.createOffscreen(&d, w, h);
        // One pixel larger than the image in both directions, so that the last column and row are
        // filled as well.
        image.fillRect(zekRect(0, 0, w + 1, h + 1), color);
        // The counter gives each picture of a test its own file name, starting with picture1.png,
        // so a later picture never overwrites an earlier one.
        const std::string path = m_folder + "/picture" + std::to_string(++m_pictures) + ".png";
        EXPECT_EQ(1, image.getNativeGraphic().saveToPng(zekString::utf8ToWide(path)));
        return zekString::utf8ToWide(path);
    }

    void expectPixel(int x, int y, const zekColor& expected, const std::string& what) {
        EXPECT_TRUE(sameColor(expected, at(x, y)))
            << what << " at " << x << "," << y << ": " << colorText(at(x, y)) << " instead of "
            << colorText(expected);
    }

private:
    std::string m_folder;
    int m_pictures = 0;
};

// Each case draws the same button and probes fixed points: two filled rows, two opposite corners
// and the caption. The corners tell the border and the focus outline apart, since the first is
// gray and the second black.
TEST_F(FaceCanvas, ButtonBackgroundTextAndBorderFollowThemeAndState) {
    struct Case {
        const char* name;
        const char16_t* theme;
        zekColor face, ink;
        int enabled, selected, focused, bordered, noBackground;
        // The second row (the first is the border's), the last filled row, the caption, the top
        // left corner; the bottom right corner is the border's or, without one, left unfilled.
        zekColor second, last, caption, corner;
    };
    // The face of a selected button, whatever face colour is passed in. The gradient is dropped
    // too, so the second and the last row are expected to be equal.
    const zekColor highlight(53, 102, 151);
    // One gradient band per row: the second row is one step darker than the face.
    const zekColor taupePanel1(250, 249, 246);
    // White one gradient step down: 255 - 1.
    const zekColor white1(254, 254, 254);
    // The last filled row is band 49 of 50. White darkens by 50 in total, so it ends at 255 - 49 =
    // 206. With the darkening limited to 20, band 49 is 20 * 49 / 50 = 19 darker, which turns (20,
    // 100, 200) into (1, 81, 181), while band 1 rounds down to no change at all.
    const std::vector<Case> cases = {
        // Equal colours give the theme panel gradient, 50 darker at the bottom.
        {"theme panel", u"taupe", kBlack, kBlack, 1, 0, 0, 1, 0, taupePanel1, zekColor(202, 201, 198), kBlack,
         kGray},
        {"white face", u"taupe", kWhite, kBlue, 1, 0, 0, 1, 0, white1, zekColor(206, 206, 206), kBlue, kGray},
        // A channel of 20 limits the darkening to 20.
        {"dark channel", u"taupe", zekColor(20, 100, 200), kWhite, 1, 0, 0, 1, 0, zekColor(20, 100, 200),
         zekColor(1, 81, 181), kWhite, kGray},
        {"flat white", u"flat", kWhite, kBlue, 1, 0, 0, 1, 0, kWhite, kWhite, kBlue, kGray},
        {"flat panel", u"flat", kBlack, kBlack, 1, 0, 0, 1, 0, zekColor(229, 229, 229),
         zekColor(229, 229, 229), kBlack, kGray},
        {"disabled", u"taupe", kWhite, kBlue, 0, 0, 0, 1, 0, white1, zekColor(206, 206, 206), kGray, kGray},
        {"selected", u"taupe", kWhite, kBlue, 1, 1, 0, 1, 0, highlight, highlight, kWhite, kGray},
        {"selected disabled", u"taupe", kWhite, kBlue, 0, 1, 0, 1, 0, highlight, highlight, kGray, kGray},
        {"focused", u"taupe", kWhite, kBlue, 1, 0, 1, 1, 0, white1, zekColor(206, 206, 206), kBlue, kBlack},
        {"focused not bordered", u"taupe", kWhite, kBlue, 1, 0, 1, 0, 0, white1, zekColor(206, 206, 206),
         kBlue, kBlack},
        // A selected button gets no focus outline.
        {"focused selected", u"taupe", kWhite, kBlue, 1, 1, 1, 1, 0, highlight, highlight, kWhite, kGray},
        {"focused selected not bordered", u"taupe", kWhite, kBlue, 1, 1, 1, 0, 0, highlight, highlight,
         kWhite, highlight},
        {"not bordered", u"taupe", kWhite, kBlue, 1, 0, 0, 0, 0, white1, zekColor(206, 206, 206), kBlue,
         kWhite},
        // Drawn over what is there, in the current text colour.
        {"no background", u"taupe", kWhite, kBlue, 1, 0, 0, 1, 1, kPaper, kPaper, kInk, kGray},
    };
    d.setFont(u"Arial", 24, 1, 0, 0);
    // 51 rows: one gradient band per row, the last row for the border.
    const zekRect button(10, 10, 80, 51);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        setColorTheme(c.theme);
        clear();
        // Matters for the case without a background, whose caption must come out in this colour
        // and not in the ink passed to the call.
        d.setTextColor(kInk);
        d.drawButton(button, u"I", c.enabled, c.selected, c.focused, c.bordered, zekString(), 0, c.face,
                     c.ink, c.noBackground);
        // The button covers rows 10 to 60. Row 11 is the first one below the border and row 59 the
        // last one above it.
        expectPixel(15, 11, c.second, "second row");
        expectPixel(15, 59, c.last, "last filled row");
        expectPixel(10, 10, c.corner, "top left corner");
        // Focus draws an outline even without a border, but not on a selected button. With
        // neither, the corner pixel at (89, 60) keeps the paper colour, because the fill stops
        // before the last column and row.
        const bool outlined = c.bordered || (c.focused && !c.selected);
        expectPixel(89, 60, outlined ? c.corner : kPaper, "bottom right corner");
        EXPECT_GT(countExactly(zekRect(15, 15, 70, 40), c.caption), 0)
            << "caption in " << colorText(c.caption);
        // The caption is centred: the stem of the I lies about the middle.
        Box ink = bounds(zekRect(11, 11, 78, 49), [&](const zekColor& p) { return sameColor(p, c.caption); });
        // The middle of the button is 10 + 80 / 2 = 50. Two pixels are allowed for rounding and
        // for the space around the glyph.
        EXPECT_NEAR(50, (ink.left + ink.right) / 2, 2);
    }
}

// A width of 0 and a negative height must both end the call before the background, caption or
// outline is drawn, even with focus and border asked for.
TEST_F(FaceCanvas, ButtonWithoutAnythingToDrawOnLeavesTheSurfaceAlone) {
    d.drawButton(zekRect(10, 10, 0, 30), u"OK", 1, 0, 1, 1, zekString(), 0, kBlack, kBlack, 0);
    d.drawButton(zekRect(10, 10, 30, -1), u"OK", 1, 0, 1, 1, zekString(), 0, kBlack, kBlack, 0);
    // Every pixel of the canvas must still be paper, so drawing outside the button's rectangle
    // would be noticed as well.
    EXPECT_EQ(kWidth * kHeight, countExactly(zekRect(0, 0, kWidth, kHeight), kPaper));
}

// Two checks per face: whether the label service was asked for the caption, and whether the pixels
// equal those of a second surface drawn with the text that should show.
TEST_F(FaceCanvas, OnlyButtonCaptionsBesideOrWithoutAnImageAreTranslated) {
    FakeLabels labels;
    labels.translations[zekString(u"Save")] = zekString(u"Sichern");
    setLabelServices(&labels);
    const zekRect button(10, 10, 200, 40);
    // A path that cannot be loaded still selects the layouts with an image, so their caption
    // handling runs without a picture getting in the way.
    const zekString missing(u"/nonexistent/picture.png");

    struct Case {
        const char* name;
        std::function<void(zekDrawable&, const zekString&)> draw;
        bool translated;
    };
    const std::vector<Case> cases = {
        {"button",
         [&](zekDrawable& g, const zekString& t) {
             g.drawButton(button, t, 1, 0, 0, 1, zekString(), 0, kBlack, kBlack, 0);
         },
         true},
        {"button, image left",
         [&](zekDrawable& g, const zekString& t) {
             g.drawButton(button, t, 1, 0, 0, 1, missing, 0, kBlack, kBlack, 0);
         },
         true},
        {"button, image above",
         [&](zekDrawable& g, const zekString& t) {
             g.drawButton(button, t, 1, 0, 0, 1, missing, 1, kBlack, kBlack, 0);
         },
         false},
        {"calendar button",
         [&](zekDrawable& g, const zekString& t) {
             g.drawCalendarButton(button, t, 1, 0, 0, 1, zekString(), 0, kBlack, kBlack, 0);
         },
         false},
        {"drop-down field",
         [&](zekDrawable& g, const zekString& t) {
             // Receives the arrow button's rectangle, which plays no part in this test.
             zekRect arrow;
             g.drawDropDownField(button, t, arrow, 1, 0);
         },
         false},
        {"check option",
         [&](zekDrawable& g, const zekString& t) { g.drawCheckOption(button, t, 1, 1, 0, 0, 0); }, false},
        {"radio option", [&](zekDrawable& g, const zekString& t) { g.drawRadioOption(button, t, 1, 1, 0); },
         false},
        {"caption bar", [&](zekDrawable& g, const zekString& t) { g.drawCaptionBar(button, t, 0); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The log is emptied per case, or a caption asked for by an earlier face would count for
        // this one.
        labels.asked.clear();
        clear();
        c.draw(d, u"Save");
        // Searches for the caption instead of expecting an empty log, so questions about other
        // labels do not disturb the result.
        const bool asked = std::count(labels.asked.begin(), labels.asked.end(), zekString(u"Save")) > 0;
        EXPECT_EQ(c.translated, asked);

        // What shows is the translation, exactly as if it had been the caption.
        zekDrawable expected;
        ASSERT_EQ(1, expected.createOffscreen(&d, kWidth, kHeight));
        // The extra pixel in each direction makes the paper reach the last column and row, which
        // are compared too.
        expected.fillRect(zekRect(0, 0, kWidth + 1, kHeight + 1), kPaper);
        // Both surfaces need the same font, or the glyphs would differ even when the text is the
        // same.
        expected.setFont(u"Arial", 10, 0, 0, 0);
        // The fake has no entry for "Sichern" and returns it unchanged, so a face that translates
        // shows the same word on both surfaces. A face that does not translate draws "Save" on
        // both.
        c.draw(expected, c.translated ? u"Sichern" : u"Save");
        int differing = 0;
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x) {
                zekColor want;
                expected.getNativeGraphic().getPixel(x, y, want);
                differing += sameColor(want, at(x, y)) ? 0 : 1;
            }
        EXPECT_EQ(0, differing);
    }
}

// The picture is centred in a box that leaves room for one text line and 10 pixels. The caption
// then starts 5 pixels below the picture itself, not at a fixed height, so a small picture pulls
// the text up.
TEST_F(FaceCanvas, ButtonImageAboveKeepsItsTextBelowThePicture) {
    const int lineHeight = d.getLineHeight();
    const zekRect button(0, 0, 80, 90);
    // One line is set aside even when the caption takes two, so the picture's place does not
    // depend on the wrapping.
    const zekRect imageBox(0, 0, 80, 90 - lineHeight - 10);

    struct Case {
        const char* name;
        bool picture;
        const char16_t* caption;
        int lines;
    };
    const std::vector<Case> cases = {
        {"short word", true, u"Hi", 1},
        {"line feed wraps even when it fits", true, u"A\nB", 2},
        {"too wide wraps", true, u"Wide words here", 2},
        {"undecodable picture keeps the box", false, u"Hi", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        clear();
        const zekString image =
            c.picture ? picture(10, 10, zekColor(220, 0, 0)) : zekString(u"/nonexistent.png");
        d.drawButton(button, c.caption, 1, 0, 0, 1, image, 1, kWhite, kBlack, 0);

        // Without a decodable picture the text goes below the whole image box, as if the picture
        // filled it.
        int placedBottom = imageBox.bottom();
        if (c.picture) {
            // Natural size, centred in the image box.
            Box placed = bounds(button, red);
            ASSERT_FALSE(placed.empty());
            // The picture keeps its 10 pixels although the box is 80 wide: this layout does not
            // enlarge it.
            EXPECT_EQ(10, placed.width());
            EXPECT_NEAR((imageBox.x + imageBox.right()) / 2, (placed.left + placed.right) / 2, 1);
            // One pixel of tolerance, since halving an odd sum rounds down.
            EXPECT_NEAR((imageBox.y + imageBox.bottom()) / 2, (placed.top + placed.bottom) / 2, 1);
            placedBottom = placed.bottom;
        }
        const int textTop = placedBottom + 5;
        // Leaves out the outermost pixels, where the border is. The red picture is not dark, so
        // what remains is the caption.
        Box ink = bounds(zekRect(1, 1, 78, 88), dark);
        ASSERT_FALSE(ink.empty());
        // Ink may start a little below the top of the line, as letters do not fill the line
        // height, but no later than half a line down.
        EXPECT_GE(ink.top, textTop);
        EXPECT_LT(ink.top, textTop + lineHeight / 2);
        // One line or two, from the top of the text box.
        EXPECT_LT(ink.bottom, textTop + c.lines * lineHeight);
        // The lowest ink must lie in the last expected line. For two lines that is at least one
        // line height below the top of the text, so a caption that failed to wrap is caught here.
        EXPECT_GE(ink.bottom, textTop + (c.lines - 1) * lineHeight);
    }
}

TEST_F(FaceCanvas, ButtonImageLeftIsASquareOfAThirdOfTheWidthAtMost) {
    struct Case {
        int width;
        int side;
    };
    // 30 pixels high: a square of 24, or width / 3 when smaller.
    for (const Case& c : std::vector<Case>{{200, 24}, {45, 15}}) {
        SCOPED_TRACE(c.width);
        clear();
        const zekRect button(0, 0, c.width, 30);
        // The 40 x 40 picture is larger than either square, so it has to be reduced in both cases.
        d.drawButton(button, u"Go", 1, 0, 0, 1, picture(40, 40, zekColor(220, 0, 0)), 0, kWhite, kBlack, 0);
        // Three pixels from the left and centred vertically. A side of 24 gives y = (30 - 24) / 2
        // = 3 and a side of 15 gives 15 / 2 = 7.
        const zekRect square(3, (30 - c.side) / 2, c.side, c.side);
        Box placed = bounds(button, red);
        ASSERT_FALSE(placed.empty());
        // Squeezed into the square from its top left corner.
        EXPECT_EQ(square.x, placed.left);
        EXPECT_EQ(square.y, placed.top);
        EXPECT_LE(placed.right, square.right());
        EXPECT_LE(placed.bottom, square.bottom());
        // Up to two pixels may be missing from the full side, but a picture that was reduced much
        // further fails.
        EXPECT_GE(placed.width(), c.side - 2);

        // The caption starts 10 pixels right of the square, left-aligned.
        Box ink = bounds(zekRect(square.right() + 1, 1, c.width - square.right() - 2, 28), dark);
        // In the 45 pixel button the caption would start at about 3 + 15 + 10 = 28 and has little
        // room left, so its position is checked in the wide button alone.
        if (c.width == 200) {
            ASSERT_FALSE(ink.empty());
            EXPECT_GE(ink.left, square.right() + 10);
            // Three pixels of slack for the blank space in front of the first glyph.
            EXPECT_LE(ink.left, square.right() + 13);
        }
    }
}

TEST_F(FaceCanvas, CalendarButtonHasADarkEdgeAndBandWhenNotSelected) {
    // In the flat theme the face and the panel text colours differ from the panel ones.
    setColorTheme(u"flat");
    d.setFont(u"Arial", 20, 1, 0, 0);
    const zekColor panel(229, 229, 229);
    // The panel colour with 50 taken off each channel: 229 - 50 = 179.
    const zekColor dark(179, 179, 179);
    const zekColor face(254, 254, 254);
    const zekColor border(158, 158, 158);
    struct Case {
        int selected, enabled;
        zekColor inside, edge, caption;
    };
    // The edge colour of a selected button equals its inside, which is how the table says that
    // neither edge nor band is drawn. A disabled button changes its caption colour and nothing
    // else.
    const std::vector<Case> cases = {
        {0, 1, panel, dark, kBlack},
        {0, 0, panel, dark, kGray},
        {1, 1, face, face, zekColor(34, 34, 34)},
        {1, 0, face, face, kGray},
    };
    // Covers columns 10 to 69 and rows 10 to 49, which the probes below are derived from.
    const zekRect cell(10, 10, 60, 40);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("selected ") + std::to_string(c.selected) + " enabled " +
                     std::to_string(c.enabled));
        clear();
        // Custom colours play no part here.
        d.drawCalendarButton(cell, u"I", c.enabled, c.selected, 0, 0, zekString(), 0, kBlue, kWhite, 0);
        expectPixel(11, 11, c.inside, "inside");
        // Column 68 is the last one inside the border at column 69.
        expectPixel(68, 20, c.edge, "right edge");
        // The band takes the five rows 44 to 48, directly above the border row 49. Row 43 is
        // probed as well, so a band that grew upwards is caught.
        expectPixel(15, 44, c.edge, "bottom band top row");
        expectPixel(15, 48, c.edge, "bottom band last row");
        expectPixel(15, 43, c.inside, "above the band");
        // The border is there although the call passes 0 for it, unlike with drawButton.
        expectPixel(10, 10, border, "border");
        expectPixel(69, 49, border, "border");
        // The area stops before the right edge and the border, so their pixels cannot pass for the
        // caption.
        EXPECT_GT(countExactly(zekRect(11, 11, 57, 37), c.caption), 0) << colorText(c.caption);
    }
}

TEST_F(FaceCanvas, DropDownFieldHasAnEighteenPixelButtonWithADownArrow) {
    d.setFont(u"Arial", 14, 1, 0, 0);
    const zekColor highlight(53, 102, 151);
    const zekColor lightFace(230, 226, 214);
    struct Case {
        int enabled, highlighted;
        zekColor field, caption, arrow;
    };
    // The two disabled cases expect the same colours: highlighting has no effect on a disabled
    // field.
    const std::vector<Case> cases = {
        {1, 0, kWhite, kBlack, kBlack},
        {1, 1, highlight, kWhite, highlight},
        {0, 0, lightFace, kGray, zekColor(158, 158, 158)},
        {0, 1, lightFace, kGray, zekColor(158, 158, 158)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("enabled ") + std::to_string(c.enabled) + " highlighted " +
                     std::to_string(c.highlighted));
        clear();
        // Starts with values the face would never return here, so the checks below fail if the
        // rectangle is not filled in.
        zekRect button(-1, -1, -1, -1);
        d.drawDropDownField(zekRect(10, 10, 100, 24), u"II", button, c.enabled, c.highlighted);
        // The button sits at the right end of the field: 10 + 100 - 18 = 92.
        EXPECT_EQ(92, button.x);
        EXPECT_EQ(10, button.y);
        EXPECT_EQ(18, button.width);
        EXPECT_EQ(24, button.height);
        expectPixel(11, 11, c.field, "text area");
        // The arrow's widest line, at the vertical middle of the button.
        expectPixel(97, 20, c.arrow, "arrow");
        expectPixel(102, 20, c.arrow, "arrow");
        expectPixel(92, 10, kGray, "button border");
        // The opposite corner of the button: 92 + 18 - 1 = 109 and 10 + 24 - 1 = 33.
        expectPixel(109, 33, kGray, "button border");
        // The text is left-aligned after two blanks, left of the button.
        Box ink = bounds(zekRect(10, 10, 82, 24), [&](const zekColor& p) { return sameColor(p, c.caption); });
        ASSERT_FALSE(ink.empty()) << colorText(c.caption);
        // The lower limit rules out text that starts right at the field's edge, the upper one text
        // that is centred. The range leaves room for the width of the two blanks.
        EXPECT_GT(ink.left, 14);
        EXPECT_LT(ink.left, 26);
    }
}

// The middle part changes its colours with the field's state, while both arrows stay black even
// when the field is disabled.
TEST_F(FaceCanvas, ArrowSpinFieldKeepsItsArrowsEnabledWhateverTheFieldState) {
    d.setFont(u"Arial", 14, 1, 0, 0);
    struct Case {
        int enabled, highlighted;
        zekColor middle, caption;
    };
    const std::vector<Case> cases = {
        {1, 0, kWhite, kBlack},
        {1, 1, zekColor(53, 102, 151), kWhite},
        {0, 0, zekColor(230, 226, 214), kGray},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("enabled ") + std::to_string(c.enabled) + " highlighted " +
                     std::to_string(c.highlighted));
        clear();
        zekRect left, right;
        d.drawArrowSpinField(zekRect(10, 10, 120, 24), u"II", left, right, c.enabled, c.highlighted);
        EXPECT_EQ(10, left.x);
        EXPECT_EQ(18, left.width);
        EXPECT_EQ(24, left.height);
        // The right button ends with the field: 10 + 120 - 18 = 112.
        EXPECT_EQ(112, right.x);
        EXPECT_EQ(18, right.width);
        EXPECT_EQ(24, right.height);
        // Just right of the left button, which ends at column 27, and far enough from the centred
        // text to show the plain fill.
        expectPixel(32, 14, c.middle, "middle");
        // Shafts of both arrows in the panel text colour.
        expectPixel(17, 21, kBlack, "left arrow");
        expectPixel(119, 22, kBlack, "right arrow");
        expectPixel(60, 10, kGray, "field border");
        expectPixel(60, 33, kGray, "field border");
        // Columns 29 to 110 lie between the two buttons, so the black of the arrows is not taken
        // for the black caption.
        Box ink = bounds(zekRect(29, 11, 82, 22), [&](const zekColor& p) { return sameColor(p, c.caption); });
        ASSERT_FALSE(ink.empty()) << colorText(c.caption);
        // The middle of the whole field, 10 + 120 / 2. Both buttons are equally wide, so it is the
        // middle of the text area too.
        EXPECT_NEAR(70, (ink.left + ink.right) / 2, 4);
    }
}

TEST_F(FaceCanvas, HeaderCellAndCaptionBarDropTheirLinesInTheFlatTheme) {
    d.setFont(u"Arial", 14, 1, 0, 0);
    const zekColor header(229, 229, 229);
    for (const char16_t* theme : {u"taupe", u"flat"}) {
        // Compared as zekString, because comparing the two char16_t pointers would compare
        // addresses and not the text.
        const bool flat = zekString(theme) == zekString(u"flat");
        SCOPED_TRACE(flat ? "flat" : "taupe");
        setColorTheme(theme);

        clear();
        d.drawHeaderCell(zekRect(10, 10, 60, 20));
        expectPixel(10, 10, flat ? header : kGray, "corner");
        if (flat) {
            expectPixel(20, 11, header, "top");
            // Row 28 is the last one above the bottom row 29. In the flat theme it has the same
            // colour as the top, so there is no gradient.
            expectPixel(20, 28, header, "plain fill");
        } else {
            // Equal colours run from the header colour toward 210 at the bottom.
            EXPECT_GE(at(20, 11).red, 227);
            EXPECT_LE(at(20, 11).red, 229);
            // Close to the end of the gradient, which starts at 229 and heads for 210. The ranges
            // allow for the size of the last steps.
            EXPECT_GE(at(20, 28).red, 210);
            EXPECT_LE(at(20, 28).red, 212);
            expectPixel(69, 29, kGray, "border");
        }

        clear();
        d.drawCaptionBar(zekRect(10, 40, 100, 24), u"II", 4);
        // The bar's fill is the same in both themes; what the flat theme leaves out is the line
        // below it.
        expectPixel(11, 41, zekColor(53, 102, 151), "caption");
        expectPixel(10, 63, flat ? kPaper : kGray, "bottom line start");
        expectPixel(108, 63, flat ? kPaper : kGray, "bottom line end");
        // The bar ends at column 109, but its bottom line stops at 108, so the last pixel stays
        // paper in both themes.
        expectPixel(109, 63, kPaper, "end point left out");
        // Columns 40 to 79 surround the bar's middle at 10 + 100 / 2 = 60, where align 4 puts the
        // text.
        EXPECT_GT(countExactly(zekRect(40, 41, 40, 22), kWhite), 0);
    }
}

TEST_F(FaceCanvas, CheckBoxSquareIsPlacedByAlignAndCrossedWhenChecked) {
    struct Case {
        zekRect rect;
        int align, enabled, checked;
        int x, y, side;
    };
    // The side is the smallest of width, height and 15. In the 40 x 20 rectangle at (20, 10),
    // align 2 gives x = 20 + 40 - 15 = 45, while 4 and 7 give 20 + 25 / 2 = 32. The vertical place
    // is always centred: 10 + 5 / 2 = 12.
    const std::vector<Case> cases = {
        // Not wider than the box: at x whatever the align, centred vertically.
        {zekRect(20, 10, 10, 30), 2, 1, 1, 20, 20, 10}, {zekRect(20, 10, 40, 20), 0, 1, 0, 20, 12, 15},
        {zekRect(20, 10, 40, 20), 2, 1, 1, 45, 12, 15}, {zekRect(20, 10, 40, 20), 4, 0, 1, 32, 12, 15},
        {zekRect(20, 10, 40, 20), 7, 0, 0, 32, 12, 15}, {zekRect(20, 10, 40, 12), 0, 1, 1, 20, 10, 12},
    };
    const zekColor outerDark(172, 168, 153);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.rect.width) + "x" + std::to_string(c.rect.height) + " align " +
                     std::to_string(c.align));
        clear();
        // The last argument asks for the framed square. The next test passes 0 there and gets a
        // bare tick.
        d.drawCheckBox(c.rect, c.enabled, c.checked, c.align, 1);
        const int r = c.x + c.side - 1;
        const int b = c.y + c.side - 1;
        // The sunken frame: dark outer left and top, white outer right and bottom.
        expectPixel(c.x, c.y + 4, outerDark, "outer left");
        expectPixel(c.x + 4, c.y, outerDark, "outer top");
        expectPixel(r, c.y + 4, kWhite, "outer right");
        expectPixel(c.x + 4, b, kWhite, "outer bottom");
        // The pixels next to the frame must still be paper, which pins down the size of the square
        // as well as its place.
        expectPixel(c.x - 1, c.y + 4, kPaper, "left of the box");
        expectPixel(c.x + 4, c.y - 1, kPaper, "above the box");
        expectPixel(r + 1, c.y + 4, kPaper, "right of the box");
        // Being disabled changes the fill but not the cross, which stays black.
        const zekColor fill = c.enabled ? kWhite : zekColor(212, 212, 212);
        // Column 2 at half height is inside the frame yet away from the cross, whose strokes meet
        // in the middle of the square.
        expectPixel(c.x + 2, c.y + c.side / 2, fill, "inside");
        // One probe for each diagonal, so a cross that lost one of its strokes is noticed.
        expectPixel(c.x + 3, c.y + 3, c.checked ? kBlack : fill, "on the cross");
        expectPixel(r - 2, c.y + 2, c.checked ? kBlack : fill, "on the cross");
    }
}

TEST_F(FaceCanvas, CheckBoxTickIsDrawnInTheTextColourWhateverTheValue) {
    // A colour found nowhere else in the picture, so a match can only come from the text colour
    // set below.
    const zekColor tick(0, 128, 0);
    struct Case {
        zekRect rect;
        // For the 40 x 20 rectangle at (10, 10) the square starts at 10 + (40 - 14) / 2 = 23 and
        // 10 + (20 - 14) / 2 = 13.
        int x, y; // the tick's square
    };
    // A square of at most 14, centred where the rectangle is larger.
    for (const Case& c :
         std::vector<Case>{{zekRect(10, 10, 14, 14), 10, 10}, {zekRect(10, 10, 40, 20), 23, 13}}) {
        // The tick shows for both values: in this mode the checked argument has no influence.
        for (int checked : {0, 1}) {
            clear();
            // Set after clear(), right before drawing, so that this is the colour in effect for
            // the tick.
            d.setTextColor(tick);
            d.drawCheckBox(c.rect, 1, checked, 0, 0);
            const int m = c.y + 6;
            const int b = c.y + 13;
            // Two pixels from the middle row and two from the bottom left end of the tick.
            for (const zekPoint& p :
                 {zekPoint(c.x + 4, m), zekPoint(c.x, b), zekPoint(c.x + 5, m), zekPoint(c.x + 1, b - 1)})
                expectPixel(p.x, p.y, tick, "tick");
            expectPixel(c.x + 13, c.y + 3, kPaper, "line end left out");
            EXPECT_EQ(0, countExactly(zekRect(0, 0, kWidth, c.y), tick)) << "nothing above the square";
        }
    }
}

TEST_F(FaceCanvas, CheckOptionPlacesItsBoxAndTextByAlign) {
    setColorTheme(u"flat");
    d.setFont(u"Arial", 20, 1, 0, 0);
    const int lineHeight = d.getLineHeight();
    const zekRect option(10, 10, 200, 40);
    // The box is as high as a text line unless the option itself is lower.
    const int side = std::min(lineHeight, option.height);
    // Centred and then moved up by one pixel, but never above the option. A line height of 24
    // gives 10 + (40 - 24) / 2 - 1 = 17. A line height of 40 or more would give 9, which is raised
    // to 10.
    const int boxY = std::max(option.y + (option.height - side) / 2 - 1, option.y);
    const zekColor face(254, 254, 254);
    // Finds whatever was drawn on top of the face, without having to know the colours of the box.
    auto notFace = [&](const zekColor& c) { return !sameColor(c, face); };
    struct Case {
        const char* name;
        const char16_t* caption;
        int align, enabled, noBackground;
        int boxX;
        zekColor ink;
    };
    // The same enabled caption is (34, 34, 34) on the option's own background and black without
    // one. Align 4 centres the box only when there is no text.
    const std::vector<Case> cases = {
        {"left", u"II", 0, 1, 0, option.x, zekColor(34, 34, 34)},
        {"left without background", u"II", 0, 1, 1, option.x, kBlack},
        {"left disabled", u"II", 0, 0, 0, option.x, kGray},
        {"right", u"II", 2, 1, 0, option.right() - side, zekColor(34, 34, 34)},
        {"centred without text", u"", 4, 1, 0, option.x + (option.width - side) / 2, face},
        {"align 4 with text stays left", u"II", 4, 1, 0, option.x, zekColor(34, 34, 34)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        clear();
        // Without a background the face is not filled in. Painting it beforehand lets notFace work
        // for this case too.
        if (c.noBackground) d.fillRect(zekRect(0, 0, kWidth + 1, kHeight + 1), face);
        // Unchecked, so that no tick mixes with the text's black.
        d.drawCheckOption(option, c.caption, 0, c.enabled, 0, c.align, c.noBackground);
        const zekRect box(c.boxX, boxY, side, side);
        Box control = bounds(box, notFace);
        ASSERT_FALSE(control.empty());
        // One pixel either way, as the control need not touch the edge of its square.
        EXPECT_LE(std::abs(control.left - box.x), 1);
        EXPECT_LE(std::abs(control.top - box.y), 1);
        if (zekString(c.caption).length() == 0) {
            // The fill leaves out the last column and row. They still show paper, which notFace
            // would count as something drawn.
            const zekRect filled(option.x, option.y, option.width - 1, option.height - 1);
            EXPECT_EQ(count(box, notFace), count(filled, notFace)) << "only the box is drawn";
            // There is no caption to look for, so the case ends here.
            continue;
        }
        Box ink = bounds(option, [&](const zekColor& p) { return sameColor(p, c.ink); });
        ASSERT_FALSE(ink.empty()) << colorText(c.ink);
        if (c.align == 2) {
            // With the box on the right, the text ends a few pixels before it and does not run
            // into it.
            EXPECT_LT(ink.right, box.x - 1);
            EXPECT_GT(ink.right, box.x - 8);
        } else {
            // With the box on the left, the text keeps a gap of at least 5 pixels to it.
            EXPECT_GE(ink.left, box.right() + 5);
            EXPECT_LT(ink.left, box.right() + 10);
        }
    }
}

// Draws the same option without and with focus and compares the two results pixel by pixel.
TEST_F(FaceCanvas, CheckOptionFocusMarksOnlyTheBox) {
    const zekRect option(10, 10, 200, 30);
    d.drawCheckOption(option, u"Option", 0, 1, 0, 0, 0);
    zekDrawable unfocused;
    ASSERT_EQ(1, unfocused.createOffscreen(&d, kWidth, kHeight));
    // The unfocused picture has to be saved before clear() wipes the canvas.
    ASSERT_EQ(1, unfocused.copyRect(&d, 0, 0, kWidth, kHeight, 0, 0));
    clear();
    d.drawCheckOption(option, u"Option", 0, 1, 1, 0, 0);

    const int side = std::min(d.getLineHeight(), option.height);
    // The same placement as in the previous test for align 0: at the left edge, centred and one
    // pixel up.
    const zekRect box(option.x, std::max(option.y + (option.height - side) / 2 - 1, option.y), side, side);
    int inside = 0, outside = 0;
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            zekColor before;
            unfocused.getNativeGraphic().getPixel(x, y, before);
            // Sorts each changed pixel by whether it lies in the box. Both counts matter: focus
            // has to show, and it must not touch the caption.
            if (!sameColor(before, at(x, y))) (box.contains(x, y) ? inside : outside) += 1;
        }
    EXPECT_GT(inside, 0);
    EXPECT_EQ(0, outside);
}

TEST_F(FaceCanvas, RadioOptionPutsTheCircleByAlignAndReadingDirection) {
    FakeLabels labels;
    setLabelServices(&labels);
    d.setFont(u"Arial", 14, 1, 0, 0);
    const int lineHeight = d.getLineHeight();
    const zekRect option(10, 10, 200, 30);
    const int side = std::min(lineHeight, option.height);
    auto notPaper = [](const zekColor& c) { return !sameColor(c, kPaper); };
    struct Case {
        const char* name;
        const char16_t* caption;
        int align;
        bool rightToLeft;
        int circleX;
    };
    // Without text the align decides: 0 is left, 4 is centred and 2 is right. With text it is
    // ignored, and the circle goes to the side where reading starts.
    const std::vector<Case> cases = {
        {"no text, align 0", u"", 0, false, option.x},
        {"no text, centred", u"", 4, false, option.x + (option.width - side) / 2},
        {"no text, other align", u"", 2, false, option.right() - side},
        {"no text ignores the reading direction", u"", 0, true, option.x},
        {"text, left to right", u"Yes", 2, false, option.x},
        // Long enough to be clipped at the end of its box.
        {"text, right to left", u"Yes yes yes yes yes yes yes yes yes yes", 0, true, option.right() - side},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The service keeps pointing at this object, so changing the flag is enough to switch the
        // direction for the next draw.
        labels.rightToLeft = c.rightToLeft;
        clear();
        // Unchecked, so that no dot mixes with the text's black.
        d.drawRadioOption(option, c.caption, 0, 1, c.align);
        // As high as the whole option, so this test fixes the circle's horizontal place and not
        // its vertical one.
        const zekRect circle(c.circleX, 10, side, 30);
        Box drawn = bounds(circle, notPaper);
        ASSERT_FALSE(drawn.empty());
        EXPECT_LE(std::abs(drawn.left - c.circleX), 1);
        EXPECT_LE(drawn.right, c.circleX + side - 1);
        // Counted over the whole canvas, so anything drawn outside the option would show up too.
        const int elsewhere = count(zekRect(0, 0, kWidth, kHeight), notPaper) - count(circle, notPaper);
        if (zekString(c.caption).length() == 0) {
            EXPECT_EQ(0, elsewhere) << "only the circle is drawn";
            continue;
        }
        Box ink = bounds(option, [](const zekColor& p) { return sameColor(p, kBlack); });
        ASSERT_FALSE(ink.empty());
        if (c.rightToLeft) {
            // Left-aligned from the rectangle's x, ending 4 pixels short of the circle.
            EXPECT_LT(ink.left, option.x + 4);
            EXPECT_LT(ink.right, c.circleX - 4);
            // The long caption fills its box to the end, so its last ink must be close to the
            // limit.
            EXPECT_GE(ink.right, c.circleX - 7);
        } else {
            // The text starts at least 4 pixels after the circle's square, with up to 4 more for
            // the blank part of the first glyph.
            EXPECT_GE(ink.left, c.circleX + side + 4);
            EXPECT_LT(ink.left, c.circleX + side + 8);
        }
    }
}

TEST_F(FaceCanvas, ArrowAndScrollButtonsShowTheirGlyphAndPressedFrame) {
    using Face = std::function<void(zekDrawable&, const zekRect&, int enabled, int pressed)>;
    struct Case {
        const char* name;
        Face draw;
        zekPoint glyph; // a pixel of the glyph in a 21 x 21 button at (5, 5)
        bool pressable;
    };
    // The left and right arrow buttons have no pressed state, so their functions ignore that
    // argument and pressable is false.
    const std::vector<Case> cases = {
        {"up",
         [](zekDrawable& g, const zekRect& r, int e, int p) { g.drawUpArrowButton(r, e, p); },
         {14, 17},
         true},
        {"down",
         [](zekDrawable& g, const zekRect& r, int e, int p) { g.drawDownArrowButton(r, e, p); },
         {14, 13},
         true},
        {"page up",
         [](zekDrawable& g, const zekRect& r, int e, int p) { g.drawPageUpButton(r, e, p); },
         {14, 19},
         true},
        {"page down",
         [](zekDrawable& g, const zekRect& r, int e, int p) { g.drawPageDownButton(r, e, p); },
         {14, 11},
         true},
        {"top",
         [](zekDrawable& g, const zekRect& r, int e, int p) { g.drawTopButton(r, e, p); },
         {14, 13},
         true},
        {"end",
         [](zekDrawable& g, const zekRect& r, int e, int p) { g.drawEndButton(r, e, p); },
         {14, 15},
         true},
        {"left",
         [](zekDrawable& g, const zekRect& r, int e, int) { g.drawLeftArrowButton(r, e); },
         {14, 14},
         false},
        {"right",
         [](zekDrawable& g, const zekRect& r, int e, int) { g.drawRightArrowButton(r, e); },
         {14, 14},
         false},
    };
    const zekRect button(5, 5, 21, 21);
    for (const Case& c : cases)
        for (int enabled : {1, 0})
            for (int pressed : {0, 1}) {
                // Skipped, because the drawing would be the same as in the unpressed case.
                if (pressed && !c.pressable) continue;
                SCOPED_TRACE(std::string(c.name) + (enabled ? " enabled" : " disabled") +
                             (pressed ? " pressed" : ""));
                clear();
                c.draw(d, button, enabled, pressed);
                expectPixel(c.glyph.x, c.glyph.y, enabled ? kBlack : kGray, "glyph");
                // The button face behind it: the theme panel gradient.
                EXPECT_NEAR(250, at(8, 8).red, 8) << "face";
                expectPixel(5, 15, pressed ? zekColor(172, 168, 153) : kGray, "outer frame");
                // An unpressed button has no inner frame, so column 6 must look like its
                // neighbour. Both are in the same row and therefore in the same gradient band.
                expectPixel(6, 15, pressed ? zekColor(113, 111, 100) : at(7, 15), "inner frame");
                // The last column, 5 + 21 - 1 = 25. It turns white when pressed while the left
                // side turns dark, which makes the button look sunken.
                expectPixel(25, 15, pressed ? kWhite : kGray, "outer right");
            }
}

TEST_F(FaceCanvas, EveryFaceLeavesTheColoursAsItFoundThem) {
    FakeLabels labels;
    // Makes the radio option take its right-to-left path, with the circle on the far side of the
    // text.
    labels.rightToLeft = true;
    setLabelServices(&labels);
    const zekString image = picture(8, 8, kBlue);
    // The entries vary the enabled, selected, focused and pressed flags, so that the branches
    // which switch to other colours are run as well.
    const std::vector<Drawing> faces = {
        {"button",
         [](zekDrawable& g) {
             g.drawButton(zekRect(0, 0, 80, 30), u"OK", 1, 0, 1, 1, zekString(), 0, kBlack, kBlack, 0);
         }},
        {"selected button",
         [](zekDrawable& g) {
             g.drawButton(zekRect(0, 0, 80, 30), u"OK", 0, 1, 0, 1, zekString(), 0, kWhite, kBlack, 0);
         }},
        {"button with image",
         [&](zekDrawable& g) {
             // Both image layouts, above and then left, since they place the picture and the
             // caption in different ways.
             g.drawButton(zekRect(0, 0, 80, 60), u"OK", 1, 0, 0, 1, image, 1, kWhite, kBlack, 0);
             g.drawButton(zekRect(0, 0, 80, 60), u"OK", 1, 0, 0, 1, image, 0, kWhite, kBlack, 0);
         }},
        {"calendar button",
         [](zekDrawable& g) {
             g.drawCalendarButton(zekRect(0, 0, 40, 30), u"12", 0, 0, 0, 0, zekString(), 0, kBlack, kBlack,
                                  0);
         }},
        {"drop-down field",
         [](zekDrawable& g) {
             zekRect b;
             g.drawDropDownField(zekRect(0, 0, 100, 24), u"One", b, 1, 1);
         }},
        {"arrow spin field",
         [](zekDrawable& g) {
             zekRect l, r;
             g.drawArrowSpinField(zekRect(0, 0, 100, 24), u"One", l, r, 0, 0);
         }},
        {"header cell", [](zekDrawable& g) { g.drawHeaderCell(zekRect(0, 0, 60, 20)); }},
        {"caption bar", [](zekDrawable& g) { g.drawCaptionBar(zekRect(0, 0, 100, 20), u"Title", 0); }},
        {"check box",
         [](zekDrawable& g) {
             // Once with the framed square and once as a bare tick.
             g.drawCheckBox(zekRect(0, 0, 20, 20), 1, 1, 0, 1);
             g.drawCheckBox(zekRect(0, 0, 20, 20), 1, 1, 0, 0);
         }},
        {"check option",
         [](zekDrawable& g) { g.drawCheckOption(zekRect(0, 0, 100, 20), u"Yes", 1, 0, 1, 2, 0); }},
        {"radio option", [](zekDrawable& g) { g.drawRadioOption(zekRect(0, 0, 100, 20), u"Yes", 1, 0, 0); }},
        {"arrow buttons",
         [](zekDrawable& g) {
             g.drawLeftArrowButton(zekRect(0, 0, 20, 20), 0);
             g.drawRightArrowButton(zekRect(0, 0, 20, 20), 1);
         }},
        {"scroll buttons",
         [](zekDrawable& g) {
             const zekRect r(0, 0, 21, 21);
             g.drawUpArrowButton(r, 1, 1);
             g.drawDownArrowButton(r, 0, 0);
             g.drawPageUpButton(r, 1, 0);
             g.drawPageDownButton(r, 1, 1);
             g.drawTopButton(r, 0, 1);
             g.drawEndButton(r, 1, 0);
         }},
    };
    expectColoursKept(faces);
}

} // namespace
