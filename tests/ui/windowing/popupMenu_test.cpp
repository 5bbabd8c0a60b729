// Context menus without a display: a scripted presenter stands in for the GTK menu and answers
// with a chosen command.

#include "support/FakeNativeWindow.h"
#include "ui/windowing/labelServices.h"
#include "ui/windowing/zekFrame.h"
#include "ui/windowing/zekPopupMenu.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Takes the place of the real presenter for as long as it lives and puts back the earlier one when
// destroyed. It answers at once, so show can be tested without input.
class ScriptedPresenter : public IPopupMenuPresenter {
public:
    ScriptedPresenter() { previous = setPopupMenuPresenter(this); }
    ~ScriptedPresenter() override { setPopupMenuPresenter(previous); }

    int present(const std::vector<zekPopupMenuItem>& items, int screenX, int screenY,
                zekWindow* owner) override {
        ++shows;
        // Copied, because the menu gives up its items after being shown while the tests still look
        // at them.
        shown = items;
        x = screenX;
        y = screenY;
        lastOwner = owner;
        // Handed back unchecked, even for a disabled or unknown id, so that judging the answer is
        // left to the menu.
        return answer;
    }

    IPopupMenuPresenter* previous = nullptr;
    int answer = 0;
    int shows = 0;
    std::vector<zekPopupMenuItem> shown;
    int x = 0;
    int y = 0;
    zekWindow* lastOwner = nullptr;
};

// Translates a single caption and passes the others through, which shows both outcomes in one
// menu. The label service is global, so an object of this class must be local to the test that
// needs it.
class FrenchLabels : public ILabelServices {
public:
    FrenchLabels() { setLabelServices(this); }
    ~FrenchLabels() override { setLabelServices(nullptr); }
    zekString translateLabel(const zekString& text) override {
        if (text == zekString(u"Rename Tab")) return u"Renommer l'onglet";
        return text;
    }
    bool isRightToLeftLanguage() override { return false; }
};

class TestFrame : public zekFrame {
public:
    void actionPerformed(ActionEvent*) override {}
};

// The fake platform is set up first and removed last, so the presenter and any frame of a test
// exist only while it is in force.
class PopupMenuTest : public ::testing::Test {
protected:
    FakePlatformScope scope;
    ScriptedPresenter presenter;
};

TEST_F(PopupMenuTest, ShowsTranslatedItemsAtThePointAndAnswersTheChoice) {
    FrenchLabels labels;
    TestFrame owner;
    zekPopupMenu menu;
    menu.addItem(u"Rename Tab", 1, 1);
    menu.addSeparator();
    menu.addItem(u"Close Tab", 2, 0);
    // Added without a third argument, and the item is expected to be enabled below.
    menu.addItem(u"Close All", 3);
    presenter.answer = 1;

    EXPECT_EQ(menu.show(120, 340, &owner), 1);

    ASSERT_EQ(presenter.shown.size(), 4u);
    EXPECT_EQ(presenter.shown[0].text.toUtf8(), "Renommer l'onglet");
    EXPECT_EQ(presenter.shown[0].commandId, 1);
    EXPECT_TRUE(presenter.shown[1].separator);
    // A separator carries id 1, the same as the first item, so an id alone does not tell the two
    // apart.
    EXPECT_EQ(presenter.shown[1].commandId, 1);
    EXPECT_EQ(presenter.shown[1].text.toUtf8(), "Separator");
    EXPECT_EQ(presenter.shown[2].enabled, 0);
    EXPECT_EQ(presenter.shown[3].enabled, 1);
    EXPECT_EQ(presenter.x, 120);
    EXPECT_EQ(presenter.y, 340);
    EXPECT_EQ(presenter.lastOwner, &owner);
}

TEST_F(PopupMenuTest, OnlyAnEnabledItemCountsAsAChoice) {
    struct Case {
        const char* what;
        int answer;
        int expected;
    };
    // The menu holds a separator with id 1, a disabled item 2 and an enabled item 3. Answer 1
    // matches only the separator and 2 only the disabled item, so both become 0, like a dismissed
    // menu; 3 passes.
    const std::vector<Case> cases = {
        {"enabled item", 3, 3},
        {"dismissed", 0, 0},
        {"disabled item", 2, 0},
        {"separator (id 1, no item 1)", 1, 0},
        {"id the menu does not hold", 99, 0},
    };
    TestFrame owner;
    for (const Case& c : cases) {
        // A menu remembers its first result, so reusing one would repeat the answer of the first
        // case.
        zekPopupMenu menu;
        menu.addSeparator();
        menu.addItem(u"Disabled", 2, 0);
        menu.addItem(u"Enabled", 3, 1);
        presenter.answer = c.answer;
        EXPECT_EQ(menu.show(0, 0, &owner), c.expected) << c.what;
    }
}

TEST_F(PopupMenuTest, ShownOnceThenKeepsTheFirstResultAndIgnoresAdditions) {
    TestFrame owner;
    zekPopupMenu menu;
    menu.addItem(u"Copy", 7);
    presenter.answer = 7;
    EXPECT_EQ(menu.show(5, 5, &owner), 7);

    menu.addItem(u"Paste", 8);
    menu.addSeparator();
    // Asking the presenter again would yield 8, so getting 7 proves that the stored result was
    // used.
    presenter.answer = 8;
    EXPECT_EQ(menu.show(5, 5, &owner), 7);
    EXPECT_EQ(presenter.shows, 1);
    // Neither the shown item nor the two late additions remain.
    EXPECT_TRUE(menu.getPeer().getItems().empty());
}

TEST_F(PopupMenuTest, OwnerIsTheMainWindowWhenNoneIsGivenAndMinusOneWithoutAny) {
    zekPopupMenu orphan;
    orphan.addItem(u"Copy", 7);
    presenter.answer = 7;
    // Must run before any frame exists, because a frame makes itself the main window and would
    // then serve as owner. The presenter is not even asked.
    EXPECT_EQ(orphan.show(0, 0, nullptr), -1);
    EXPECT_EQ(presenter.shows, 0);

    TestFrame mainFrame; // registers itself as the main window
    zekPopupMenu menu;
    menu.addItem(u"Copy", 7);
    EXPECT_EQ(menu.show(0, 0, nullptr), 7);
    EXPECT_EQ(presenter.lastOwner, &mainFrame);
}

} // namespace
