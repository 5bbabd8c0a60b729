// Where the status bar puts its texts and lines; the caption bar's buttons, their hits and its
// translated title.

#include "support/barFixtures.h"

#include "ui/windowing/zekCaptionBar.h"
#include "ui/windowing/zekDrawable.h"
#include "ui/windowing/zekStatusBar.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The first and last columns of rect that hold a pixel unlike the fill colour, -1 for none.
struct Ink {
    int first;
    int last;
};
// Scans column by column and leaves a column at its first differing pixel, so first is set once
// while last moves on with each inked column. The right and bottom edges are exclusive: x 0 with
// width 299 covers columns 0 to 298.
Ink inkColumns(TestHost& host, const zekRect& rect, const zekColor& fill) {
    int first = -1;
    int last = -1;
    for (int px = rect.x; px < rect.x + rect.width; ++px) {
        for (int py = rect.y; py < rect.y + rect.height; ++py) {
            if (!sameColor(host.pixel(px, py), fill)) {
                if (first < 0) first = px;
                last = px;
                break;
            }
        }
    }
    return {first, last};
}

TEST(StatusBar, DrawsItsTextsTenPixelsFromEitherEnd) {
    // The ink limits below depend on glyph widths, so the fonts have to be fixed before any text
    // is laid out.
    pinTestFonts();
    struct Case {
        const char* what;
        const char16_t* left;
        const char16_t* right;
        bool inkNearLeft;
        bool inkNearRight;
    };
    const std::vector<Case> cases = {
        {"left text only", u"Ready", u"", true, false},
        {"right text only", u"", u"Logged In as admin", false, true},
        {"both", u"Ready", u"Logged In as admin", true, true},
        {"neither", u"", u"", false, false},
    };
    for (const Case& k : cases) {
        TestHost host(300, 40);
        zekStatusBar bar;
        host.place(&bar);
        bar.setBounds(0, 0, 300, 30);
        bar.setText(k.left);
        bar.setRightText(k.right);
        bar.render(&host.drawable);
        // Below the two lines at the top; the fill leaves the last column and row.
        const Ink ink = inkColumns(host, zekRect(0, 2, 299, 27), themeFaceColor());
        // first and last are set together, so checking first for -1 is enough. The range checks
        // further down would fail on -1, hence the continue.
        if (!k.inkNearLeft && !k.inkNearRight) {
            EXPECT_EQ(ink.first, -1) << k.what;
            continue;
        }
        // The bar is 300 wide and its fill ends before column 299, so a margin of ten leaves 10 to
        // 289 for ink. The near-edge checks allow a few columns more, since a glyph need not touch
        // the edge of its own cell.
        EXPECT_GE(ink.first, 10) << k.what;
        EXPECT_LE(ink.last, 289) << k.what;
        if (k.inkNearLeft) {
            EXPECT_LE(ink.first, 12) << k.what;
        } else {
            // With only a right text, ink that starts past the middle shows that nothing was drawn
            // on the left; the check against last below does the same for the other side.
            EXPECT_GT(ink.first, 150) << k.what;
        }
        if (k.inkNearRight) {
            EXPECT_GE(ink.last, 284) << k.what;
        } else {
            EXPECT_LT(ink.last, 150) << k.what;
        }
        EXPECT_EQ(colorText(host.pixel(150, 0)), "255,255,255") << k.what;
        // Sampled in the last column, which the fill leaves alone, so this also shows that the
        // second line runs the full width of the bar.
        EXPECT_EQ(colorText(host.pixel(299, 1)), "172,168,153") << k.what;
    }
}

TEST(StatusBar, SettingATextDoesNotRepaint) {
    TestHost host(300, 40);
    zekStatusBar bar;
    host.place(&bar);
    bar.setBounds(0, 0, 300, 30);
    bar.setText(u"Ready");
    bar.setRightText(u"Right");
    // Nothing is rendered in this test, so any request counted here would come from placing the
    // bar, sizing it or setting its texts.
    EXPECT_EQ(host.graphicsRequests, 0);
    EXPECT_EQ(bar.getText().toUtf8(), "Ready");
}

// Each callback appends a word and a space, so one string shows which calls came, how often and in
// what order.
struct CaptionListener : zekCaptionBarListener {
    void onMinimize() override { calls += "min "; }
    void onMaximize() override { calls += "max "; }
    void onClose() override { calls += "close "; }
    std::string calls;
};

std::string box(const zekRect& r) {
    return std::to_string(r.x) + "," + std::to_string(r.y) + " " + std::to_string(r.width) + "x" +
           std::to_string(r.height);
}

