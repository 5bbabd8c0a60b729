#pragma once

#include "foundation/zekString.h"
#include "ui/windowing/popupMenuPresenter.h"

#include <vector>

class zekWindow;

// The native side of a context menu: its items (the native menu is built when it is shown), the
// alive flag (set until the menu has been shown) and the command the show chose.
class Win32PopupMenu {
public:
    Win32PopupMenu() = default;
    virtual ~Win32PopupMenu() = default;

    void addItem(const zekString& text, int commandId, int enabled);
    void addSeparator();
    // -1 without an owner (the given window, else the application's main window). Shows the
    // menu on the first call only; every call answers the first show's choice.
    int show(int screenX, int screenY, zekWindow* window);

    int isAlive() const { return alive; }
    const std::vector<zekPopupMenuItem>& getItems() const { return items; }

private:
    std::vector<zekPopupMenuItem> items;
    int alive = 1;
    int chosenCommand = 0;
};
