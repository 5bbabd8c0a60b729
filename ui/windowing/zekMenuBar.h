#pragma once

#include "ui/windowing/Win32MenuBar.h"

// The menu bar that a window can carry: always empty. The main frame keeps one while a user is
// logged in (setMenu(&bar)) and removes it at the login page (setMenu(nullptr)); a frame that
// has one when its native window is made gets it from the start.
class zekMenuBar {
public:
    zekMenuBar() = default;
    virtual ~zekMenuBar() = default;
    zekMenuBar(const zekMenuBar&) = delete;
    zekMenuBar& operator=(const zekMenuBar&) = delete;

    zekNativeWindow getHandle() const { return peer.getHandle(); }

private:
    Win32MenuBar peer;
};
