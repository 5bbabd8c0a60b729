// The GTK side of the context menu: a GtkMenu popped up at a screen point over the owner window,
// with a nested main loop until it closes.

#include "ui/windowing/Win32Window.h"
#include "ui/windowing/popupMenuPresenter.h"
#include "ui/windowing/zekWindow.h"

#include <gtk/gtk.h>

namespace {

struct MenuRun {
    GMainLoop* loop = nullptr;
    int chosen = 0;
    guint quitSource = 0;
};

void onItemActivated(GtkMenuItem* item, gpointer data) {
    auto* run = static_cast<MenuRun*>(data);
    run->chosen = GPOINTER_TO_INT(g_object_get_data(G_OBJECT(item), "zek-command"));
}

gboolean quitLoop(gpointer data) {
    auto* run = static_cast<MenuRun*>(data);
    run->quitSource = 0;
    if (g_main_loop_is_running(run->loop)) g_main_loop_quit(run->loop);
    return G_SOURCE_REMOVE;
}

// The menu deactivates before the chosen item's activate runs: leave the loop only after it.
void onDeactivated(GtkMenuShell*, gpointer data) {
    auto* run = static_cast<MenuRun*>(data);
    if (run->quitSource == 0) run->quitSource = g_idle_add_full(G_PRIORITY_HIGH, quitLoop, run, nullptr);
}

class GtkPopupMenuPresenter : public IPopupMenuPresenter {
public:
    int present(const std::vector<zekPopupMenuItem>& items, int screenX, int screenY,
                zekWindow* owner) override {
        // Only a GTK peer's handle is a widget (a test's stand-in peer is not).
        auto* peer = owner ? dynamic_cast<Win32Window*>(&owner->getNativeWindow()) : nullptr;
        auto* ownerWidget = peer ? static_cast<GtkWidget*>(peer->getHandle()) : nullptr;
        if (!ownerWidget) return 0;
        GdkWindow* ownerWindow = gtk_widget_get_window(ownerWidget);
        if (!ownerWindow) return 0;

        MenuRun run;
        GtkWidget* menu = gtk_menu_new();
        g_object_ref_sink(menu);
        gtk_menu_set_screen(GTK_MENU(menu), gtk_widget_get_screen(ownerWidget));
        for (const zekPopupMenuItem& item : items) {
            GtkWidget* widget = nullptr;
            if (item.separator) {
                widget = gtk_separator_menu_item_new();
            } else {
                // A plain label: an underscore in a caption is shown, not taken as a mnemonic.
                widget = gtk_menu_item_new_with_label(item.text.toUtf8().c_str());
                g_object_set_data(G_OBJECT(widget), "zek-command", GINT_TO_POINTER(item.commandId));
                gtk_widget_set_sensitive(widget, item.enabled ? TRUE : FALSE);
                g_signal_connect(widget, "activate", G_CALLBACK(onItemActivated), &run);
            }
            gtk_widget_show(widget);
            gtk_menu_shell_append(GTK_MENU_SHELL(menu), widget);
        }
        if (items.empty()) {
            g_object_unref(menu);
            return 0;
        }

        run.loop = g_main_loop_new(nullptr, FALSE);
        g_signal_connect(menu, "deactivate", G_CALLBACK(onDeactivated), &run);

        // The point is in screen pixels; the menu is placed relative to the owner's window.
        int originX = 0;
        int originY = 0;
        gdk_window_get_origin(ownerWindow, &originX, &originY);
        GdkRectangle anchor{screenX - originX, screenY - originY, 1, 1};
        gtk_menu_popup_at_rect(GTK_MENU(menu), ownerWindow, &anchor, GDK_GRAVITY_NORTH_WEST,
                               GDK_GRAVITY_NORTH_WEST, nullptr);
        // A menu that could not take the pointer and keyboard is not shown: nothing to wait for.
        if (gtk_widget_get_visible(menu)) g_main_loop_run(run.loop);

        if (run.quitSource) g_source_remove(run.quitSource);
        g_signal_handlers_disconnect_by_data(menu, &run);
        gtk_widget_destroy(menu);
        g_object_unref(menu);
        g_main_loop_unref(run.loop);
        return run.chosen;
    }
};

} // namespace

IPopupMenuPresenter& gtkPopupMenuPresenter() {
    static GtkPopupMenuPresenter presenter;
    return presenter;
}
