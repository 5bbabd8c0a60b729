#pragma once

#include "ui/windowing/dialogServices.h"

// The real dialogs behind the widgets' and grids' dialog seam: the on-screen keyboard and the
// colour dialog.
class zekDialogProvider : public IDialogServices {
public:
    int showKeyboard(zekComponent* owner, int mode, const zekString& mask, double maximum, int places,
                     const zekString& title, zekString& text) override;
    int getColor(zekComponent* owner, zekColor& color) override;
};

// Installs the one provider of the process; start-up calls it.
void installDialogServices();
