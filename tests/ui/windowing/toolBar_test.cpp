// Item boxes by layout, scrolling with the arrow buttons, clicks and drop-down menus, the
// spinner, removal, the grip at the bar's own x and translation edits.

#include "support/barFixtures.h"

#include "foundation/themes.h"
#include "ui/windowing/zekDrawable.h"
#include "ui/windowing/zekToolBar.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

// Rectangles are compared as text such as "10,4 85x41", so a failed check shows all four numbers
// at once.
std::string box(const zekRect& r) {
    return std::to_string(r.x) + "," + std::to_string(r.y) + " " + std::to_string(r.width) + "x" +
           std::to_string(r.height);
}

// The width of " caption " in the bar's item font.
int captionWidth(const zekString& caption) {
    zekDrawable measure;
    measure.getNativeGraphic().createImage(10, 10);
    measure.setFont(u"Arial", 9, 1, 0, 0);
    return measure.getTextWidth(u" " + caption + u" ");
}

// The 4 pixels are part of L in the table below, which takes off another 4 between caption and
// image.
int captionLine() {
    zekDrawable measure;
    measure.getNativeGraphic().createImage(10, 10);
    measure.setFont(u"Arial", 9, 1, 0, 0);
    return measure.getLineHeight(u"MMM") + 4;
}

// The expected boxes are formulas, not fixed numbers, because caption width and line height depend
// on the font. With T 40 and a 32 pixel image in a band 41 high, layout 2 gives a width of 32 + 40
// + 13 = 85, the image at x offset 5 and y offset (41 - 32) / 2 = 4, and the caption at offset 41.
TEST(ToolBarLayout, ItemBoxesFollowTheLayoutOfImageAndCaption) {
    pinTestFonts();
    // Offsets from the item's x and the band's top; T is the caption width, L the line height.
    struct Case {
        const char* what;
        int barHeight;
        int layout;
        int showCaption;
        const char16_t* caption;
        // item width, image x offset, image y offset, image side, caption x offset
        int (*itemWidth)(int t, int side, int h, int l);
        // The functions share one signature so that a case may use whichever values it needs. The
        // side they receive is the one before any cut for a caption above or below, so the cases
        // with such a caption repeat the cut themselves.
        int (*imageX)(int t, int side, int h, int l);
        int (*imageY)(int t, int side, int h, int l);
        int (*imageSide)(int t, int side, int h, int l);
        int (*captionX)(int t, int side, int h, int l);
    };
    const std::vector<Case> cases = {
        {"image left of the caption", 50, 2, 1, u"Print", [](int t, int s, int, int) { return s + t + 13; },
         [](int, int, int, int) { return 5; }, [](int, int s, int h, int) { return (h - s) / 2; },
         [](int, int s, int, int) { return s; }, [](int, int s, int, int) { return s + 9; }},
        {"a low bar makes the image the band's height", 30, 2, 1, u"Print",
         [](int t, int s, int, int) { return s + t + 13; }, [](int, int, int, int) { return 5; },
         [](int, int, int, int) { return 0; }, [](int, int, int h, int) { return h; },
         [](int, int s, int, int) { return s + 9; }},
        {"caption left of the image", 50, 0, 1, u"Print", [](int t, int s, int, int) { return t + s + 8; },
         [](int t, int, int, int) { return t + 4; }, [](int, int s, int h, int) { return (h - s) / 2; },
         [](int, int s, int, int) { return s; }, [](int, int, int, int) { return 0; }},
        // Below the caption the image is cut to the room left: h - L - 4.
        {"caption on top", 60, 1, 1, u"Customers", [](int t, int, int, int) { return t; },
         [](int t, int s, int h, int l) { return (t - std::min(s, h - l - 4)) / 2; },
         [](int, int, int, int l) { return l + 4; },
         [](int, int s, int h, int l) { return std::min(s, h - l - 4); },
         [](int, int, int, int) { return 0; }},
        {"caption at the bottom", 60, 3, 1, u"Customers", [](int t, int, int, int) { return t; },
         [](int t, int s, int h, int l) { return (t - 5 - std::min(s, h - l - 4)) / 2; },
         [](int, int, int, int) { return 0; },
         [](int, int s, int h, int l) { return std::min(s, h - l - 4); },
         [](int, int, int, int) { return 0; }},
        {"caption on top of a band with room for the whole image", 90, 1, 1, u"Customers",
         [](int t, int, int, int) { return t; }, [](int t, int s, int, int) { return (t - s) / 2; },
         [](int, int s, int h, int l) { return l + 4 + (h - l - 4 - s) / 2; },
         [](int, int s, int, int) { return s; }, [](int, int, int, int) { return 0; }},
        {"a hidden caption leaves a square of the band's height", 50, 2, 0, u"Print",
         [](int, int, int h, int) { return h; }, [](int, int, int, int) { return 0; },
         [](int, int, int, int) { return 0; }, [](int, int, int h, int) { return h; },
         [](int, int, int, int) { return 0; }},
    };
    const int l = captionLine();
    for (const Case& k : cases) {
        zekToolBar bar;
        WindowHost host(bar, 500, k.barHeight);
        bar.addButton(k.caption, 1001, zekString(), k.showCaption, k.layout, 0);
        // The second button is there to show where the item after the first one begins.
        bar.addButton(k.caption, 1002, zekString(), k.showCaption, k.layout, 0);
        host.paint();
        const zekRect b = bar.getBounds();
        // The band that holds the items is 9 pixels lower than the bar: 4 above it and 5 below.
        const int h = b.height - 9;
        const int top = b.y + 4;
        // An image is at most 32 pixels square and shrinks with a lower band; a band of 21 gives
        // 21.
        const int side = std::min(32, h);
        const int t = captionWidth(k.caption);
        const auto& first = bar.getItems()[0];
        const int px = b.x + 10;
        EXPECT_EQ(box(first.itemRect), box(zekRect(px, top, k.itemWidth(t, side, h, l), h))) << k.what;
        // The side after the cut is used for both width and height, since the image box stays
        // square.
        const int s = k.imageSide(t, side, h, l);
        EXPECT_EQ(box(first.imageRect),
                  box(zekRect(px + k.imageX(t, side, h, l), top + k.imageY(t, side, h, l), s, s)))
            << k.what;
        if (k.showCaption != 0) {
            EXPECT_EQ(first.captionRect.x, px + k.captionX(t, side, h, l)) << k.what;
        }
        // The next item starts 3 pixels right of the first one's right edge.
        EXPECT_EQ(bar.getItems()[1].itemRect.x, first.itemRect.x + first.itemRect.width + 2) << k.what;
    }
}

