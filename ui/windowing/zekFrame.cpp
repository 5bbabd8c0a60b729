#include "ui/windowing/zekFrame.h"

#include "ui/windowing/events.h"
#include "ui/windowing/zekApplication.h"

int screenWidth() {
    return nativePlatform().screenWidth();
}
int screenHeight() {
    return nativePlatform().screenHeight();
}

FramePeer::FramePeer() = default;
FramePeer::~FramePeer() = default;

int FramePeer::createWindow(zekFrame& frame, const zekString& caption) {
    INativeWindow& native = frame.getNativeWindow();
    if (native.exists()) return 1;
    NativeWindowParams params;
    params.kind = NativeWindowKind::Frame;
    params.caption = caption;
    params.iconPath = frame.getIconPath();
    params.withMenuBar = frame.getMenuBar() != nullptr;
    if (!native.create(params)) return 0;
    fitBackBuffer(kInitialBufferWidth, kInitialBufferHeight);
    native.setBuffers(&getSurface(), &getBackBuffer());
    return 1;
}

int FramePeer::run(zekFrame& frame) {
    INativeWindow& native = frame.getNativeWindow();
    if (!native.exists()) return 0;
    INativePlatform& platform = nativePlatform();
    native.setUserData(&frame);

    WindowEvent event = windowEvent(frame);
    frame.onOpening(event);

    // The frame is always full screen: the screen less 35 pixels, shown maximised.
    const int screenW = platform.screenWidth();
    const int screenH = platform.screenHeight();
    native.move(0, 0, screenW, screenH - 35);
    native.setCaption(frame.getTitle());
    fitContentPanel(frame);
    showWindow(frame, frame.isFullScreen() != 0);

    // Another process asks the program to close with SIGTERM (or SIGINT).
    platform.watchTerminationSignals(&native);
    int exitCode = 0;
    runMessageLoop(frame, event, nullptr, exitCode);
    platform.watchTerminationSignals(nullptr);

    frame.onClosed(event);
    return 1;
}

zekFrame::zekFrame() : peer(std::make_unique<FramePeer>()) {
    className = u"zekFrame";
    getApplication().setMainFrame(this);
    setFullScreen();
    peer->createWindow(*this, title);
}

zekFrame::~zekFrame() {
    // The native window goes with the peer, without messages to the frame it no longer has.
    nativePeer->setUserData(nullptr);
    nativePeer->setBuffers(nullptr, nullptr);
    // Nothing may reach the frame through the application once it is gone.
    if (getApplication().getMainWindow() == this) getApplication().setMainFrame(nullptr);
}

void zekFrame::setIcon(const zekString& path) {
    if (nativePeer->exists()) nativePeer->setIcon(path);
}

int zekFrame::run() {
    return peer->run(*this);
}

zekDrawable* zekFrame::getGraphics(zekComponent*) {
    return peer->getGraphics(*this);
}

zekWindow* zekFrame::getWindow() {
    return this;
}
zekWindow* zekFrame::asWindow() {
    return this;
}

void zekFrame::paint(zekDrawable*, const zekRect&) {
    peer->paint(*this);
}

void zekFrame::flushRect(int px, int py, int w, int h) {
    nativePeer->present(px, py, w, h);
}

int zekFrame::closeWindow() {
    onCloseRequested();
    return 1;
}

void zekFrame::onCloseRequested() {
    if (!nativePeer->exists()) return;
    WindowEvent event = WindowPeer::windowEvent(*this);
    if (canClose(event) == 0) return;
    // Destroying the window reaches onDestroyed, which posts the quit message.
    if (nativePeer->exists()) nativePeer->destroy();
}

void zekFrame::onDestroyed() {
    nativePlatform().postQuitMessage(0);
}

void zekFrame::actionPerformed(ActionEvent*) {}
