#pragma once

// A native layer without a display: windows that record what the framework asks of them (presents,
// captions, moves, shows, enabling, focus, cursors, timers) and a platform whose event loop
// replays a script of steps, so that the windows, dialogs, the frame and their loops run in
// tests exactly as they do over GTK.

#include "foundation/zekRect.h"
#include "ui/windowing/INativeWindow.h"

#include <algorithm>
#include <deque>
#include <functional>
#include <map>
#include <string>
#include <vector>

class FakePlatform;

class FakeNativeWindow : public INativeWindow {
public:
    explicit FakeNativeWindow(FakePlatform& platform);
    ~FakeNativeWindow() override;

    bool create(const NativeWindowParams& params) override;
    zekString getLastError() const override { return u"The fake refused to create the window."; }
    bool exists() const override { return m_exists; }
    void destroy() override;
    zekNativeWindow getHandle() const override {
        return m_exists ? const_cast<FakeNativeWindow*>(this) : nullptr;
    }
    void setUserData(zekWindow* window) override { userData = window; }
    zekWindow* getUserData() const override { return userData; }
    bool isVisible() const override { return m_exists && visible; }
    void setCaption(const zekString& caption) override;
    zekString getCaption() const override { return caption; }
    void move(int x, int y, int width, int height) override;
    void show(bool maximised) override;
    void setEnabled(bool enabled) override;
    bool isEnabled() const override { return enabled; }
    void activate() override;
    void takeFocus() override { ++focusTaken; }
    bool getClientSize(int& width, int& height) const override;
    bool clientToScreen(int& x, int& y) const override;
    bool screenToClient(int& x, int& y) const override;
    bool getPointerPosition(int& x, int& y) const override;
    int setCursor(int kind) override;
    void createCaret(int width, int height) override;
    void destroyCaret() override { ++caretsDestroyed; }
    void hideCaret() override { ++caretHides; }
    void setBuffers(zekDrawable* surfaceDrawable, zekDrawable* backBufferDrawable) override;
    void present(int x, int y, int width, int height) override;
    bool setMenuBar(bool attached) override;
    bool setIcon(const zekString& path) override;
    bool startTimer(std::uintptr_t timerId, int intervalMs, NativeTimerCallback callback) override;
    int killTimer(std::uintptr_t timerId) override;
    void postMessage(const NativeMessage& message) override;

    // Sends a message through the window procedure now, as the native layer would.
    bool deliver(const NativeMessage& message);
    // Shorthands for scripted input.
    bool key(int keyCode, bool shift = false, bool ctrl = false);
    bool typed(int unit, bool shift = false, bool ctrl = false);
    bool mouse(NativeMessageKind kind, int x, int y);
    // Fires one tick of a running timer; false when it does not run.
    bool tick(std::uintptr_t timerId);

    // What the framework did.
    NativeWindowParams params;
    int createCount = 0;
    bool failCreate = false;
    zekWindow* userData = nullptr;
    zekString caption;
    std::vector<std::string> captions;
    bool visible = false;
    bool shownMaximised = false;
    int showCount = 0;
    zekRect placement;
    int moveCount = 0;
    bool enabled = true;
    std::vector<bool> enabledChanges;
    int activations = 0;
    int focusTaken = 0;
    int caretsCreated = 0;
    int caretsDestroyed = 0;
    int caretHides = 0;
    int cursorKind = 1;
    bool menuBar = false;
    std::vector<std::string> icons;
    zekDrawable* surface = nullptr;
    zekDrawable* backBuffer = nullptr;
    std::vector<zekRect> presents;
    struct Timer {
        int interval = 0;
        NativeTimerCallback callback = nullptr;
    };
    std::map<std::uintptr_t, Timer> timers;
    std::vector<std::uintptr_t> killedTimers;
    int destroyCount = 0;

    // The geometry the platform would report.
    int clientWidth = -1; // -1: the size of the last move
    int clientHeight = -1;
    int originX = 10;
    int originY = 20;
    bool refuseMenuBar = false;

private:
    FakePlatform& m_platform;
    bool m_exists = false;
};

class FakePlatform : public INativePlatform {
public:
    FakePlatform();
    ~FakePlatform() override;
    FakePlatform(const FakePlatform&) = delete;
    FakePlatform& operator=(const FakePlatform&) = delete;

    std::unique_ptr<INativeWindow> createPeer() override;
    int screenWidth() override { return screenW; }
    int screenHeight() override { return screenH; }
    // titleCharWidth pixels a character and 120 for the frame's buttons, within the screen; 0
    // (nothing measured) while titleCharWidth is 0.
    int titleBarWidth(const zekString& caption) override {
        if (titleCharWidth <= 0 || caption.length() == 0) return 0;
        return std::min(caption.length() * titleCharWidth + 120, screenW);
    }
    // Delivers a posted message, else runs the next scripted step. With nothing left the loop
    // would wait for ever: the fake records that it ran dry and answers the quit instead.
    int pumpMessage(int& exitCode) override;
    void postQuitMessage(int exitCode) override;
    std::vector<INativeWindow*> topLevelWindows() override;
    void closeForeignWindows() override { ++foreignCloses; }
    void watchTerminationSignals(INativeWindow* target) override;
    void getKeyState(bool& shift, bool& ctrl, bool& leftButton) override {
        shift = shiftDown;
        ctrl = ctrlDown;
        leftButton = leftButtonDown;
    }

    // Appends a step to the script; each pump runs one.
    void then(std::function<void()> step) { script.push_back(std::move(step)); }
    // Puts a step before the rest of the script (for the loop of a window opened by a step).
    void next(std::function<void()> step) { script.push_front(std::move(step)); }
    // What SIGTERM does: the close request through the window procedure of the watched window.
    bool terminate();

    // Every peer made, in order (including those whose window was never created or is gone).
    std::vector<FakeNativeWindow*> peers;
    // Peers whose native window exists, oldest first.
    std::vector<FakeNativeWindow*> live;
    std::deque<std::function<void()>> script;
    struct Posted {
        FakeNativeWindow* window;
        NativeMessage message;
    };
    std::deque<Posted> posted;
    int screenW = 1280;
    int screenH = 1024;
    int titleCharWidth = 0;
    int pumps = 0;
    bool quitPending = false;
    int quitCode = 0;
    std::vector<int> quitsPosted;
    bool ranDry = false;
    int foreignCloses = 0;
    INativeWindow* signalTarget = nullptr;
    std::vector<INativeWindow*> signalTargets;
    int pointerX = 0;
    int pointerY = 0;
    // What the key-state query answers.
    bool shiftDown = false;
    bool ctrlDown = false;
    bool leftButtonDown = false;
};

// Installs a fresh fake platform for its lifetime and restores the application's focus and main
// window afterwards.
class FakePlatformScope {
public:
    FakePlatformScope();
    ~FakePlatformScope();
    FakePlatformScope(const FakePlatformScope&) = delete;
    FakePlatformScope& operator=(const FakePlatformScope&) = delete;

    FakePlatform platform;
};
