/*
 * Drives a real GTK display for tests: pointer and key input goes out through a spawned xdotool
 * process and comes back through the X server. The program sees that input only once its main
 * context runs, so a test follows each input with pumpUntil or a nested loop. Clicks start as
 * client coordinates and are turned into screen coordinates before they are sent. MenuDriver works
 * from a GLib timer instead, because the nested loop of a menu holds up the test body until the
 * menu closes.
 */
#include "ui/windowing/support/displayDriving.h"

#include "foundation/zekPoint.h"
#include "foundation/zekRect.h"
#include "ui/windowing/INativeWindow.h"
#include "ui/windowing/zekWindow.h"

#include <gtest/gtest.h>
#include <gtk/gtk.h>

#include <chrono>
#include <utility>

namespace {

using Clock = std::chrono::steady_clock;

} // namespace

int boldTextWidth(GtkWidget* widget, const char* text) {
    PangoLayout* layout = gtk_widget_create_pango_layout(widget, text);
    // The context owns the description it returns, so the bold weight goes onto a copy, which is
    // freed below.
    PangoFontDescription* font =
        pango_font_description_copy(pango_context_get_font_description(pango_layout_get_context(layout)));
    pango_font_description_set_weight(font, PANGO_WEIGHT_BOLD);
    pango_layout_set_font_description(layout, font);
    int width = 0, height = 0;
    pango_layout_get_pixel_size(layout, &width, &height);
    pango_font_description_free(font);
    g_object_unref(layout);
    return width;
}

int screenWorkWidth() {
    GdkRectangle area{};
    // Measures monitor 0 of the default display, so GTK must have opened a display first.
    gdk_monitor_get_workarea(gdk_display_get_monitor(gdk_display_get_default(), 0), &area);
    return area.width;
}

bool xdotool(std::vector<std::string> args) {
    args.insert(args.begin(), "xdotool");
    std::vector<char*> argv;
    // argv points into the strings of args, so args must not change from here until the process
    // has ended.
    for (std::string& arg : args) argv.push_back(arg.data());
    argv.push_back(nullptr);
    gint status = -1;
    // Blocks until xdotool exits and runs no main context meanwhile, so handlers for the input run
    // only after this returns.
    const gboolean spawned = g_spawn_sync(nullptr, argv.data(), nullptr, G_SPAWN_SEARCH_PATH, nullptr,
                                          nullptr, nullptr, nullptr, &status, nullptr);
    return spawned && status == 0;
}

bool pumpUntil(const std::function<bool()>& condition, int timeoutMs) {
    const auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
    // The condition is tested before the deadline, so one that already holds succeeds without
    // running the loop.
    while (!condition()) {
        if (Clock::now() > deadline) return false;
        // Handles what is ready without blocking; the sleep below then keeps the wait from
        // spinning.
        while (g_main_context_iteration(nullptr, FALSE)) {
        }
        g_usleep(5000);
    }
    return true;
}

bool isMapped(INativeWindow& window) {
    return window.isVisible() && gtk_widget_get_mapped(static_cast<GtkWidget*>(window.getHandle()));
}

bool clickAt(zekWindow& window, int x, int y) {
    zekPoint at(x, y);
    window.clientToScreen(at);
    return xdotool({"mousemove", std::to_string(at.x), std::to_string(at.y), "click", "1"});
}

bool clickOn(zekWindow& window, zekComponent& component) {
    return clickAt(window, component.getX() + component.getWidth() / 2,
                   component.getY() + component.getHeight() / 2);
}

bool clickRect(zekWindow& window, const zekRect& rect) {
    return rect.width > 0 && clickAt(window, rect.x + rect.width / 2, rect.y + rect.height / 2);
}

bool showMapped(INativeWindow& window, zekWindow* component, int width, int height) {
    if (!window.exists()) return false;
    // The link is made before the window shows, because shownWindow finds a window's component
    // through the user data.
    window.setUserData(component);
    window.move(0, 0, width, height);
    window.show(false);
    return pumpUntil([&] { return isMapped(window); });
}

bool waitUntilPlaced(INativeWindow& window, int timeoutMs) {
    int lastX = -1, lastY = -1, still = 0;
    return pumpUntil(
        [&] {
            int x = 0, y = 0;
            window.clientToScreen(x, y);
            // Ten equal readings in a row, 5 ms or more apart in pumpUntil, mean about 50 ms
            // without a move; a single move starts the count again at 0.
            still = (x == lastX && y == lastY) ? still + 1 : 0;
            lastX = x;
            lastY = y;
            return still >= 10;
        },
        timeoutMs);
}

GtkWidget* shownMenu() {
    GtkWidget* found = nullptr;
    // A GTK menu sits in a top-level window of its own, hence the search here. The caller frees
    // the list but not the widgets in it.
    GList* windows = gtk_window_list_toplevels();
    for (GList* it = windows; it; it = it->next) {
        GtkWidget* child = gtk_bin_get_child(GTK_BIN(it->data));
        if (child && GTK_IS_MENU(child) && gtk_widget_get_mapped(child)) found = child;
    }
    g_list_free(windows);
    return found;
}

MenuDriver::MenuDriver(std::vector<std::string> keys)
    : m_keys(std::move(keys)), m_deadline(Clock::now() + std::chrono::seconds(10)) {
    // The timer keeps a pointer to this object, which is why the class cannot be copied and the
    // destructor removes the source.
    m_source = g_timeout_add(20, &MenuDriver::poll, this);
}

MenuDriver::~MenuDriver() {
    if (m_source) g_source_remove(m_source);
}

int MenuDriver::poll(void* data) {
    auto* self = static_cast<MenuDriver*>(data);
    GtkWidget* menu = shownMenu();
    if (Clock::now() > self->m_deadline) {
        ADD_FAILURE() << "the menu did not " << (self->typed ? "close" : "appear");
        if (menu) gtk_menu_shell_deactivate(GTK_MENU_SHELL(menu));
        // Returning G_SOURCE_REMOVE destroys the source, so the id is cleared to keep the
        // destructor from removing it again.
        self->m_source = 0;
        return G_SOURCE_REMOVE;
    }
    if (!menu || self->typed) return G_SOURCE_CONTINUE;
    gdk_window_get_origin(gtk_widget_get_window(gtk_widget_get_toplevel(menu)), &self->menuX, &self->menuY);
    GList* items = gtk_container_get_children(GTK_CONTAINER(menu));
    for (GList* it = items; it; it = it->next) {
        GtkWidget* item = GTK_WIDGET(it->data);
        const char* label =
            GTK_IS_SEPARATOR_MENU_ITEM(item) ? "-" : gtk_menu_item_get_label(GTK_MENU_ITEM(item));
        // A separator gets an entry too, so captions and sensitive share their indexes.
        self->captions.push_back(label ? label : "");
        self->sensitive.push_back(gtk_widget_is_sensitive(item));
    }
    g_list_free(items);
    self->typed = true;
    std::vector<std::string> args = {"key", "--delay", "30"};
    args.insert(args.end(), self->m_keys.begin(), self->m_keys.end());
    EXPECT_TRUE(xdotool(args));
    return G_SOURCE_CONTINUE;
}
