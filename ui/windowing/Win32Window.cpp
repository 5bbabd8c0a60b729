// The GTK peer of frames and dialogs and the GTK platform (event loop, screen, signals).
#include "ui/windowing/Win32Window.h"

#include "ui/windowing/zekDrawable.h"

#include <glib-unix.h>
#include <gtk/gtk.h>

#include <algorithm>
#include <cmath>
#include <csignal>
#include <string>
#include <vector>

// Changes the signal mask of the calling thread; threads it starts later inherit the mask. A
// signal sent while held is not lost: it stays pending and is acted on once the mask is lifted.
void setTerminationSignalsHeld(bool held) {
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGTERM);
    sigaddset(&signals, SIGINT);
    pthread_sigmask(held ? SIG_BLOCK : SIG_UNBLOCK, &signals, nullptr);
}

// Passing no new set to pthread_sigmask changes nothing and only reads the mask. SIGTERM stands
// for both signals, since setTerminationSignalsHeld changes the two together.
bool terminationSignalsHeld() {
    sigset_t current;
    pthread_sigmask(SIG_BLOCK, nullptr, &current);
    return sigismember(&current, SIGTERM) == 1;
}

namespace {

// Every peer whose native window exists, oldest first.
std::vector<Win32Window*>& liveWindows() {
    static std::vector<Win32Window*> windows;
    return windows;
}

// Rounds down, also below zero: -0.5 becomes -1. A plain cast would give 0 and move a point just
// outside the left or top edge into the client area.
int toInt(double value) {
    return static_cast<int>(std::floor(value));
}

// Everything that crosses from GTK into the framework: our code throws nothing, but a failure
// must never unwind through GTK's C frames.
template <typename F> auto guarded(F&& body, decltype(body()) fallback) -> decltype(body()) {
    try {
        return body();
    } catch (...) {
        return fallback;
    }
}
// The same for a body without a result.
template <typename F> void guardedCall(F&& body) {
    try {
        body();
    } catch (...) {
    }
}

// The pointer must have been registered as a Win32Window*, as create does with its this; a cast
// back from void* cannot adjust a pointer to a base class.
Win32Window* self(gpointer data) {
    return static_cast<Win32Window*>(data);
}

gboolean drawCallback(GtkWidget*, cairo_t* cr, gpointer data) {
    return guarded([&] { return self(data)->onDraw(cr); }, 1);
}
void sizeCallback(GtkWidget*, GdkRectangle* allocation, gpointer data) {
    guardedCall([&] { self(data)->onSizeAllocated(allocation->width, allocation->height); });
}
// The key, button, motion and scroll signals: GTK passes the event's own type, which starts
// with the common GdkEvent part.
template <int (Win32Window::*handler)(GdkEvent*)>
gboolean inputCallback(GtkWidget*, GdkEvent* event, gpointer data) {
    return guarded([&] { return (self(data)->*handler)(event); }, 1);
}
void commitCallback(GtkIMContext*, gchar* text, gpointer data) {
    guardedCall([&] { self(data)->onCommit(text); });
}
gboolean focusInCallback(GtkWidget*, GdkEventFocus*, gpointer data) {
    return guarded([&] { return self(data)->onFocusChange(true); }, 0);
}
gboolean focusOutCallback(GtkWidget*, GdkEventFocus*, gpointer data) {
    return guarded([&] { return self(data)->onFocusChange(false); }, 0);
}
gboolean deleteCallback(GtkWidget*, GdkEvent*, gpointer data) {
    return guarded([&] { return self(data)->onDeleteRequest(); }, 1);
}
void realizeCallback(GtkWidget*, gpointer data) {
    guardedCall([&] { self(data)->onRealized(); });
}
void destroyCallback(GtkWidget*, gpointer data) {
    guardedCall([&] { self(data)->onDestroyed(); });
}
gboolean grabBrokenCallback(GtkWidget*, GdkEvent*, gpointer data) {
    // Another program took the pointer or keyboard from a popup: it lost the focus.
    return guarded([&] { return self(data)->onFocusChange(false); }, 0);
}

// Handed to GLib with each timer. It carries the id and not a map entry, so onTimer can look the
// timer up afresh and notice that it has been stopped.
struct TimerSource {
    Win32Window* window;
    std::uintptr_t id;
};
gboolean timerCallback(gpointer data) {
    auto* source = static_cast<TimerSource*>(data);
    return guarded([&] { return source->window->onTimer(source->id); }, G_SOURCE_CONTINUE);
}
// GLib calls this once it has dropped the source, whether through g_source_remove or through the
// callback's own result, so nobody else may delete the TimerSource.
void freeTimerSource(gpointer data) {
    delete static_cast<TimerSource*>(data);
}

// One queued message, owned by its GLib source and freed with it. The source id travels along so
// that onPosted can strike it from the peer's set of pending sources.
struct PostedMessage {
    Win32Window* window;
    NativeMessage message;
    guint sourceId = 0;
};
gboolean postedCallback(gpointer data) {
    auto* posted = static_cast<PostedMessage*>(data);
    guardedCall([&] { posted->window->onPosted(posted->message, posted->sourceId); });
    // A posted message is delivered once, so the source ends here even when its handler failed.
    return G_SOURCE_REMOVE;
}
void freePosted(gpointer data) {
    delete static_cast<PostedMessage*>(data);
}

NativeModifiers eventModifiers(GdkEvent* event) {
    // Stays zero, meaning no modifier held, for events that carry no state.
    GdkModifierType state = static_cast<GdkModifierType>(0);
    gdk_event_get_state(event, &state);
    return modifiersFromState(state);
}

// A pointer message at the event's position (in the window, or on the screen) with the modifier
// keys held.
NativeMessage pointerMessage(GdkEvent* event, NativeMessageKind kind, bool onScreen = false) {
    double ex = 0;
    double ey = 0;
    if (onScreen) {
        gdk_event_get_root_coords(event, &ex, &ey);
    } else {
        gdk_event_get_coords(event, &ex, &ey);
    }
    const NativeModifiers modifiers = eventModifiers(event);
    NativeMessage message;
    message.kind = kind;
    message.x = toInt(ex);
    message.y = toInt(ey);
    message.ctrl = modifiers.ctrl;
    message.shift = modifiers.shift;
    return message;
}

// The GdkWindow exists only once the widget is realised, so callers have to expect null before the
// first show.
GdkWindow* areaWindow(GtkWidget* area) {
    return area ? gtk_widget_get_window(area) : nullptr;
}

// The drawing area's top left corner on the screen; false before it is realised.
bool areaOrigin(GtkWidget* area, int& x, int& y) {
    GdkWindow* window = areaWindow(area);
    if (!window) return false;
    gdk_window_get_origin(window, &x, &y);
    return true;
}

} // namespace

