/*
 * Lists employee absences in a grid and changes them through a modal entry form. The constructor
 * sets the date window, onOpening builds the widgets and runs the first load, and actionPerformed
 * passes each button to its handler. refreshList turns the window and the chosen employee into
 * grid filters, and every successful save or delete ends in it. The window dates exist twice: as
 * "YYYYMMDD" texts for the filters and in display form in the two fields, so both must change
 * together.
 */
#include "app/employees/App_TimeoffDialog.h"

#include "app/employees/App_TimeoffEntryDialog.h"
#include "app/shell/RecordSelector.h"
#include "app/shell/imageButtons.h"
#include "foundation/dates.h"
#include "foundation/paths.h"
#include "records/core/Employee.h"
#include "records/operations/EmployeeTimeOff.h"
#include "ui/windowing/messageServices.h"
#include "ui/windowing/zekApplication.h"
#include "ui/windowing/zekTablePanel.h"

namespace {

// Alignment codes, used for labels and fields as well as for grid columns.
constexpr int kLeft = 0;
constexpr int kCentred = 4;
// The list opens on the absences that begin within this many days of today.
constexpr int kWindowDays = 180;

} // namespace

App_TimeoffDialog::App_TimeoffDialog() {
    setTitle(u"Employees Vacation/Time-off");
    todayYmd(windowStart);
    // The end takes today's date before the start is moved back, so both offsets count from today.
    // On 20240701 the window becomes 20240103 to 20241228.
    windowEnd = windowStart;
    subtractDaysFromYmd(windowStart, kWindowDays);
    addDaysToYmd(windowEnd, kWindowDays);
    startField.setText(formatDateForDisplay(windowStart));
    endField.setText(formatDateForDisplay(windowEnd));
}

App_TimeoffDialog::~App_TimeoffDialog() = default;

void App_TimeoffDialog::onOpening(WindowEvent&) {
    setSize(1000, 600);
    startCaption.setText(u"Start Date:");
    endCaption.setText(u"End Date:");
    // The fields cannot be typed into: a date changes only through its calendar button, which
    // updates the stored text and the field together.
    for (zekTextField* field : {&startField, &endField}) {
        field->setEnabled(0);
        field->setAlignment(kCentred);
    }
    setUpImageButtons(this, {{&startButton, u"Start Date", u"calendar.gif"},
                             {&endButton, u"End Date", u"calendar.gif"},
                             {&filterButton, u"Filter", u"filter.gif"},
                             {&selectEmployeeButton, u"Select Employee", u"select.gif"},
                             {&addButton, u"Add", u"add.gif"},
                             {&editButton, u"Edit", u"edit.gif"},
                             {&deleteButton, u"Delete", u"delete.gif"},
                             {&closeButton, u"Close", u"close.gif"}});
    employeeLabel.setAlignment(kLeft);
    employeeLabel.setBorder(1);

    zekTablePanel* content = getContentPanel();
    if (content != nullptr) {
        content->setMargins(10, 10, 10, 10);
        for (int size : {120, 120, 120, 120, 120, 120, zekTablePanel::FILL, 120})
            content->addColumn(size, -1);
        // Rows 2 and 4 are narrow gaps above and below the grid, which takes the remaining height
        // in row 3 across all eight columns.
        for (int size : {30, 30, 5, zekTablePanel::FILL, 5, 30}) content->addRow(size, -1);
        content->add(&startCaption, 0, 0, 1, 1);
        content->add(&startField, 1, 0, 1, 1);
        content->add(&startButton, 2, 0, 1, 1);
        content->add(&endCaption, 3, 0, 1, 1);
        content->add(&endField, 4, 0, 1, 1);
        content->add(&endButton, 5, 0, 1, 1);
        content->add(&filterButton, 7, 0, 1, 1);
        content->add(&employeeLabel, 0, 1, 2, 1);
        content->add(&selectEmployeeButton, 2, 1, 2, 1);
        content->add(&grid, 0, 3, 8, 1);
        content->add(&addButton, 0, 5, 1, 1);
        content->add(&editButton, 1, 5, 1, 1);
        content->add(&deleteButton, 2, 5, 1, 1);
        content->add(&closeButton, 7, 5, 1, 1);
    }

    // The columns are added anew on every opening, so the grid is reset first.
    grid.reset();
    grid.setTitle(u"Vacations/Time-off");
    grid.setShowRowNumbers(0);
    grid.addColumn(u"EmployeeID", u"Employee", 150, kLeft, 0, zekGridType::Lookup);
    grid.addColumn(u"StartDate", u"Start Date", 100, kCentred, 0, zekGridType::Date);
    grid.addColumn(u"ReturnDate", u"Return Date", 100, kCentred, 0, zekGridType::Date);
    grid.addColumn(u"VacationDays", u"Leave Days", 100, kCentred, 0, zekGridType::Text);
    grid.addColumn(u"IsTaken", u"Already<br>Taken", 100, kCentred, 0, zekGridType::Text);
    grid.addColumn(u"Note", u"Note", 300, kLeft, 0, zekGridType::Text);
    // EmployeeID holds an employee's zekuid; the lookup shows that employee's first and last name
    // in its place.
    grid.setLookupColumn(u"EmployeeID", u"Employee", u"zekuid", u"FirstName+LastName");
    refreshList();
}

