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