// ---- Win32Window ----

Win32Window::Win32Window() = default;

// Disconnecting comes before gtk_widget_destroy, otherwise the destroy signal would reach
// onDestroyed on a half-destroyed object. release clears m_window, which is why the widget is kept
// in a local variable for the last call.
Win32Window::~Win32Window() {
    if (m_window) {
        // The framework window is going away: its native window goes without a Destroy message.
        g_signal_handlers_disconnect_by_data(m_window, this);
        g_signal_handlers_disconnect_by_data(m_area, this);
        GtkWidget* window = m_window;
        release();
        gtk_widget_destroy(window);
    }
    // Runs even when no window exists; after release there is nothing left to remove and the call
    // does nothing.
    forgetSources();
}

// Builds the widgets, connects the signals and ends with a Create message, but leaves the window
// hidden until show. Calling it again while the window exists succeeds without applying the new
// parameters. After a failure m_lastError holds the reason and no Create message is sent.
bool Win32Window::create(const NativeWindowParams& params) {
    if (m_window) return true;
    if (!initNativeWindowing()) {
        m_lastError = u"The window could not be created: no display is open.";
        return false;
    }
    m_kind = params.kind;
    m_handler = params.handler;
    m_window =
        gtk_window_new(params.kind == NativeWindowKind::Popup ? GTK_WINDOW_POPUP : GTK_WINDOW_TOPLEVEL);
    if (!m_window) {
        m_lastError = u"The window could not be created.";
        return false;
    }
    GtkWindow* window = GTK_WINDOW(m_window);
    if (params.kind == NativeWindowKind::Dialog) {
        gtk_window_set_type_hint(window, GDK_WINDOW_TYPE_HINT_DIALOG);
        if (params.owner && params.owner->getHandle()) {
            // A transient window stays above its owner, and destroy-with-parent takes it down
            // together with the owner; its own destroy signal then runs onDestroyed as usual.
            gtk_window_set_transient_for(window, GTK_WINDOW(params.owner->getHandle()));
            gtk_window_set_destroy_with_parent(window, TRUE);
        }
        gtk_window_set_modal(window, TRUE);
    }
    if (params.kind == NativeWindowKind::Popup) {
        gtk_window_set_type_hint(window, GDK_WINDOW_TYPE_HINT_DROPDOWN_MENU);
        gtk_window_set_decorated(window, FALSE);
        gtk_window_set_resizable(window, FALSE);
        if (params.owner && params.owner->getHandle()) {
            gtk_window_set_transient_for(window, GTK_WINDOW(params.owner->getHandle()));
            gtk_window_set_destroy_with_parent(window, TRUE);
        }
    }
    m_caption = params.caption;
    gtk_window_set_title(window, params.caption.toUtf8().c_str());
    gtk_window_move(window, params.x, params.y);
    gtk_window_set_default_size(window, params.width, params.height);
    // Until GTK allocates the drawing area the requested size stands in for the client size, so
    // getClientSize has an answer before the window is shown. The cleared m_allocated marks it as
    // provisional.
    m_clientWidth = params.width;
    m_clientHeight = params.height;
    m_allocated = false;
    m_needsPaint = true;
    m_enabled = true;

    m_box = gtk_box_new(GTK_ORIENTATION_VERTICAL, 0);
    // Everything is drawn on this one area; the window itself only frames it. Without can-focus it
    // could not take the keyboard focus, and no key events would arrive.
    m_area = gtk_drawing_area_new();
    gtk_widget_set_can_focus(m_area, TRUE);
    // The event mask has to be set before the widget is realised. A signal whose event is not in
    // the mask would be connected but not fire.
    gtk_widget_add_events(m_area, GDK_BUTTON_PRESS_MASK | GDK_BUTTON_RELEASE_MASK | GDK_POINTER_MOTION_MASK |
                                      GDK_SCROLL_MASK | GDK_KEY_PRESS_MASK | GDK_KEY_RELEASE_MASK |
                                      GDK_FOCUS_CHANGE_MASK);
    // Packed from the end and expanding, so a menu bar packed from the start, now or later, sits
    // above it and takes only its own height.
    gtk_box_pack_end(GTK_BOX(m_box), m_area, TRUE, TRUE, 0);
    gtk_container_add(GTK_CONTAINER(m_window), m_box);

    g_signal_connect(m_area, "draw", G_CALLBACK(drawCallback), this);
    g_signal_connect(m_area, "size-allocate", G_CALLBACK(sizeCallback), this);
    g_signal_connect(m_area, "key-press-event", G_CALLBACK(inputCallback<&Win32Window::onKeyPress>), this);
    g_signal_connect(m_area, "key-release-event", G_CALLBACK(inputCallback<&Win32Window::onKeyRelease>),
                     this);
    g_signal_connect(m_area, "button-press-event", G_CALLBACK(inputCallback<&Win32Window::onButtonPress>),
                     this);
    g_signal_connect(m_area, "button-release-event", G_CALLBACK(inputCallback<&Win32Window::onButtonRelease>),
                     this);
    g_signal_connect(m_area, "motion-notify-event", G_CALLBACK(inputCallback<&Win32Window::onMotion>), this);
    g_signal_connect(m_area, "scroll-event", G_CALLBACK(inputCallback<&Win32Window::onScroll>), this);
    g_signal_connect(m_area, "focus-in-event", G_CALLBACK(focusInCallback), this);
    g_signal_connect(m_area, "focus-out-event", G_CALLBACK(focusOutCallback), this);
    g_signal_connect(m_area, "realize", G_CALLBACK(realizeCallback), this);
    // The close request and the destruction concern the toplevel, so these two are connected to
    // the window and not to the area. The destructor therefore has to disconnect from both
    // widgets.
    g_signal_connect(m_window, "delete-event", G_CALLBACK(deleteCallback), this);
    g_signal_connect(m_window, "destroy", G_CALLBACK(destroyCallback), this);
    if (params.kind == NativeWindowKind::Popup) {
        g_signal_connect(m_area, "grab-broken-event", G_CALLBACK(grabBrokenCallback), this);
    }

    // The input method turns key presses into text and hands it back through commit. It gets its
    // client window only in onRealized, because the area has no GdkWindow yet.
    m_im = gtk_im_multicontext_new();
    g_signal_connect(m_im, "commit", G_CALLBACK(commitCallback), this);

    // These values, in milliseconds and pixels, are replaced by the user's desktop settings just
    // below.
    int clickTime = 400;
    int clickDistance = 5;
    g_object_get(gtk_settings_get_default(), "gtk-double-click-time", &clickTime, "gtk-double-click-distance",
                 &clickDistance, nullptr);
    m_clicks.setLimits(clickTime, clickDistance);
    m_clicks.reset();

    if (params.withMenuBar) setMenuBar(true);
    if (params.iconPath.length() > 0) setIcon(params.iconPath);
    // Shows the contents only. The toplevel stays hidden, so nothing appears on the screen before
    // show is called.
    gtk_widget_show(m_box);
    gtk_widget_show(m_area);
    gtk_widget_grab_focus(m_area);

    // The peer is registered before Create goes out, so a handler that lists the windows during
    // Create already finds this one.
    liveWindows().push_back(this);
    NativeMessage created;
    created.kind = NativeMessageKind::Create;
    deliver(created);
    return true;
}

