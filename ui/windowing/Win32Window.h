#pragma once

#include "ui/windowing/INativeWindow.h"
#include "ui/windowing/windowProc.h"

#include <cstdint>
#include <map>
#include <set>

// Opaque GTK handles; only Win32Window.cpp sees their definitions.
typedef struct _GtkWidget GtkWidget;
typedef struct _GtkIMContext GtkIMContext;
typedef union _GdkEvent GdkEvent;

// The GTK peer of a framework window: one GtkWindow holding one focusable drawing area (and,
// while attached, an empty menu bar above it). The drawing area shows the window's back buffer;
// its GDK events become the window procedure's messages.
class Win32Window : public INativeWindow {
public:
    Win32Window();
    ~Win32Window() override;
    Win32Window(const Win32Window&) = delete;
    Win32Window& operator=(const Win32Window&) = delete;

    bool create(const NativeWindowParams& params) override;
    zekString getLastError() const override { return m_lastError; }
    bool exists() const override { return m_window != nullptr; }
    void destroy() override;
    zekNativeWindow getHandle() const override { return m_window; }
    void setUserData(zekWindow* window) override { m_userData = window; }
    zekWindow* getUserData() const override { return m_userData; }
    bool isVisible() const override;
    void setCaption(const zekString& caption) override;
    zekString getCaption() const override { return m_caption; }
    void move(int x, int y, int width, int height) override;
    void show(bool maximised) override;
    void setEnabled(bool enabled) override;
    bool isEnabled() const override { return m_enabled; }
    void activate() override;
    void takeFocus() override;
    bool getClientSize(int& width, int& height) const override;
    bool clientToScreen(int& x, int& y) const override;
    bool screenToClient(int& x, int& y) const override;
    bool getPointerPosition(int& x, int& y) const override;
    int setCursor(int kind) override;
    void createCaret(int width, int height) override;
    void destroyCaret() override;
    void hideCaret() override;
    void setBuffers(zekDrawable* surface, zekDrawable* backBuffer) override;
    void present(int x, int y, int width, int height) override;
    bool setMenuBar(bool attached) override;
    bool setIcon(const zekString& path) override;
    bool startTimer(std::uintptr_t timerId, int intervalMs, NativeTimerCallback callback) override;
    int killTimer(std::uintptr_t timerId) override;
    void postMessage(const NativeMessage& message) override;

    // The drawing area (tests look at it).
    GtkWidget* getDrawingArea() const { return m_area; }

    // GTK's callbacks.
    int onDraw(void* cairoContext);
    void onSizeAllocated(int width, int height);
    int onKeyPress(GdkEvent* event);
    int onKeyRelease(GdkEvent* event);
    void onCommit(const char* text);
    int onButtonPress(GdkEvent* event);
    int onButtonRelease(GdkEvent* event);
    int onMotion(GdkEvent* event);
    int onScroll(GdkEvent* event);
    int onFocusChange(bool gained);
    int onDeleteRequest();
    void onRealized();
    void onDestroyed();
    int onTimer(std::uintptr_t timerId);
    void onPosted(const NativeMessage& message, unsigned sourceId);

private:
    bool deliver(const NativeMessage& message);
    // Forgets the native window and everything tied to it.
    void release();
    // A popup's hold on the pointer and the keyboard.
    void takeGrab();
    void releaseGrab();
    void applyCursor();
    void forgetSources();

    GtkWidget* m_window = nullptr;
    GtkWidget* m_box = nullptr;
    GtkWidget* m_area = nullptr;
    GtkWidget* m_menuBar = nullptr;
    GtkIMContext* m_im = nullptr;
    zekWindow* m_userData = nullptr;
    NativeWindowKind m_kind = NativeWindowKind::Frame;
    INativeMessageHandler* m_handler = nullptr;
    bool m_grabbed = false;
    zekDrawable* m_surface = nullptr;
    zekDrawable* m_backBuffer = nullptr;
    zekString m_caption;
    zekString m_lastError;
    bool m_enabled = true;
    bool m_painting = false;
    bool m_needsPaint = true;
    int m_clientWidth = 0;
    int m_clientHeight = 0;
    bool m_allocated = false;
    int m_cursorKind = 1;
    bool m_caretCreated = false;
    bool m_caretShown = false;
    // Modifiers of the key press that the input method is committing for.
    bool m_keyCtrl = false;
    bool m_keyShift = false;
    ClickSequencer m_clicks;
    struct Timer {
        unsigned source = 0;
        NativeTimerCallback callback = nullptr;
    };
    std::map<std::uintptr_t, Timer> m_timers;
    std::set<unsigned> m_posted;
};

// Opens the display on GDK's X11 backend (window and pointer positions are needed; the program
// then also runs under XWayland). 1 when a display is open.
int initNativeWindowing();

// Holds SIGTERM and SIGINT until the main window's loop watches them: a close request during
// start-up (key, schema build, settings rewrite) waits instead of killing a write midway. Called
// first in main, before any thread exists, so that every thread inherits the hold. A message box
// shown while they are held answers a request itself (GtkMessageBox.cpp).
void holdTerminationSignals();
// The hold itself, on the calling thread, and whether it is on there.
void setTerminationSignalsHeld(bool held);
bool terminationSignalsHeld();

// The GTK platform: windows, the event loop, the screen, SIGTERM and SIGINT.
INativePlatform& gtkNativePlatform();

// The platform's titleBarWidth, shared with the message boxes: the caption in the widget's font
// (a plain label's without one), bold as title bars draw it, plus room for the frame's icon and
// buttons, within the work area of the screen; 0 for an empty caption or without a display.
int gtkTitleBarWidth(GtkWidget* widget, const zekString& caption);
