#pragma once

#include "ui/dialogs/zekInputDialog.h"
#include "ui/widgets/zekLabel.h"
#include "ui/widgets/zekTimeSelector.h"

// Asks for a time of day ("HHMM" on the 24-hour clock).
class zekGetTimeDialog : public zekInputDialog {
public:
    zekGetTimeDialog();
    ~zekGetTimeDialog() override;

    // 1 after OK with the selected time in time; 0 leaves it. A time that is not four characters
    // long opens on 12:00 AM.
    static int getTime(zekComponent* owner, const zekString& prompt, zekString& time, const zekString& title);

    void setPrompt(const zekString& text) { prompt = text; }
    // Shown as the window title once the dialog builds.
    void setDialogTitle(const zekString& text) { dialogTitle = text; }

    void onOpening(WindowEvent& event) override;

    zekTimeSelector& getTimeSelector() { return timeSelector; }
    zekLabel& getPromptLabel() { return promptLabel; }

private:
    zekString prompt;
    zekLabel promptLabel;
    zekString dialogTitle;
    zekTimeSelector timeSelector;
};