// Only starts the destruction: GTK emits the destroy signal, and onDestroyed then sends the
// message and clears the fields. A second call finds m_window null and does nothing.
void Win32Window::destroy() {
    if (m_window) gtk_widget_destroy(m_window);
}

void Win32Window::onDestroyed() {
    // GTK may emit destroy more than once for a widget; after the first time release has cleared
    // m_window, so a second Destroy message is not sent.
    if (!m_window) return;
    NativeMessage destroyed;
    destroyed.kind = NativeMessageKind::Destroy;
    // Sent before release, so the handler can still use the window, its user data and its timers'
    // ids.
    deliver(destroyed);
    release();
}

// Brings the peer back to the state of having no window, without destroying the widgets. Both ways
// out use it: onDestroyed while GTK tears the window down, and the destructor just before it does
// so itself.
void Win32Window::release() {
    // Has to come first, because it still needs m_area to undo the GTK grab.
    releaseGrab();
    auto& windows = liveWindows();
    windows.erase(std::remove(windows.begin(), windows.end(), this), windows.end());
    forgetSources();
    if (m_im) {
        // The input method may be kept alive by other references after the unref, so its commit
        // handler is cut off from this peer and its client window is withdrawn first.
        g_signal_handlers_disconnect_by_data(m_im, this);
        gtk_im_context_set_client_window(m_im, nullptr);
        g_object_unref(m_im);
        m_im = nullptr;
    }
    m_window = nullptr;
    m_box = nullptr;
    m_area = nullptr;
    m_menuBar = nullptr;
    m_userData = nullptr;
    m_allocated = false;
    m_caretCreated = false;
    m_caretShown = false;
}

// Pending GLib sources hold a bare pointer to this peer. They must be removed before it goes, or
// the main loop would call into freed memory.
void Win32Window::forgetSources() {
    // Timers belong to the window and die with it.
    for (auto& [id, timer] : m_timers) g_source_remove(timer.source);
    m_timers.clear();
    for (unsigned source : m_posted) g_source_remove(source);
    m_posted.clear();
}

// Single way out for messages: the handler given to create takes them, and without one they go to
// the framework's windowProcedure. A handler may destroy the window, so callers that go on
// afterwards check m_window or m_area again.
bool Win32Window::deliver(const NativeMessage& message) {
    if (m_handler) return m_handler->handleNativeMessage(*this, message);
    return windowProcedure(*this, message);
}

void Win32Window::takeGrab() {
    GdkWindow* window = areaWindow(m_area);
    // The grab needs a realised window, and a second show must not add a second GTK grab that
    // releaseGrab would then leave behind.
    if (m_grabbed || !window) return;
    // The popup holds the pointer and the keyboard: presses outside it arrive here (outside the
    // client area) and every key goes to it, with or without a window manager.
    GdkSeat* seat = gdk_display_get_default_seat(gdk_window_get_display(window));
    if (seat && gdk_seat_grab(seat, window, GDK_SEAT_CAPABILITY_ALL, FALSE, nullptr, nullptr, nullptr,
                              nullptr) == GDK_GRAB_SUCCESS) {
        // Set only after a successful grab. If another client holds the pointer the popup still
        // shows, just without the grab, and the next show tries again.
        m_grabbed = true;
        // The seat grab directs the display's events to this window; the GTK grab does the same
        // among the widgets of this program. releaseGrab undoes both.
        gtk_grab_add(m_area);
    }
}

