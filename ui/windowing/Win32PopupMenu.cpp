/*
 * Collects the items of a context menu and shows them once through the shared presenter, which
 * answers with a command id. The first show checks that id against the items, stores it and drops
 * the items; from then on additions are ignored.
 */
#include "ui/windowing/Win32PopupMenu.h"

#include "ui/windowing/zekApplication.h"
#include "ui/windowing/zekFrame.h"

void Win32PopupMenu::addItem(const zekString& text, int commandId, int enabled) {
    if (!alive) return;
    zekPopupMenuItem item;
    item.text = text;
    item.commandId = commandId;
    item.enabled = enabled ? 1 : 0;
    items.push_back(item);
}

void Win32PopupMenu::addSeparator() {
    if (!alive) return;
    zekPopupMenuItem item;
    item.text = u"Separator";
    item.commandId = 1;
    item.enabled = 0;
    item.separator = 1;
    items.push_back(item);
}

int Win32PopupMenu::show(int screenX, int screenY, zekWindow* window) {
    zekWindow* owner = window;
    if (!owner) owner = getApplication().getMainWindow();
    // Comes before the alive check, so a call that finds no owner does not use up the one show.
    if (!owner) return -1;
    if (alive) {
        chosenCommand = popupMenuPresenter().present(items, screenX, screenY, owner);
        // Whatever the presenter answers, only a command the menu holds counts as a choice.
        bool known = false;
        for (const auto& item : items) {
            if (!item.separator && item.enabled && item.commandId == chosenCommand) known = true;
        }
        if (!known) chosenCommand = 0;
        alive = 0;
        items.clear();
    }
    return chosenCommand;
}
