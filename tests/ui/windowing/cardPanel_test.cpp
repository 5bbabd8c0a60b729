// Card switching, visibility pass-down, canLeave refusals and the card area of the card panel;
// the tabbed pane's layout, tab choice and events.

#include "support/barFixtures.h"

#include "ui/windowing/zekCardPanel.h"
#include "ui/windowing/zekTabbedPane.h"
#include "ui/windowing/zekTablePanel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A page that answers canLeave as told and counts the questions.
class Page : public zekTablePanel {
public:
    // The class name can be set because the card panel's canLeave chooses by that name which pages
    // to ask. The default is a name it does ask.
    explicit Page(int answer = 1, const char16_t* name = u"zekTablePanel") : answer(answer) {
        className = name;
    }
    // The card panel's canLeave reaches a page through this method. The count shows whether the
    // page was asked at all, which the combined result alone cannot tell.
    int confirmClose() override {
        ++asked;
        return answer;
    }
    // Can be changed after the page has been added, so a test can turn an agreeing page into a
    // refusing one.
    int answer;
    int asked = 0;
};

// Gives one digit per card in the order passed in, then a space and the current name. With the
// second of three cards shown this is "010 Main"; with none shown and no name it is "000 ", with
// the space kept.
std::string shownCards(zekCardPanel& panel, const std::vector<zekComponent*>& cards) {
    std::string text;
    for (zekComponent* card : cards) text += card->isVisible() ? "1" : "0";
    return text + " " + panel.getCurrentName().toUtf8();
}

TEST(CardPanel, ShowsOneCardByNameInAnyLetterCase) {
    struct Step {
        const char16_t* show;
        std::string expected;
    };
    // The steps run one after another on the same panel. The current name keeps the spelling given
    // to addCard, so asking for "admin" reports "Admin". An unknown name hides all cards and
    // clears the current name, and the last step shows that the panel recovers from that.
    const std::vector<Step> steps = {
        {nullptr, "100 Login"}, // as added: the first card only
        {u"admin", "001 Admin"}, {u"MAIN", "010 Main"}, {u"Nowhere", "000 "}, {u"Login", "100 Login"},
    };
    TestHost host;
    zekCardPanel panel;
    host.place(&panel);
    Page login, main, admin;
    panel.addCard(u"Login", &login);
    panel.addCard(u"Main", &main);
    panel.addCard(u"Admin", &admin);
    panel.addCard(u"Again", &main); // a component already held stays one card
    ASSERT_EQ(panel.getCards().size(), 3u);
    ASSERT_EQ(panel.getChildCount(), 3);
    for (const Step& step : steps) {
        if (step.show != nullptr) panel.showCard(step.show);
        EXPECT_EQ(shownCards(panel, {&login, &main, &admin}), step.expected)
            << (step.show ? zekString(step.show).toUtf8() : "added");
    }
    // A null component is ignored, so the count stays at three.
    panel.addCard(u"Null", nullptr);
    EXPECT_EQ(panel.getCards().size(), 3u);
    EXPECT_EQ(login.getParent(), &panel);
    EXPECT_EQ(login.getContainerId(), panel.getId());
}

TEST(CardPanel, VisibilityReachesWhatIsInsideACard) {
    TestHost host;
    zekCardPanel panel;
    host.place(&panel);
    Page first, second;
    // Sits one level below the card, so its visibility changes only if the page passes the change
    // down.
    Probe inside;
    second.add(&inside, 0, 0, 1, 1);
    panel.addCard(u"First", &first);
    panel.addCard(u"Second", &second);
    panel.showCard(u"Second");
    EXPECT_TRUE(inside.isVisible());
    panel.showCard(u"First");
    EXPECT_FALSE(inside.isVisible());
}

TEST(CardPanel, ItsOwnVisibilityChangeHidesEveryCardUntilShowCard) {
    TestHost host;
    zekCardPanel panel;
    host.place(&panel);
    Page first, second;
    panel.addCard(u"First", &first);
    panel.addCard(u"Second", &second);

    panel.setVisible(0);
    // While hidden, showCard only keeps the name.
    panel.showCard(u"second");
    // The name is matched and stored in its added spelling even while no card may appear.
    EXPECT_EQ(panel.getCurrentName().toUtf8(), "Second");
    // Showing the panel again does not bring its card back, although the name was kept. A further
    // showCard call is needed.
    panel.setVisible(1);
    EXPECT_FALSE(first.isVisible());
    EXPECT_FALSE(second.isVisible());
    panel.showCard(u"Second");
    EXPECT_TRUE(second.isVisible());

    // The same through a table panel that holds the card panel.
    zekTablePanel outer;
    outer.add(&panel, 0, 0, 1, 1);
    outer.propagateVisibility(1);
    EXPECT_FALSE(second.isVisible());
    // The panel has taken over the visible state from its holder, yet its cards stay hidden until
    // the next showCard.
    EXPECT_EQ(panel.getInheritedVisible(), 1);
}

