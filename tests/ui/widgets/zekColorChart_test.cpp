// The colour chart's layout, swatches and picks, the colour chooser field over a scripted colour
// dialog, and the font family list over the real font map.

#include "choiceFixtures.h"
#include "ui/widgets/fontFamilies.h"
#include "ui/widgets/zekColorChart.h"
#include "ui/widgets/zekColorChooserField.h"
#include "ui/windowing/dialogServices.h"
#include "ui/windowing/support/FontConfig.h"
#include "ui/windowing/support/colorChecks.h"
#include "ui/windowing/support/componentFixtures.h"

#include <gtest/gtest.h>

namespace {

// Checks the colour chart, the colour chooser field and the font family list. The chart is hosted
// at a fixed size, since the expected swatch positions are worked out from it; painting gives the
// swatches their places, and a press is then matched against them and logged by a selection
// handler. The chooser field asks the installed dialog services for a colour, which a scripted
// class answers without a dialog. The font tests first feed names to the sorting function and then
// read the list built from the installed fonts.
class ColorChartTest : public ::testing::Test {
protected:
    ColorChartTest() {
        pinTestFonts();
        chart.setBounds(0, 0, 365, 365);
        chart.setSelectionHandler(&picks);
        host.place(&chart);
    }
    // Calls the handlers directly. With twice set, the same event goes to the double click handler
    // after the press, without a release between them.
    void press(int px, int py, bool twice = false) {
        MouseEvent e;
        e.x = px;
        e.y = py;
        chart.onMousePressed(e);
        if (twice) chart.onDoubleClick(e);
    }

