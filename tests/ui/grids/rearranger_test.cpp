// The rearranger: moving the selected item with the arrow buttons, selection by click, the view
// following the moved item, and the dialog's OK, Cancel and close box.

#include "ui/grids/zekRearranger.h"
#include "ui/widgets/widgetDriving.h"
#include "ui/windowing/support/barFixtures.h"
#include "ui/windowing/windowProc.h"
#include "ui/windowing/zekFrame.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Moves items with the arrow buttons, scrolls with the keys and closes the dialog, then reads the
// order back as label=key pairs, each followed by a space. The list tests paint first and then
// press rectangles that the list reports. The dialog tests queue their clicks before showModal,
// which plays them in turn while the dialog is open. They check the accepted flag apart from the
// order, since Cancel leaves moved items where they are.
std::string order(const zekRearranger& list) {
    std::vector<zekProperty> items;
    list.getItems(items);
    std::string text;
    for (const zekProperty& item : items) text += item.label.toUtf8() + "=" + item.key.toUtf8() + " ";
    return text;
}

class RearrangerTest : public ::testing::Test {
protected:
    RearrangerTest() : host(list, 300, 400) {
        // Keys differ from labels here, so order() would show the two being mixed up.
        for (const char16_t* name : {u"A", u"B", u"C", u"D"}) list.addItem(name, zekString(u"k") + name);
        host.paint();
    }
    void press(const zekRect& r) { pressAt(*host.native, r.x + r.width / 2, r.y + r.height / 2); }
    void up() { press(list.getUpButtonRect()); }
    void down() { press(list.getDownButtonRect()); }
    void select(int index) { press(list.getEntries()[index].rect); }

    zekRearranger list;
    WindowHost host;
};

TEST_F(RearrangerTest, ArrowButtonsMoveTheSelectedItemOnePlace) {
    const struct {
        const char* name;
        int select; // -1: nothing pressed first
        bool upButton;
        const char* expected;
        int selected;
    } cases[] = {
        {"down with nothing selected moves the first", -1, false, "B A C D", 1},
        {"up on the first changes nothing", 0, true, "A B C D", 0},
        {"down on the last changes nothing", 3, false, "A B C D", 3},
        {"up", 2, true, "A C B D", 1},
        {"down", 1, false, "A C B D", 2},
    };
    for (const auto& c : cases) {
        // A new list per case, so neither the order nor the selection of one carries over to the
        // next; the fixture's own list stays untouched for the check after the loop.
        zekRearranger local;
        WindowHost localHost(local, 300, 400);
        for (const char16_t* name : {u"A", u"B", u"C", u"D"}) local.addItem(name, name);
        localHost.paint();
        const auto pressIn = [&](const zekRect& r) {
            pressAt(*localHost.native, r.x + 5, r.y + r.height / 2);
        };
        if (c.select >= 0) pressIn(local.getEntries()[c.select].rect);
        pressIn(c.upButton ? local.getUpButtonRect() : local.getDownButtonRect());
        std::string shown;
        for (const auto& item : local.getEntries()) shown += (shown.empty() ? "" : " ") + item.text.toUtf8();
        EXPECT_EQ(shown, c.expected) << c.name;
        // The selection moves with the item: up on C at index 2 gives A C B D and leaves index 1
        // selected.
        EXPECT_EQ(local.getSelectedIndex(), c.selected) << c.name;
    }
    EXPECT_EQ(order(list), "A=kA B=kB C=kC D=kD ");
}

TEST_F(RearrangerTest, RowsAndButtonsAreLaidOutFromTheBounds) {
    const zekRect bounds = list.getBounds();
    const auto& entries = list.getEntries();
    EXPECT_EQ(entries[0].rect.x, bounds.x + 4);
    EXPECT_EQ(entries[0].rect.y, bounds.y + 2);
    EXPECT_EQ(entries[1].rect.y, entries[0].rect.bottom()) << "neighbours share a line";
    EXPECT_EQ(list.getUpButtonRect().y, bounds.bottom() - 29);
    EXPECT_EQ(list.getUpButtonRect().width, bounds.width / 2);
    EXPECT_EQ(list.getDownButtonRect().right(), bounds.right());
}