TEST(CardPanel, CanLeaveAsksTablePanelCardsInOrderUntilOneRefuses) {
    struct Case {
        const char* what;
        std::vector<Page*> pages;
        int expected;
        std::vector<int> asked;
    };
    Page ok1(1), refuses(0), ok2(1);
    Page otherClass(0, u"App_SomePage"), upperCase(0, u"ZEKTABLEPANEL");
    // The numbers in asked run parallel to pages. In the second case ok2 stays at 0 because the
    // refusal before it ends the loop. In the third, otherClass would refuse, but it is never
    // asked, so the result is 1.
    const std::vector<Case> cases = {
        {"every page agrees", {&ok1, &ok2}, 1, {1, 1}},
        {"the first refusal ends the questions", {&ok1, &refuses, &ok2}, 0, {1, 1, 0}},
        {"pages of other classes are not asked", {&otherClass, &ok1}, 1, {0, 1}},
        {"the class name is compared in any letter case", {&upperCase}, 0, {1}},
    };
    for (const Case& k : cases) {
        zekCardPanel panel;
        for (Page* page : k.pages) {
            // The pages are shared between cases, so a count left from an earlier case would spoil
            // this one.
            page->asked = 0;
            // Pages of one class get the same card name here. Both are still asked in the first
            // case, so equal names do not merge cards.
            panel.addCard(page->getClassName(), page);
        }
        EXPECT_EQ(panel.canLeave(), k.expected) << k.what;
        for (size_t i = 0; i < k.pages.size(); ++i)
            EXPECT_EQ(k.pages[i]->asked, k.asked[i]) << k.what << " " << i;
        // The next case reuses the pages in a fresh panel.
        for (Page* page : k.pages) page->setParent(nullptr);
    }
}

TEST(CardPanel, PaintGivesTheVisibleCardTheAreaOnePixelUpAndLeft) {
    TestHost host;
    zekCardPanel panel;
    host.place(&panel);
    panel.setBounds(10, 20, 100, 50);
    Page red, green;
    red.setBackgroundColor(zekColor(255, 0, 0));
    green.setBackgroundColor(zekColor(0, 255, 0));
    panel.addCard(u"Red", &red);
    panel.addCard(u"Green", &green);
    panel.showCard(u"Green");
    panel.render(&host.drawable);

    const zekRect shown = green.getBounds();
    EXPECT_EQ(shown.x, 9);
    EXPECT_EQ(shown.y, 19);
    EXPECT_EQ(shown.width, 100);
    EXPECT_EQ(shown.height, 50);
    // The hidden card is given an empty area, so it has nothing to paint over the visible one.
    EXPECT_EQ(red.getWidth(), 0);
    EXPECT_EQ(red.getHeight(), 0);
    // This pixel lies outside the panel's own bounds, which start at (10, 20), so green here
    // proves that the page was painted at the shifted position. The second pixel checks the
    // inside.
    EXPECT_EQ(colorText(host.pixel(9, 19)), "0,255,0");
    EXPECT_EQ(colorText(host.pixel(60, 45)), "0,255,0");
}

// A tabbed pane in a window, its three pages told apart by colour.
class TabbedPaneTest : public ::testing::Test {
protected:
    TabbedPaneTest() : host(pane, 500, 300) {
        hours.setBackgroundColor(zekColor(255, 0, 0));
        margins.setBackgroundColor(zekColor(0, 255, 0));
        formats.setBackgroundColor(zekColor(0, 0, 255));
        // The second argument is the id that the selection event carries. It is one more than the
        // tab's index, so a mix-up of the two shows in the tests.
        pane.addTab(u"Business Hours", 1, &hours, 0, zekString());
        pane.addTab(u"Printer Margins", 2, &margins, 0, zekString());
        pane.addTab(u"Formats", 3, &formats, 0, zekString());
        // Set after the tabs are added, so nothing that adding them might report can reach the
        // recorder.
        pane.setSelectionHandler(&selections);
        host.paint();
    }

