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
