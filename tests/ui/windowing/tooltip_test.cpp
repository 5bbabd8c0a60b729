// The tooltip box over the fake native layer: where it goes, what closes it, what it paints.

#include "support/FakeNativeWindow.h"
#include "support/FontConfig.h"
#include "support/componentFixtures.h"
#include "support/windowRecorders.h"
#include "ui/windowing/zekDrawable.h"
#include "ui/windowing/zekTooltip.h"

#include <gtest/gtest.h>

namespace {

// Each test gets a fresh fake platform, an owner dialog with a fake native window, and a tooltip
// with no box yet. Members are built in declaration order, so the platform scope exists before any
// window and goes away last, and the log exists before the owner that is given it. Tests open a
// box through show() and then inspect it through box(), which is null while no box is open.
class TooltipTest : public ::testing::Test {
protected:
    TooltipTest() : owner(log) { ownerNative = &owner.attach(); } // client origin (10, 20) on screen

    FakeNativeWindow* box() { return static_cast<FakeNativeWindow*>(tooltip.getNativeWindow()); }

    FakePlatformScope scope;
    CallLog log;
    RecordingDialog owner;
    FakeNativeWindow* ownerNative = nullptr;
    zekTooltip tooltip;
};

TEST_F(TooltipTest, BoxStaysOnTheScreenAtItsFullSize) {
    struct Case {
        int x, y;
        zekRect expected;
    };
    // Screen 1280 x 1024; the bottom 40 pixels are kept free.
    const std::vector<Case> cases = {
        {50, 60, zekRect(60, 80, 300, 300)},
        {1200, 100, zekRect(980, 120, 300, 300)},
        {100, 1000, zekRect(110, 685, 300, 300)},
        {1250, 990, zekRect(980, 685, 300, 300)},
    };
    // The request is in the owner's client coordinates and the result in screen coordinates: 50 +
    // 10 gives 60 and 60 + 20 gives 80. For x = 1200 the box would end at 1210 + 300 = 1510, past
    // the screen, so it is pushed left to 1280 - 300 = 980 and keeps its width.
    for (const Case& c : cases) {
        tooltip.setText(u"Help");
        tooltip.show(&owner, c.x, c.y, 300, 300, 1);
        ASSERT_NE(box(), nullptr);
        const zekRect placed = box()->placement;
        EXPECT_EQ(placed.x, c.expected.x) << c.x << "," << c.y;
        EXPECT_EQ(placed.y, c.expected.y) << c.x << "," << c.y;
        EXPECT_EQ(placed.width, 300);
        EXPECT_EQ(placed.height, 300);
        EXPECT_TRUE(box()->isVisible());
        EXPECT_GE(box()->activations, 1) << "the box takes the keyboard focus";
        // Closing here is required: show() leaves an open box where it is, so the next case would
        // see this case's placement.
        tooltip.close();
        EXPECT_EQ(tooltip.getNativeWindow(), nullptr);
    }
}

TEST_F(TooltipTest, SecondRequestLeavesAShownBoxAlone) {
    tooltip.setText(u"First");
    tooltip.show(&owner, 10, 10, 300, 300, 1);
    FakeNativeWindow* first = box();
    ASSERT_NE(first, nullptr);
    // Both counters are read after the first show(), so that any later move or repaint shows up as
    // a difference.
    const int moves = first->moveCount;
    const int presents = static_cast<int>(first->presents.size());

    tooltip.setText(u"Second");
    tooltip.show(&owner, 400, 400, 300, 300, 1);
    EXPECT_EQ(box(), first);
    EXPECT_EQ(first->createCount, 1);
    EXPECT_EQ(first->moveCount, moves);
    EXPECT_EQ(static_cast<int>(first->presents.size()), presents) << "not repainted";
    // The new text is stored all the same; it is the open box that does not pick it up.
    EXPECT_EQ(tooltip.getText().toUtf8(), "Second");
}

TEST_F(TooltipTest, EscapeFocusLossAndCloseRequestCloseTheBoxOtherInputDoesNot) {
    struct Case {
        const char* what;
        NativeMessage message;
        bool closes;
    };
    // For a Char message the typed character travels in keyCode too, as with the 'a' below.
    auto message = [](NativeMessageKind kind, int keyCode = 0) {
        NativeMessage m;
        m.kind = kind;
        m.keyCode = keyCode;
        return m;
    };
    const std::vector<Case> cases = {
        {"Escape", message(NativeMessageKind::KeyDown, 27), true},
        {"focus lost", message(NativeMessageKind::KillFocus), true},
        {"close request", message(NativeMessageKind::Close), true},
        {"Enter", message(NativeMessageKind::KeyDown, 13), false},
        {"typed letter", message(NativeMessageKind::Char, 'a'), false},
        {"F1", message(NativeMessageKind::KeyDown, 112), false},
        {"click inside", message(NativeMessageKind::LeftButtonDown), false},
    };
    for (const Case& c : cases) {
        tooltip.setText(u"Help");
        tooltip.show(&owner, 10, 10, 300, 300, 1);
        FakeNativeWindow* native = box();
        ASSERT_NE(native, nullptr) << c.what;
        // A closing message takes the native window away from the tooltip, so the pointer is not
        // used after this call and the result is read through the tooltip.
        native->deliver(c.message);
        EXPECT_EQ(tooltip.getNativeWindow() == nullptr, c.closes) << c.what;
        EXPECT_TRUE(ownerNative->exists());
        // Closes the box in the cases that leave it open; in the others there is no box and the
        // call does nothing.
        tooltip.close();
    }
}

TEST_F(TooltipTest, PaintsWhiteWithTheTextInsideAThinBorder) {
    pinTestFonts();
    // Counts dark pixels from 5 to 289 in both directions, which leaves out the border at 299. A
    // border pixel has red 128 and would not pass the strict comparison either.
    auto inkIn = [](zekDrawable& buffer) {
        int dark = 0;
        for (int py = 5; py < 290; ++py) {
            for (int px = 5; px < 290; ++px) {
                zekColor c;
                buffer.getNativeGraphic().getPixel(px, py, c);
                if (c.red < 128) ++dark;
            }
        }
        return dark;
    };

    tooltip.show(&owner, 10, 10, 300, 300, 1); // no text: a plain white box
    ASSERT_NE(box(), nullptr);
    // The buffer belongs to the open box, so this reference is used only up to close(); the second
    // box is asked for its own.
    zekDrawable& buffer = *box()->backBuffer;
    EXPECT_EQ(inkIn(buffer), 0);
    zekColor c;
    buffer.getNativeGraphic().getPixel(150, 150, c);
    EXPECT_TRUE(sameColor(c, zekColor(255, 255, 255)));
    buffer.getNativeGraphic().getPixel(299, 150, c);
    EXPECT_TRUE(sameColor(c, zekColor(128, 128, 128))) << "right edge " << colorText(c);
    buffer.getNativeGraphic().getPixel(150, 299, c);
    EXPECT_TRUE(sameColor(c, zekColor(128, 128, 128))) << "bottom edge " << colorText(c);
    tooltip.close();

    tooltip.setText(u"Press F1 on any field to see what it is for.");
    tooltip.show(&owner, 10, 10, 300, 300, 1);
    ASSERT_NE(box(), nullptr);
    // A low bound instead of an exact count, since the number of dark pixels depends on how the
    // glyphs are rendered.
    EXPECT_GT(inkIn(*box()->backBuffer), 50);
}

TEST_F(TooltipTest, NothingWithoutAWindowAndCloseOfNoBoxIsHarmless) {
    tooltip.setText(u"Help");
    tooltip.close();
    tooltip.show(nullptr, 10, 10, 300, 300, 1);
    zekComponent loose; // no window above it
    // The text is set, and an empty text would still open a box, so the missing window is what
    // prevents it here.
    tooltip.show(&loose, 10, 10, 300, 300, 1);
    EXPECT_EQ(tooltip.getNativeWindow(), nullptr);
}

} // namespace
