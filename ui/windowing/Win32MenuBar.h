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
