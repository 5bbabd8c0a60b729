#include "ui/windowing/FramePeer.h"

#include "ui/windowing/events.h"
#include "ui/windowing/zekFrame.h"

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
