// Ribbon layout (strip, group headers, item boxes), group choice, clicks, drop-down menus,
// disabled groups and items, and translation edits.

#include "support/barFixtures.h"

#include "ui/windowing/zekDrawable.h"
#include "ui/windowing/zekRibbon.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Turns a rectangle into text such as "1,2 30x40", so one comparison covers all four values and a
// failure prints them legibly.
std::string box(const zekRect& r) {
    return std::to_string(r.x) + "," + std::to_string(r.y) + " " + std::to_string(r.width) + "x" +
           std::to_string(r.height);
}

// Measures captions in the font the ribbon's layout is expected to use, so sizes are worked out
// from the text and not written down as fixed numbers. The fonts are pinned before the first
// measurement.
struct Measure {
    Measure() {
        pinTestFonts();
        drawable.getNativeGraphic().createImage(10, 10);
        drawable.setFont(u"Arial", 9, 0, 0, 0);
    }
    int width(const zekString& text) { return drawable.getTextWidth(text); }
    int line() { return drawable.getLineHeight(u"M"); }
    zekDrawable drawable;
};

// Groups "Home" (Print 1001, separator, Report ..., drop-down Export 1003 with two entries) and
// "Tools" (Options 2001), in a ribbon of the given width.
class RibbonTest : public ::testing::Test {
protected:
    // The host takes the ribbon by reference, so ribbon is declared before it. All members,
    // measure included, are built before this body runs, so the fonts are already pinned at the
    // first paint.
    explicit RibbonTest(int w = 600) : host(ribbon, w, 100) {
        home = ribbon.addGroup(u"Home");
        tools = ribbon.addGroup(u"Tools");
        // Item indexes used by the tests follow the order of adding: 0 is "A", 1 the separator, 2
        // the long caption and 3 the drop-down.
        ribbon.addButton(home, u"A", 1001, zekString());
        ribbon.addSeparator(home);
        ribbon.addButton(home, u"A much longer caption", 1002, zekString());
        ribbon.addDropDownButton(home, u"Export", 1003, zekString());
        // An entry finds its drop-down by command id, so 1003 must have been added already.
        ribbon.addDropDownEntry(1003, u"To Excel", 3001);
        ribbon.addDropDownEntry(1003, u"To Text", 3002);
        ribbon.addButton(tools, u"Options", 2001, zekString());
        ribbon.setActionHandler(&actions);
        host.paint();
    }
    // Refers to the ribbon's live item, so its rectangle changes when another group is selected;
    // copy the rectangle to keep a position.
    const zekRibbon::Item& item(int group, int index) { return ribbon.getGroups()[group].items[index]; }
    // The middle of the rectangle: one at x 3 with width 48 gives 27.
    MouseEvent on(const zekRect& r) { return mouseAt(r.x + r.width / 2, r.y + r.height / 2); }
    void click(const zekRect& r) {
        MouseEvent event = on(r);
        ribbon.onMousePressed(event);
        ribbon.onMouseReleased(event);
    }

    zekRibbon ribbon;
    WindowHost host;
    ActionRecorder actions;
    ScriptedMenus menus;
    Measure measure;
    int home = 0;
    int tools = 0;
};

TEST_F(RibbonTest, LaysOutTheStripTheHeadersAndTheSelectedGroupsItems) {
    const zekRect b = ribbon.getBounds();
    const int stripHeight = measure.line() + 10;
    const zekRect strip = ribbon.getStripRect();
    // The strip is inset by one pixel left and right, which takes two from the width.
    EXPECT_EQ(box(strip), box(zekRect(b.x + 1, b.y, b.width - 2, stripHeight)));
    const zekRect area = ribbon.getItemsArea();
    // The items area shares one row with the strip and stops a row above the ribbon's bottom. For
    // a ribbon at y 0 with height 100 and a text line of 15, the strip is 25 high and the area
    // runs from 24 with a height of 75.
    EXPECT_EQ(box(area), box(zekRect(strip.x, strip.y + stripHeight - 1, strip.width,
                                     (b.y + b.height - 1) - (strip.y + stripHeight - 1))));

    const zekRect homeHeader = ribbon.getGroups()[home].header;
    const zekRect toolsHeader = ribbon.getGroups()[tools].header;
    // A header is its caption plus 16 pixels wide and keeps one row free above and below; the next
    // follows after a gap of one pixel.
    EXPECT_EQ(box(homeHeader),
              box(zekRect(strip.x, strip.y + 1, measure.width(u"Home") + 16, stripHeight - 2)));
    EXPECT_EQ(toolsHeader.x, homeHeader.x + homeHeader.width + 1);
    EXPECT_EQ(toolsHeader.width, measure.width(u"Tools") + 16);

    // Items: at least 48 pixels, else the caption's width plus 32; separators 8.
    struct Expect {
        int index;
        int width;
    };
    const std::vector<Expect> widths = {{0, 48},
                                        {1, 8},
                                        {2, measure.width(u"A much longer caption") + 32},
                                        {3, measure.width(u"Export") + 32}};
    // Follows the layout from left to right, with one pixel between items: offsets 2, then 2 + 48
    // + 1 = 51 for the separator, then 51 + 8 + 1 = 60 for the long caption.
    int px = area.x + 2;
    for (const Expect& e : widths) {
        EXPECT_EQ(box(item(home, e.index).rect), box(zekRect(px, area.y + 4, e.width, area.height - 8)))
            << e.index;
        px += e.width + 1;
    }
    // The other group's items are not laid out.
    EXPECT_EQ(item(tools, 0).rect.width, 0);

    // The selected header is outlined and open towards the items.
    EXPECT_EQ(colorText(host.pixel(homeHeader.x, homeHeader.y + 3)), "128,128,128");
    EXPECT_EQ(colorText(host.pixel(homeHeader.x + 3, homeHeader.y)), "128,128,128");
    // The line along the top of the items area breaks under the selected header and goes on to its
    // right.
    EXPECT_NE(colorText(host.pixel(homeHeader.x + 3, area.y)), "128,128,128");
    EXPECT_EQ(colorText(host.pixel(homeHeader.x + homeHeader.width + 3, area.y)), "128,128,128");
}

