/*
 * Runs a month picker as one static call: the dialog lives on the stack, acceptInput copies the
 * calendar's selection into members, and getMonth passes those on once the run ends with 1.
 */
#include "ui/dialogs/zekMonthlyCalendarDialog.h"

#include "ui/windowing/zekTablePanel.h"

zekMonthlyCalendarDialog::zekMonthlyCalendarDialog() = default;

zekMonthlyCalendarDialog::~zekMonthlyCalendarDialog() = default;

int zekMonthlyCalendarDialog::getMonth(zekComponent* owner, zekString& monthText, int& month, int& year,
                                       const zekString& title) {
    zekMonthlyCalendarDialog dialog;
    dialog.setTitle(title);
    // The caller's variables are written only past this point, so a cancelled run leaves them as
    // they were.
    if (dialog.runOver(owner) != 1) return 0;
    monthText = dialog.monthText;
    month = dialog.month;
    year = dialog.year;
    return 1;
}

void zekMonthlyCalendarDialog::onOpening(WindowEvent&) {
    beginContent(330, 280);
    zekTablePanel& panel = layoutContent(20, 20, 20, 20, {-1, -1, 80, 80}, {-1, 30});
    panel.add(&calendar, 0, 0, 4, 1);
    panel.add(&okButton, 2, 1, 1, 1);
    panel.add(&cancelButton, 3, 1, 1, 1);
}

int zekMonthlyCalendarDialog::acceptInput() {
    calendar.getSelectedMonth(year, month, monthText);
    return 1;
}
