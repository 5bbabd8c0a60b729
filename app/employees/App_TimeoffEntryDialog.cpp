/*
 * Edits the values of one absence in a modal form, and supplies the calendar picker that the
 * absence list uses too. onOpening shows the owner's values. The employee and the dates change as
 * soon as they are picked, while the days, the taken mark and the note are read from their widgets
 * only in validateAndClose. The owner must therefore check isAccepted before using any value.
 */
#include "app/employees/App_TimeoffEntryDialog.h"

#include "app/shell/RecordSelector.h"
#include "app/shell/imageButtons.h"
#include "foundation/dates.h"
#include "foundation/paths.h"
#include "records/core/Employee.h"
#include "ui/dialogs/zekCalendarDialog.h"
#include "ui/windowing/messageServices.h"
#include "ui/windowing/zekApplication.h"
#include "ui/windowing/zekTablePanel.h"

namespace {

constexpr int kCentred = 4;

// The whole number that the text begins with; 0 when it begins with none.
int leadingWholeNumber(const zekString& text) {
    return static_cast<int>(text.toLong());
}

} // namespace

App_TimeoffEntryDialog::App_TimeoffEntryDialog() {
    setTitle(u"Timeoff Entry");
    // Enter stays with the focused field: it starts a new line of the note.
    setCancelActionOnEscape(1);
}

App_TimeoffEntryDialog::~App_TimeoffEntryDialog() = default;

void App_TimeoffEntryDialog::onOpening(WindowEvent&) {
    // Reset on each opening, so that a form shown again does not still count as accepted from the
    // time before.
    accepted = 0;
    setSize(500, 340);
    setCentered(1);
    employeeCaption.setText(u"Employee:");
    startCaption.setText(u"Start Date:");
    returnCaption.setText(u"Return Date:");
    daysCaption.setText(u"Number of Days:");
    noteCaption.setText(u"Note:");
    // The employee and both dates are display only; they change through their select buttons,
    // which keep the stored value and the shown text in step.
    employeeField.setEnabled(0);
    startField.setEnabled(0);
    startField.setAlignment(kCentred);
    returnField.setEnabled(0);
    returnField.setAlignment(kCentred);
    setUpImageButtons(this, {{&selectEmployeeButton, u"Select Employee", u"select.gif"},
                             {&selectStartButton, u"Select Start Date", u"calendar.gif"},
                             {&selectEndButton, u"Select End Date", u"calendar.gif"},
                             {&okButton, u"OK", u"ok.gif"},
                             {&cancelButton, u"Cancel", u"cancel.gif"}});
    takenBox.setText(u"Already Taken");

    zekTablePanel* content = getContentPanel();
    if (content != nullptr) {
        content->setMargins(20, 20, 20, 20);
        for (int size : {180, 120, zekTablePanel::FILL, 80, 80}) content->addColumn(size, -1);
        for (int size : {30, 30, 30, 30, 30, 60, 15, 30}) content->addRow(size, -1);
        content->add(&employeeCaption, 0, 0, 1, 1);
        content->add(&employeeField, 1, 0, 2, 1);
        content->add(&selectEmployeeButton, 3, 0, 2, 1);
        content->add(&startCaption, 0, 1, 1, 1);
        content->add(&startField, 1, 1, 1, 1);
        content->add(&selectStartButton, 2, 1, 3, 1);
        content->add(&returnCaption, 0, 2, 1, 1);
        content->add(&returnField, 1, 2, 1, 1);
        content->add(&selectEndButton, 2, 2, 3, 1);
        content->add(&daysCaption, 0, 3, 1, 1);
        content->add(&daysField, 1, 3, 1, 1);
        content->add(&takenBox, 1, 4, 4, 1);
        content->add(&noteCaption, 0, 5, 1, 1);
        content->add(&noteArea, 1, 5, 4, 1);
        content->add(&okButton, 3, 7, 1, 1);
        content->add(&cancelButton, 4, 7, 1, 1);
    }

    if (startDate.length() > 0) startField.setText(formatDateForDisplay(startDate));
    if (returnDate.length() > 0) returnField.setText(formatDateForDisplay(returnDate));
    Employee employee;
    // When the id has no loadable record the field stays blank, but employeeId keeps its value.
    if (employeeId.length() > 0 && employee.loadByZekuid(employeeId))
        employeeField.setText(employee.FirstName + u" " + employee.LastName);
    // A count of 0 is shown as it is and is refused on OK, so the user has to enter the days.
    daysField.setText(zekString::fromLong(numberOfDays));
    takenBox.setChecked(isTaken);
    noteArea.setText(note);
}

void App_TimeoffEntryDialog::defaultAction() {
    validateAndClose();
}

// Picks made before cancelling remain in the public values; only the cleared flag tells the owner
// to ignore them.
void App_TimeoffEntryDialog::cancelAction() {
    accepted = 0;
    closeWindow();
}

int pickDisplayedDate(zekComponent* owner, zekString& date, zekTextField& field, const zekString& title) {
    // The calendar works on a copy, so cancelling it leaves both the date and the field unchanged.
    // The separate day, month and year are required by the call and not used afterwards.
    zekString picked = date;
    int day = 0, month = 0, year = 0;
    if (!zekCalendarDialog::getDate(owner, picked, day, month, year, title)) return 0;
    date = picked;
    field.setText(formatDateForDisplay(date));
    return 1;
}

void App_TimeoffEntryDialog::actionPerformed(ActionEvent* event) {
    if (event == nullptr) return;
    const int source = event->getSourceId();
    if (source == selectEmployeeButton.getId()) {
        RecordSelector selector;
        zekString id, name;
        if (!selector.selectEmployee(this, id, name)) return;
        // The selector returns the name along with the id, so no employee record has to be loaded
        // here.
        employeeId = id;
        employeeField.setText(name);
    } else if (source == selectStartButton.getId()) {
        pickDisplayedDate(this, startDate, startField, u"Start Date");
    } else if (source == selectEndButton.getId()) {
        pickDisplayedDate(this, returnDate, returnField, u"Return Date");
    } else if (source == okButton.getId()) {
        validateAndClose();
    } else if (source == cancelButton.getId()) {
        cancelAction();
    }
}

// Reports the first failed check only and leaves the form open. The length checks come before the
// comparison, so that it sees two full dates. As "YYYYMMDD" numbers they compare in calendar
// order: 20241231 is below 20250102. Equal dates are refused, so one day off on 20240701 needs the
// return date 20240702. The number of days is the user's own count and is not compared with the
// dates.
void App_TimeoffEntryDialog::validateAndClose() {
    const char16_t* refusal = nullptr;
    // Text after the number is ignored, so "3 days" counts as 3; text without a leading number
    // gives 0 and fails the last check.
    const int days = leadingWholeNumber(daysField.getText());
    if (employeeId.length() == 0)
        refusal = u"Employee not selected";
    else if (startDate.length() != 8)
        refusal = u"Start date is not set";
    else if (returnDate.length() != 8)
        refusal = u"Return date is not set";
    else if (startDate.toLong() >= returnDate.toLong())
        refusal = u"Return date must be later than the Start date";
    else if (days <= 0)
        refusal = u"Number of Days is not set";
    if (refusal != nullptr) {
        showErrorMessage(refusal, u"");
        return;
    }
    // Values are taken over only once every check has passed, and the flag is set before the
    // window closes, so the owner finds it when showModal returns.
    numberOfDays = days;
    isTaken = takenBox.isChecked();
    note = noteArea.getText();
    accepted = 1;
    closeWindow();
}
