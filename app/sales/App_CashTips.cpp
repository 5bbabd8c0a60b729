/*
 * Lists the cash tips of a date range and lets the user move either end of it or delete a row.
 * startDate and endDate hold the range, and the two disabled fields only mirror them for display.
 * A picked date and a successful deletion both end in refresh, which rebuilds the filters from
 * those members and reloads the grid. The constructor ends with the first load, so the panel is
 * filled once built.
 */
#include "app/sales/App_CashTips.h"

#include "app/sales/shiftCounting.h"
#include "foundation/dates.h"
#include "records/core/CashTip.h"
#include "ui/dialogs/zekCalendarDialog.h"
#include "ui/grids/zekGridType.h"
#include "ui/windowing/events.h"
#include "ui/windowing/messageServices.h"

App_CashTips::App_CashTips() {
    startCaption.setText(u"Filter Start Date:");
    endCaption.setText(u"Filter End Date:");
    for (zekTextField* field : {&startField, &endField}) {
        field->setEnabled(0);
        field->setAlignment(kAlignCentred);
    }
    setUpImageButtons(
        this, {{&startButton, u"Start Date", u"calendar.gif"}, {&endButton, u"End Date", u"calendar.gif"}});
    grid.setTitle(u"C A S H   T I P S");
    grid.setShowRowNumbers(0);
    grid.addColumn(u"ReportedByID", u"Reported By", 50, kAlignLeft, 0, zekGridType::Lookup, zekString(), 9);
    // The column holds an employee's id; the lookup finds the Employee row by zekuid and shows the
    // first and last name instead.
    grid.setLookupColumn(u"ReportedByID", u"Employee", u"zekuid", u"FirstName+LastName");
    grid.addColumn(u"TippedEmployeeID", u"Tipped<br>Employee", 50, kAlignLeft, 0, zekGridType::Lookup,
                   zekString(), 9);
    grid.setLookupColumn(u"TippedEmployeeID", u"Employee", u"zekuid", u"FirstName+LastName");
    grid.addColumn(u"ReportedDate", u"Reported Date", 25, kAlignCentred, 0, zekGridType::Date, zekString(),
                   9);
    grid.addColumn(u"Amount", u"Amount", 25, kAlignRight, 0, zekGridType::Number, zekString(), 9);

    for (int size : {140, 120, 120, FILL, 100, FILL, 120, 120}) addColumn(size, -1);
    for (int size : {30, 10, FILL}) addRow(size, -1);
    add(&startCaption, 0, 0, 1, 1);
    add(&startField, 1, 0, 1, 1);
    add(&startButton, 2, 0, 1, 1);
    add(&endCaption, 3, 0, 3, 1);
    add(&endField, 6, 0, 1, 1);
    add(&endButton, 7, 0, 1, 1);
    add(&grid, 0, 2, 8, 1);

    todayYmd(endDate);
    // The date is yyyymmdd text, so its first six characters plus "01" give the first of the
    // month: 20240315 becomes 20240301.
    startDate = endDate.left(6) + u"01";
    startField.setText(formatDateForDisplay(startDate));
    endField.setText(formatDateForDisplay(endDate));
    refresh();
}

App_CashTips::~App_CashTips() = default;

void App_CashTips::refresh() {
    // Repainting stays off until filters, rows and title are all changed, so no half-updated grid
    // is drawn.
    grid.setRepaintEnabled(0);
    // Without this the previous range's conditions would still apply beside the new ones.
    grid.clearFilters();
    // Both ends are inclusive, so equal dates show one day.
    grid.addFilter(u"ReportedDate", u">=", startDate, 0, 0);
    grid.addFilter(u"ReportedDate", u"<=", endDate, 0, 0);
    grid.load(CashTip::tableName(), u"ReportedDate", 1);
    grid.setTitle(u"C A S H   T I P S  -  " + formatDateForDisplay(startDate) + u"-" +
                  formatDateForDisplay(endDate));
    grid.setRepaintEnabled(1);
}

void App_CashTips::pickDate(zekString& date, zekTextField& field) {
    // A copy is passed, so cancelling changes neither the range nor the grid.
    zekString picked = date;
    int day = 0, month = 0, year = 0;
    if (!zekCalendarDialog::getDate(this, picked, day, month, year, zekString())) return;
    date = picked;
    field.setText(formatDateForDisplay(date));
    refresh();
}

void App_CashTips::actionPerformed(ActionEvent* event) {
    if (event == nullptr) return;
    if (event->getSourceId() == startButton.getId())
        pickDate(startDate, startField);
    else if (event->getSourceId() == endButton.getId())
        pickDate(endDate, endField);
}

void App_CashTips::deleteSelected() {
    // A negative row means that nothing is selected.
    const std::int64_t row = grid.getSelectedRow();
    if (row < 0) {
        showErrorMessage(u"Please select the cash tip you want to delete", zekString());
        return;
    }
    if (showQuestionMessage(u"Are you sure you want to delete the selected record?", u"Confirm Deletion",
                            kQuestionYesNo) != kAnswerYes)
        return;
    zekString id;
    grid.getValue(row, u"zekuid", id);
    // The reload follows only a deletion that succeeded; with an empty id none is tried.
    if (id.length() > 0 && CashTip::deleteRow(id)) refresh();
}
