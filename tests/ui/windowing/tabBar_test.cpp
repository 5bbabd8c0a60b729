// Tab overflow and the ">>" menu, scrolling to a selection, selection events, the tab face, the
// right-click menu (rename, translation) and the "+" button.

#include "support/barFixtures.h"

#include "foundation/themes.h"
#include "ui/windowing/zekDrawable.h"
#include "ui/windowing/zekTabBar.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Joins the titles, not the captions, because a rename changes only the caption and the titles
// still identify the tabs.
std::string titles(const zekTabBar& bar) {
    std::string text;
    for (const zekTabBar::Tab& tab : bar.getTabs()) text += (text.empty() ? "" : ",") + tab.title.toUtf8();
    return text;
}

// Eight tabs "Tab 1" ... "Tab 8" (values 10, 20, ...) in a bar too narrow for all of them.
class TabBarTest : public ::testing::Test {
protected:
    explicit TabBarTest(int w = 400) : host(bar, w, 60) {
        // The value is ten times the number: "Tab 3" has index 2, menu id 3 and value 30, so a
        // test notices when one is taken for another.
        for (int i = 1; i <= 8; ++i) bar.addTab(u"Tab " + zekString::fromInt(i), i * 10, 0, zekString());
        // Set after the tabs are added, so the recorder holds only what the test itself causes.
        bar.setSelectionHandler(&selections);
        host.paint();
    }
    void press(int px, int py) {
        MouseEvent event = mouseAt(px, py);
        bar.onMousePressed(event);
    }
    // The tab must be one that is shown, since a hidden tab has an empty rectangle.
    void pressTab(int index) {
        const zekRect r = bar.getTabs()[index].rect;
        press(r.x + r.width / 2, r.y + r.height / 2);
    }
    void pressMore() {
        const zekRect r = bar.getMoreButtonRect();
        press(r.x + 5, r.y + 5);
    }
    void rightPressTab(int index) {
        const zekRect r = bar.getTabs()[index].rect;
        MouseEvent event = mouseAt(r.x + r.width / 2, r.y + r.height / 2);
        bar.onRightPressed(event);
    }

    // The bar is declared before the host because the host's constructor lays it out, and it is
    // destroyed after the host, recorder and menus.
    zekTabBar bar;
    WindowHost host;
    SelectionRecorder selections;
    ScriptedMenus menus;
};

TEST_F(TabBarTest, TabsThatDoNotFitAreLeftOutAndTheRestLaidOutInARow) {
    const int last = bar.getLastShown();
    ASSERT_GT(last, 0);
    // At least two tabs are shown and at least one is hidden, so index last + 1 below is valid.
    ASSERT_LT(last, 7);
    EXPECT_EQ(bar.getFirstShown(), 0);
    // The tab area ends one pixel left of the ">>" button (30 pixels at the right end).
    const zekRect b = bar.getBounds();
    const zekRect more = bar.getMoreButtonRect();
    EXPECT_EQ(more.x, b.x + b.width - 30);
    EXPECT_EQ(more.height, b.height - 6);
    // For a bar at x 0 and 400 wide the button starts at 370. The last pixel open to tabs is then
    // 368, and 369 stays free.
    const int areaRight = more.x - 2;
    zekDrawable measure;
    // Measuring needs a drawable with an image behind it; its size does not matter, as nothing is
    // drawn.
    measure.getNativeGraphic().createImage(10, 10);
    int px = b.x;
    for (int i = 0; i <= last; ++i) {
        const zekRect r = bar.getTabs()[i].rect;
        measure.setFont(u"Arial", 10, i == 0 ? 1 : 0, 0, 0); // the selected tab is measured bold
        EXPECT_EQ(r.x, px) << i;
        EXPECT_EQ(r.width, measure.getTextWidth(bar.getTabs()[i].caption) + 38) << i;
        EXPECT_EQ(r.y, b.y) << i;
        EXPECT_EQ(r.height, b.height - 6) << i;
        EXPECT_LE(r.x + r.width - 1, areaRight);
        // Two pixels separate neighbours: a tab at 0 that is 80 wide covers 0 to 79, and the next
        // starts at 82.
        px = r.x + r.width + 2;
    }
    measure.setFont(u"Arial", 10, 0, 0, 0);
    // The first hidden tab would really have overrun the area, so the bar did not stop too early.
    // It is not selected, hence the regular font.
    EXPECT_GT(px + measure.getTextWidth(bar.getTabs()[last + 1].caption) + 38 - 1, areaRight);
    EXPECT_EQ(bar.getTabs()[last + 1].rect.width, 0); // a tab not shown is never hit
}

