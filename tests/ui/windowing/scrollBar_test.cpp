/*
 * Drives a scroll bar through the component that owns it and checks its layout, when it shows, and
 * how it answers the mouse. The list supplies range, position and page size, and records the
 * paints, positions and mouse calls that come back. Tests paint first, then read the bar's
 * rectangles or send events at fixed coordinates worked out from them. With the default 100 rows
 * and a page of 30, the last position is 70, which most expected values build on.
 */
#include "support/componentFixtures.h"

#include "ui/windowing/zekScrollBar.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// A list of `range` rows of which `page` fit; records what reaches it.
class ScrollList : public zekComponent {
public:
    int isScrollable() override { return 1; }
    std::int64_t getScrollRange() override { return range; }
    std::int64_t getScrollPos() override { return pos; }
    int getPageSize() override { return page; }
    // Stores the value unclamped, so a position kept within 0 to 70 is the bar's doing and not the
    // list's.
    void setScrollPos(std::int64_t value) override {
        pos = value;
        ++positionsSet;
    }
    void paint(zekDrawable*, const zekRect& rect) override {
        paints.push_back(rect);
        // Imitates a component that learns its page size only while painting; -1 leaves page as it
        // is.
        if (pageAfterPaint >= 0) page = pageAfterPaint;
    }
    void getCursorPos(int& px, int& py) override {
        px = cursorX;
        py = cursorY;
    }
    void onMousePressed(MouseEvent&) override { ++pressed; }
    void onMouseReleased(MouseEvent&) override { ++released; }
    void onMouseMoved(MouseEvent&) override { ++moved; }
    void onDoubleClick(MouseEvent&) override { ++doubleClicks; }

    std::int64_t range = 100;
    std::int64_t pos = 0;
    int page = 30;
    int pageAfterPaint = -1;
    // Counts calls to setScrollPos only; tests that write pos directly do not raise it.
    int positionsSet = 0;
    std::vector<zekRect> paints;
    int cursorX = 0;
    int cursorY = 0;
    int pressed = 0;
    int released = 0;
    int moved = 0;
    int doubleClicks = 0;
};

MouseEvent at(int px, int py) {
    MouseEvent event;
    event.x = px;
    event.y = py;
    event.leftButton = 1;
    event.clickCount = 1;
    return event;
}

// A list at (10, 10), 200 by 300: bar at x 189, 21 wide; buttons 21 high: top 10, page up 31,
// line up 52, line down 247, page down 268, end 289; the track runs from 73 to 246.
class ScrollBarTest : public ::testing::Test {
protected:
    void SetUp() override {
        host.place(&list);
        list.setBounds(10, 10, 200, 300);
    }
    // Clearing first means paints holds this repaint alone, in order, which the width checks
    // depend on. The paint must have happened by the time repaint returns.
    void show() {
        list.paints.clear();
        list.repaint();
    }
    // Sends both halves of a click, because the buttons scroll on release and not on press.
    void click(int px, int py) {
        MouseEvent down = at(px, py);
        list.dispatchMousePressed(down);
        MouseEvent up = at(px, py);
        list.dispatchMouseReleased(up);
    }
    const zekScrollBar& bar() const { return list.getScrollBar(); }

    // Declared before list, so the host is still alive when list is destroyed.
    TestHost host{400, 400};
    ScrollList list;
};

TEST_F(ScrollBarTest, GeometryOfTheButtonsTrackAndThumb) {
    show();
    ASSERT_TRUE(bar().isShown());
    // The 200 wide list gives up 21 to the bar: 200 - 21 = 179, and the bar starts at 10 + 179 =
    // 189.
    EXPECT_EQ(list.paints.back().width, 179) << "the component paints left of the bar";
    struct Case {
        const char* what;
        zekRect actual;
        zekRect expected;
    };
    // The track is what six buttons of 21 leave of the height: 300 - 126 = 174. The thumb is 20
    // high, not the page's share of the track, which would be 174 * 30 / 100 = 52.
    const Case cases[] = {
        {"top", bar().top, zekRect(189, 10, 21, 21)},
        {"page up", bar().pageUp, zekRect(189, 31, 21, 21)},
        {"line up", bar().lineUp, zekRect(189, 52, 21, 21)},
        {"line down", bar().lineDown, zekRect(189, 247, 21, 21)},
        {"page down", bar().pageDown, zekRect(189, 268, 21, 21)},
        {"end", bar().end, zekRect(189, 289, 21, 21)},
        {"track", bar().track, zekRect(189, 73, 21, 174)},
        {"thumb at the first row", bar().thumb, zekRect(189, 73, 21, 20)},
    };
    for (const Case& k : cases) {
        EXPECT_EQ(k.actual.x, k.expected.x) << k.what;
        EXPECT_EQ(k.actual.y, k.expected.y) << k.what;
        EXPECT_EQ(k.actual.width, k.expected.width) << k.what;
        EXPECT_EQ(k.actual.height, k.expected.height) << k.what;
    }
    list.pos = 35;
    show();
    // Halfway through the 70 positions: 174 * 35 / 70 = 87, so the thumb starts at 160.
    EXPECT_EQ(bar().thumb.y, 73 + 174 * 35 / 70);
    list.pos = 70;
    show();
    // The same formula would give 73 + 174 = 247, the top of line down; the thumb is held back by
    // its height of 20, to 227.
    EXPECT_EQ(bar().thumb.y, 227) << "the thumb stops above line down";
    EXPECT_TRUE(sameColor(host.pixel(189, 10), zekColor(128, 128, 128)));
    EXPECT_TRUE(sameColor(host.pixel(195, 227), zekColor(128, 128, 128))) << "the thumb's outline";
}

