// Layout of the strip, arrows and items, scrolling by arrows, keys and scroll position, clicks and
// their events, the selection and look-ups by id.

#include "itemWidgetFixtures.h"

#include "foundation/themes.h"
#include "ui/widgets/zekButtonMenu.h"
#include "ui/windowing/zekFont.h"

#include <gtest/gtest.h>

namespace {

const zekColor kBlue(0, 0, 255);
const zekColor kWhiteish(255, 255, 255);
const zekColor kDarkText(0, 0, 0);

int lineHeight() {
    zekDrawable measure;
    measure.getNativeGraphic().createImage(10, 10);
    measure.setFont(defaultFontName, defaultFontSize, 0, 0, 0);
    return measure.getLineHeight();
}

void addItems(zekButtonMenu& menu, int count) {
    for (int i = 0; i < count; ++i)
        menu.addItem(u"Entry " + zekString::fromInt(i), zekString::fromInt(1001 + i), zekString(), kWhiteish,
                     kDarkText);
}

TEST(ButtonMenuLayout, StripArrowsAndItemsFollowTheLineHeight) {
    const int t = lineHeight() + 2;
    ASSERT_LT(t, 25);
    struct Case {
        const char16_t* title;
        int itemHeight;
        int expectedStep; // pixels from one item to the next
    };
    const std::vector<Case> cases = {
        {u"", -1, 30},
        {u"Categories", 10, 30}, // raised to 25, plus 5
        {u"", 40, 45},
    };
    for (const Case& k : cases) {
        zekButtonMenu menu;
        WindowHost host(menu, 200, 400);
        menu.setTitle(k.title);
        if (k.itemHeight > 0) menu.setItemHeight(k.itemHeight);
        addItems(menu, 3);
        host.paint();
        const zekRect a = menu.getBounds();
        const int stripBottom = zekString(k.title).length() > 0 ? a.y + t - 1 : a.y;
        const zekRect up = menu.getUpArrowRect();
        EXPECT_EQ(boxText(up), boxText(zekRect(a.x + 6, stripBottom + 6, a.width - 12, t))) << k.itemHeight;
        EXPECT_EQ(boxText(menu.getDownArrowRect()),
                  boxText(zekRect(a.x + 6, a.y + a.height - 1 - 6 - k.expectedStep, a.width - 12, t)));
        const int top = up.y + up.height - 1 + 5;
        for (int i = 0; i < 3; ++i) {
            const zekRect b = menu.getItems()[i].bounds;
            EXPECT_EQ(boxText(b),
                      boxText(zekRect(up.x, top + i * k.expectedStep, up.width, k.expectedStep - 2)))
                << i;
            // Each item carries the grey frame.
            EXPECT_EQ(colorText(host.pixel(b.x, b.y + b.height / 2)), "128,128,128") << i;
        }
        EXPECT_EQ(menu.getLastVisible(), 2);
    }
}

// Ten items in a menu with room for four.
class ButtonMenuScrolling : public ::testing::Test {
protected:
    ButtonMenuScrolling() : host(menu, 200, 0) {
        // The height that leaves room for exactly four items of 30 pixels (the content panel keeps
        // one pixel free on every side).
        const int t = lineHeight() + 2;
        const int height = 2 + 6 + t + 5 + 4 * 30 + 4 + 6 + 30;
        host.native->clientHeight = height;
        host.dialog.getContentPanel()->setBounds(0, 0, 200, height);
        addItems(menu, 10);
        host.paint();
    }
    int blueIn(const zekRect& r) { return countColor(host, r, kBlue); }

