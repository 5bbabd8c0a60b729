#pragma once

#include "ui/dialogs/calendarPrompts.h"
#include "ui/windowing/dialogServices.h"

// The real dialogs behind the seams of the lower layers and of the calendars: the on-screen
// keyboard, the colour, time and calendar dialogs, the three-value form and the general input
// form.
class zekDialogProvider : public IDialogServices, public ICalendarPrompts {
public:
    int showKeyboard(zekComponent* owner, int mode, const zekString& mask, double maximum, int places,
                     const zekString& title, zekString& text) override;
    int getColor(zekComponent* owner, zekColor& color) override;
    int getTime(zekComponent* owner, const zekString& title, const zekString& prompt, zekString& time) override;
    int getDate(zekComponent* owner, zekString& date) override;
    // The exports' folder choice: the program's own file dialog in folder mode.
    int chooseFolder(zekComponent* owner, zekString& folder) override;

    int getThreeValues(zekComponent* owner, const zekString& label1, zekString& value1,
                       const zekString& label2, zekString& value2, const zekString& label3, zekString& value3,
                       const zekString& title, int span1, int span2, int span3, int width) override;
    int askFields(zekComponent* owner, const zekString& title, int width,
                  std::vector<zekPromptField>& fields) override;
};

// Installs the one provider of the process in both seams; start-up calls it.
void installDialogServices();