void Win32Window::releaseGrab() {
    if (!m_grabbed) return;
    // Cleared before the calls below, so a focus or grab signal they cause cannot lead back into a
    // second release.
    m_grabbed = false;
    if (m_area) gtk_grab_remove(m_area);
    if (GdkDisplay* display = gdk_display_get_default()) {
        if (GdkSeat* seat = gdk_display_get_default_seat(display)) gdk_seat_ungrab(seat);
    }
}

bool Win32Window::isVisible() const {
    return m_window && gtk_widget_get_visible(m_window);
}

void Win32Window::setCaption(const zekString& caption) {
    if (!m_window) return;
    m_caption = caption;
    gtk_window_set_title(GTK_WINDOW(m_window), caption.toUtf8().c_str());
}

void Win32Window::move(int x, int y, int width, int height) {
    if (!m_window) return;
    GtkWindow* window = GTK_WINDOW(m_window);
    gtk_window_move(window, x, y);
    // GTK does not accept a width or height of zero, so 0 x 0 becomes 1 x 1.
    width = std::max(width, 1);
    height = std::max(height, 1);
    // A visible window is resized at once. A hidden one only has its default size changed, which
    // takes effect when it is first shown.
    if (gtk_widget_get_visible(m_window)) {
        gtk_window_resize(window, width, height);
    } else {
        gtk_window_set_default_size(window, width, height);
    }
    // After the first allocation the client size comes from onSizeAllocated alone, because the
    // window manager may grant another size than the one asked for.
    if (!m_allocated) {
        m_clientWidth = width;
        m_clientHeight = height;
    }
}

// Shows or raises the window and makes the next draw repaint its content. It can be called again
// on a visible window.
void Win32Window::show(bool maximised) {
    if (!m_window) return;
    // Asked for before the window is shown, so it can come up maximised instead of growing
    // afterwards.
    if (maximised) gtk_window_maximize(GTK_WINDOW(m_window));
    gtk_widget_show(m_window);
    gtk_window_present(GTK_WINDOW(m_window));
    gtk_widget_grab_focus(m_area);
    // Must follow gtk_widget_show: only then does the area have the GdkWindow that takeGrab needs.
    if (m_kind == NativeWindowKind::Popup) takeGrab();
    m_needsPaint = true;
    gtk_widget_queue_draw(m_area);
}

void Win32Window::setEnabled(bool enabled) {
    // A disabled window ignores input in its handlers; it keeps painting and its timers run.
    m_enabled = enabled;
    // Forgets a half-finished click, so a press before the window was disabled cannot pair with
    // one after it is enabled again into a double click.
    if (!enabled) m_clicks.reset();
}

void Win32Window::activate() {
    if (!m_window) return;
    gtk_window_present(GTK_WINDOW(m_window));
    gtk_widget_grab_focus(m_area);
}

void Win32Window::takeFocus() {
    // The check avoids asking for the focus again when the area has it already.
    if (m_area && !gtk_widget_has_focus(m_area)) gtk_widget_grab_focus(m_area);
}

// Reports the last allocated size, or the requested one before the first allocation. On false the
// arguments are left as they were.
bool Win32Window::getClientSize(int& width, int& height) const {
    if (!m_window) return false;
    width = m_clientWidth;
    height = m_clientHeight;
    return true;
}

// Converts in place by adding the origin of the drawing area, not of the window frame: with the
// origin at (100, 50), the point (10, 5) becomes (110, 55). A menu bar is thus already counted in
// the origin. On false the point is unchanged.
bool Win32Window::clientToScreen(int& x, int& y) const {
    int ox = 0;
    int oy = 0;
    if (!areaOrigin(m_area, ox, oy)) return false;
    x += ox;
    y += oy;
    return true;
}

// The inverse of clientToScreen. Points left of or above the area give negative results.
bool Win32Window::screenToClient(int& x, int& y) const {
    int ox = 0;
    int oy = 0;
    if (!areaOrigin(m_area, ox, oy)) return false;
    x -= ox;
    y -= oy;
    return true;
}

// Gives screen coordinates; screenToClient turns them into client ones.
bool Win32Window::getPointerPosition(int& x, int& y) const {
    GdkDisplay* display = gdk_display_get_default();
    if (!display) return false;
    GdkSeat* seat = gdk_display_get_default_seat(display);
    GdkDevice* pointer = seat ? gdk_seat_get_pointer(seat) : nullptr;
    if (!pointer) return false;
    gdk_device_get_position(pointer, nullptr, &x, &y);
    return true;
}

// The kind is remembered even when there is no GdkWindow yet; onRealized applies it later. The
// previous kind is returned so a caller can put it back.
int Win32Window::setCursor(int kind) {
    const int previous = m_cursorKind;
    m_cursorKind = kind;
    applyCursor();
    return previous;
}

void Win32Window::applyCursor() {
    GdkWindow* window = areaWindow(m_area);
    if (!window) return;
    GdkCursor* cursor =
        gdk_cursor_new_from_name(gdk_window_get_display(window), cursorNameForKind(m_cursorKind));
    gdk_window_set_cursor(window, cursor);
    // The GdkWindow keeps its own reference, so ours is given up. The name lookup gives null for a
    // cursor the theme lacks, and the window then uses its parent's cursor.
    if (cursor) g_object_unref(cursor);
}

// GTK has no system caret; text fields draw their own, so only the bookkeeping remains.
void Win32Window::createCaret(int, int) {
    // The size is ignored. A caret counts as created only while a window exists.
    m_caretCreated = m_window != nullptr;
}
void Win32Window::destroyCaret() {
    m_caretCreated = false;
    m_caretShown = false;
}
void Win32Window::hideCaret() {
    if (m_caretShown) m_caretShown = false;
}

// Keeps the two pointers without taking ownership. Content is drawn into backBuffer, and onDraw
// copies it through surface to the screen; while either is null onDraw copies nothing.
void Win32Window::setBuffers(zekDrawable* surface, zekDrawable* backBuffer) {
    m_surface = surface;
    m_backBuffer = backBuffer;
}

