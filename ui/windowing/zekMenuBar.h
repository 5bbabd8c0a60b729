#pragma once

#include "foundation/Event.h"

// The native side of a menu bar. The bar never carries items, so there is nothing native to
// hold: the window's own peer puts an empty menu bar into its window while a bar is attached
// (zekWindow::setMenu). The handle only tells that a bar exists.
class Win32MenuBar {
public:
    Win32MenuBar() = default;
    virtual ~Win32MenuBar() = default;
    zekNativeWindow getHandle() const { return const_cast<Win32MenuBar*>(this); }
};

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
