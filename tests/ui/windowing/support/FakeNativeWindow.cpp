/*
 * Runs window code without a display by keeping each window's state in plain fields and delivering
 * messages as direct calls. A window joins the platform's peers when constructed and its live list
 * while its native window exists; both lists hold bare pointers that the window removes itself, so
 * the platform must outlive its windows. Input, paint and lifetime messages go through deliver(),
 * while posted ones wait until pumpMessage() hands them over. FakePlatformScope installs the
 * platform and has to be in place before code asks for it.
 */
#include "FakeNativeWindow.h"

#include "ui/windowing/windowProc.h"
#include "ui/windowing/zekApplication.h"

#include <algorithm>

FakeNativeWindow::FakeNativeWindow(FakePlatform& platform) : m_platform(platform) {
    m_platform.peers.push_back(this);
}

// Unlike destroy(), this sends no Destroy message for the window itself; the windows it owns go
// through destroy() and do get theirs.
FakeNativeWindow::~FakeNativeWindow() {
    auto& peers = m_platform.peers;
    peers.erase(std::remove(peers.begin(), peers.end(), this), peers.end());
    auto& live = m_platform.live;
    live.erase(std::remove(live.begin(), live.end(), this), live.end());
    // The native window goes silently, and the dialogs it owns go with it.
    std::vector<FakeNativeWindow*> owned;
    // The owned windows are collected first because destroy() erases from live, which would
    // invalidate this loop.
    for (FakeNativeWindow* other : live) {
        if (other->params.owner == this) owned.push_back(other);
    }
    for (FakeNativeWindow* other : owned) other->destroy();
    auto& posted = m_platform.posted;
    // Queued messages point at their window, so those for this one must go before its memory does.
    // After a mere destroy() they stay queued and pumpMessage() drops them.
    posted.erase(std::remove_if(posted.begin(), posted.end(), [this](auto& p) { return p.window == this; }),
                 posted.end());
}

bool FakeNativeWindow::create(const NativeWindowParams& newSpec) {
    // A second create on an existing window succeeds without counting, taking the new parameters
    // or sending Create again.
    if (m_exists) return true;
    ++createCount;
    if (failCreate) return false;
    params = newSpec;
    caption = newSpec.caption;
    captions.push_back(caption.toUtf8());
    placement = zekRect(newSpec.x, newSpec.y, newSpec.width, newSpec.height);
    menuBar = newSpec.withMenuBar;
    visible = false;
    enabled = true;
    // Set before Create is delivered: deliver() uses the handler in params only while the window
    // exists, and the receiver may already query the window.
    m_exists = true;
    m_platform.live.push_back(this);
    NativeMessage created;
    created.kind = NativeMessageKind::Create;
    deliver(created);
    return true;
}

void FakeNativeWindow::destroy() {
    if (!m_exists) return;
    ++destroyCount;
    NativeMessage destroyed;
    destroyed.kind = NativeMessageKind::Destroy;
    // Delivered while the window still exists and userData is still set, so the handler can find
    // its window; the state is cleared only afterwards.
    deliver(destroyed);
    m_exists = false;
    visible = false;
    userData = nullptr;
    timers.clear();
    auto& live = m_platform.live;
    live.erase(std::remove(live.begin(), live.end(), this), live.end());
    // An owned dialog goes with its owner.
    std::vector<FakeNativeWindow*> owned;
    for (FakeNativeWindow* other : live) {
        if (other->params.owner == this) owned.push_back(other);
    }
    // Each owned window does the same for its own, so a chain of dialogs goes from the owner down,
    // the owner's Destroy message first.
    for (FakeNativeWindow* other : owned) other->destroy();
}

void FakeNativeWindow::setCaption(const zekString& text) {
    if (!m_exists) return;
    caption = text;
    captions.push_back(text.toUtf8());
}

void FakeNativeWindow::move(int x, int y, int width, int height) {
    if (!m_exists) return;
    placement = zekRect(x, y, width, height);
    ++moveCount;
}

void FakeNativeWindow::show(bool maximised) {
    if (!m_exists) return;
    visible = true;
    shownMaximised = maximised;
    ++showCount;
    // Showing paints, as the platform's update would.
    NativeMessage paint;
    paint.kind = NativeMessageKind::Paint;
    // The handler runs before show() returns, with visible and showCount already updated.
    deliver(paint);
}

void FakeNativeWindow::setEnabled(bool flag) {
    enabled = flag;
    // Every call is noted, also one that repeats the current state or comes before the window is
    // created.
    enabledChanges.push_back(flag);
}

void FakeNativeWindow::activate() {
    ++activations;
}

bool FakeNativeWindow::getClientSize(int& width, int& height) const {
    if (!m_exists) return false;
    // Zero is a valid override and only a negative value falls back to the placement. With a
    // placement of 400x300 and clientWidth 380 the answer is 380x300.
    width = clientWidth >= 0 ? clientWidth : placement.width;
    height = clientHeight >= 0 ? clientHeight : placement.height;
    return true;
}

bool FakeNativeWindow::clientToScreen(int& x, int& y) const {
    if (!m_exists) return false;
    // With the default origin of 10, 20 the client point 5, 5 becomes 15, 25; screenToClient()
    // takes the same offsets off again. On false the coordinates stay as they were.
    x += originX;
    y += originY;
    return true;
}

bool FakeNativeWindow::screenToClient(int& x, int& y) const {
    if (!m_exists) return false;
    x -= originX;
    y -= originY;
    return true;
}

bool FakeNativeWindow::getPointerPosition(int& x, int& y) const {
    x = m_platform.pointerX;
    y = m_platform.pointerY;
    return true;
}