    // The order of these members matters. They are constructed from top to bottom, so host
    // receives a finished pane, and destroyed in reverse, so host goes before the pane and its
    // pages.
    zekTabbedPane pane;
    Page hours, margins, formats;
    WindowHost host;
    SelectionRecorder selections;
};

TEST_F(TabbedPaneTest, LaysTheTabBarAboveTheCards) {
    const zekRect bar = pane.getTabBar().getBounds();
    const zekRect cards = pane.getCardPanel().getBounds();
    // The 2-pixel gap row lies between the panel's 1-pixel row gaps.
    EXPECT_EQ(bar.height, 35);
    // The cards start 39 pixels below the top of the bar.
    EXPECT_EQ(cards.y, bar.y + 35 + 1 + 2 + 1);
    EXPECT_EQ(cards.x, bar.x);
    EXPECT_EQ(cards.width, bar.width);
    EXPECT_GT(cards.height, 200);
    EXPECT_EQ(pane.getTabTitle(1).toUtf8(), "Printer Margins");
    // Index 3 is one past the last tab and gives an empty title.
    EXPECT_EQ(pane.getTabTitle(3).toUtf8(), "");
    EXPECT_EQ(colorText(host.pixel(250, 150)), "255,0,0");
}

TEST_F(TabbedPaneTest, ChoosingATabShowsItsPageAndTellsTheHandler) {
    // By a press on the tab, and by title.
    const zekRect tab = pane.getTabBar().getTabs()[1].rect;
    MouseEvent press = mouseAt(tab.x + tab.width / 2, tab.y + tab.height / 2);
    pane.getTabBar().onMousePressed(press);
    ASSERT_EQ(selections.events.size(), 1u);
    EXPECT_EQ(selections.events[0].id, 2);
    EXPECT_EQ(selections.events[0].secondItemText.toUtf8(), "Printer Margins");
    // The event names the tab bar as its source, not the pane around it.
    EXPECT_EQ(selections.events[0].sourceId, pane.getTabBar().getId());
    EXPECT_TRUE(margins.isVisible());
    EXPECT_FALSE(hours.isVisible());
    // The choice alone does not put the new page into the pixels read next, so the window is
    // painted again.
    host.paint();
    EXPECT_EQ(colorText(host.pixel(250, 150)), "0,255,0");

    // Choosing by title ignores letter case and sends the same kind of event as a press.
    pane.selectTab(u"formats");
    ASSERT_EQ(selections.events.size(), 2u);
    EXPECT_EQ(selections.events[1].id, 3);
    EXPECT_TRUE(formats.isVisible());
    EXPECT_FALSE(margins.isVisible());
}

TEST_F(TabbedPaneTest, NullPageAddsNoTab) {
    // The bar and the card panel must both stay at three, or tab indexes and cards would no longer
    // match.
    EXPECT_EQ(pane.addTab(u"Empty", 4, nullptr, 0, zekString()), -1);
    EXPECT_EQ(pane.getTabBar().getTabCount(), 3);
    EXPECT_EQ(pane.getCardPanel().getCards().size(), 3u);
}

TEST_F(TabbedPaneTest, CanLeaveIsItsPagesAnswer) {
    EXPECT_EQ(pane.canLeave(), 1);
    margins.answer = 0;
    EXPECT_EQ(pane.canLeave(), 0);
    // The first page is asked once by each of the two calls, before the refusing page gets its
    // turn.
    EXPECT_EQ(hours.asked, 2);
}

TEST_F(TabbedPaneTest, RequestTabSelectsTheListenersAnswer) {
    struct Listener : zekTabbedPaneListener {
        int answer = -1;
        int requestTab() override { return answer; }
    } listener;
    EXPECT_EQ(pane.requestTab(), -1); // no listener yet
    pane.setTabbedPaneListener(&listener);
    // A negative answer other than -1 still comes back as -1 and selects nothing.
    listener.answer = -5;
    EXPECT_EQ(pane.requestTab(), -1);
    EXPECT_TRUE(selections.events.empty());
    // The answer is an index, so 2 means the third tab, whose event id is 3.
    listener.answer = 2;
    EXPECT_EQ(pane.requestTab(), 2);
    ASSERT_EQ(selections.events.size(), 1u);
    EXPECT_EQ(selections.events[0].id, 3);
    EXPECT_TRUE(formats.isVisible());
}

} // namespace