    zekButtonMenu menu;
    WindowHost host;
    Input input{*host.native};
};

TEST_F(ButtonMenuScrolling, TheDownArrowMovesOneItemUntilTheLastIsShown) {
    ASSERT_EQ(menu.getPageSize(), 4);
    EXPECT_EQ(menu.getLastVisible(), 3);
    EXPECT_EQ(blueIn(menu.getUpArrowRect()), 0);
    EXPECT_GT(blueIn(menu.getDownArrowRect()), 0);
    for (int i = 1; i <= 6; ++i) {
        input.click(menu.getDownArrowRect());
        EXPECT_EQ(menu.getFirstVisible(), i);
    }
    EXPECT_EQ(menu.getLastVisible(), 9);
    input.click(menu.getDownArrowRect());
    EXPECT_EQ(menu.getFirstVisible(), 6);
    EXPECT_EQ(blueIn(menu.getDownArrowRect()), 0);
    EXPECT_GT(blueIn(menu.getUpArrowRect()), 0);
    // Items scrolled off keep their old bounds but are not hit: no event came from the presses.
    input.click(menu.getUpArrowRect());
    EXPECT_EQ(menu.getFirstVisible(), 5);
}

TEST_F(ButtonMenuScrolling, KeysAndTheScrollPositionMoveTheView) {
    EXPECT_EQ(menu.getScrollRange(), 10);
    menu.setScrollPos(8);
    EXPECT_EQ(menu.getFirstVisible(), 6);
    EXPECT_EQ(menu.getLastVisible(), 9);
    for (const int ignored : {-1, 10}) {
        menu.setScrollPos(ignored);
        EXPECT_EQ(menu.getFirstVisible(), 6) << ignored;
    }
    menu.requestFocus(&menu);
    input.key(zekKey::Down);
    EXPECT_EQ(menu.getFirstVisible(), 6);
    input.key(zekKey::Up);
    input.key(zekKey::Up);
    EXPECT_EQ(menu.getFirstVisible(), 4);
    menu.setScrollPos(0);
    input.key(zekKey::Up);
    EXPECT_EQ(menu.getFirstVisible(), 0);
    // Keys leave the selection alone.
    EXPECT_EQ(menu.getSelectedIndex(), -1);
}

class ButtonMenuClicks : public ::testing::Test {
protected:
    ButtonMenuClicks() : host(menu, 200, 400) {
        menu.setActionHandler(&actions);
        menu.addItem(u"Add Entry", u"1001", zekString(), kWhiteish, kDarkText);
        menu.addSeparator();
        menu.addItem(u"Edit Entry", u"edit", zekString(), kWhiteish, kDarkText);
        menu.addItem(u"Delete Entry", u"1003", zekString(), kWhiteish, kDarkText);
        menu.setItemEnabled(u"1003", 0);
        host.paint();
    }
    const zekRect& bounds(int i) { return menu.getItems()[i].bounds; }

