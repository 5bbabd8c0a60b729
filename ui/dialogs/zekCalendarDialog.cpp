/*
 * Runs a modal date prompt. getDate builds the dialog on the stack and runs it over the owner,
 * acceptInput copies the calendar's selection into members, and getDate hands those members out
 * once runOver answers 1.
 */
#include "ui/dialogs/zekCalendarDialog.h"

#include "ui/windowing/zekTablePanel.h"

zekCalendarDialog::zekCalendarDialog() {
    setTitle(u"Calendar");
}

zekCalendarDialog::~zekCalendarDialog() = default;

int zekCalendarDialog::getDate(zekComponent* owner, zekString& date, int& day, int& month, int& year,
                               const zekString& title) {
    zekCalendarDialog dialog;
    dialog.setTitle(title);
    if (dialog.runOver(owner) != 1) return 0;
    date = dialog.dateText;
    day = dialog.day;
    month = dialog.month;
    year = dialog.year;
    return 1;
}

void zekCalendarDialog::onOpening(WindowEvent&) {
    beginContent(360, 405);
    zekTablePanel& panel = layoutContent(20, 20, 20, 20, {-1, -1, 100, 100}, {-1, 10, 30});
    panel.add(&calendar, 0, 0, 4, 1);
    panel.add(&okButton, 2, 2, 1, 1);
    panel.add(&cancelButton, 3, 2, 1, 1);
}

int zekCalendarDialog::acceptInput() {
    // Writes to members because the caller's variables are out of reach here.
    calendar.getSelectedYmd(year, month, day);
    calendar.formatSelectedDate(dateText);
    return 1;
}
