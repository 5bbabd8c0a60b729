// Context menus, the menu bar and the tooltip box on a real display (Xvfb in the test run): keys
// go in through the X server (XTest, by xdotool), as a person's would.

#include "ui/windowing/Win32Window.h"
#include "ui/windowing/zekFrame.h"
#include "ui/windowing/zekMenuBar.h"
#include "ui/windowing/zekPopupMenu.h"
#include "ui/windowing/zekTooltip.h"

#include <gtest/gtest.h>
#include <gtk/gtk.h>

#include <chrono>
#include <functional>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

class TestFrame : public zekFrame {
public:
    void actionPerformed(ActionEvent*) override {}
};

bool xdotoolKeys(std::vector<std::string> keys) {
    keys.insert(keys.begin(), {"xdotool", "key", "--delay", "30"});
    std::vector<char*> argv;
    for (std::string& arg : keys) argv.push_back(arg.data());
    argv.push_back(nullptr);
    gint status = -1;
    const gboolean spawned = g_spawn_sync(nullptr, argv.data(), nullptr, G_SPAWN_SEARCH_PATH, nullptr,
                                          nullptr, nullptr, nullptr, &status, nullptr);
    return spawned && status == 0;
}

// Runs the main context until the condition holds; false after the timeout.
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

// The context menu on the screen, if one is up.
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

// While a menu's nested loop runs, waits for the menu to appear, types the keys and records the
// captions it showed. A menu still open at the deadline is closed so the test cannot hang.
class MenuDriver {
public:
    explicit MenuDriver(std::vector<std::string> keys)
        : m_keys(std::move(keys)), m_deadline(Clock::now() + std::chrono::seconds(10)) {
        m_source = g_timeout_add(20, &MenuDriver::poll, this);
    }
    ~MenuDriver() {
        if (m_source) g_source_remove(m_source);
    }
    bool typed = false;
    std::vector<std::string> captions;
    std::vector<bool> sensitive;

private:
    static gboolean poll(gpointer data) {
        auto* self = static_cast<MenuDriver*>(data);
        GtkWidget* menu = shownMenu();
        if (Clock::now() > self->m_deadline) {
            ADD_FAILURE() << "the menu did not " << (self->typed ? "close" : "appear");
            if (menu) gtk_menu_shell_deactivate(GTK_MENU_SHELL(menu));
            self->m_source = 0;
            return G_SOURCE_REMOVE;
        }
        if (!menu || self->typed) return G_SOURCE_CONTINUE;
        GList* items = gtk_container_get_children(GTK_CONTAINER(menu));
        for (GList* it = items; it; it = it->next) {
            GtkWidget* item = GTK_WIDGET(it->data);
            const char* label =
                GTK_IS_SEPARATOR_MENU_ITEM(item) ? "-" : gtk_menu_item_get_label(GTK_MENU_ITEM(item));
            self->captions.push_back(label ? label : "");
            self->sensitive.push_back(gtk_widget_is_sensitive(item));
        }
        g_list_free(items);
        self->typed = true;
        EXPECT_TRUE(xdotoolKeys(self->m_keys));
        return G_SOURCE_CONTINUE;
    }

    std::vector<std::string> m_keys;
    Clock::time_point m_deadline;
    guint m_source = 0;
};

class MenusDisplayTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { s_ready = initNativeWindowing() != 0; }
    void SetUp() override {
        if (!s_ready) GTEST_SKIP() << "no display";
        frame = std::make_unique<TestFrame>();
        INativeWindow& native = frame->getNativeWindow();
        ASSERT_TRUE(native.exists());
        native.move(40, 40, 700, 500);
        native.show(false);
        native.activate();
        ASSERT_TRUE(pumpUntil([&] { return native.isVisible() && gtk_widget_get_mapped(toplevel()); }));
    }
    GtkWidget* toplevel() { return static_cast<GtkWidget*>(frame->getHandle()); }
    zekPoint screenPoint(int x, int y) {
        zekPoint point(x, y);
        frame->clientToScreen(point);
        return point;
    }

    static bool s_ready;
    std::unique_ptr<TestFrame> frame;
};
bool MenusDisplayTest::s_ready = false;