TEST(CaptionBar, PlacesTheShownButtonsFromTheRight) {
    struct Case {
        const char* what;
        int height;
        int minimize, maximize, close;
        // The rightmost box starts 30 left of 399, at 369, and each further one 25 to the left:
        // 344, then 319. Boxes are centred vertically: (30 - 18) / 2 = 6, and in the low bar (20 -
        // 16) / 2 = 2. A hidden button has an empty box.
        std::string minBox, maxBox, closeBox;
    };
    // A bar at (0, 0) 400 wide: right = 399.
    const std::vector<Case> cases = {
        {"all three", 30, 1, 1, 1, "319,6 21x18", "344,6 21x18", "369,6 21x18"},
        {"a low bar makes them height - 4 high", 20, 1, 1, 1, "319,2 21x16", "344,2 21x16", "369,2 21x16"},
        {"without close the others move right", 30, 1, 1, 0, "344,6 21x18", "369,6 21x18", "0,0 0x0"},
        {"close only", 30, 0, 0, 1, "0,0 0x0", "0,0 0x0", "369,6 21x18"},
    };
    for (const Case& k : cases) {
        TestHost host(400, 40);
        zekCaptionBar bar;
        host.place(&bar);
        bar.setBounds(0, 0, 400, k.height);
        bar.setMinimizeButton(k.minimize);
        bar.setMaximizeButton(k.maximize);
        bar.setCloseButton(k.close);
        bar.render(&host.drawable);
        EXPECT_EQ(box(bar.getMinimizeRect()), k.minBox) << k.what;
        EXPECT_EQ(box(bar.getMaximizeRect()), k.maxBox) << k.what;
        EXPECT_EQ(box(bar.getCloseRect()), k.closeBox) << k.what;
    }
}

TEST(CaptionBar, PressesReachTheListenerOnlyOnShownButtons) {
    TestHost host(400, 40);
    zekCaptionBar bar;
    host.place(&bar);
    bar.setBounds(0, 0, 400, 30);
    CaptionListener listener;
    bar.setListener(&listener);
    bar.setCloseButton(1);
    // This point lies inside 369,6 21x18, the box the close button has once painted, so the miss
    // is due to the missing paint and not to the position.
    MouseEvent early = mouseAt(379, 15);
    bar.onMousePressed(early); // before the first paint nothing is hit
    EXPECT_EQ(listener.calls, "");
    bar.render(&host.drawable);

    // Close, then where maximise and minimise would be, then the title.
    for (int px : {379, 354, 328, 10}) {
        MouseEvent event = mouseAt(px, 15);
        bar.onMousePressed(event);
    }
    EXPECT_EQ(listener.calls, "close ");

    // A double click on maximise maximises and restores.
    listener.calls.clear();
    bar.setMaximizeButton(1);
    // The new button needs another paint before its rectangle can be read and hit.
    bar.render(&host.drawable);
    const zekRect max = bar.getMaximizeRect();
    MouseEvent event = mouseAt(max.x + 5, max.y + 5);
    bar.onMousePressed(event);
    // The same event goes on as the second click: the press gave the first "max " and the double
    // click adds the other.
    event.clickCount = 2;
    bar.onDoubleClick(event);
    EXPECT_EQ(listener.calls, "max max ");
}

TEST(CaptionBar, PaintsTheGradientTheRedCloseButtonAndTheBorder) {
    TestHost host(400, 40);
    zekCaptionBar bar;
    host.place(&bar);
    bar.setBounds(0, 0, 400, 30);
    bar.setCloseButton(1);
    bar.render(&host.drawable);
    // Blue from (122,153,217) down to (22,53,117), inside a grey border.
    const zekColor top = host.pixel(150, 1);
    // Column 150 is well left of the close button at 369. Rows 1 and 27 lie inside the gradient
    // and need not show its exact end colours, so the checks are inequalities.
    const zekColor low = host.pixel(150, 27);
    EXPECT_GT(top.blue, low.blue);
    EXPECT_LE(top.red, 122);
    EXPECT_GE(low.red, 22);
    EXPECT_GT(low.blue, low.red);
    EXPECT_EQ(colorText(host.pixel(0, 15)), "128,128,128");
    EXPECT_EQ(colorText(host.pixel(150, 0)), "128,128,128");
    // The close button: red from (199,31,34) to (235,55,91) in a white outline.
    const zekRect close = bar.getCloseRect();
    EXPECT_EQ(colorText(host.pixel(close.x, close.y + 5)), "255,255,255");
    const zekColor red = host.pixel(close.x + 2, close.y + 2);
    EXPECT_GE(red.red, 199);
    EXPECT_LE(red.green, 55);
}

TEST(CaptionBar, TheTitleIsTranslatedWhenSet) {
    RecordingLabels labels;
    labels.translations["Cellular Store"] = u"Magasin cellulaire";
    zekCaptionBar bar;
    // The title is read back with no paint in between, so the translation cannot wait for one.
    bar.setTitle(u"Cellular Store");
    EXPECT_EQ(bar.getTitle().toUtf8(), "Magasin cellulaire");
}

} // namespace
