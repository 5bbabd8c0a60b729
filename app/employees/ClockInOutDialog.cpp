/*
 * Shows the labor records in a list dialog and supplies the texts of its computed columns.
 * laborRecordsShape describes the list, and the dialog registers itself as the listener that the
 * grid asks for clock-out and total texts. getComputedValue answers from the four stored texts of
 * a shift, which shiftTimes keeps for one row at a time, so neighbouring cells of a row share one
 * set of fetches.
 */
#include "app/employees/ClockInOutDialog.h"

#include "foundation/dates.h"
#include "ui/grids/zekGrid.h"

namespace {

// The names of the computed columns must match those that getComputedValue tests, or their cells
// stay empty.
RecordListShape laborRecordsShape() {
    RecordListShape shape;
    shape.table = u"ClockInOutRecord";
    shape.titleWords = u"Labor Records";
    shape.dateColumn = u"ClockInDate";
    shape.ascending = 1;
    shape.columns = {{u"ClockedInEmployeeID", u"Employee", 40, 0, zekGridType::Lookup, u"FirstName"},
                     {u"ClockInDate", u"In-Date", 15, 4, zekGridType::Date},
                     {u"ClockInTime", u"In-Time", 15, 4, zekGridType::Time},
                     // Computed so that an open shift shows no clock-out: as a date or time column
                     // the empty texts would read as today and 00:00.
                     {u"ClockOutDate", u"Out-Date", 15, 4, zekGridType::Computed},
                     {u"ClockOutTime", u"Out-Time", 15, 4, zekGridType::Computed},
                     {u"TotalMinutes", u"Total Minutes", 15, 4, zekGridType::Computed}};
    shape.range = RecordListRange::MonthAtFilter;
    shape.layoutColumns = {120, 120, 140, 120, 120, 140, zekTablePanel::FILL, 120, 10, 140};
    shape.reloadNewOnlyInRange = 0;
    shape.selectToModify = u"Please select the labor record you wish to modify";
    shape.selectToDelete = u"Please select the labor record you wish to delete";
    shape.deleteQuestion = u"Are you sure you want to delete the selected labor record?";
    shape.retrieveFailed = u"Error retrieving the selected labor record from the database";
    shape.updateFailed = u"Error updating the labor record: ";
    return shape;
}

} // namespace

// Both dates go into the difference, so a shift may pass midnight: from 22:00 to 06:15 the next
// day gives "8h-15m". Leftover seconds are dropped.
zekString shiftLengthText(const zekString& inDate, const zekString& inTime, const zekString& outDate,
                          const zekString& outTime) {
    int hours = 0, minutes = 0, seconds = 0;
    timeBetween(inDate, inTime, outDate, outTime, hours, minutes, seconds);
    return zekString::fromInt(hours) + u"h-" + zekString::fromInt(minutes) + u"m";
}

ClockInOutDialog::ClockInOutDialog()
    : RecordListDialog(u"Labor Records", panel, 140), shifts(&ClockInOutRecord::ClockInDate),
      panel(laborRecordsShape(), shifts) {
    // Computed texts are asked for when rows are shown, so the first load needs no listener.
    panel.list.setComputedColumnListener(this);
}

ClockInOutDialog::~ClockInOutDialog() = default;

zekString clockOutText(const zekString& outDate, const zekString& outTime, bool time) {
    const zekString& value = time ? outTime : outDate;
    // An open shift has empty clock-out texts, which are returned before a formatter can turn them
    // into a date or time.
    if (value.length() == 0) return zekString();
    return time ? formatHhmm(value) : formatDateForDisplay(value);
}

// The returned reference is to the single cached entry, so its contents change with the next call
// for another row.
const ClockInOutDialog::ShiftTimes& ClockInOutDialog::shiftTimes(std::int64_t row) {
    // The row number alone is not enough: after a reload the same row can hold a different shift,
    // so the panel's load count must match too.
    if (cached.load == panel.getLoadCount() && cached.row == row) return cached;
    cached.load = panel.getLoadCount();
    cached.row = row;
    // Straight from the row source: the stored columns behind the computed ones.
    panel.list.fetchValue(row, u"ClockInDate", cached.inDate);
    panel.list.fetchValue(row, u"ClockInTime", cached.inTime);
    panel.list.fetchValue(row, u"ClockOutDate", cached.outDate);
    panel.list.fetchValue(row, u"ClockOutTime", cached.outTime);
    return cached;
}

// Column names are compared without regard to case, and an unknown name gives an empty text.
zekString ClockInOutDialog::getComputedValue(int, std::int64_t row, const zekString& columnName) {
    const bool outDate = columnName.equalsNoCase(u"ClockOutDate");
    const bool outTime = columnName.equalsNoCase(u"ClockOutTime");
    if (!outDate && !outTime && !columnName.equalsNoCase(u"TotalMinutes")) return zekString();
    const ShiftTimes& shift = shiftTimes(row);
    // Exactly one of the two flags is set here, so outTime alone decides between the time and the
    // date.
    if (outDate || outTime) return clockOutText(shift.outDate, shift.outTime, outTime);
    return shiftLengthText(shift.inDate, shift.inTime, shift.outDate, shift.outTime);
}