TEST_F(MenusDisplayTest, KeyboardChoiceReturnsItsIdAndEscapeReturnsZero) {
    struct Case {
        std::vector<std::string> keys;
        int expected;
    };
    // Down selects the first item; the separator and the disabled item are passed over.
    const std::vector<Case> cases = {
        {{"Down", "Return"}, 4},
        {{"Down", "Down", "Return"}, 6},
        {{"Escape"}, 0},
    };
    for (const Case& c : cases) {
        zekPopupMenu menu;
        menu.addItem(u"Rename Tab", 4);
        menu.addSeparator();
        menu.addItem(u"Close_Tab", 5, 0);
        menu.addItem(u"Close All", 6);
        const zekPoint at = screenPoint(300, 200);
        MenuDriver driver(c.keys);
        const int chosen = menu.show(at.x, at.y, frame.get());
        EXPECT_TRUE(driver.typed);
        EXPECT_EQ(chosen, c.expected) << c.keys.front() << " x" << c.keys.size();
        EXPECT_EQ(driver.captions, (std::vector<std::string>{"Rename Tab", "-", "Close_Tab", "Close All"}));
        EXPECT_EQ(driver.sensitive, (std::vector<bool>{true, true, false, true}));
        EXPECT_EQ(shownMenu(), nullptr) << "the menu is gone after show";
        EXPECT_EQ(menu.show(at.x, at.y, frame.get()), c.expected) << "a second show answers at once";
    }
}

TEST_F(MenusDisplayTest, MenuBarAppearsInTheFrameWhileAttached) {
    auto findBar = [&] {
        GtkWidget* box = gtk_bin_get_child(GTK_BIN(toplevel()));
        bool found = false;
        if (box && GTK_IS_CONTAINER(box)) {
            GList* children = gtk_container_get_children(GTK_CONTAINER(box));
            for (GList* it = children; it; it = it->next) found = found || GTK_IS_MENU_BAR(it->data);
            g_list_free(children);
        }
        return found;
    };
    zekMenuBar bar;
    EXPECT_NE(bar.getHandle(), nullptr);
    EXPECT_EQ(frame->setMenu(&bar), 1);
    EXPECT_TRUE(findBar());
    EXPECT_EQ(frame->setMenu(nullptr), 1);
    EXPECT_FALSE(findBar());
}

TEST_F(MenusDisplayTest, TooltipBoxShowsItsTextAndClosesOnEscapeAndOnFocusLoss) {
    zekTooltip tooltip;
    tooltip.setText(u"Scan or type the SKU, then press Enter.");
    auto boxWidget = [&]() -> GtkWidget* {
        INativeWindow* native = tooltip.getNativeWindow();
        return native ? static_cast<GtkWidget*>(native->getHandle()) : nullptr;
    };
    auto shownAndFocused = [&] {
        GtkWidget* box = boxWidget();
        return box && gtk_widget_get_mapped(box) && gtk_window_is_active(GTK_WINDOW(box));
    };

    tooltip.show(frame.get(), 50, 60, 300, 300, 1);
    ASSERT_TRUE(pumpUntil(shownAndFocused));
    GtkWidget* box = boxWidget();
    EXPECT_FALSE(gtk_window_get_decorated(GTK_WINDOW(box)));
    auto* peer = dynamic_cast<Win32Window*>(tooltip.getNativeWindow());
    ASSERT_NE(peer, nullptr);
    // What the screen shows: white, with dark text in it.
    int dark = 0;
    int white = 0;
    ASSERT_TRUE(pumpUntil([&] {
        GdkWindow* area = gtk_widget_get_window(peer->getDrawingArea());
        GdkPixbuf* shot = area ? gdk_pixbuf_get_from_window(area, 0, 0, 300, 300) : nullptr;
        if (!shot) return false;
        dark = 0;
        white = 0;
        const int stride = gdk_pixbuf_get_rowstride(shot);
        const int channels = gdk_pixbuf_get_n_channels(shot);
        const guchar* pixels = gdk_pixbuf_get_pixels(shot);
        for (int y = 2; y < 298; ++y) {
            for (int x = 2; x < 298; ++x) {
                const guchar* p = pixels + y * stride + x * channels;
                if (p[0] < 100 && p[1] < 100 && p[2] < 100) ++dark;
                if (p[0] == 255 && p[1] == 255 && p[2] == 255) ++white;
            }
        }
        g_object_unref(shot);
        return dark > 50 && white > 60000;
    })) << "dark "
        << dark << ", white " << white;

    EXPECT_TRUE(xdotoolKeys({"a", "Return"}));
    pumpUntil([] { return false; }, 200);
    EXPECT_NE(tooltip.getNativeWindow(), nullptr) << "other keys leave it open";
    EXPECT_TRUE(xdotoolKeys({"Escape"}));
    EXPECT_TRUE(pumpUntil([&] { return tooltip.getNativeWindow() == nullptr; }));

    // Shown again, it closes when another window takes the focus.
    tooltip.show(frame.get(), 50, 60, 300, 300, 1);
    ASSERT_TRUE(pumpUntil(shownAndFocused));
    frame->getNativeWindow().activate();
    EXPECT_TRUE(pumpUntil([&] { return tooltip.getNativeWindow() == nullptr; }));
}

} // namespace
