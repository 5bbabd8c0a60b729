// A tool bar's drop-down in a real frame (Xvfb in the test run): the GTK menu opens under the
// button and the key the user types decides the event the bar fires.

#include "support/displayDriving.h"
#include "ui/windowing/Win32Window.h"
#include "ui/windowing/events.h"
#include "ui/windowing/zekFrame.h"
#include "ui/windowing/zekTablePanel.h"
#include "ui/windowing/zekToolBar.h"

#include <gtest/gtest.h>
#include <gtk/gtk.h>

#include <memory>
#include <string>
#include <vector>

namespace {

class TestFrame : public zekFrame {
public:
    void actionPerformed(ActionEvent* event) override { ids.push_back(static_cast<int>(event->id)); }
    std::vector<int> ids;
};

TEST(BarsDisplay, ToolBarDropDownFiresWhatWasChosenInTheRealMenu) {
    if (initNativeWindowing() == 0) GTEST_SKIP() << "no display";
    auto frame = std::make_unique<TestFrame>();
    INativeWindow& native = frame->getNativeWindow();
    ASSERT_TRUE(native.exists());
    native.move(40, 40, 600, 300);
    native.show(false);
    native.activate();
    // The window manager may still move the frame until it has taken it on (made it active).
    auto* toplevel = static_cast<GtkWidget*>(frame->getHandle());
    ASSERT_TRUE(pumpUntil([&] { return native.isVisible() && gtk_window_is_active(GTK_WINDOW(toplevel)); }));

    zekToolBar bar;
    zekTablePanel* content = frame->getContentPanel();
    content->setBounds(0, 0, 600, 300);
    content->addColumn(zekTablePanel::FILL, 0);
    content->addRow(50, 0);
    content->addRow(zekTablePanel::FILL, 0);
    content->add(&bar, 0, 0, 1, 1);
    bar.addButton(u"Print", 1001, zekString(), 1, 2, 0);
    bar.addDropDownButton(u"Reports", 1002, zekString(), 1, 2);
    bar.addDropDownEntry(1002, u"Daily", 7001);
    bar.addDropDownEntry(1002, u"Weekly", 7002);
    bar.setActionHandler(frame.get());
    content->repaint();
    const zekRect item = bar.getItems()[1].itemRect;
    ASSERT_GT(item.width, 0);

    struct Case {
        std::vector<std::string> keys;
        int id;
    };
    const std::vector<Case> cases = {{{"Down", "Down", "Return"}, 7002}, {{"Escape"}, 0}};
    for (const Case& k : cases) {
        frame->ids.clear();
        zekPoint corner(item.x, item.y + item.height - 1);
        frame->clientToScreen(corner);
        MenuDriver driver(k.keys);
        MouseEvent press;
        press.x = item.x + item.width / 2;
        press.y = item.y + item.height / 2;
        press.clickCount = 1;
        bar.onMousePressed(press);
        EXPECT_TRUE(driver.typed);
        EXPECT_EQ(frame->ids, std::vector<int>{k.id}) << k.keys.front();
        // Under the button's bottom-left corner (a few pixels of the menu's frame allowed).
        EXPECT_NEAR(driver.menuX, corner.x, 6);
        EXPECT_NEAR(driver.menuY, corner.y, 6);
        EXPECT_EQ(shownMenu(), nullptr);
    }
    frame.reset();
}

} // namespace