    ActionRecorder actions;
    zekButtonMenu menu;
    WindowHost host;
    Input input{*host.native};
};

TEST_F(ButtonMenuClicks, AClickSendsTheItemOnRelease) {
    input.down(midX(bounds(0)), midY(bounds(0)));
    EXPECT_TRUE(actions.events.empty());
    EXPECT_EQ(menu.getPressedIndex(), 0);
    input.up(midX(bounds(0)), midY(bounds(0)));
    ASSERT_EQ(actions.events.size(), 1u);
    const ActionEvent& e = actions.events[0];
    EXPECT_EQ(e.id, 1001);
    EXPECT_EQ(e.sourceId, menu.getId());
    EXPECT_EQ(e.commandText.toUtf8(), "1001");
    EXPECT_EQ(e.firstText.toUtf8(), "Add Entry");

    // An id that is not a number gives 0.
    input.click(bounds(2));
    ASSERT_EQ(actions.events.size(), 2u);
    EXPECT_EQ(actions.events[1].id, 0);
    EXPECT_EQ(actions.events[1].commandText.toUtf8(), "edit");
}

TEST_F(ButtonMenuClicks, PressesThatSendNothing) {
    struct Case {
        const char* what;
        std::function<void()> act;
    };
    const std::vector<Case> cases = {
        {"a separator", [&] { input.click(bounds(1)); }},
        {"a disabled item", [&] { input.click(bounds(3)); }},
        {"a release outside the pressed item",
         [&] {
             input.down(midX(bounds(0)), midY(bounds(0)));
             input.up(midX(bounds(2)), midY(bounds(2)));
         }},
    };
    for (const Case& k : cases) {
        k.act();
        EXPECT_TRUE(actions.events.empty()) << k.what;
    }
    // The press outside stays the selection.
    EXPECT_EQ(menu.getSelectedIndex(), 0);
    EXPECT_EQ(menu.getPressedIndex(), -1);
}

TEST_F(ButtonMenuClicks, ADoubleClickSendsTwice) {
    input.doubleClick(bounds(0));
    EXPECT_EQ(actions.events.size(), 2u);
}

TEST_F(ButtonMenuClicks, TheSelectionCanBeReadOnlyWhenSelectable) {
    zekString itemId = u"none";
    zekString caption;
    zekColor back;
    zekColor text;
    input.click(bounds(2));
    EXPECT_EQ(menu.getSelectedIndex(), 2);
    EXPECT_EQ(menu.getSelectedItem(itemId, caption, back, text), 0);
    EXPECT_EQ(itemId.toUtf8(), "none");
    menu.selectItem(u"1001");
    EXPECT_EQ(menu.getSelectedIndex(), 2);

    menu.setSelectable(1);
    ASSERT_EQ(menu.getSelectedItem(itemId, caption, back, text), 1);
    EXPECT_EQ(itemId.toUtf8(), "edit");
    EXPECT_EQ(caption.toUtf8(), "Edit Entry");
    EXPECT_EQ(colorText(back), "255,255,255");
    menu.selectItem(u"no such id");
    EXPECT_EQ(menu.getSelectedIndex(), 2);
    menu.selectItem(u"EDIT");
    EXPECT_EQ(menu.getSelectedIndex(), 2);
    menu.selectItem(u"1001");
    EXPECT_EQ(menu.getSelectedIndex(), 0);

    // Reloading keeps the index: it marks whatever item is now there.
    menu.removeAllItems();
    EXPECT_EQ(menu.getSelectedItem(itemId, caption, back, text), 0);
    addItems(menu, 2);
    ASSERT_EQ(menu.getSelectedItem(itemId, caption, back, text), 1);
    EXPECT_EQ(itemId.toUtf8(), "1001");
}

TEST(ButtonMenuLook, SelectedPressedAndHoveredItemsByTheme) {
    const zekColor back(200, 230, 200);
    struct Case {
        const char16_t* theme;
        bool pointerOnSecond;
        zekColor (*selectedFill)(const zekColor& back);
        zekColor (*secondFill)(const zekColor& back); // only checked where the fill is plain
    };
    const std::vector<Case> cases = {
        {u"taupe", false, [](const zekColor&) { return themeHighlightColor(); }, nullptr},
        {u"flat", false, [](const zekColor& b) { return b; }, [](const zekColor& b) { return b; }},
        {u"flat", true, [](const zekColor& b) { return b; },
         [](const zekColor&) { return themeHighlightColor(); }},
    };
    for (const Case& k : cases) {
        setColorTheme(k.theme);
        zekButtonMenu menu;
        WindowHost host(menu, 200, 300);
        menu.addItem(u"First", u"1", zekString(), back, kDarkText);
        menu.addItem(u"Second", u"2", zekString(), back, kDarkText);
        host.paint();
        Input input{*host.native};
        input.click(menu.getItems()[0].bounds);
        const zekRect second = menu.getItems()[1].bounds;
        if (k.pointerOnSecond) {
            zekPoint inside(second.x + 3, second.y + 3);
            host.native->clientToScreen(inside.x, inside.y);
            host.scope.platform.pointerX = inside.x;
            host.scope.platform.pointerY = inside.y;
        }
        host.paint();
        const zekRect first = menu.getItems()[0].bounds;
        const std::string label = zekString(k.theme).toUtf8() + (k.pointerOnSecond ? " hover" : "");
        EXPECT_EQ(colorText(host.pixel(first.x + 3, first.y + 3)), colorText(k.selectedFill(back))) << label;
        if (k.secondFill) {
            EXPECT_EQ(colorText(host.pixel(second.x + 3, second.y + 3)), colorText(k.secondFill(back)))
                << label;
        }
    }
    setColorTheme(u"taupe");
}

TEST(ButtonMenuItems, AddingTranslatesAndReplacesUnreadableColours) {
    RecordingLabels labels;
    labels.translations["Add Entry"] = u"Eintrag";
    labels.translations["Renamed"] = u"Umbenannt";
    zekButtonMenu menu;
    menu.addItem(u"Add Entry", u"add", zekString(), zekColor(255, 255, 255), zekColor(252, 252, 252));
    menu.addItem(u"Other", u"other", zekString(), zekColor(10, 20, 30), zekColor(200, 210, 220));
    menu.addItem(u"", u"gap", zekString(), zekColor(10, 20, 30), zekColor(200, 210, 220));
    const auto& items = menu.getItems();
    EXPECT_EQ(items[0].caption.toUtf8(), "Eintrag");
    EXPECT_EQ(colorText(items[0].backColor), colorText(themePanelColor()));
    EXPECT_EQ(colorText(items[0].textColor), colorText(themePanelTextColor()));
    EXPECT_EQ(colorText(items[1].backColor), "10,20,30");
    EXPECT_EQ(items[2].separator, 1);
    menu.setItemText(u"ADD", u"Renamed");
    EXPECT_EQ(items[0].caption.toUtf8(), "Umbenannt");
    menu.setItemText(u"missing", u"Renamed");
    EXPECT_EQ(items[1].caption.toUtf8(), "Other");
}

} // namespace
