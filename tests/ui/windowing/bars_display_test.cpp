// A tool bar's drop-down in a real frame (Xvfb in the test run): the GTK menu opens under the
// button and the key the user types decides the event the bar fires.

#include "ui/windowing/Win32Window.h"
#include "ui/windowing/events.h"
#include "ui/windowing/zekFrame.h"
#include "ui/windowing/zekTablePanel.h"
#include "ui/windowing/zekToolBar.h"

#include <gtest/gtest.h>
#include <gtk/gtk.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

class TestFrame : public zekFrame {
public:
    void actionPerformed(ActionEvent* event) override { ids.push_back(static_cast<int>(event->id)); }
    std::vector<int> ids;
};

bool pumpUntil(const std::function<bool()>& condition, int timeoutMs = 5000) {
    const auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
    while (!condition()) {
        if (Clock::now() > deadline) return false;
        while (g_main_context_iteration(nullptr, FALSE)) {
        }
        g_usleep(5000);
    }
    return true;
}

GtkWidget* shownMenu() {
    GtkWidget* found = nullptr;
    GList* windows = gtk_window_list_toplevels();
    for (GList* it = windows; it; it = it->next) {
        GtkWidget* child = gtk_bin_get_child(GTK_BIN(it->data));
        if (child && GTK_IS_MENU(child) && gtk_widget_get_mapped(child)) found = child;
    }
    g_list_free(windows);
    return found;
}

// Waits, inside the menu's own loop, for the menu to show; notes where it is and types the keys
// through the X server. A menu still open at the deadline is closed so that nothing hangs.
class MenuDriver {
public:
    explicit MenuDriver(std::vector<std::string> keys)
        : keys(std::move(keys)), deadline(Clock::now() + std::chrono::seconds(10)) {
        source = g_timeout_add(20, &MenuDriver::poll, this);
    }
    ~MenuDriver() {
        if (source != 0) g_source_remove(source);
    }
    bool typed = false;
    int menuX = -1;
    int menuY = -1;
    std::vector<std::string> keys;

private:
    static gboolean poll(gpointer data) {
        auto* self = static_cast<MenuDriver*>(data);
        GtkWidget* menu = shownMenu();
        if (Clock::now() > self->deadline) {
            ADD_FAILURE() << "the menu did not " << (self->typed ? "close" : "appear");
            if (menu != nullptr) gtk_menu_shell_deactivate(GTK_MENU_SHELL(menu));
            self->source = 0;
            return G_SOURCE_REMOVE;
        }
        if (menu == nullptr || self->typed) return G_SOURCE_CONTINUE;
        gdk_window_get_origin(gtk_widget_get_window(gtk_widget_get_toplevel(menu)), &self->menuX,
                              &self->menuY);
        self->typed = true;
        std::vector<std::string> args = {"xdotool", "key", "--delay", "30"};
        args.insert(args.end(), self->keys.begin(), self->keys.end());
        std::vector<char*> argv;
        for (std::string& arg : args) argv.push_back(arg.data());
        argv.push_back(nullptr);
        gint status = -1;
        const gboolean spawned = g_spawn_sync(nullptr, argv.data(), nullptr, G_SPAWN_SEARCH_PATH, nullptr,
                                              nullptr, nullptr, nullptr, &status, nullptr);
        EXPECT_TRUE(spawned && status == 0);
        return G_SOURCE_CONTINUE;
    }

    Clock::time_point deadline;
    guint source = 0;
};

TEST(BarsDisplay, ToolBarDropDownFiresWhatWasChosenInTheRealMenu) {
    if (initNativeWindowing() == 0) GTEST_SKIP() << "no display";
    auto frame = std::make_unique<TestFrame>();
    INativeWindow& native = frame->getNativeWindow();
    ASSERT_TRUE(native.exists());
    native.move(40, 40, 600, 300);
    native.show(false);
    native.activate();
    ASSERT_TRUE(pumpUntil([&] { return native.isVisible(); }));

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
    zekPoint corner(item.x, item.y + item.height - 1);
    frame->clientToScreen(corner);

    struct Case {
        std::vector<std::string> keys;
        int id;
    };
    const std::vector<Case> cases = {{{"Down", "Down", "Return"}, 7002}, {{"Escape"}, 0}};
    for (const Case& k : cases) {
        frame->ids.clear();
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
