#include "ui/windowing/zekDialog.h"

#include "ui/windowing/labelServices.h"

zekDialog::zekDialog() : peer(std::make_unique<DialogPeer>()) {
    className = u"zekDialog";
}

zekDialog::~zekDialog() {
    // A native window still up goes with the peer, without messages to the dialog.
    nativePeer->setUserData(nullptr);
    nativePeer->setBuffers(nullptr, nullptr);
}

int zekDialog::showModal(zekComponent* owner) {
    // The title as it stands before the dialog builds; dialogs that set it in onOpening have none yet.
    const zekString caption = translateLabel(getTitle());
    return peer->runModal(*this, owner, caption);
}

zekDrawable* zekDialog::getGraphics(zekComponent*) {
    return peer->getGraphics(*this);
}

int zekDialog::closeWindow() {
    return peer->close(*this);
}

zekWindow* zekDialog::getWindow() {
    return this;
}
zekWindow* zekDialog::asWindow() {
    return this;
}

void zekDialog::paint(zekDrawable*, const zekRect&) {
    peer->paint(*this);
}

void zekDialog::flushRect(int px, int py, int w, int h) {
    nativePeer->present(px, py, w, h);
}

void zekDialog::onCloseRequested() {
    closeWindow();
}

void zekDialog::actionPerformed(ActionEvent*) {}
