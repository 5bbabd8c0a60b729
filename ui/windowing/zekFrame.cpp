#include "ui/windowing/zekFrame.h"

#include "ui/windowing/events.h"
#include "ui/windowing/zekApplication.h"

int screenWidth() {
    return nativePlatform().screenWidth();
}
int screenHeight() {
    return nativePlatform().screenHeight();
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
