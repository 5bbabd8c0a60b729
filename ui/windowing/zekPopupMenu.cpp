/*
 * Passes items and the show call to the native peer, translating captions on the way; an item for
 * a dead peer is dropped before translation.
 */
#include "ui/windowing/zekPopupMenu.h"

#include "ui/windowing/labelServices.h"

void zekPopupMenu::addItem(const zekString& text, int commandId, int enabled) {
    if (!peer.isAlive()) return;
    peer.addItem(translateLabel(text), commandId, enabled);
}

void zekPopupMenu::addSeparator() {
    peer.addSeparator();
}

int zekPopupMenu::show(int screenX, int screenY, zekWindow* window) {
    return peer.show(screenX, screenY, window);
}
