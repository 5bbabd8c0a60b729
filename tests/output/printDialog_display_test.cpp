// The print dialog that an empty or unknown printer name opens, cancelled as a user would.

#include "output/zekPrinter.h"

#include <gtest/gtest.h>
#include <gtk/gtk.h>
#include <gtk/gtkunixprint.h>

namespace {

// Shared by a test iteration and its timer. It lives on the stack, so the timer must be gone
// before the iteration ends.
struct DialogWatch {
    int seen = 0;
};

// Polls from the main loop that runs inside open(). It asks to be called again until it has seen a
// visible print dialog, then removes its own source.
gboolean cancelPrintDialog(gpointer data) {
    DialogWatch* watch = static_cast<DialogWatch*>(data);
    GList* windows = gtk_window_list_toplevels();
    for (GList* item = windows; item; item = item->next) {
        if (GTK_IS_PRINT_UNIX_DIALOG(item->data) && gtk_widget_get_visible(GTK_WIDGET(item->data))) {
            ++watch->seen;
            gtk_dialog_response(GTK_DIALOG(item->data), GTK_RESPONSE_CANCEL);
        }
    }
    // Frees the list cells alone; the windows still belong to GTK.
    g_list_free(windows);
    return watch->seen ? G_SOURCE_REMOVE : G_SOURCE_CONTINUE;
}

} // namespace

TEST(PrintDialog, CancellingItLeavesThePrinterClosed) {
    ASSERT_TRUE(gtk_init_check(nullptr, nullptr));
    for (const char16_t* name : {u"", u"No Such Queue Anywhere"}) {
        DialogWatch watch;
        guint source = g_timeout_add(100, cancelPrintDialog, &watch);
        zekPrinter printer;
        EXPECT_EQ(printer.open(name), 0);
        // A callback that saw the dialog has already removed its source, and removing it twice
        // makes GLib complain.
        if (!watch.seen) g_source_remove(source);
        EXPECT_EQ(watch.seen, 1) << "the dialog was shown";
        zekRect page;
        EXPECT_EQ(printer.startDoc(), 0);
        EXPECT_EQ(printer.getPageSize(page), 0);
    }
}