TEST_F(TabBarTest, MoreMenuMovesTheChosenTabToTheFrontAndSelectsIt) {
    const int last = bar.getLastShown();
    std::string expected;
    // A menu id is the tab's index plus one, which leaves 0 free for a dismissed menu. If last
    // were 4, the text would be "Tab 6=6 Tab 7=7 Tab 8=8".
    for (int i = last + 1; i < 8; ++i)
        expected += (expected.empty() ? "" : " ") + std::string("Tab ") + std::to_string(i + 1) + "=" +
                    std::to_string(i + 1);
    // Must be set before the press, because the menu is answered while the press is being handled.
    menus.answers = {8};
    pressMore();
    EXPECT_EQ(menus.lastMenu(), expected);
    EXPECT_EQ(menus.points[0].x, bar.getMoreButtonRect().x + 5 + 1000); // at the event's screen point
    EXPECT_EQ(titles(bar), "Tab 8,Tab 1,Tab 2,Tab 3,Tab 4,Tab 5,Tab 6,Tab 7");
    EXPECT_EQ(bar.getSelectedIndex(), 0);
    ASSERT_EQ(selections.events.size(), 1u);
    // The event carries the tab's value, not its index or menu id.
    EXPECT_EQ(selections.events[0].id, 80);
    EXPECT_EQ(selections.events[0].secondItemText.toUtf8(), "Tab 8");

    // Dismissing the menu changes nothing.
    pressMore();
    // The script was used up by the first menu, so this one got the answer 0.
    EXPECT_EQ(menus.shown.size(), 2u);
    EXPECT_EQ(selections.events.size(), 1u);
    EXPECT_EQ(titles(bar), "Tab 8,Tab 1,Tab 2,Tab 3,Tab 4,Tab 5,Tab 6,Tab 7");
}

TEST_F(TabBarTest, SelectingAHiddenTabScrollsItInAsTheLastThatFits) {
    // The lower-case title shows that case is ignored in the match.
    bar.selectByTitle(u"tab 8");
    ASSERT_EQ(selections.events.size(), 1u);
    EXPECT_EQ(selections.events[0].id, 80);
    host.paint();
    EXPECT_EQ(bar.getLastShown(), 7);
    const int first = bar.getFirstShown();
    ASSERT_GT(first, 0);
    EXPECT_EQ(bar.getSelectedTitle().toUtf8(), "Tab 8");

    // The menu now offers the tabs before the first shown, nearest first.
    std::string expected;
    // Counts down from the nearest: with first at 3 the text is "Tab 3=3 Tab 2=2 Tab 1=1".
    for (int i = first - 1; i >= 0; --i)
        expected += (expected.empty() ? "" : " ") + std::string("Tab ") + std::to_string(i + 1) + "=" +
                    std::to_string(i + 1);
    menus.answers = {1};
    pressMore();
    EXPECT_EQ(menus.lastMenu(), expected);
    // "Tab 1" came from before the first shown tab, which therefore moves one back.
    EXPECT_EQ(bar.getFirstShown(), first - 1);
    // With first at 3, taking "Tab 1" out moves "Tab 4" from index 3 to 2. "Tab 1" goes in ahead
    // of it at index 2, giving Tab 2, Tab 3, Tab 1, Tab 4.
    EXPECT_EQ(bar.getTabs()[first - 1].title.toUtf8(), "Tab 1");
    EXPECT_EQ(bar.getSelectedIndex(), first - 1);

    // Back before the first shown tab: it becomes the first shown.
    bar.selectByTitle(u"Tab 2");
    EXPECT_EQ(bar.getFirstShown(), 0);
}