TEST_F(ScrollBarTest, WhetherTheBarShows) {
    struct Case {
        const char* what;
        std::int64_t range;
        int page;
        int pageAfterPaint;
        int width;
        bool shown;
        std::vector<int> paintWidths;
        bool hasTrack;
    };
    // paintWidths lists the width of each paint in turn. A page size of 0 means not known yet, so
    // the component is painted at full width first and then a second time: at 179 when the bar is
    // needed, or at 200 again when the paint revealed that everything fits. For the narrow
    // component, 15 - 21 is negative and the width becomes 0.
    const std::vector<Case> cases = {
        {"range equals page", 30, 30, -1, 200, false, {200}, false},
        {"range below page", 20, 30, -1, 200, false, {200}, false},
        {"page size 0 even after a paint", 50, 0, -1, 200, true, {200, 179}, true},
        {"page size 0 and range 0", 0, 0, -1, 200, true, {200, 179}, false},
        {"page size known after the first paint", 100, 0, 30, 200, true, {200, 179}, true},
        {"page size known after the first paint, all fits", 10, 0, 30, 200, false, {200, 200}, false},
        {"a component narrower than the bar", 100, 30, -1, 15, true, {0}, true},
    };
    for (const Case& k : cases) {
        // Every input is set anew for each row, since a paint with pageAfterPaint has overwritten
        // page.
        list.range = k.range;
        list.page = k.page;
        list.pageAfterPaint = k.pageAfterPaint;
        list.setBounds(10, 10, k.width, 300);
        show();
        EXPECT_EQ(bar().isShown(), k.shown) << k.what;
        std::vector<int> widths;
        for (const zekRect& r : list.paints) widths.push_back(r.width);
        EXPECT_EQ(widths, k.paintWidths) << k.what;
        EXPECT_EQ(bar().track.height > 0, k.hasTrack) << k.what;
        EXPECT_EQ(bar().thumb.height > 0, k.hasTrack) << k.what;
        if (k.shown) {
            EXPECT_GT(bar().lineUp.height, 0) << k.what << ": the buttons are there";
        } else {
            EXPECT_EQ(bar().lineUp.width, 0) << k.what << ": no hit areas without a bar";
        }
    }
}

TEST_F(ScrollBarTest, ButtonsActOnReleaseOverThemselves) {
    struct Case {
        const char* what;
        int y;
        std::int64_t pos;
        std::int64_t expected;
    };
    // A line button moves by 1 and a page button by 30, both held within 0 to 70: page down from
    // 60 gives 70 and not 90, page up from 20 gives 0 and not -10. Each y lies inside its button,
    // such as 62 in line up, which covers 52 to 72.
    const Case cases[] = {
        {"line up", 62, 5, 4},
        {"line up at the first row", 62, 0, 0},
        {"line down", 257, 5, 6},
        {"line down on the last page", 257, 70, 70},
        {"page up", 41, 40, 10},
        {"page up near the top", 41, 20, 0},
        {"page down", 278, 0, 30},
        {"page down near the end", 278, 60, 70},
        {"top", 20, 50, 0},
        {"end", 299, 0, 70},
        {"end on the last page", 299, 70, 70},
    };
    for (const Case& k : cases) {
        list.pos = k.pos;
        list.released = 0;
        show();
        MouseEvent down = at(199, k.y);
        list.dispatchMousePressed(down);
        EXPECT_EQ(list.pos, k.pos) << k.what << ": a press alone does not scroll";
        EXPECT_NE(bar().pressedPart, zekScrollBar::NONE) << k.what;
        MouseEvent up = at(199, k.y);
        list.dispatchMouseReleased(up);
        EXPECT_EQ(list.pos, k.expected) << k.what;
        // A release that works a button is still passed on to the component, once.
        EXPECT_EQ(list.released, 1) << k.what;
        EXPECT_EQ(bar().pressedPart, zekScrollBar::NONE) << k.what;
    }
}