void Win32Window::present(int x, int y, int width, int height) {
    // While painting, the whole exposed area is copied afterwards anyway.
    if (m_painting || !m_area || width <= 0 || height <= 0) return;
    // Copies nothing itself: it marks the area as stale, and GTK calls onDraw for it later from
    // the main loop.
    gtk_widget_queue_draw_area(m_area, x, y, width, height);
}

// Works in two steps: a Paint message brings the back buffer up to date if that is due, then the
// exposed part of the buffer is copied to the screen. Uncovering the window therefore costs a
// copy, not a repaint.
int Win32Window::onDraw(void* cairoContext) {
    auto* cr = static_cast<cairo_t*>(cairoContext);
    // Without user data or a handler nobody could paint yet, so the flag stays set and the Paint
    // message goes out at a later draw.
    if (m_needsPaint && (m_userData || m_handler)) {
        // Cleared before the message, so a handler that asks for another full repaint sets it
        // again and is not overruled.
        m_needsPaint = false;
        m_painting = true;
        NativeMessage paint;
        paint.kind = NativeMessageKind::Paint;
        deliver(paint);
        m_painting = false;
    }
    // The handler may have removed the buffers during Paint, so they are checked only now.
    if (!m_surface || !m_backBuffer || !m_backBuffer->getNativeGraphic().getDeviceContext()) return TRUE;
    GdkRectangle clip;
    if (!gdk_cairo_get_clip_rectangle(cr, &clip)) return TRUE;
    const int bufferWidth = m_backBuffer->getNativeGraphic().getOffscreenWidth();
    const int bufferHeight = m_backBuffer->getNativeGraphic().getOffscreenHeight();
    // The copy is cut to the buffer, which can be smaller than the exposed area while a resize is
    // under way. With a clip from 10, 100 wide, and a buffer 80 wide, right is 80 and 70 columns
    // are copied; a clip starting at 90 copies nothing.
    const int right = std::min(clip.x + clip.width, bufferWidth);
    const int bottom = std::min(clip.y + clip.height, bufferHeight);
    if (right <= clip.x || bottom <= clip.y) return TRUE;
    // The surface borrows GTK's paint context for the copy only.
    m_surface->getNativeGraphic().attachDeviceContext(cr);
    m_surface->copyRect(m_backBuffer, clip.x, clip.y, right - clip.x, bottom - clip.y, clip.x, clip.y);
    // GTK's context is valid only during this signal. It is borrowed, so this call merely forgets
    // it; keeping it would leave the surface with a dangling pointer.
    m_surface->getNativeGraphic().releaseOffscreen();
    return TRUE;
}

void Win32Window::onSizeAllocated(int width, int height) {
    // GTK allocates again for many reasons without a change of size, and those must not trigger a
    // repaint. The first allocation passes even when it equals the requested size, since that one
    // was only assumed.
    if (m_allocated && width == m_clientWidth && height == m_clientHeight) return;
    m_allocated = true;
    m_clientWidth = width;
    m_clientHeight = height;
    m_needsPaint = true;
    NativeMessage size;
    size.kind = NativeMessageKind::Size;
    // While the flag is set present queues nothing, as the whole area is queued at the end anyway.
    m_painting = true;
    deliver(size);
    m_painting = false;
    // The size message repainted the whole window; the coming draw only copies it.
    if (m_userData || m_handler) m_needsPaint = false;
    // The size handler may have destroyed the window, which leaves m_area null.
    if (m_area) gtk_widget_queue_draw(m_area);
}

// Sends up to two kinds of message for a key: KeyDown for the key itself, then Char for what it
// types. Char comes from controlCharForKey or, for ordinary text, from the input method through
// onCommit. TRUE keeps GTK from using the key for its own navigation.
int Win32Window::onKeyPress(GdkEvent* event) {
    if (!m_enabled || !m_window) return TRUE;
    guint keyval = 0;
    gdk_event_get_keyval(event, &keyval);
    const NativeModifiers modifiers = eventModifiers(event);
    // Alt combinations are the system's (its menu, closing the window).
    if (modifiers.alt) return FALSE;
    const int code = keyCodeFromKeyval(keyval);
    // Keys without a code send no KeyDown but can still type text below.
    if (code != 0) {
        NativeMessage key;
        key.kind = NativeMessageKind::KeyDown;
        key.keyCode = code;
        key.ctrl = modifiers.ctrl;
        key.shift = modifiers.shift;
        deliver(key);
        // The KeyDown handler may have closed the window, and then there is nothing left to type
        // into.
        if (!m_window) return TRUE;
    }
    NativeMessage typed;
    typed.kind = NativeMessageKind::Char;
    typed.ctrl = modifiers.ctrl;
    typed.shift = modifiers.shift;
    // Control combinations skip the input method, so they cannot end up as ordinary text. At most
    // one control character is sent, and none when the key has no such character.
    if (modifiers.ctrl) {
        typed.keyCode = controlCharForKey(code, true);
        if (typed.keyCode != 0) deliver(typed);
        return TRUE;
    }
    // A commit signal carries no modifiers, so they are stored here for onCommit. Control is false
    // because that case has returned above.
    m_keyCtrl = false;
    m_keyShift = modifiers.shift;
    // TRUE means the input method has used the key: it has committed text already or is waiting
    // for more, as after a dead key. Sending a Char here as well would type the character twice.
    if (m_im && gtk_im_context_filter_keypress(m_im, &event->key)) return TRUE;
    typed.keyCode = controlCharForKey(code, false);
    // The input method left the key alone, so a control character is sent if the key stands for
    // one. The window is checked again because filtering may have run a handler.
    if (typed.keyCode != 0 && m_window) deliver(typed);
    return TRUE;
}