TEST_F(TabBarTest, SelectionEventsComeOnlyFromChanges) {
    struct Step {
        const char* what;
        int pressTab;          // -1: none
        const char16_t* title; // selectByTitle when set
        int events;
    };
    // The steps build on each other and events is a running total. Tab 2 is already selected when
    // the third step names it, yet the total goes from 1 to 2: selectByTitle reports even then,
    // while a press on the selected tab does not.
    const std::vector<Step> steps = {
        {"a press on the selected tab", 0, nullptr, 0},
        {"a press on another tab", 1, nullptr, 1},
        {"selectByTitle on the selected tab", -1, u"Tab 2", 2},
        {"selectByTitle on an unknown title", -1, u"Tab 99", 2},
        {"a press outside every tab", -1, nullptr, 2},
    };
    // A step with neither index nor title presses the free pixel between the tab area and the
    // button.
    for (const Step& step : steps) {
        if (step.pressTab >= 0)
            pressTab(step.pressTab);
        else if (step.title != nullptr)
            bar.selectByTitle(step.title);
        else
            press(bar.getMoreButtonRect().x - 1, 5);
        EXPECT_EQ(static_cast<int>(selections.events.size()), step.events) << step.what;
    }
    EXPECT_EQ(selections.events.back().id, 20);
    EXPECT_EQ(selections.events.back().sourceId, bar.getId());
    EXPECT_TRUE(menus.shown.empty());
}

TEST_F(TabBarTest, TabFaceDarkensRowByRowExceptInTheFlatTheme) {
    // Row 1 of a tab, away from the caption: selected (90,92,94) and unselected (229,229,229)
    // darkened once; row 20 twenty times. The corners are cut and outlined in (148,148,148).
    const zekRect selected = bar.getTabs()[0].rect;
    const zekRect other = bar.getTabs()[1].rect;
    struct Probe {
        const char* what;
        int x;
        int y;
        std::string color;
    };
    // Each row takes two levels off each part: 229 becomes 227 in row 1 and 229 - 40 = 189 in row
    // 20; the selected 90 becomes 88.
    const std::vector<Probe> probes = {
        {"selected, row 1", selected.x + 12, selected.y + 1, "88,90,92"},
        {"other, row 1", other.x + 12, other.y + 1, "227,227,227"},
        {"other, row 20", other.x + 2, other.y + 20, "189,189,189"},
        {"top edge", other.x + 12, other.y, "148,148,148"},
        {"left edge", other.x, other.y + other.height - 1, "148,148,148"},
        {"cut corner", other.x + 2, other.y + 2, colorText(themeFaceColor())},
    };
    for (const Probe& p : probes) EXPECT_EQ(colorText(host.pixel(p.x, p.y)), p.color) << p.what;

    // The theme is shared by the whole process, so it is set back at the end. The new one shows in
    // the pixels only after a repaint.
    setColorTheme(u"flat");
    host.paint();
    EXPECT_EQ(colorText(host.pixel(other.x + 2, other.y + 20)), "229,229,229");
    EXPECT_EQ(colorText(host.pixel(other.x + 12, other.y + 1)), "229,229,229");
    setColorTheme(u"taupe");
}

TEST_F(TabBarTest, AnEmptyCaptionMakesATenPixelTabThatDrawsNothing) {
    zekTabBar small;
    WindowHost smallHost(small, 300, 40);
    small.addTab(u"", 1, 0, zekString());
    small.addTab(u"Next", 2, 0, zekString());
    smallHost.paint();
    const zekRect empty = small.getTabs()[0].rect;
    // An empty caption gets 10 pixels in all, without the 38 added to a text. The next tab starts
    // 12 on, after the usual gap of two.
    EXPECT_EQ(empty.width, 10);
    EXPECT_EQ(small.getTabs()[1].rect.x, empty.x + 12);
    EXPECT_EQ(colorText(smallHost.pixel(empty.x + 5, empty.y + 10)), colorText(themeFaceColor()));
}

TEST(TabBar, ATabNeverExceedsTheTabArea) {
    zekTabBar bar;
    WindowHost host(bar, 120, 40);
    bar.addTab(u"A caption far too wide for this bar", 1, 0, zekString());
    host.paint();
    EXPECT_EQ(bar.getLastShown(), 0);
    // A tab too wide for the bar is cut, not left out: 120 - 31 = 89 pixels, 0 to 88, with the
    // button at 90.
    EXPECT_EQ(bar.getTabs()[0].rect.width, bar.getWidth() - 31);
}

