// The combo box's lists on a real display (Xvfb in the test run): the list window of a long list
// takes the keys typed through the X server and closes on Escape or a click outside it; a short
// list is the GTK menu.

#include "ui/widgets/zekComboBox.h"
#include "ui/windowing/Win32Window.h"
#include "ui/windowing/support/displayDriving.h"
#include "ui/windowing/zekFrame.h"
#include "ui/windowing/zekTablePanel.h"

#include <gtest/gtest.h>
#include <gtk/gtk.h>

#include <memory>
#include <string>

namespace {

// Runs the combo box in a real GTK window and sends it keys and clicks through the X server. SetUp
// shows a frame and puts the box on its panel; a test then fills the box, opens the list by
// calling the press handler, and pumps events until the list shows or is gone. The selected text
// tells whether a pick was taken or dropped. Without a display the tests are skipped.
class TestFrame : public zekFrame {
public:
    void actionPerformed(ActionEvent*) override {}
};

class ComboBoxDisplayTest : public ::testing::Test {
protected:
    // Runs once for the suite; SetUp reads the result before each test.
    static void SetUpTestSuite() { s_ready = initNativeWindowing() != 0; }
    void SetUp() override {
        if (!s_ready) GTEST_SKIP() << "no display";
        frame = std::make_unique<TestFrame>();
        INativeWindow& native = frame->getNativeWindow();
        ASSERT_TRUE(native.exists());
        native.move(40, 40, 700, 500);
        native.show(false);
        native.activate();
        // The window is mapped while events are pumped, and typed keys need a mapped window to
        // arrive at.
        ASSERT_TRUE(pumpUntil([&] {
            return native.isVisible() && gtk_widget_get_mapped(static_cast<GtkWidget*>(frame->getHandle()));
        }));
        box = std::make_unique<zekComboBox>();
        box->setBounds(20, 40, 150, 22);
        static_cast<zekContainer*>(frame->getContentPanel())->add(box.get());
        box->setParent(frame->getContentPanel());
    }
    void TearDown() override {
        // The box goes first, because its parent is a panel of the frame.
        box.reset();
        frame.reset();
    }
    void fill(int count) {
        for (int i = 0; i < count; ++i) box->addItem(zekString(u"Item ") + zekString::fromInt(i), u"", 0);
        box->selectIndex(0);
    }
    std::string selected() {
        zekString text;
        box->getSelectedText(text);
        return text.toUtf8();
    }
    void press() {
        MouseEvent e;
        e.x = box->getX() + 10;
        e.y = box->getY() + 5;
        box->onMousePressed(e);
    }
    GtkWidget* listWidget() {
        // Null as long as no list window has been made, which is also the case for a short list.
        INativeWindow* native = box->getList().getNativeWindow();
        return native ? static_cast<GtkWidget*>(native->getHandle()) : nullptr;
    }
    bool listShows() {
        GtkWidget* list = listWidget();
        return list && gtk_widget_get_mapped(list) && box->getList().isShowing();
    }
    bool listGone() { return !box->getList().isShowing(); }

    static bool s_ready;
    std::unique_ptr<TestFrame> frame;
    std::unique_ptr<zekComboBox> box;
};
bool ComboBoxDisplayTest::s_ready = false;

TEST_F(ComboBoxDisplayTest, LongListWindowPicksWithTheKeysAndClosesWithoutChange) {
    fill(25);
    press();
    ASSERT_TRUE(pumpUntil([&] { return listShows(); }));
    GtkWidget* list = listWidget();
    EXPECT_FALSE(gtk_window_get_decorated(GTK_WINDOW(list)));
    // The list starts at the selected Item 0, so two Downs reach Item 2 and Return takes it.
    EXPECT_TRUE(xdotool({"key", "--delay", "40", "Down", "Down", "Return"}));
    ASSERT_TRUE(pumpUntil([&] { return listGone(); }));
    EXPECT_EQ(selected(), "Item 2");

    box->selectIndex(0);
    press();
    ASSERT_TRUE(pumpUntil([&] { return listShows(); }));
    EXPECT_TRUE(xdotool({"key", "--delay", "40", "Down", "Escape"}));
    ASSERT_TRUE(pumpUntil([&] { return listGone(); }));
    EXPECT_EQ(selected(), "Item 0") << "Escape changes nothing";

    // A click on the frame far from the list.
    press();
    ASSERT_TRUE(pumpUntil([&] { return listShows(); }));
    EXPECT_TRUE(xdotool({"key", "--delay", "40", "Down"}));
    // The condition never holds, so this pumps events for the full time and lets the Down arrive
    // before the click.
    pumpUntil([] { return false; }, 150);
    zekPoint outside(600, 400);
    // xdotool moves the pointer in screen coordinates, while the point is given in the frame's.
    frame->clientToScreen(outside);
    EXPECT_TRUE(xdotool({"mousemove", std::to_string(outside.x), std::to_string(outside.y), "click", "1"}));
    ASSERT_TRUE(pumpUntil([&] { return listGone(); }));
    EXPECT_EQ(selected(), "Item 0") << "a click outside changes nothing";
}

TEST_F(ComboBoxDisplayTest, ShortListIsTheMenu) {
    fill(19);
    // Made before the press, since the checks follow the press without further pumping. The menu
    // opens with no entry marked, so the first Down goes to Item 0 and the third to Item 2.
    MenuDriver driver({"Down", "Down", "Down", "Return"});
    press();
    EXPECT_TRUE(driver.typed);
    ASSERT_EQ(driver.captions.size(), 19u);
    EXPECT_EQ(driver.captions[18], "Item 18");
    EXPECT_EQ(selected(), "Item 2");
    EXPECT_EQ(box->getList().getNativeWindow(), nullptr) << "no list window";
}

} // namespace
