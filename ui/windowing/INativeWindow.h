#pragma once

#include "foundation/Event.h"
#include "foundation/zekString.h"

#include <cstdint>
#include <memory>
#include <vector>

class zekWindow;
class zekDrawable;

// What a native window reports to the window procedure, in the framework's own terms: the native
// layer has already turned the platform's events into these (keys into the framework's key codes,
// typed text into UTF-16 units, double clicks into the down, up, double click, up order).
enum class NativeMessageKind {
    Create,
    Destroy,
    Size,
    SetFocus,
    KillFocus,
    Paint,
    Close,
    KeyDown,
    Char,
    Command,
    Timer,
    MouseMove,
    LeftButtonDown,
    LeftButtonUp,
    LeftDoubleClick,
    RightButtonDown,
    MouseWheel,
};

struct NativeMessage {
    NativeMessageKind kind = NativeMessageKind::Paint;
    // Mouse: the client position; wheel: the screen position.
    int x = 0;
    int y = 0;
    // KeyDown: the framework's key code; Char: the typed UTF-16 unit (Ctrl+A arrives as 1).
    int keyCode = 0;
    // Modifier and button state when the message arose.
    bool ctrl = false;
    bool shift = false;
    bool leftButton = false;
    bool rightButton = false;
    // A multiple of 120, negative towards the user.
    int wheelDelta = 0;
    int commandId = 0;
    std::uint64_t timerId = 0;
};

// The shutdown request that another process sends: the window procedure closes every window.
constexpr std::uint64_t kCloseProgramTimerId = 9748;

// Kind of native window to create. A popup is a borderless box kept above its owner that holds
// the pointer and the keyboard while it shows (a drop-down list).
enum class NativeWindowKind { Frame, Dialog, Popup };

class INativeWindow;

// Receives the messages of a native window that is driven outside the framework's window
// procedure (the drop-down list). Answers true when the message was handled.
class INativeMessageHandler {
public:
    virtual ~INativeMessageHandler() = default;
    virtual bool handleNativeMessage(INativeWindow& window, const NativeMessage& message) = 0;
};

struct NativeWindowParams {
    NativeWindowKind kind = NativeWindowKind::Frame;
    // A dialog's owner; it stays below the dialog and is destroyed with it.
    class INativeWindow* owner = nullptr;
    zekString caption;
    int x = 100;
    int y = 100;
    int width = 100;
    int height = 100;
    // A frame's icon file; empty for none.
    zekString iconPath;
    bool withMenuBar = false;
    // When set, every message goes here instead of the window procedure (not owned).
    INativeMessageHandler* handler = nullptr;
};

using NativeTimerCallback = void (*)(std::uintptr_t timerId);

// One native window of a framework window: the only seam between the windows, dialogs and the
// frame and the platform. Sizes are the platform's (exclusive right and bottom edges); the
// windows add the framework's inclusive rule on top. Every operation is harmless when the
// native window does not exist: queries answer false or 0 and leave their outputs unchanged.
class INativeWindow {
public:
    virtual ~INativeWindow() = default;

    virtual bool create(const NativeWindowParams& params) = 0;
    // Why the last create failed, in the user's words.
    virtual zekString getLastError() const = 0;
    virtual bool exists() const = 0;
    // Destroys the native window; the window procedure gets Destroy before this returns.
    virtual void destroy() = 0;
    virtual zekNativeWindow getHandle() const = 0;

    // The framework window that receives this native window's messages (none until a loop
    // stores it).
    virtual void setUserData(zekWindow* window) = 0;
    virtual zekWindow* getUserData() const = 0;

    virtual bool isVisible() const = 0;
    virtual void setCaption(const zekString& caption) = 0;
    virtual zekString getCaption() const = 0;
    // Outer position and client size, without repainting.
    virtual void move(int x, int y, int width, int height) = 0;
    // Shows the window maximised or normally and paints it.
    virtual void show(bool maximised) = 0;
    // A disabled window takes no input but keeps painting and ticking.
    virtual void setEnabled(bool enabled) = 0;
    virtual bool isEnabled() const = 0;
    // Raises the window and gives it the keyboard focus.
    virtual void activate() = 0;
    // Gives the window the keyboard focus.
    virtual void takeFocus() = 0;

    virtual bool getClientSize(int& width, int& height) const = 0;
    virtual bool clientToScreen(int& x, int& y) const = 0;
    virtual bool screenToClient(int& x, int& y) const = 0;
    // The pointer's position on the screen.
    virtual bool getPointerPosition(int& x, int& y) const = 0;
    // Answers the previous cursor kind.
    virtual int setCursor(int kind) = 0;

    // The system caret: text fields draw their own, so it is only created, destroyed and hidden.
    virtual void createCaret(int width, int height) = 0;
    virtual void destroyCaret() = 0;
    virtual void hideCaret() = 0;

    // The off-screen picture the window shows and the drawable that copies it to the screen
    // (attached to the native paint context while the window paints); null forgets them.
    virtual void setBuffers(zekDrawable* surface, zekDrawable* backBuffer) = 0;
    // Copies a rectangle of the back buffer to the screen.
    virtual void present(int x, int y, int width, int height) = 0;

    // Attaches or removes the (empty) native menu bar.
    virtual bool setMenuBar(bool attached) = 0;
    virtual bool setIcon(const zekString& path) = 0;

    // Repeating timers owned by this window; starting an id that runs replaces it. The callback
    // runs on the user-interface thread through whichever loop is running; without a callback the
    // tick arrives as a Timer message.
    virtual bool startTimer(std::uintptr_t timerId, int intervalMs, NativeTimerCallback callback) = 0;
    virtual int killTimer(std::uintptr_t timerId) = 0;

    // Delivers a message through the window procedure later, from the loop that is running.
    virtual void postMessage(const NativeMessage& message) = 0;
};

// The services of the platform that are not tied to one window.
class INativePlatform {
public:
    virtual ~INativePlatform() = default;

    virtual std::unique_ptr<INativeWindow> createPeer() = 0;

    virtual int screenWidth() = 0;
    virtual int screenHeight() = 0;
    // The width a window needs for its title bar to show the caption whole (the caption as title
    // bars draw it, with the frame's icon and buttons beside it), within the screen; 0 when there
    // is nothing to measure.
    virtual int titleBarWidth(const zekString& caption) { return 0; }

    // Takes and dispatches the next message, waiting for one. Answers 0 when the quit message
    // was taken instead (its code in exitCode).
    virtual int pumpMessage(int& exitCode) = 0;
    virtual void postQuitMessage(int exitCode) = 0;

    // The program's native windows that exist, oldest first.
    virtual std::vector<INativeWindow*> topLevelWindows() = 0;
    // Asks the platform's own windows (message boxes) to close, as their close box would.
    virtual void closeForeignWindows() = 0;

    // SIGTERM and SIGINT deliver kCloseProgramTimerId to this window while it is set (null stops).
    virtual void watchTerminationSignals(INativeWindow* target) = 0;

    // Shift, Ctrl and the left mouse button as they are at the moment of the call (not as an
    // event saw them). All up without a display.
    virtual void getKeyState(bool& shift, bool& ctrl, bool& leftButton) {
        shift = false;
        ctrl = false;
        leftButton = false;
    }
};

// The platform in use: the GTK one unless a test installed another (non-owning; null restores).
INativePlatform& nativePlatform();
void setNativePlatform(INativePlatform* platform);

// Sends Close to every other window of the program (newest first, each through its own close
// path), then posts Close to the main window so that it closes last.
void closeAllTopLevelWindows(INativeWindow* mainWindow);