    TestHost host{400, 400};
    zekColorChart chart;
    SelectionLog picks;
};

TEST_F(ColorChartTest, SwatchColoursByIndexAndRefusalOutsideThem) {
    struct Case {
        int index;
        int result;
        zekColor expected;
    };
    // The colour passed in; a refused index must hand it back unchanged.
    const zekColor untouched(1, 2, 3);
    // The valid indexes run from 0 to 48, so 49 and -1 are the nearest ones outside.
    const std::vector<Case> cases = {
        {0, 1, zekColor(255, 255, 255)},
        {6, 1, zekColor(221, 0, 54)},
        {7, 1, zekColor(210, 10, 39)},
        {34, 1, zekColor(53, 102, 151)},
        {48, 1, zekColor(65, 46, 40)},
        {49, 0, untouched},
        {-1, 0, untouched},
    };
    for (const Case& c : cases) {
        zekColor color = untouched;
        EXPECT_EQ(chart.getSwatchColor(c.index, color), c.result) << c.index;
        EXPECT_TRUE(sameColor(color, c.expected)) << c.index;
    }
}

TEST_F(ColorChartTest, PaintLaysSwatchesOutWithFivePixelGaps) {
    EXPECT_TRUE(picks.seen.empty());
    // This point lies inside the first swatch once it is placed, at 5 to 50 both ways.
    press(30, 30);
    EXPECT_TRUE(picks.seen.empty()) << "before the first paint no swatch has a place";

    chart.repaint();
    const auto& swatches = chart.getSwatches();
    // Ends the test on a wrong count, because the lines below index up to 48.
    ASSERT_EQ(swatches.size(), 49u);
    // (365 - 35 - 5) / 7 = 46; 7 x 46 + 8 x 5 = 362 leaves 3 pixels at the right.
    EXPECT_EQ(swatches[0].rect.x, 5);
    EXPECT_EQ(swatches[0].rect.width, 46);
    EXPECT_EQ(swatches[1].rect.x, 56);
    // The seventh swatch starts at 5 + 6 x 51 = 311 and is 46 wide, so its last column is 356;
    // right() counts as inside.
    EXPECT_EQ(swatches[6].rect.right(), 356);
    EXPECT_EQ(swatches[7].rect.y, 56) << "the second row";
    // 48 = 6 x 7 + 6, the last column of the last row, so it lines up with swatch 6.
    EXPECT_EQ(swatches[48].rect.x, swatches[6].rect.x);
    for (int index : {0, 17, 48}) {
        const zekRect r = swatches[static_cast<size_t>(index)].rect;
        zekColor expected;
        chart.getSwatchColor(index, expected);
        EXPECT_TRUE(sameColor(host.pixel(r.x + r.width / 2, r.y + r.height / 2), expected)) << index;
    }
    EXPECT_TRUE(sameColor(host.pixel(0, 100), zekColor(128, 128, 128))) << "grey outline";
}

TEST_F(ColorChartTest, PressOnASwatchReportsItsIndexAndGapsReportNothing) {
    chart.repaint();
    const auto& swatches = chart.getSwatches();
    struct Case {
        int x, y;
        int expected; // -1: nothing
    };
    // Swatch 9 is in the second row, third column: x runs from 107 to 152 and y starts at 56. Two
    // pixels past its right edge is 154, within the gap of 153 to 157.
    const zekRect s9 = swatches[9].rect;
    const std::vector<Case> cases = {
        {s9.x, s9.y, 9}, // edges included
        {s9.right(), s9.bottom(), 9},
        {s9.right() + 2, s9.y + 10, -1}, // gap between two swatches
        {2, 2, -1},
        {360, 100, -1}, // border and right remainder
        {swatches[48].rect.x + 1, swatches[48].rect.y + 1, 48},
    };
    for (const Case& c : cases) {
        // Emptied before each press, so that the count belongs to that press.
        picks.seen.clear();
        press(c.x, c.y);
        if (c.expected < 0) {
            EXPECT_TRUE(picks.seen.empty()) << c.x << "," << c.y;
            continue;
        }
        ASSERT_EQ(picks.seen.size(), 1u) << c.x << "," << c.y;
        EXPECT_EQ(picks.seen[0].sourceId, chart.getId());
        // The picked index travels as text in both strings; the id stays -1 whichever swatch is
        // pressed.
        EXPECT_EQ(picks.seen[0].id, -1);
        EXPECT_EQ(picks.seen[0].first, std::to_string(c.expected));
        EXPECT_EQ(picks.seen[0].second, std::to_string(c.expected));
    }
    picks.seen.clear();
    press(s9.x + 3, s9.y + 3, true);
    EXPECT_EQ(picks.seen.size(), 2u) << "a double click reports the press and the double click";
}

// Answers for the colour dialog. It installs itself as the dialog services when made and takes
// itself out when destroyed, so it has to live as long as the presses that need it, and a second
// one would replace the first.
class ColorAnswer : public IDialogServices {
public:
    ColorAnswer() { setDialogServices(this); }
    ~ColorAnswer() override { setDialogServices(nullptr); }
    int getColor(zekComponent* owner, zekColor& color) override {
        // Noted before the answer, so cancelled requests count as well.
        owners.push_back(owner);
        if (!confirm) return 0;
        color = answer;
        return 1;
    }
    std::vector<zekComponent*> owners;
    int confirm = 1;
    zekColor answer;
};

TEST(ColorChooserField, DialogOkSetsTheColourAndCancelLeavesIt) {
    pinTestFonts();
    TestHost host(100, 100);
    zekColorChooserField field;
    field.setBounds(10, 10, 40, 20);
    host.place(&field);
    EXPECT_FALSE(field.isFocusable());
    EXPECT_TRUE(sameColor(field.getColor(), zekColor(0, 0, 0)));

    ColorAnswer dialog;
    struct Case {
        int confirm;
        zekColor answer;
        zekColor expected;
    };
    // The cases run in order on one field: the cancel in the second must leave the colour that the
    // first one set.
    const std::vector<Case> cases = {
        {1, zekColor(10, 20, 30), zekColor(10, 20, 30)},
        {0, zekColor(200, 0, 0), zekColor(10, 20, 30)},
        {1, zekColor(0, 128, 255), zekColor(0, 128, 255)},
    };
    for (const Case& c : cases) {
        dialog.confirm = c.confirm;
        dialog.answer = c.answer;
        MouseEvent e;
        field.onMousePressed(e);
        EXPECT_TRUE(sameColor(field.getColor(), c.expected)) << c.confirm;
        // (30, 20) is the centre of the field, which lies at 10, 10 and is 40 by 20.
        EXPECT_TRUE(sameColor(host.pixel(30, 20), c.expected)) << "the swatch shows the colour";
    }
    EXPECT_EQ(dialog.owners.size(), 3u);
    EXPECT_EQ(dialog.owners[0], &field);
    EXPECT_TRUE(sameColor(host.pixel(10, 15), zekColor(128, 128, 128))) << "grey outline";

    field.setColor(zekColor(300, -5, 7));
    // Parts outside 0 to 255 are cut to the nearest end: 300 to 255 and -5 to 0, while 7 stays.
    EXPECT_TRUE(sameColor(field.getColor(), zekColor(255, 0, 7)));
}

TEST(FontFamilies, NamesKeptSortedWithoutRegardToCaseOnceEachWithoutVerticalVariants) {
    std::vector<zekString> names;
    // The spelling that comes first wins, so "arial" stays and "Arial" and "ARIAL" are dropped.
    // The empty name and the one starting with @ are not taken in.
    for (const char16_t* name : {u"Verdana", u"arial", u"@MS Gothic", u"", u"Arial", u"Bitstream", u"ARIAL",
                                 u"Courier New", u"aharoni"})
        addFontFamilyName(names, name);
    std::vector<std::string> got;
    for (const zekString& n : names) got.push_back(n.toUtf8());
    EXPECT_EQ(got, (std::vector<std::string>{"aharoni", "arial", "Bitstream", "Courier New", "Verdana"}));
}

TEST(FontFamilies, InstalledFamiliesComeFromTheFontMap) {
    pinTestFonts();
    // Held by reference, since the last check compares addresses.
    const std::vector<zekString>& families = getFontFamilies();
    ASSERT_FALSE(families.empty());
    bool liberation = false;
    for (size_t i = 0; i < families.size(); ++i) {
        EXPECT_NE(families[i].charAt(0), u'@');
        if (i > 0) {
            // Strictly less than 0 proves both the order and that no name comes twice in another
            // case.
            EXPECT_LT(families[i - 1].compareNoCase(families[i]), 0) << families[i].toUtf8();
        }
        liberation = liberation || families[i].equalsNoCase(u"Liberation Sans");
    }
    EXPECT_TRUE(liberation) << "the pinned test fonts are installed families";
    EXPECT_EQ(&getFontFamilies(), &families) << "one list for the process";
}

} // namespace