TEST_F(ScrollBarTest, ReleasingOutsideThePressedButtonDoesNothing) {
    show();
    MouseEvent down = at(199, 257);
    list.dispatchMousePressed(down);
    EXPECT_EQ(list.pressed, 1) << "the component's own press follows in every case";
    MouseEvent up = at(100, 100);
    list.dispatchMouseReleased(up);
    EXPECT_EQ(list.pos, 0);
    EXPECT_EQ(list.positionsSet, 0);
    // Unlike a release over the pressed button, this one is kept from the component. It also
    // clears the pressed part, which is why the identical release below gets through.
    EXPECT_EQ(list.released, 0);
    EXPECT_EQ(bar().pressedPart, zekScrollBar::NONE);
    // A release that follows no bar press reaches the component.
    list.dispatchMouseReleased(up);
    EXPECT_EQ(list.released, 1);
}

TEST_F(ScrollBarTest, TrackPressesPageAtOnce) {
    list.pos = 35; // thumb from 160 to 179
    show();
    // 100 lies above the thumb, so the press itself goes back one page, 35 - 30 = 5, without
    // waiting for the release.
    MouseEvent above = at(199, 100);
    list.dispatchMousePressed(above);
    EXPECT_EQ(list.pos, 5);
    list.dispatchMouseReleased(above);

    // The last press moved the list to 5, so position and thumb are put back before the next one;
    // 200 is then below the thumb and gives 35 + 30 = 65.
    list.pos = 35;
    show();
    MouseEvent below = at(199, 200);
    list.dispatchMousePressed(below);
    EXPECT_EQ(list.pos, 65);
    list.dispatchMouseReleased(below);

    list.pos = 35;
    show();
    // 165 is within the thumb, so the press starts a drag instead of paging.
    MouseEvent onThumb = at(199, 165);
    list.dispatchMousePressed(onThumb);
    EXPECT_EQ(list.pos, 35);
    EXPECT_TRUE(bar().isDragging());
}

TEST_F(ScrollBarTest, DraggingTheThumbFollowsThePointer) {
    show();
    MouseEvent down = at(199, 80);
    list.dispatchMousePressed(down);
    ASSERT_TRUE(bar().isDragging());
    MouseEvent move = at(0, 0); // the drag reads the pointer, not the event

    struct Step {
        const char* what;
        int cursorY;
        std::int64_t pos;
        int movedCalls;
    };
    // The steps share one drag and depend on their order: the last repeats the y of the one
    // before, so the bar has nothing to do and the move goes to the component. The middle position
    // is 69 * 70 / 154 = 31, where 154 is the track's 174 less the thumb's 20.
    const Step steps[] = {
        {"past the bottom: exactly range - page", 400, 70, 0},
        {"past the top: 0", 0, 0, 0},
        {"in the middle: proportional", 150, (141 - 73 + 1) * 70 / 154, 0},
        {"the same y again reaches the component", 150, (141 - 73 + 1) * 70 / 154, 1},
    };
    for (const Step& s : steps) {
        list.cursorY = s.cursorY;
        list.moved = 0;
        list.dispatchMouseMoved(move);
        EXPECT_EQ(list.pos, s.pos) << s.what;
        EXPECT_EQ(list.moved, s.movedCalls) << s.what;
    }

    // A release ends the drag: later moves without the button scroll nothing.
    MouseEvent up = at(199, 150);
    list.dispatchMouseReleased(up);
    EXPECT_FALSE(bar().isDragging());
    // With the drag still on, 400 would scroll to 70 as in the first step; the position staying at
    // 31 shows that it ended.
    list.cursorY = 400;
    list.moved = 0;
    list.dispatchMouseMoved(move);
    EXPECT_EQ(list.pos, (141 - 73 + 1) * 70 / 154);
    EXPECT_EQ(list.moved, 1);
}

TEST_F(ScrollBarTest, ShortBarHasButtonsButNoThumb) {
    list.setBounds(10, 10, 200, 60);
    show();
    // A height of 60 is too little for six buttons of 21, so they shrink to 60 / 6 = 10 each and
    // nothing is left for the track.
    EXPECT_EQ(bar().lineUp.height, 10);
    EXPECT_EQ(bar().track.height, 0);
    EXPECT_EQ(bar().thumb.height, 0);
    click(199, 45); // line down, from 40 to 49
    EXPECT_EQ(list.pos, 1);
}

TEST_F(ScrollBarTest, DoubleClicksOnTheBarAreSwallowed) {
    show();
    // 189 is the bar's first column and 188 the last one of the rows, so the pair pins down the
    // boundary.
    MouseEvent onBar = at(189, 150);
    list.dispatchDoubleClick(onBar);
    EXPECT_EQ(list.doubleClicks, 0);
    EXPECT_EQ(list.pos, 0);
    MouseEvent onRows = at(188, 150);
    list.dispatchDoubleClick(onRows);
    EXPECT_EQ(list.doubleClicks, 1);

    // A double click also ends a drag.
    MouseEvent down = at(199, 80);
    list.dispatchMousePressed(down);
    ASSERT_TRUE(bar().isDragging());
    // This double click lands on the rows, so a drag ends even when the pointer is off the bar.
    list.dispatchDoubleClick(onRows);
    EXPECT_FALSE(bar().isDragging());
}

} // namespace