// The prompt is installed as a plain function, so its script and its record are kept in globals.
int g_promptCalls = 0;
zekString g_promptLabel, g_promptTitle, g_promptAnswer;
int g_promptConfirms = 1;
int scriptedPrompt(zekComponent*, const zekString& label, zekString& text, const zekString& caption) {
    ++g_promptCalls;
    g_promptLabel = label;
    g_promptTitle = caption;
    // The text is written even when the prompt is cancelled, so the cancelled case shows that the
    // bar ignores it.
    text = g_promptAnswer;
    return g_promptConfirms;
}

TEST_F(TabBarTest, RightClickMenuRenamesOrEditsTheTranslation) {
    RecordingLabels labels;
    // The other menu item has no entry, so it appears untranslated in the expected menu.
    labels.translations["Rename Tab"] = u"Renommer";
    zekTabBar::setStringPrompt(&scriptedPrompt);
    struct Case {
        const char* what;
        int menuAnswer;
        const char16_t* typed;
        int confirms;
        std::string caption;
        int edits;
    };
    // The cases run on the same tab and build on each other: "Hours" from the second case stays to
    // the end, and edits is a running total.
    const std::vector<Case> cases = {
        {"dismissed", 0, u"X", 1, "Tab 2", 0},
        {"renamed", 1, u"Hours", 1, "Hours", 0},
        {"an empty name changes nothing", 1, u"", 1, "Hours", 0},
        {"a cancelled dialog changes nothing", 1, u"Other", 0, "Hours", 0},
        {"the translation of the caption", 2, u"", 1, "Hours", 1},
    };
    for (const Case& k : cases) {
        menus.answers = {k.menuAnswer};
        g_promptAnswer = k.typed;
        g_promptConfirms = k.confirms;
        rightPressTab(1);
        EXPECT_EQ(menus.lastMenu(), "Renommer=1 Change Language Text=2") << k.what;
        EXPECT_EQ(bar.getTabs()[1].caption.toUtf8(), k.caption) << k.what;
        EXPECT_EQ(bar.getTabs()[1].title.toUtf8(), "Tab 2") << k.what;
        EXPECT_EQ(static_cast<int>(labels.edits.size()), k.edits) << k.what;
    }
    // Left by the cancelled case, the last one that opened the prompt.
    EXPECT_EQ(g_promptLabel.toUtf8(), "Tab (New) Name:");
    EXPECT_EQ(g_promptTitle.toUtf8(), "Renaming Tab");
    EXPECT_EQ(labels.edits[0], "Hours");
    EXPECT_EQ(labels.editAskFirst[0], 1);
    // Right presses on tab 1 left the selection alone.
    EXPECT_TRUE(selections.events.empty());
    // The prompt is set for the class, not for one bar, so it would otherwise stay in force for
    // later tests.
    zekTabBar::setStringPrompt(nullptr);

    // A right press beside every tab shows no menu.
    const size_t shown = menus.shown.size();
    MouseEvent beside = mouseAt(bar.getMoreButtonRect().x - 1, 5);
    bar.onRightPressed(beside);
    EXPECT_EQ(menus.shown.size(), shown);
}

TEST_F(TabBarTest, PlusButtonAsksTheListenerAndNarrowsTheTabArea) {
    struct Listener : zekTabbedPaneListener {
        int calls = 0;
        int requestTab() override {
            ++calls;
            return 3;
        }
    } listener;
    const int lastBefore = bar.getLastShown();
    bar.setAddButton(1);
    bar.setTabbedPaneListener(&listener);
    host.paint();
    const zekRect plus = bar.getAddButtonRect();
    // With the ">>" button at 370 the plus button starts at 339, and tabs may then reach 337 at
    // most.
    EXPECT_EQ(plus.x, bar.getMoreButtonRect().x - 31);
    // Not strictly less: the 31 pixels lost may have been free space behind the last tab.
    EXPECT_LE(bar.getLastShown(), lastBefore);
    const int last = bar.getLastShown();
    EXPECT_LE(bar.getTabs()[last].rect.x + bar.getTabs()[last].rect.width - 1, plus.x - 2);
    press(plus.x + 5, plus.y + 5);
    EXPECT_EQ(listener.calls, 1);
    EXPECT_TRUE(selections.events.empty()); // its answer is not used
}

} // namespace
