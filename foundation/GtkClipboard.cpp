#include "foundation/clipboard.h"

#include <gtk/gtk.h>

namespace {
GtkClipboard* desktopClipboard() {
    if (!gdk_display_get_default()) return nullptr;
    return gtk_clipboard_get(GDK_SELECTION_CLIPBOARD);
}
} // namespace

int copyToClipboard(const zekString& text) {
    if (text.length() == 0) return 0;
    GtkClipboard* clipboard = desktopClipboard();
    if (!clipboard) return 0;
    std::string bytes = text.toUtf8();
    gtk_clipboard_set_text(clipboard, bytes.c_str(), static_cast<gint>(bytes.size()));
    // Other programs may ask for it after we exit.
    gtk_clipboard_set_can_store(clipboard, nullptr, 0);
    return 1;
}

int pasteFromClipboard(zekString& result) {
    GtkClipboard* clipboard = desktopClipboard();
    if (!clipboard) return 0;
    // GTK converts every text target it is offered (UTF-8 and Latin-1 alike) to UTF-8.
    gchar* text = gtk_clipboard_wait_for_text(clipboard);
    if (!text) return 0;
    result = zekString::utf8ToWide(text);
    g_free(text);
    return 1;
}
