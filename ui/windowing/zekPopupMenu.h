#pragma once

#include "foundation/zekString.h"

#include <vector>

class zekWindow;

// One entry of a context menu as the presenter shows it. A separator carries the command id 1 and
// the text "Separator" (never displayed, never chosen).
struct zekPopupMenuItem {
    zekString text; // already translated
    int commandId = 0;
    int enabled = 1;
    int separator = 0;
};

// Puts a built context menu on the screen and waits for the user. The GTK presenter is the
// default; tests install a scripted one to choose without a display.
class IPopupMenuPresenter {
public:
    virtual ~IPopupMenuPresenter() = default;
    // Shows the items with their top-left corner at the screen point, over the owner window
    // (never null), and blocks until the menu closes. Answers the chosen item's command id, or 0
    // when the menu was dismissed. Only enabled, non-separator items can be chosen.
    virtual int present(const std::vector<zekPopupMenuItem>& items, int screenX, int screenY,
                        zekWindow* owner) = 0;
};

// Installs the presenter (non-owning; it must outlive its use) and answers the previous one.
// Null restores the GTK presenter.
IPopupMenuPresenter* setPopupMenuPresenter(IPopupMenuPresenter* presenter);
IPopupMenuPresenter& popupMenuPresenter();
// The GTK presenter (GtkPopupMenu.cpp).
IPopupMenuPresenter& gtkPopupMenuPresenter();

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