int FakeNativeWindow::setCursor(int kind) {
    const int previous = cursorKind;
    cursorKind = kind;
    return previous;
}

void FakeNativeWindow::createCaret(int, int) {
    ++caretsCreated;
}

void FakeNativeWindow::setBuffers(zekDrawable* surfaceDrawable, zekDrawable* backBufferDrawable) {
    surface = surfaceDrawable;
    backBuffer = backBufferDrawable;
}

void FakeNativeWindow::present(int x, int y, int width, int height) {
    presents.push_back(zekRect(x, y, width, height));
}

bool FakeNativeWindow::setMenuBar(bool attached) {
    if (!m_exists || refuseMenuBar) return false;
    menuBar = attached;
    return true;
}

bool FakeNativeWindow::setIcon(const zekString& path) {
    icons.push_back(path.toUtf8());
    return m_exists;
}

bool FakeNativeWindow::startTimer(std::uintptr_t timerId, int intervalMs, NativeTimerCallback callback) {
    if (!m_exists) return false;
    // Starting an id that already runs replaces its interval and callback. The interval is only
    // recorded; a timer fires when a test calls tick().
    timers[timerId] = Timer{intervalMs, callback};
    return true;
}

int FakeNativeWindow::killTimer(std::uintptr_t timerId) {
    // The id is noted even when no such timer runs; only the return value tells the two cases
    // apart.
    killedTimers.push_back(timerId);
    return timers.erase(timerId) > 0 ? 1 : 0;
}

void FakeNativeWindow::postMessage(const NativeMessage& message) {
    if (m_exists) m_platform.posted.push_back({this, message});
}

bool FakeNativeWindow::deliver(const NativeMessage& message) {
    // Once the window is gone the message goes to the window procedure, even if params still names
    // a handler from the last create.
    if (m_exists && params.handler) return params.handler->handleNativeMessage(*this, message);
    return windowProcedure(*this, message);
}

bool FakeNativeWindow::key(int keyCode, bool shift, bool ctrl) {
    NativeMessage message;
    message.kind = NativeMessageKind::KeyDown;
    message.keyCode = keyCode;
    message.shift = shift;
    message.ctrl = ctrl;
    return deliver(message);
}

bool FakeNativeWindow::typed(int unit, bool shift, bool ctrl) {
    NativeMessage message;
    message.kind = NativeMessageKind::Char;
    message.keyCode = unit;
    message.shift = shift;
    message.ctrl = ctrl;
    return deliver(message);
}

bool FakeNativeWindow::mouse(NativeMessageKind kind, int x, int y) {
    NativeMessage message;
    message.kind = kind;
    message.x = x;
    message.y = y;
    return deliver(message);
}

bool FakeNativeWindow::tick(std::uintptr_t timerId) {
    auto it = timers.find(timerId);
    if (it == timers.end()) return false;
    // A timer with a callback calls it directly and sends no Timer message.
    if (it->second.callback) {
        it->second.callback(timerId);
    } else {
        NativeMessage timer;
        timer.kind = NativeMessageKind::Timer;
        timer.timerId = timerId;
        deliver(timer);
    }
    return true;
}

// ---- FakePlatform ----

FakePlatform::FakePlatform() = default;
FakePlatform::~FakePlatform() = default;

std::unique_ptr<INativeWindow> FakePlatform::createPeer() {
    return std::make_unique<FakeNativeWindow>(*this);
}

int FakePlatform::pumpMessage(int& exitCode) {
    ++pumps;
    // A pending quit comes before posted messages and script steps, which stay queued for a later
    // loop. The flag is cleared here, so one quit ends one loop.
    if (quitPending) {
        quitPending = false;
        exitCode = quitCode;
        return 0;
    }
    if (!posted.empty()) {
        // Copied and removed before delivery, because the handler may post more messages or
        // destroy windows.
        Posted next = posted.front();
        posted.pop_front();
        if (next.window->exists()) next.window->deliver(next.message);
        return 1;
    }
    if (script.empty()) {
        ranDry = true;
        exitCode = -1;
        return 0;
    }
    // Taken off the script before it runs: a step may open a window whose own loop pumps the
    // following steps, or may put new ones in front with next().
    std::function<void()> step = std::move(script.front());
    script.pop_front();
    step();
    return 1;
}

void FakePlatform::postQuitMessage(int exitCode) {
    quitPending = true;
    // A second quit before the next pump overwrites the code, but quitsPosted keeps both.
    quitCode = exitCode;
    quitsPosted.push_back(exitCode);
}

std::vector<INativeWindow*> FakePlatform::topLevelWindows() {
    return std::vector<INativeWindow*>(live.begin(), live.end());
}

void FakePlatform::watchTerminationSignals(INativeWindow* target) {
    signalTarget = target;
    signalTargets.push_back(target);
}

bool FakePlatform::terminate() {
    if (!signalTarget || !signalTarget->exists()) return false;
    NativeMessage timer;
    timer.kind = NativeMessageKind::Timer;
    timer.timerId = kCloseProgramTimerId;
    // Goes straight to the window procedure, so a handler set in the window's params does not see
    // it.
    return windowProcedure(*signalTarget, timer);
}

FakePlatformScope::FakePlatformScope() {
    setNativePlatform(&platform);
    // The application object outlives a single test, so a focus id left by an earlier one is
    // cleared on entry as well as on exit.
    getApplication().setFocusedComponentId(-1);
}

FakePlatformScope::~FakePlatformScope() {
    setNativePlatform(nullptr);
    getApplication().setFocusedComponentId(-1);
    getApplication().setMainFrame(nullptr);
}