TEST(ToolBarLayout, AMissingImageFileIsDroppedWithoutChangingTheWidth) {
    // The process id in the name keeps test runs at the same time out of each other's folder.
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("toolbar_test_" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    const std::string present = (folder / "print.png").string();
    // The content is no picture on purpose: the path must be kept because the file exists,
    // whatever is in it.
    std::ofstream(present) << "not a picture";
    zekToolBar bar;
    WindowHost host(bar, 500, 50);
    bar.addButton(u"Print", 1, zekString(), 1, 2, 0);
    bar.addButton(u"Print", 2, u"/no/such/folder/print.png", 1, 2, 0);
    // Copies one byte to one UTF-16 unit, which is right for paths made of ASCII characters.
    std::u16string wide(present.begin(), present.end());
    bar.addButton(u"Print", 3, zekString(wide.c_str()), 1, 2, 0);
    host.paint();
    EXPECT_EQ(bar.getItems()[1].imagePath.toUtf8(), "");
    EXPECT_EQ(bar.getItems()[2].imagePath.toUtf8(), present);
    // The width does not depend on the path: the dropped one, the kept one and the button given
    // none come out equal.
    EXPECT_EQ(bar.getItems()[1].itemRect.width, bar.getItems()[2].itemRect.width);
    EXPECT_EQ(bar.getItems()[0].itemRect.width, bar.getItems()[2].itemRect.width);
    std::filesystem::remove_all(folder);
}

// Gaps and lines are items of their own in the list, so the three buttons have the indexes 0, 2
// and 4. A gap adds exactly its 25 pixels and a line adds 10, on top of the 2 that follow a
// button.
TEST(ToolBarLayout, GapsAndSeparatorLinesTakeTheirWidth) {
    zekToolBar bar;
    WindowHost host(bar, 500, 50);
    bar.addButton(u"A", 1, zekString(), 1, 2, 0);
    bar.addSeparator(25);
    bar.addButton(u"B", 2, zekString(), 1, 2, 0);
    bar.addSeparatorLine();
    bar.addButton(u"C", 3, zekString(), 1, 2, 0);
    host.paint();
    const auto& items = bar.getItems();
    EXPECT_EQ(items[2].itemRect.x, items[0].itemRect.x + items[0].itemRect.width + 2 + 25);
    EXPECT_EQ(items[4].itemRect.x, items[2].itemRect.x + items[2].itemRect.width + 2 + 10);
    // The index counts gaps and lines as well, so the third button is number 4.
    EXPECT_EQ(bar.getLastShown(), 4);
}

TEST(ToolBarPaint, TheGripIsDrawnAtTheBarsOwnLeftEdge) {
    zekToolBar bar;
    // The bar is placed at x 100, so that drawing at a window position instead of the bar's own
    // would miss the pixels tested here.
    WindowHost host(bar, 500, 60, 100, 0);
    bar.addButton(u"Print", 1, zekString(), 1, 2, 0);
    host.paint();
    const zekRect b = bar.getBounds();
    ASSERT_GE(b.x, 100);
    const int middle = b.y + b.height / 2;
    // The grip is two light pixel columns followed by a grey one, starting 2 pixels in from the
    // bar's edge.
    EXPECT_EQ(colorText(host.pixel(b.x + 2, middle)), "241,241,241");
    EXPECT_EQ(colorText(host.pixel(b.x + 3, middle)), "241,241,241");
    EXPECT_EQ(colorText(host.pixel(b.x + 4, middle)), "128,128,128");
    // Cut to 16 pixels in the middle of the bar.
    EXPECT_NE(colorText(host.pixel(b.x + 4, b.y + 5)), "128,128,128");
    // Nothing of the bar at x = 2 of the window.
    EXPECT_NE(colorText(host.pixel(4, middle)), "128,128,128");
    // The grey lines along the top and one above the bottom.
    EXPECT_EQ(colorText(host.pixel(b.x + 50, b.y)), "180,180,180");
    // The lower line is on the last pixel row but one, hence height - 2. Both lines are read 50
    // pixels in, well away from the grip.
    EXPECT_EQ(colorText(host.pixel(b.x + 50, b.y + b.height - 2)), "180,180,180");
}

// Ten equal buttons in a bar too narrow for them.
class ToolBarScrolling : public ::testing::Test {
protected:
    // Painting lays out the items and the arrow buttons, so it has to come before a test reads a
    // rectangle or an index.
    ToolBarScrolling() : host(bar, 400, 50) {
        for (int i = 0; i < 10; ++i) bar.addButton(u"Button", 1001 + i, zekString(), 1, 2, 0);
        host.paint();
    }
    // Presses and releases at the middle of the rectangle. No paint follows, so the bar must bring
    // its own layout up to date for the checks after a press.
    void press(const zekRect& r) {
        MouseEvent event = mouseAt(r.x + r.width / 2, r.y + r.height / 2);
        bar.onMousePressed(event);
        bar.onMouseReleased(event);
    }
    // The bar is declared before the host, which takes it in its constructor.
    zekToolBar bar;
    WindowHost host;
};

TEST_F(ToolBarScrolling, ArrowButtonsScrollOneItemAtATime) {
    const zekRect b = bar.getBounds();
    const int last = bar.getLastShown();
    // The test makes sense only if the last button does not fit; otherwise there would be no right
    // arrow to press.
    ASSERT_LT(last, 9);
    // Placed at width - 21 and 20 wide, the arrow leaves the bar's last pixel column free.
    EXPECT_EQ(box(bar.getRightArrowRect()), box(zekRect(b.x + b.width - 21, b.y, 20, b.height)));
    // An arrow that is not shown has a width of 0; at the first item there is nothing to scroll
    // back to.
    EXPECT_EQ(bar.getLeftArrowRect().width, 0);
    const int itemRight = bar.getItems()[last].itemRect.x + bar.getItems()[last].itemRect.width - 1;
    EXPECT_LE(itemRight, b.x + b.width - 1);

    int previousLast = last;
    int presses = 0;
    // The limit of 20 presses ends the loop if scrolling gets stuck; ten items need fewer.
    while (bar.getLastShown() < 9 && presses < 20) {
        press(bar.getRightArrowRect());
        ++presses;
        EXPECT_EQ(bar.getFirstShown(), presses);
        // The last shown index may stay the same after a press, because the left arrow now takes
        // room from the items. It may grow by one at most and must not fall.
        EXPECT_GE(bar.getLastShown(), previousLast);
        EXPECT_LE(bar.getLastShown(), previousLast + 1);
        previousLast = bar.getLastShown();
        EXPECT_EQ(box(bar.getLeftArrowRect()), box(zekRect(b.x + 5, b.y, 20, b.height)));
        // Items start 10 pixels right of the left arrow.
        EXPECT_EQ(bar.getItems()[bar.getFirstShown()].itemRect.x, b.x + 5 + 20 - 1 + 10);
    }
    EXPECT_EQ(bar.getLastShown(), 9);
    // With the last item in view the right arrow goes away, while the left one can still be used.
    EXPECT_EQ(bar.getRightArrowRect().width, 0);
    press(bar.getLeftArrowRect());
    EXPECT_EQ(bar.getFirstShown(), presses - 1);
}

// A bar in a window with a plain button, a drop-down with entries and one without.
class ToolBarClicks : public ::testing::Test {
protected:
    // Items 0, 1 and 2 are the plain button, the drop-down with two entries and the one without.
    // The paint at the end gives them the boxes that at() reads.
    ToolBarClicks() : host(bar, 600, 50) {
        bar.addButton(u"Print", 1001, zekString(), 1, 2, 0);
        bar.addDropDownButton(u"Reports", 1002, zekString(), 1, 2);
        bar.addDropDownEntry(1002, u"Daily", 7001);
        bar.addDropDownEntry(1002, u"Weekly", 7002);
        bar.addDropDownEntry(9999, u"Lost", 7003); // no such item
        bar.addDropDownButton(u"Empty", 1003, zekString(), 1, 2);
        bar.setActionHandler(&actions);
        host.paint();
    }
    // Gives a mouse event at the middle of an item, moved sideways by dx; 400 is enough to leave
    // the button in this bar. The box is read at the time of the call, so a new layout is
    // followed.
    MouseEvent at(int index, int dx = 0) {
        const zekRect r = bar.getItems()[index].itemRect;
        return mouseAt(r.x + r.width / 2 + dx, r.y + r.height / 2);
    }
    zekToolBar bar;
    WindowHost host;
    ActionRecorder actions;
    ScriptedMenus menus;
};

// A press arms the button and the release over it fires. In the double click case the events are
// press, release, double click, release, and the second release must find nothing armed.
TEST_F(ToolBarClicks, AClickFiresOnceOnRelease) {
    struct Step {
        char op; // p press, r release, d double click
        int item;
        int dx;
    };
    struct Case {
        const char* what;
        std::vector<Step> steps;
        std::vector<int> ids;
    };
    const std::vector<Case> cases = {
        {"a click", {{'p', 0, 0}, {'r', 0, 0}}, {1001}},
        {"a double click fires once", {{'p', 0, 0}, {'r', 0, 0}, {'d', 0, 0}, {'r', 0, 0}}, {1001}},
        {"a release outside the button", {{'p', 0, 0}, {'r', 0, 400}}, {}},
        {"a drop-down without entries is a plain button", {{'p', 2, 0}, {'r', 2, 0}}, {1003}},
        {"a release without a press", {{'r', 0, 0}}, {}},
    };
    for (const Case& k : cases) {
        // The cases share one bar, so the recorded events are cleared. An item left pressed by one
        // case would also disturb the next, which is why the pressed state is checked at the end
        // of each.
        actions.events.clear();
        for (const Step& s : k.steps) {
            MouseEvent event = at(s.item, s.dx);
            if (s.op == 'p') bar.onMousePressed(event);
            if (s.op == 'r') bar.onMouseReleased(event);
            if (s.op == 'd') bar.onDoubleClick(event);
        }
        std::vector<int> ids;
        for (const ActionEvent& e : actions.events) ids.push_back(static_cast<int>(e.id));
        EXPECT_EQ(ids, k.ids) << k.what;
        for (const auto& item : bar.getItems()) EXPECT_EQ(item.pressed, 0) << k.what;
    }
    // Three pixels beside the press point but still on the button, so the x in the event shows
    // that it comes from the release.
    MouseEvent release = at(0, 3);
    MouseEvent press = at(0);
    bar.onMousePressed(press);
    bar.onMouseReleased(release);
    ASSERT_EQ(actions.events.size(), 1u);
    EXPECT_EQ(actions.events[0].firstText.toUtf8(), "Print");
    EXPECT_EQ(actions.events[0].sourceId, bar.getId());
    EXPECT_EQ(actions.events[0].x, release.x);
    EXPECT_EQ(actions.events[0].commandText.toUtf8(), "");
    // No menu was opened in the whole test, not even by the drop-down that has no entries.
    EXPECT_TRUE(menus.shown.empty());
}

// Here the action comes with the press, once the menu has been answered. A dismissed menu still
// sends an action, with id 0 and the button's own caption.
TEST_F(ToolBarClicks, ADropDownFiresTheChosenEntryAtOnce) {
    struct Case {
        const char* what;
        int answer;
        int id;
        std::string text;
    };
    const std::vector<Case> cases = {
        {"an entry chosen", 7002, 7002, "Weekly"},
        {"the menu dismissed", 0, 0, "Reports"},
    };
    for (const Case& k : cases) {
        actions.events.clear();
        // The scripted menu returns this number as the user's choice; the cases use 7002 for the
        // second entry and 0 for none.
        menus.answers = {k.answer};
        MouseEvent press = at(1);
        bar.onMousePressed(press);
        ASSERT_EQ(actions.events.size(), 1u) << k.what;
        EXPECT_EQ(actions.events[0].id, k.id) << k.what;
        EXPECT_EQ(actions.events[0].firstText.toUtf8(), k.text) << k.what;
        EXPECT_EQ(actions.events[0].x, press.x) << k.what;
        // The button is released again before the press returns, so the later release sends no
        // second action.
        EXPECT_EQ(bar.getItems()[1].pressed, 0) << k.what;
        bar.onMouseReleased(press);
        EXPECT_EQ(actions.events.size(), 1u) << k.what;
    }
    // The entry added under the unknown id 9999 does not turn up in the menu.
    EXPECT_EQ(menus.lastMenu(), "Daily=7001 Weekly=7002");
    // At the item's bottom-left corner on the screen (the fake window's origin is 10, 20).
    const zekRect r = bar.getItems()[1].itemRect;
    EXPECT_EQ(menus.points[0].x, r.x + 10);
    // The bottom edge is r.y + r.height - 1, to which the window's 20 is added.
    EXPECT_EQ(menus.points[0].y, r.y + r.height - 1 + 20);
}

TEST_F(ToolBarClicks, RightPressEditsTheCaptionsTranslationWhichTheBarShows) {
    RecordingLabels labels;
    labels.editAnswer = 1;
    // Read before the translation is set, so it is the width for "Print" itself.
    const int before = bar.getItems()[0].itemRect.width;
    MouseEvent event = at(0);
    // The edit gives "Print" a longer translation; the repaint lays the item out with it.
    labels.translations["Print"] = u"Imprimer le document";
    bar.onRightPressed(event);
    ASSERT_EQ(labels.edits.size(), 1u);
    EXPECT_EQ(labels.edits[0], "Print");
    EXPECT_EQ(labels.editPoints[0].x, event.screenX);
    EXPECT_EQ(labels.editAskFirst[0], 1);
    // Image and padding are the same before and after, so the item grows by exactly the difference
    // of the two caption widths.
    EXPECT_EQ(bar.getItems()[0].itemRect.width - before,
              captionWidth(u"Imprimer le document") - captionWidth(u"Print"));

    zekToolBar hidden;
    WindowHost otherHost(hidden, 300, 50);
    // The caption is switched off here, so there is no text to edit and the count of edits must
    // stay at 1.
    hidden.addButton(u"Quiet", 1, zekString(), 0, 2, 0);
    otherHost.paint();
    const zekRect r = hidden.getItems()[0].itemRect;
    MouseEvent onHidden = mouseAt(r.x + 2, r.y + 2);
    hidden.onRightPressed(onHidden);
    EXPECT_EQ(labels.edits.size(), 1u);
}

// The two items with id 5 are neighbours: a loop that steps on after a removal would pass over the
// second. The bar has no window and is never painted, so removal does not depend on a layout.
TEST(ToolBarItems, RemoveButtonRemovesEveryItemWithTheId) {
    zekToolBar bar;
    bar.addButton(u"A", 1, zekString(), 1, 2, 0);
    bar.addButton(u"B", 5, zekString(), 1, 2, 0);
    bar.addDropDownButton(u"C", 5, zekString(), 1, 2);
    bar.addButton(u"D", 2, zekString(), 1, 2, 0);
    bar.removeButton(5);
    ASSERT_EQ(bar.getItems().size(), 2u);
    EXPECT_EQ(bar.getItems()[0].caption.toUtf8(), "A");
    EXPECT_EQ(bar.getItems()[1].caption.toUtf8(), "D");
}

TEST(ToolBarSpinner, StartsAtTheStoredThemeAndStopsAtBothEnds) {
    struct Listener : zekToolBarSpinnerListener {
        void spinnerValueChanged(int toolBarId, const zekString& value) override {
            calls.push_back(std::to_string(toolBarId) + " " + value.toUtf8());
        }
        std::vector<std::string> calls;
    } listener;
    // The theme name is shared by the whole process, so the old one is kept here and put back at
    // the end.
    const zekString storedTheme = getThemeName();
    setThemeName(u"SILVER");
    zekToolBar bar;
    WindowHost host(bar, 500, 50);
    bar.addButton(u"Print", 1, zekString(), 1, 2, 0);
    bar.addSpinnerValue(u"taupe");
    bar.addSpinnerValue(u"silver");
    bar.addSpinnerValue(u"blue");
    bar.setSpinnerListener(&listener, 0);
    host.paint();
    // The stored name "SILVER" selects "silver" at index 1, so letter case is ignored in the
    // search.
    EXPECT_EQ(bar.getSpinnerIndex(), 1);
    const zekRect b = bar.getBounds();
    // The spinner column is 30 wide and starts 31 pixels from the bar's right edge. The previous
    // button takes its upper half.
    EXPECT_EQ(box(bar.getPreviousValueRect()), box(zekRect(b.x + b.width - 31, b.y, 30, b.height / 2)));

    struct Step {
        bool next;
        int index;
        size_t calls;
    };
    // The start is index 1 of 0 to 2. The first step reaches 2 and reports "blue"; the second
    // stays at 2 and reports nothing. Going back reports "silver" and "taupe", and the last step
    // stays at 0, so five presses make three calls.
    const std::vector<Step> steps = {{true, 2, 1}, {true, 2, 1}, {false, 1, 2}, {false, 0, 3}, {false, 0, 3}};
    for (const Step& s : steps) {
        const zekRect r = s.next ? bar.getNextValueRect() : bar.getPreviousValueRect();
        MouseEvent event = mouseAt(r.x + 5, r.y + r.height / 2);
        // The value changes with the press; no release is sent.
        bar.onMousePressed(event);
        EXPECT_EQ(bar.getSpinnerIndex(), s.index);
        EXPECT_EQ(listener.calls.size(), s.calls);
    }
    EXPECT_EQ(listener.calls[0], std::to_string(bar.getId()) + " blue");
    EXPECT_EQ(listener.calls[2], std::to_string(bar.getId()) + " taupe");
    // The items end 10 pixels left of the spinner column.
    EXPECT_LE(bar.getItems()[0].itemRect.x + bar.getItems()[0].itemRect.width - 1, b.x + b.width - 31 - 10);
    // Restores the name for tests that run later in the same process.
    setThemeName(storedTheme);
}

} // namespace
