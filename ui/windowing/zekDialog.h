#pragma once

#include "ui/windowing/WindowPeer.h"
#include "ui/windowing/zekWindow.h"

class zekDialog;

// The native side of a dialog: besides what every window peer holds, the closed flag that ends
// its modal loop.
class DialogPeer : public WindowPeer {
public:
    DialogPeer();
    ~DialogPeer() override;

    // Creates the native window owned by the opener's window, lets the dialog build, sizes,
    // places and shows it with the owner disabled, and runs a loop of its own until the dialog
    // closes or the program quits. 1 after the dialog ran, 0 when it was not shown.
    int runModal(zekDialog& dialog, zekComponent* owner, const zekString& caption);
    // The dialog's close path: 0 when canClose refuses.
    int close(zekDialog& dialog);

    int isClosed() const { return closed; }

private:
    int closed = 0;
    // The opener's native window while the dialog runs.
    INativeWindow* ownerNative = nullptr;
};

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

private:
    std::unique_ptr<DialogPeer> peer;
};