int Win32Window::onKeyRelease(GdkEvent* event) {
    // Input methods follow releases as well as presses, so they are passed on although the
    // framework gets no message for them.
    if (m_im && m_enabled) gtk_im_context_filter_keypress(m_im, &event->key);
    return TRUE;
}

void Win32Window::onCommit(const char* text) {
    if (!text || !m_enabled) return;
    const zekString units = zekString::utf8ToWide(text);
    // One Char message per unit of the converted text, so a commit of "ab" sends two. An input
    // method can commit a whole word at once. The loop stops as soon as a handler closes the
    // window.
    for (int i = 0; i < units.length() && m_window; ++i) {
        NativeMessage typed;
        typed.kind = NativeMessageKind::Char;
        typed.keyCode = units.charAt(i);
        typed.ctrl = m_keyCtrl;
        typed.shift = m_keyShift;
        deliver(typed);
    }
}

int Win32Window::onButtonPress(GdkEvent* event) {
    if (!m_enabled) return TRUE;
    const GdkEventType type = gdk_event_get_event_type(event);
    // GDK's own double and triple presses: the sequencer has decided at the press already.
    if (type != GDK_BUTTON_PRESS) return TRUE;
    guint button = 0;
    gdk_event_get_button(event, &button);
    NativeMessage message = pointerMessage(event, NativeMessageKind::LeftButtonDown);
    const ClickSequencer::Click click =
        m_clicks.press(static_cast<int>(button), gdk_event_get_time(event), message.x, message.y);
    if (button == GDK_BUTTON_PRIMARY) {
        // The second press replaces LeftButtonDown with LeftDoubleClick; the handler does not get
        // both for it.
        if (click == ClickSequencer::Click::DoubleClick) message.kind = NativeMessageKind::LeftDoubleClick;
        deliver(message);
    } else if (button == GDK_BUTTON_SECONDARY && click == ClickSequencer::Click::Press) {
        // The second press of a right double click is the double click, which nobody handles.
        message.kind = NativeMessageKind::RightButtonDown;
        deliver(message);
    }
    return TRUE;
}

int Win32Window::onButtonRelease(GdkEvent* event) {
    if (!m_enabled) return TRUE;
    guint button = 0;
    gdk_event_get_button(event, &button);
    // Only the left button reports its release; the right one acts on the press alone.
    if (button != GDK_BUTTON_PRIMARY) return TRUE;
    deliver(pointerMessage(event, NativeMessageKind::LeftButtonUp));
    return TRUE;
}

int Win32Window::onMotion(GdkEvent* event) {
    if (!m_enabled) return TRUE;
    NativeMessage message = pointerMessage(event, NativeMessageKind::MouseMove);
    const NativeModifiers modifiers = eventModifiers(event);
    // The held buttons are sent along so a handler can tell dragging from plain movement without
    // tracking presses itself.
    message.leftButton = modifiers.leftButton;
    message.rightButton = modifiers.rightButton;
    deliver(message);
    return TRUE;
}

int Win32Window::onScroll(GdkEvent* event) {
    if (!m_enabled) return TRUE;
    GdkScrollDirection direction = GDK_SCROLL_SMOOTH;
    // Smooth scroll events have no direction and are skipped; the wheel works in whole steps.
    if (!gdk_event_get_scroll_direction(event, &direction)) return TRUE;
    const int delta = wheelDeltaFromScrollDirection(static_cast<int>(direction));
    if (delta == 0) return TRUE;
    // Unlike the other pointer messages this one carries screen coordinates, so a receiver has to
    // convert them before comparing them with client positions.
    NativeMessage message = pointerMessage(event, NativeMessageKind::MouseWheel, true);
    message.wheelDelta = delta;
    deliver(message);
    return TRUE;
}

// Also called when a popup loses its grab. The input method is told first, so it is in step before
// the handler reacts. FALSE lets GTK do its own focus handling afterwards.
int Win32Window::onFocusChange(bool gained) {
    if (m_im) {
        if (gained) {
            gtk_im_context_focus_in(m_im);
        } else {
            gtk_im_context_focus_out(m_im);
        }
    }
    NativeMessage message;
    message.kind = gained ? NativeMessageKind::SetFocus : NativeMessageKind::KillFocus;
    deliver(message);
    // Does not depend on m_enabled: a disabled window still learns that its focus has changed.
    return FALSE;
}

int Win32Window::onDeleteRequest() {
    // A disabled window (the owner of a running dialog) has no working close box.
    if (m_enabled) {
        NativeMessage close;
        close.kind = NativeMessageKind::Close;
        deliver(close);
    }
    // The framework decides; GTK never destroys the window by itself.
    return TRUE;
}

// The first moment at which the area has a GdkWindow, so what had to wait for one is caught up
// here: the input method's client window and the cursor chosen earlier.
void Win32Window::onRealized() {
    if (m_im) gtk_im_context_set_client_window(m_im, areaWindow(m_area));
    applyCursor();
}

// Asking for the state that is already there changes nothing and still succeeds; only a missing
// window gives false.
bool Win32Window::setMenuBar(bool attached) {
    if (!m_window) return false;
    if (attached && !m_menuBar) {
        m_menuBar = gtk_menu_bar_new();
        gtk_box_pack_start(GTK_BOX(m_box), m_menuBar, FALSE, FALSE, 0);
        gtk_widget_show(m_menuBar);
    } else if (!attached && m_menuBar) {
        // Destroying the widget also takes it out of the box, and the drawing area then grows into
        // the space and gets a new size.
        gtk_widget_destroy(m_menuBar);
        m_menuBar = nullptr;
    }
    return true;
}

bool Win32Window::setIcon(const zekString& path) {
    if (!m_window || path.length() == 0) return false;
    GError* error = nullptr;
    // The picture is scaled to fit 32 x 32 with its proportions kept. If it cannot be read, the
    // icon in use stays.
    GdkPixbuf* icon = gdk_pixbuf_new_from_file_at_size(path.toUtf8().c_str(), 32, 32, &error);
    if (!icon) {
        if (error) g_error_free(error);
        return false;
    }
    gtk_window_set_icon(GTK_WINDOW(m_window), icon);
    // Only the main window sets an icon; the dialogs opened after it show the same one.
    gtk_window_set_default_icon(icon);
    // The window and the default icon hold their own references, so this one is given up.
    g_object_unref(icon);
    return true;
}