// Old filters are cleared first, or those of the previous call would still apply beside the new
// ones. An empty value adds no filter. Both dates are inclusive: with a window from 20240103, an
// absence from 20240102 to 20240110 is left out although it reaches into the window.
void App_TimeoffDialog::refreshList() {
    grid.clearFilters();
    if (employeeFilter.length() > 0) grid.addFilter(u"EmployeeID", u"=", employeeFilter, 0, 0);
    // Both bounds are on the first day off: an absence is listed when it begins in the window.
    if (windowStart.length() > 0) grid.addFilter(u"StartDate", u">=", windowStart, 0, 0);
    if (windowEnd.length() > 0) grid.addFilter(u"StartDate", u"<=", windowEnd, 0, 0);
    grid.load(EmployeeTimeOff::tableName(), zekString(), 1);
}

// The filter and the label change only after the employee's record has been loaded, so a cancelled
// selection or a missing record leaves the list as it was.
void App_TimeoffDialog::selectEmployee() {
    RecordSelector selector;
    zekString id, name;
    if (!selector.selectEmployee(this, id, name)) return;
    Employee employee;
    if (!employee.loadByZekuid(id)) {
        showErrorMessage(u"Selected Employee Record not Found", u"");
        return;
    }
    employeeFilter = employee.zekuid;
    employeeLabel.setText(employee.FirstName + u" " + employee.LastName);
    // Reloads at once, which also applies window dates that were picked but not yet confirmed with
    // Filter.
    refreshList();
}

// Copies the record into the form and, only after acceptance, back again; a cancelled form leaves
// the record untouched. Saving is left to the caller, so new and existing records share this path.
// A field added to the form needs a line in both blocks.
int App_TimeoffDialog::runEntryForm(EmployeeTimeOff& record) {
    App_TimeoffEntryDialog form;
    form.employeeId = record.EmployeeID;
    form.startDate = record.StartDate;
    form.returnDate = record.ReturnDate;
    form.numberOfDays = record.VacationDays;
    form.isTaken = record.IsTaken;
    form.note = record.Note;
    form.showModal(this);
    if (!form.isAccepted()) return 0;
    record.EmployeeID = form.employeeId;
    record.StartDate = form.startDate;
    record.ReturnDate = form.returnDate;
    record.VacationDays = form.numberOfDays;
    record.IsTaken = form.isTaken;
    record.Note = form.note;
    return 1;
}

// The reload uses the current filters, so an absence saved with a start date outside the window,
// or for an employee other than the chosen one, does not appear in the list.
void App_TimeoffDialog::saveEntry(EmployeeTimeOff& record) {
    zekString message;
    if (record.save(message))
        refreshList();
    else
        showErrorMessage(message, u"");
}

void App_TimeoffDialog::addEntry() {
    EmployeeTimeOff record;
    if (runEntryForm(record)) saveEntry(record);
}

int App_TimeoffDialog::selectedZekuid(const zekString& refusal, zekString& id) {
    const std::int64_t row = grid.getSelectedRow();
    // A negative row means that nothing is selected.
    if (row < 0) {
        showErrorMessage(refusal, u"");
        return 0;
    }
    // The key is read by name, although the grid displays no zekuid column.
    grid.getValue(row, u"zekuid", id);
    return 1;
}

void App_TimeoffDialog::editEntry() {
    zekString id;
    if (!selectedZekuid(u"Please select the record you wish to modify", id)) return;
    // Loaded by key instead of being put together from grid cells, so the form starts from the
    // stored row and the save goes back to that same record.
    EmployeeTimeOff record;
    if (!record.loadByZekuid(id)) {
        showErrorMessage(u"Error fetching the selected record from the database", u"");
        return;
    }
    if (runEntryForm(record)) saveEntry(record);
}

void App_TimeoffDialog::deleteEntry() {
    zekString id;
    if (!selectedZekuid(u"Please select the record you wish to delete", id)) return;
    // The key is already fetched at this point; any answer but yes leaves the row in place.
    if (showQuestionMessage(u"Are you sure you want to delete the selected record?", u"Confirm Deletion",
                            kQuestionYesNo) != kAnswerYes)
        return;
    if (EmployeeTimeOff::deleteRow(id))
        refreshList();
    else
        showErrorMessage(u"Error deleting the selected record", u"");
}

// Buttons are told apart by widget id. The two date buttons change only the window and its fields;
// the grid keeps its rows until Filter or another action calls refreshList.
void App_TimeoffDialog::actionPerformed(ActionEvent* event) {
    if (event == nullptr) return;
    const int source = event->getSourceId();
    if (source == startButton.getId())
        pickDisplayedDate(this, windowStart, startField, u"Start Date");
    else if (source == endButton.getId())
        pickDisplayedDate(this, windowEnd, endField, u"End Date");
    else if (source == filterButton.getId())
        refreshList();
    else if (source == selectEmployeeButton.getId())
        selectEmployee();
    else if (source == addButton.getId())
        addEntry();
    else if (source == editButton.getId())
        editEntry();
    else if (source == deleteButton.getId())
        deleteEntry();
    else if (source == closeButton.getId())
        closeWindow();
}