TEST_F(RibbonTest, ClicksFireOnReleaseOverThePressedItem) {
    struct Case {
        const char* what;
        int pressIndex;
        int releaseIndex; // -1: outside every item
        std::vector<int> ids;
    };
    // An item fires only if press and release hit the same one. Pressing item 0 and releasing on 2
    // gives nothing, and so does leaving the items; the separator does not even take the press.
    const std::vector<Case> cases = {
        {"a click", 0, 0, {1001}},
        {"released over another item", 0, 2, {}},
        {"released outside", 2, -1, {}},
        {"a separator is never pressed", 1, 1, {}},
    };
    for (const Case& k : cases) {
        actions.events.clear();
        MouseEvent press = on(item(home, k.pressIndex).rect);
        MouseEvent release = k.releaseIndex >= 0 ? on(item(home, k.releaseIndex).rect)
                                                 : mouseAt(ribbon.getItemsArea().x + 590, 90);
        ribbon.onMousePressed(press);
        ribbon.onMouseReleased(release);
        std::vector<int> ids;
        for (const ActionEvent& e : actions.events) ids.push_back(static_cast<int>(e.id));
        EXPECT_EQ(ids, k.ids) << k.what;
        // The release clears the pressed item whether or not anything fired.
        EXPECT_EQ(ribbon.getPressedItem(), -1) << k.what;
    }
    click(item(home, 0).rect);
    // The last case left the list empty, so the one event is from this click.
    ASSERT_EQ(actions.events.size(), 1u);
    EXPECT_EQ(actions.events[0].firstText.toUtf8(), "A");
    EXPECT_EQ(actions.events[0].sourceId, ribbon.getId());
    EXPECT_EQ(actions.events[0].x, 0); // no position
    EXPECT_TRUE(menus.shown.empty());
}

TEST_F(RibbonTest, ThePressedItemIsDrawnSunken) {
    MouseEvent press = on(item(home, 0).rect);
    const zekRect r = item(home, 0).rect;
    // The same pixel on the item's left edge is read before and after the press; only its colour
    // may change.
    EXPECT_EQ(colorText(host.pixel(r.x, r.y + 5)), "128,128,128");
    ribbon.onMousePressed(press);
    EXPECT_EQ(ribbon.getPressedItem(), 0);
    EXPECT_NE(colorText(host.pixel(r.x, r.y + 5)), "128,128,128");
}

TEST_F(RibbonTest, ADropDownFiresTheChosenEntryOrZero) {
    struct Case {
        int answer;
        int id;
        std::string text;
    };
    // Choosing "To Text" sends that entry's id and caption. Dismissing the menu still sends an
    // event, with id 0 and the caption of the button itself.
    for (const Case& k : std::vector<Case>{{3002, 3002, "To Text"}, {0, 0, "Export"}}) {
        actions.events.clear();
        menus.answers = {k.answer};
        MouseEvent press = on(item(home, 3).rect);
        ribbon.onMousePressed(press);
        // Unlike a plain button, a drop-down acts on the press: the event is there before the
        // release.
        ASSERT_EQ(actions.events.size(), 1u);
        EXPECT_EQ(actions.events[0].id, k.id);
        EXPECT_EQ(actions.events[0].firstText.toUtf8(), k.text);
        ribbon.onMouseReleased(press);
        // The release that follows must not fire a second time.
        EXPECT_EQ(actions.events.size(), 1u);
    }
    EXPECT_EQ(menus.lastMenu(), "To Excel=3001 To Text=3002");
    const zekRect r = item(home, 3).rect;
    EXPECT_EQ(menus.points[0].x, r.x + 10); // the fake window's origin is 10, 20
    // The menu opens at the lower left corner of the button, in screen coordinates. A button at
    // 100, 28 with height 67 gives x 110 and y 28 + 67 - 1 + 20 = 114.
    EXPECT_EQ(menus.points[0].y, r.y + r.height - 1 + 20);
}