bool Win32Window::startTimer(std::uintptr_t timerId, int intervalMs, NativeTimerCallback callback) {
    if (!m_window || callback == nullptr) return false;
    // An id names one timer at a time. Without this, restarting would overwrite the map entry and
    // leave the old source running with nobody able to stop it.
    killTimer(timerId);
    auto* source = new TimerSource{this, timerId};
    // Negative intervals count as 0, since the conversion to unsigned would otherwise turn -1 into
    // a wait of weeks. With 0 the timer fires on each turn of the loop.
    const guint sourceId = g_timeout_add_full(G_PRIORITY_DEFAULT, static_cast<guint>(std::max(intervalMs, 0)),
                                              timerCallback, source, freeTimerSource);
    m_timers[timerId] = Timer{sourceId, callback};
    return true;
}

// Gives 1 when a timer was stopped and 0 for an unknown id, so stopping twice does no harm.
// Removing the source also frees its TimerSource.
int Win32Window::killTimer(std::uintptr_t timerId) {
    auto it = m_timers.find(timerId);
    if (it == m_timers.end()) return 0;
    g_source_remove(it->second.source);
    m_timers.erase(it);
    return 1;
}

int Win32Window::onTimer(std::uintptr_t timerId) {
    auto it = m_timers.find(timerId);
    if (it == m_timers.end()) return G_SOURCE_REMOVE;
    // The callback may stop or restart the timer; the source GLib holds then is already gone.
    if (it->second.callback) {
        it->second.callback(timerId);
    } else {
        NativeMessage timer;
        timer.kind = NativeMessageKind::Timer;
        timer.timerId = timerId;
        deliver(timer);
    }
    // Nothing of the peer is touched after the callback, because the callback may have destroyed
    // it. If the timer was stopped meanwhile, GLib ignores this result.
    return G_SOURCE_CONTINUE;
}

// Delivers later from the main loop, not inside this call, so a handler can ask for something that
// must wait until it has returned. Dropped without a window.
void Win32Window::postMessage(const NativeMessage& message) {
    if (!m_window) return;
    auto* posted = new PostedMessage{this, message};
    // An idle source at default priority runs ahead of redraws and ordinary idle work, so posted
    // messages are not starved. The id is filled in after the call, which is in time because the
    // callback runs only once control is back in the loop.
    posted->sourceId = g_idle_add_full(G_PRIORITY_DEFAULT, postedCallback, posted, freePosted);
    m_posted.insert(posted->sourceId);
}

void Win32Window::onPosted(const NativeMessage& message, unsigned sourceId) {
    // Struck out first: the handler may destroy the window, and forgetSources should then deal
    // only with messages still waiting.
    m_posted.erase(sourceId);
    if (m_window) deliver(message);
}

// ---- The GTK platform ----

namespace {

// Process-wide services beside the windows: the message loop, screen and key queries and the
// termination signals. The loop and the signals meet in GLib's default main context, which
// pumpMessage drives.
class GtkPlatform : public INativePlatform {
public:
    std::unique_ptr<INativeWindow> createPeer() override { return std::make_unique<Win32Window>(); }

    int screenWidth() override {
        GdkRectangle area = screenArea();
        return area.width;
    }
    int screenHeight() override {
        GdkRectangle area = screenArea();
        return area.height;
    }
    int titleBarWidth(const zekString& caption) override { return gtkTitleBarWidth(nullptr, caption); }

    // One turn of the loop: returns 1 after waiting for and dispatching events, 0 with exitCode
    // set once a quit was posted. Taking the quit clears it, so it ends one loop and a loop
    // started later runs normally.
    int pumpMessage(int& exitCode) override {
        if (m_quitPending) {
            m_quitPending = false;
            exitCode = m_quitCode;
            return 0;
        }
        g_main_context_iteration(nullptr, TRUE);
        return 1;
    }

    void postQuitMessage(int exitCode) override {
        m_quitPending = true;
        m_quitCode = exitCode;
        // The loop may be blocked waiting for an event; without the wake-up the quit would be
        // noticed only at the next one.
        g_main_context_wakeup(nullptr);
    }

    // Returns a copy, oldest first, so a caller may close windows while walking through it without
    // disturbing the live list.
    std::vector<INativeWindow*> topLevelWindows() override {
        std::vector<INativeWindow*> windows;
        for (Win32Window* window : liveWindows()) windows.push_back(window);
        return windows;
    }

    // Deals with visible toplevels that no live peer owns, such as a dialog GTK itself has opened.
    // They are asked to close as if by their close button, so each may still refuse.
    void closeForeignWindows() override {
        GList* toplevels = gtk_window_list_toplevels();
        for (GList* item = toplevels; item; item = item->next) {
            GtkWindow* window = GTK_WINDOW(item->data);
            if (isOurs(window) || !gtk_widget_get_visible(GTK_WIDGET(window))) continue;
            if (gtk_window_get_window_type(window) != GTK_WINDOW_TOPLEVEL) continue;
            gtk_window_close(window);
        }
        // Frees only the list; the windows in it belong to GTK.
        g_list_free(toplevels);
    }