TEST(RearrangerScrollTest, MovingPastTheLastVisibleRowScrollsTheView) {
    zekRearranger list;
    WindowHost host(list, 200, 120);
    for (int i = 0; i < 12; ++i) list.addItem(zekString::fromInt(i), zekString::fromInt(i));
    host.paint();
    const int lastShown = list.getLastVisibleIndex();
    // The move has to cross the lower edge of the view, so some rows must be shown and some
    // hidden.
    ASSERT_GT(lastShown, 0);
    ASSERT_LT(lastShown, 11);
    const zekRect row = list.getEntries()[lastShown].rect;
    pressAt(*host.native, row.x + 5, row.y + row.height / 2);
    const zekRect downButton = list.getDownButtonRect();
    pressAt(*host.native, downButton.x + 5, downButton.y + 5);
    EXPECT_EQ(list.getSelectedIndex(), lastShown + 1);
    // The moved item is now one row below the old last row, so the view shifts by one. If row 4
    // was the last shown, item 4 sits at index 5 and the view starts at 1.
    EXPECT_EQ(list.getFirstVisibleIndex(), 1);
    EXPECT_EQ(list.getEntries()[lastShown + 1].text.toUtf8(), std::to_string(lastShown));

    // The keys scroll without touching the selection.
    host.native->key(zekKey::Up);
    EXPECT_EQ(list.getFirstVisibleIndex(), 0);
    host.native->key(zekKey::Up);
    EXPECT_EQ(list.getFirstVisibleIndex(), 0);
    EXPECT_EQ(list.getSelectedIndex(), lastShown + 1);
}

TEST(RearrangerScrollTest, AnEmptyListIgnoresBothButtons) {
    zekRearranger list;
    WindowHost host(list, 200, 120);
    host.paint();
    // With items but no selection, down moves the first one; here there is no first one, and the
    // selection stays at -1.
    for (const zekRect& r : {list.getUpButtonRect(), list.getDownButtonRect()})
        pressAt(*host.native, r.x + 5, r.y + 5);
    EXPECT_EQ(list.getSelectedIndex(), -1);
    // Filled with two entries beforehand to show that getItems empties the vector it is given.
    std::vector<zekProperty> items(2);
    list.getItems(items);
    EXPECT_TRUE(items.empty());
}

class OwnerFrame : public zekFrame {};

class RearrangerDialogTest : public ::testing::Test {
protected:
    RearrangerDialogTest() {
        pinTestFonts();
        dialog.setTitle(u"Rearrange Categories");
        for (const char16_t* name : {u"Phones", u"Cases", u"Chargers"}) dialog.addItem(name, name);
    }
    FakeNativeWindow& fake() { return static_cast<FakeNativeWindow&>(dialog.getNativeWindow()); }
    void clickIn(const zekRect& r) { clickAt(fake(), r.x + r.width / 2, r.y + r.height / 2); }

    // Comes first among the members, so the windows below are built after it and destroyed before
    // it; fake() relies on the dialog's native window being a FakeNativeWindow.
    FakePlatformScope scope;
    RecordingMessages messages;
    OwnerFrame owner;
    zekRearrangerDialog dialog;
};

TEST_F(RearrangerDialogTest, OkAcceptsTheNewOrder) {
    scope.platform.then([this] { clickIn(dialog.getList().getDownButtonRect()); });
    scope.platform.then([this] { clickIn(dialog.getOkButton().getBounds()); });
    EXPECT_EQ(dialog.showModal(&owner), 1);
    // False means the queued clicks were enough: OK closed the dialog before the script ran out.
    EXPECT_FALSE(scope.platform.ranDry);
    EXPECT_EQ(dialog.accepted, 1);
    // No row was selected, so the down button moved the first item, Phones, below Cases.
    EXPECT_EQ(order(dialog.getList()), "Cases=Cases Phones=Phones Chargers=Chargers ");
    EXPECT_EQ(dialog.getList().getTitle().toUtf8(), "Rearrange Categories");
    EXPECT_TRUE(dialog.getOkButton().getImagePath().endsWith(u"/ok.gif"));
}

TEST_F(RearrangerDialogTest, CancelAndTheCloseBoxLeaveItUnaccepted) {
    scope.platform.then([this] { clickIn(dialog.getList().getDownButtonRect()); });
    scope.platform.then([this] { clickIn(dialog.getCancelButton().getBounds()); });
    EXPECT_EQ(dialog.showModal(&owner), 1);
    // showModal answers 1 for OK, Cancel and the close box alike, so accepted is what tells them
    // apart.
    EXPECT_EQ(dialog.accepted, 0);
    EXPECT_EQ(order(dialog.getList()), "Cases=Cases Phones=Phones Chargers=Chargers ")
        << "the order as it stands";

    zekRearrangerDialog closed;
    scope.platform.then([&] {
        static_cast<FakeNativeWindow&>(closed.getNativeWindow())
            .deliver(NativeMessage{NativeMessageKind::Close});
    });
    EXPECT_EQ(closed.showModal(&owner), 1);
    EXPECT_EQ(closed.accepted, 0);
}

} // namespace
