#include "ui/dialogs/zekGetDateRangeDialog.h"

#include "ui/windowing/zekTablePanel.h"

zekGetDateRangeDialog::zekGetDateRangeDialog() {
    startLabel.setText(u"Start Date");
    startLabel.setAlignment(4);
    endLabel.setText(u"End Date");
    endLabel.setAlignment(4);
    startDate = startCalendar.getSelectedDate();
    endDate = endCalendar.getSelectedDate();
}

zekGetDateRangeDialog::~zekGetDateRangeDialog() = default;

int zekGetDateRangeDialog::getDateRange(zekComponent* owner, zekString& start, zekString& end,
                                        const zekString& title) {
    zekGetDateRangeDialog dialog;
    dialog.setTitle(title);
    if (dialog.runOver(owner) != 1) return 0;
    start = dialog.startDate;
    end = dialog.endDate;
    return 1;
}

void zekGetDateRangeDialog::onOpening(WindowEvent&) {
    setTitle(u"Please select the start and end dates");
    beginContent(700, 400);
    zekTablePanel& panel = layoutContent(10, 10, 10, 10, {-1, 20, -1, 5, 100}, {30, 30, -1});
    panel.add(&startLabel, 0, 0, 1, 1);
    panel.add(&startCalendar, 0, 1, 1, 2);
    panel.add(&endLabel, 2, 0, 1, 1);
    panel.add(&endCalendar, 2, 1, 1, 2);
    panel.add(&okButton, 4, 0, 1, 1);
    panel.add(&cancelButton, 4, 1, 1, 1);
}

int zekGetDateRangeDialog::acceptInput() {
    const zekString start = startCalendar.getSelectedDate();
    const zekString end = endCalendar.getSelectedDate();
    if (start.length() == 0) {
        showWarningMessage(u"Please select a start date", u"Missing selection");
        return 0;
    }
    if (end.length() == 0) {
        showWarningMessage(u"Please select an end date", u"Missing selection");
        return 0;
    }
    if (start.compareNoCase(end) > 0) {
        showWarningMessage(u"Start date cannot be after the end date", u"Invalid date range");
        return 0;
    }
    startDate = start;
    endDate = end;
    return 1;
}
