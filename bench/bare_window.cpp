// The yardstick of the start-up benchmark: one GTK window with one drawing area, full screen,
// that says "first paint" when the area is first drawn.
#include <gtk/gtk.h>

#include <cstdio>

namespace {

gboolean drawn(GtkWidget*, cairo_t* cr, gpointer) {
    static bool reported = false;
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_paint(cr);
    if (!reported) {
        reported = true;
        std::fputs("first paint\n", stdout);
        std::fflush(stdout);
    }
    return FALSE;
}

} // namespace

int main(int argc, char** argv) {
    gtk_init(&argc, &argv);
    GtkWidget* window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
    gtk_window_set_title(GTK_WINDOW(window), "bare");
    GtkWidget* area = gtk_drawing_area_new();
    gtk_container_add(GTK_CONTAINER(window), area);
    g_signal_connect(area, "draw", G_CALLBACK(drawn), nullptr);
    g_signal_connect(window, "destroy", G_CALLBACK(gtk_main_quit), nullptr);
    gtk_window_maximize(GTK_WINDOW(window));
    gtk_widget_show_all(window);
    gtk_main();
    return 0;
}
