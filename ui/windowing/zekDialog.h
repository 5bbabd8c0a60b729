#pragma once

#include "ui/windowing/DialogPeer.h"
#include "ui/windowing/zekWindow.h"

#include <memory>

// The window every application dialog derives from. A dialog is a local object of the handler
// that opens it: the handler sets its inputs, calls showModal, reads its fields afterwards and
// lets it go out of scope. While it runs, the owner takes no input but keeps painting, and timers
// keep firing.
class zekDialog : public zekWindow {
public:
    zekDialog();
    ~zekDialog() override;

    // Runs the dialog over the owner's window; 1 after it ran and closed, 0 when not shown.
    int showModal(zekComponent* owner);

    zekDrawable* getGraphics(zekComponent* component) override;
    int closeWindow() override;
    zekWindow* getWindow() override;
    zekWindow* asWindow() override;
    void paint(zekDrawable* drawable, const zekRect& rect) override;
    void flushRect(int px, int py, int w, int h) override;
    // The close box and Alt+F4.
    void onCloseRequested() override;
    void actionPerformed(ActionEvent* event) override;

    DialogPeer& getPeer() { return *peer; }

    // Window managers cut a title longer than its bar in the middle: a dialog that asks for it is
    // shown at least as wide as its title bar needs (within the screen), its content laid out by
    // its own size all the same.
    void setWideEnoughForTitle(int flag) { wideEnoughForTitle = flag; }
    int isWideEnoughForTitle() const { return wideEnoughForTitle; }

private:
    std::unique_ptr<DialogPeer> peer;
    // Set by the dialog's constructor; read when it is shown.
    int wideEnoughForTitle = 0;
};
