#include "ui/windowing/DialogPeer.h"

#include "ui/windowing/events.h"
#include "ui/windowing/messageServices.h"
#include "ui/windowing/zekDialog.h"

#include <algorithm>

namespace {

zekWindow* ownerWindowOf(zekComponent* owner) {
    const zekString name = owner->getClassName();
    if (name.compare(u"zekDialog") == 0 || name.compare(u"zekFrame") == 0) {
        if (auto* window = dynamic_cast<zekWindow*>(owner)) return window;
    }
    return owner->getWindow();
}

} // namespace

DialogPeer::DialogPeer() = default;
DialogPeer::~DialogPeer() = default;

int DialogPeer::runModal(zekDialog& dialog, zekComponent* owner, const zekString& caption) {
    if (owner == nullptr) return 0;
    zekWindow* ownerWindow = ownerWindowOf(owner);
    if (ownerWindow == nullptr) return 0;
    INativeWindow& ownerPeer = ownerWindow->getNativeWindow();
    INativeWindow& native = dialog.getNativeWindow();
    INativePlatform& platform = nativePlatform();

    closed = 0;
    NativeWindowParams params;
    params.kind = NativeWindowKind::Dialog;
    params.owner = ownerPeer.exists() ? &ownerPeer : nullptr;
    params.caption = caption;
    if (!native.create(params)) {
        showErrorMessage(nullptr, native.getLastError(), u"zekDialog CreateWindow Error");
        return 0;
    }
    // The back buffer is made at the client area's size by the first paint: a buffer of the
    // initial size made here would only be thrown away for a dialog of another size.
    native.setBuffers(&getSurface(), &getBackBuffer());
    native.setUserData(&dialog);

    WindowEvent event = windowEvent(dialog);
    dialog.onOpening(event);
    if (closed) return 0;

    const int screenW = platform.screenWidth();
    const int screenH = platform.screenHeight();
    int px = dialog.getX();
    int py = dialog.getY();
    int w = dialog.getWidth();
    int h = dialog.getHeight();
    if (dialog.isFullScreen()) {
        px = 0;
        py = 0;
        w = screenW;
        h = screenH - 35;
    } else {
        // The title is final once the dialog has built.
        if (dialog.isWideEnoughForTitle()) w = std::max(w, platform.titleBarWidth(dialog.getTitle()));
        w = std::min(w, screenW);
        h = std::min(h, screenH - 35);
        if (dialog.isCentered()) {
            px = (screenW - w) / 2;
            py = (screenH - 35 - h) / 2;
            if (py <= 30) py = 0;
        }
    }
    native.move(px, py, w, h);

    // What the dialog set while building wins over the translated title of the creation.
    native.setCaption(dialog.getTitle());

    fitContentPanel(dialog);

    ownerNative = params.owner;
    if (ownerNative) ownerNative->setEnabled(false);

    showWindow(dialog, dialog.isFullScreen() && screenW <= 1024);

    closed = 0;
    int exitCode = 0;
    WindowEvent openedEvent = windowEvent(dialog);
    // The enclosing loop has to see the quit as well.
    if (runMessageLoop(dialog, openedEvent, &closed, exitCode)) platform.postQuitMessage(exitCode);

    WindowEvent closedEvent = windowEvent(dialog);
    dialog.onClosed(closedEvent);
    if (native.exists()) native.destroy();
    native.setUserData(nullptr);
    native.setBuffers(nullptr, nullptr);
    if (ownerNative && ownerPeer.exists()) {
        ownerNative->setEnabled(true);
        ownerNative->activate();
    }
    ownerNative = nullptr;
    return 1;
}

int DialogPeer::close(zekDialog& dialog) {
    WindowEvent event = windowEvent(dialog);
    if (dialog.canClose(event) == 0) return 0;
    INativeWindow& native = dialog.getNativeWindow();
    if (native.exists() && ownerNative && ownerNative->exists()) {
        ownerNative->setEnabled(true);
        ownerNative->activate();
    }
    dialog.onClosed(event);
    if (native.exists()) native.destroy();
    closed = 1;
    return 1;
}