TEST_F(RibbonTest, GroupsAreChosenInTheStripUnlessDisabled) {
    const zekRect toolsHeader = ribbon.getGroups()[tools].header;
    MouseEvent press = on(toolsHeader);
    ribbon.onMousePressed(press);
    EXPECT_EQ(ribbon.getSelectedGroup(), tools);
    EXPECT_GT(item(tools, 0).rect.width, 0);
    // Selecting a group lays out its items and drops the rectangles of the group left behind,
    // without a paint from the test.
    EXPECT_EQ(item(home, 0).rect.width, 0);
    click(item(tools, 0).rect);
    ASSERT_EQ(actions.events.size(), 1u);
    EXPECT_EQ(actions.events[0].id, 2001);

    // A disabled group can't be chosen, nor its items pressed while it is the selected one.
    ribbon.setGroupEnabled(home, 0);
    MouseEvent onHome = on(ribbon.getGroups()[home].header);
    ribbon.onMousePressed(onHome);
    EXPECT_EQ(ribbon.getSelectedGroup(), tools);
    // Disabling the selected group does not move the selection, so its items keep their places but
    // no longer react.
    ribbon.setGroupEnabled(tools, 0);
    click(item(tools, 0).rect);
    // Still the single event of the earlier click on Options.
    EXPECT_EQ(actions.events.size(), 1u);
}

TEST_F(RibbonTest, ADisabledItemFiresNothing) {
    // Items are disabled by command id and not by their index in the group.
    ribbon.setItemEnabled(1001, 0);
    click(item(home, 0).rect);
    EXPECT_TRUE(actions.events.empty());
    ribbon.setItemEnabled(1003, 0);
    MouseEvent press = on(item(home, 3).rect);
    ribbon.onMousePressed(press);
    // A disabled drop-down is stopped before its menu opens, not merely kept from sending an
    // event.
    EXPECT_TRUE(menus.shown.empty());
    EXPECT_TRUE(actions.events.empty());
}

TEST_F(RibbonTest, RightPressEditsTheTranslationOfHeadersAndCaptions) {
    RecordingLabels labels;
    labels.editAnswer = 1;
    // The positions are taken before the first press, so they do not depend on what an edit does
    // to the layout.
    std::vector<MouseEvent> presses = {on(ribbon.getGroups()[tools].header), on(item(home, 2).rect),
                                       on(item(home, 1).rect)};
    for (MouseEvent& event : presses) ribbon.onRightPressed(event);
    ASSERT_EQ(labels.edits.size(), 2u); // the separator has no caption
    EXPECT_EQ(labels.edits[0], "Tools");
    EXPECT_EQ(labels.edits[1], "A much longer caption");
    EXPECT_EQ(labels.editAskFirst[1], 1);
}

TEST(Ribbon, ItemsThatDoNotFitAreNeitherDrawnNorHit) {
    zekRibbon ribbon;
    WindowHost host(ribbon, 200, 100);
    ActionRecorder actions;
    ribbon.setActionHandler(&actions);
    const int group = ribbon.addGroup(u"Home");
    ribbon.addGroup(u"A group name far too long for the strip");
    // At 48 pixels or more each and a gap of one, six items need at least 6 x 48 + 5 = 293 pixels,
    // so the last cannot fit into a ribbon 200 wide.
    for (int i = 0; i < 6; ++i) ribbon.addButton(group, u"Item", 1001 + i, zekString());
    host.paint();
    // The header does not fit as a whole, so it gets no width at all and is not cut short.
    EXPECT_EQ(ribbon.getGroups()[1].header.width, 0);
    const auto& items = ribbon.getGroups()[group].items;
    // Makes sure that a layout took place; otherwise the zero width of the last item would prove
    // nothing.
    ASSERT_GT(items[0].rect.width, 0);
    EXPECT_EQ(items[5].rect.width, 0);
    // Three pixels inside the right edge, in the space left over after the last item that fits.
    // The hidden items must not answer there.
    MouseEvent beyond = mouseAt(ribbon.getItemsArea().x + ribbon.getItemsArea().width - 3, 60);
    ribbon.onMousePressed(beyond);
    ribbon.onMouseReleased(beyond);
    EXPECT_TRUE(actions.events.empty());
}

TEST(Ribbon, WithoutGroupsItPaintsTheFaceAndIgnoresTheMouse) {
    zekRibbon ribbon;
    WindowHost host(ribbon, 200, 80);
    host.paint();
    const zekRect b = ribbon.getBounds();
    EXPECT_EQ(colorText(host.pixel(b.x + 20, b.y + 20)), colorText(themeFaceColor()));
    EXPECT_EQ(ribbon.getStripRect().width, 0);
    // Five pixels below the top, where the headers would be if there were groups.
    MouseEvent press = mouseAt(b.x + 20, b.y + 5);
    ribbon.onMousePressed(press);
    ribbon.onMouseReleased(press);
    // All three mouse handlers must cope with having no selected group to look into.
    ribbon.onRightPressed(press);
    EXPECT_EQ(ribbon.getPressedItem(), -1);
}

} // namespace
