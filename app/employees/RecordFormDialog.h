#pragma once

#include "ui/dialogs/zekInputDialog.h"

// The entry form of a record list: OK (and Enter) run validateAndClose, which reads the controls
// into the values and closes accepted only when every check passed; Cancel (and Escape) close
// it not accepted.
class RecordFormDialog : public zekInputDialog {
public:
    void validateAndClose() { defaultAction(); }

    // 1 only after validateAndClose passed; the opener writes nothing otherwise.
    int accepted = 0;

protected:
    // Reads and checks the controls; 0 after showing the refusal (the form stays open).
    virtual int readForm() = 0;
    // Size, centred, not accepted, the OK and Cancel buttons.
    void beginForm(const zekString& title, int w, int h);

private:
    int acceptInput() final;
    void onCancelled() final { accepted = 0; }
};
