#pragma once

#include "ui/windowing/WindowPeer.h"
#include "ui/windowing/zekWindow.h"

class zekFrame;

// The native side of the frame: its window's creation and the main loop.
class FramePeer : public WindowPeer {
public:
    FramePeer();
    ~FramePeer() override;

    // Creates the frame's native window (hidden) with the title as caption; 1 when it exists.
    int createWindow(zekFrame& frame, const zekString& caption);
    // The main loop: builds, places and shows the frame, then dispatches until the quit
    // message. 1 after the quit, 0 when the native window does not exist.
    int run(zekFrame& frame);
};