    void watchTerminationSignals(INativeWindow* target) override {
        m_signalTarget = target;
        // A later call with another target only changes who receives the request, and the two
        // signal sources stay as they are.
        if (target && m_sources.empty()) {
            // The sources must be in place before the signals are let through below, or a pending
            // one would meet the default action and end the process at once.
            m_sources.push_back(g_unix_signal_add(SIGTERM, &GtkPlatform::onSignal, this));
            m_sources.push_back(g_unix_signal_add(SIGINT, &GtkPlatform::onSignal, this));
            // A request held during start-up arrives now, through the loop.
            setTerminationSignalsHeld(false);
        } else if (!target) {
            // Shutdown writes too: a later request waits for the exit.
            setTerminationSignalsHeld(true);
            // Removed only after the signals are blocked. In the opposite order a signal arriving
            // in between would kill the process.
            for (guint source : m_sources) g_source_remove(source);
            m_sources.clear();
        }
    }

    // Asks for the state at this moment, not that of an event being handled. All three results are
    // false when there is no display.
    void getKeyState(bool& shift, bool& ctrl, bool& leftButton) override {
        shift = false;
        ctrl = false;
        leftButton = false;
        GdkDisplay* display = gdk_display_get_default();
        if (!display) return;
        const guint modifiers = gdk_keymap_get_modifier_state(gdk_keymap_get_for_display(display));
        shift = (modifiers & GDK_SHIFT_MASK) != 0;
        ctrl = (modifiers & GDK_CONTROL_MASK) != 0;
        // The keymap knows only the keyboard modifiers, so the mouse button has to be read from
        // the pointer device, relative to the root window.
        GdkSeat* seat = gdk_display_get_default_seat(display);
        GdkDevice* pointer = seat ? gdk_seat_get_pointer(seat) : nullptr;
        GdkWindow* root = gdk_get_default_root_window();
        if (!pointer || !root) return;
        GdkModifierType mask = static_cast<GdkModifierType>(0);
        gdk_window_get_device_position(root, pointer, nullptr, nullptr, &mask);
        leftButton = (mask & GDK_BUTTON1_MASK) != 0;
    }

private:
    static bool isOurs(GtkWindow* window) {
        for (Win32Window* peer : liveWindows()) {
            if (peer->getHandle() == window) return true;
        }
        return false;
    }

    static GdkRectangle screenArea() {
        // The answer when there is no display or no monitor, so callers can lay out windows
        // without a special case for an empty screen.
        GdkRectangle area{0, 0, 1024, 768};
        if (!initNativeWindowing()) return area;
        GdkDisplay* display = gdk_display_get_default();
        GdkMonitor* monitor = gdk_display_get_primary_monitor(display);
        // A display need not name a primary monitor; then the first one counts.
        if (!monitor && gdk_display_get_n_monitors(display) > 0)
            monitor = gdk_display_get_monitor(display, 0);
        if (monitor) gdk_monitor_get_geometry(monitor, &area);
        return area;
    }

    // GLib calls this from the main loop and not inside the signal handler proper, so it may run
    // framework code. The source stays, and a repeated signal asks again.
    static gboolean onSignal(gpointer data) {
        auto* platform = static_cast<GtkPlatform*>(data);
        guardedCall([&] {
            INativeWindow* target = platform->m_signalTarget;
            if (target && target->exists()) {
                // The same path as the close request another process used to send.
                NativeMessage timer;
                timer.kind = NativeMessageKind::Timer;
                timer.timerId = kCloseProgramTimerId;
                windowProcedure(*target, timer);
            }
        });
        return G_SOURCE_CONTINUE;
    }

    bool m_quitPending = false;
    int m_quitCode = 0;
    INativeWindow* m_signalTarget = nullptr;
    std::vector<guint> m_sources;
};

} // namespace

// Room beside a title bar's text for the frame's icon and buttons.
constexpr int kTitleBarRoom = 120;

// Width a window needs for its caption to be readable, limited to the first monitor's work area. 0
// for an empty caption or without a display. For a text 200 pixels wide the result is 320, or 300
// on a work area of that width.
int gtkTitleBarWidth(GtkWidget* widget, const zekString& caption) {
    if (caption.length() == 0 || !gdk_display_get_default()) return 0;
    GtkWidget* probe = nullptr;
    if (!widget) {
        probe = gtk_label_new(nullptr);
        // A new label has a floating reference that no container will take over. Sinking it makes
        // it ours, to be given up after measuring.
        g_object_ref_sink(probe);
        widget = probe;
    }
    const std::string text = caption.toUtf8();
    PangoLayout* layout = gtk_widget_create_pango_layout(widget, text.c_str());
    PangoFontDescription* font =
        pango_font_description_copy(pango_context_get_font_description(pango_layout_get_context(layout)));
    pango_font_description_set_weight(font, PANGO_WEIGHT_BOLD);
    pango_layout_set_font_description(layout, font);
    int width = 0;
    int height = 0;
    pango_layout_get_pixel_size(layout, &width, &height);
    pango_font_description_free(font);
    g_object_unref(layout);
    if (probe) {
        gtk_widget_destroy(probe);
        g_object_unref(probe);
    }
    int needed = width + kTitleBarRoom;
    if (GdkMonitor* monitor = gdk_display_get_monitor(gdk_display_get_default(), 0)) {
        GdkRectangle area;
        gdk_monitor_get_workarea(monitor, &area);
        if (area.width > 0) needed = std::min(needed, area.width);
    }
    return needed;
}

// To be called before watchTerminationSignals gets its target, which lifts the hold again; a
// request in between stays pending.
void holdTerminationSignals() {
    setTerminationSignalsHeld(true);
}

// Can be called any number of times; once a display is open it only answers 1. With no display it
// answers 0 and the process goes on, where gtk_init would end it.
int initNativeWindowing() {
    if (gdk_display_get_default()) return 1;
    // Takes effect only before the display is opened, so it has to precede gtk_init_check.
    gdk_set_allowed_backends("x11");
    return gtk_init_check(nullptr, nullptr) ? 1 : 0;
}

INativePlatform& gtkNativePlatform() {
    // Made on first use and shared by all callers: a second instance would have its own quit flag,
    // and a quit posted to one would not end a loop run by the other.
    static GtkPlatform platform;
    return platform;
}
