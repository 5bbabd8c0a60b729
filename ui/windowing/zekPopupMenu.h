#pragma once

#include "foundation/zekString.h"
#include "ui/windowing/Win32PopupMenu.h"

class zekWindow;

// A context menu: built on the spot, shown once at a screen point and discarded. show blocks and
// answers the chosen command id (0 when dismissed); the menu itself sends no event. Item captions
// pass through the label translation. User-interface thread only.
class zekPopupMenu {
public:
    zekPopupMenu() = default;
    virtual ~zekPopupMenu() = default;
    zekPopupMenu(const zekPopupMenu&) = delete;
    zekPopupMenu& operator=(const zekPopupMenu&) = delete;

    // Ignored once the menu has been shown. enabled 0 gives a greyed, unselectable item.
    void addItem(const zekString& text, int commandId, int enabled = 1);
    void addSeparator();
    // The window owns the menu; null means the application's main window, and -1 is answered
    // without showing anything when there is none.
    int show(int screenX, int screenY, zekWindow* window);

    const Win32PopupMenu& getPeer() const { return peer; }

private:
    Win32PopupMenu peer;
};
