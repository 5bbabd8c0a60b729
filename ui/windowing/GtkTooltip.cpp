// The GTK touches of the tooltip box that the window interface leaves out.

#include "ui/windowing/Win32Window.h"
#include "ui/windowing/zekTooltip.h"

#include <gtk/gtk.h>

void prepareTooltipNativeWindow(INativeWindow& box, INativeWindow* owner, int borderless) {
    auto* peer = dynamic_cast<Win32Window*>(&box);
    if (!peer || !peer->getHandle()) return;
    GtkWindow* window = GTK_WINDOW(peer->getHandle());
    gtk_window_set_decorated(window, borderless ? FALSE : TRUE);
    gtk_window_set_resizable(window, borderless ? FALSE : TRUE);
    gtk_window_set_skip_taskbar_hint(window, TRUE);
    gtk_window_set_skip_pager_hint(window, TRUE);
    gtk_window_set_type_hint(window, GDK_WINDOW_TYPE_HINT_UTILITY);
    if (auto* ownerPeer = dynamic_cast<Win32Window*>(owner); ownerPeer && ownerPeer->getHandle()) {
        // Goes with its owner: GTK destroys it when the owner's window is destroyed.
        gtk_window_set_transient_for(window, GTK_WINDOW(ownerPeer->getHandle()));
        gtk_window_set_destroy_with_parent(window, TRUE);
    }
}
