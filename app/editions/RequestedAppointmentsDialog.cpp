/*
 * Shows the active appointment requests in a grid and lets the user edit, delete or book the
 * selected one. Each action takes the row's key from selectedId, and editing and booking then load
 * the record afresh, so they work on stored data rather than on the grid's text. After a change
 * the grid is filled again through reload, which is also what first fills it on opening.
 */
#include "app/editions/RequestedAppointmentsDialog.h"

#include "app/editions/AppointmentRequestDialog.h"
#include "app/editions/availableTimeSlots.h"
#include "app/shell/imageButtons.h"
#include "records/operations/AppointmentRequest.h"
#include "ui/grids/zekGridType.h"
#include "ui/windowing/events.h"
#include "ui/windowing/messageServices.h"
#include "ui/windowing/zekTablePanel.h"

namespace {

constexpr int kLeft = 0;
constexpr int kCentred = 4;

} // namespace

RequestedAppointmentsDialog::RequestedAppointmentsDialog() {
    setTitle(u"Requested Appointments");
    setUpImageButtons(this, {{&slotsButton, u"Show Available Time Slots", u"view.gif"},
                             {&editButton, u"Edit", u"edit.gif"},
                             {&deleteButton, u"Delete", u"delete.gif"},
                             {&closeButton, u"Close", u"close.gif"}});
    // Makes the grid's mouse events arrive in mousePerformed, which the double click relies on.
    list.setMouseHandler(this);
}

RequestedAppointmentsDialog::~RequestedAppointmentsDialog() = default;

void RequestedAppointmentsDialog::onOpening(WindowEvent&) {
    setSize(1200, 500);
    setCentered(1);
    zekTablePanel* content = getContentPanel();
    if (content != nullptr) {
        content->setMargins(10, 20, 10, 10);
        // Seven columns, all spanned by the list. The filling column 3 takes up the spare width
        // and pushes Close, in column 6, to the right edge, away from the buttons that act on a
        // row.
        for (int size : {220, 100, 100, zekTablePanel::FILL, 80, 5, 80}) content->addColumn(size, -1);
        for (int size : {zekTablePanel::FILL, 10, 30}) content->addRow(size, -1);
        content->add(&list, 0, 0, 7, 1);
        content->add(&slotsButton, 0, 2, 1, 1);
        content->add(&editButton, 1, 2, 1, 1);
        content->add(&deleteButton, 2, 2, 1, 1);
        content->add(&closeButton, 6, 2, 1, 1);
    }
    list.reset();
    list.setTitle(u"Requested Appointments");
    list.setShowRowNumbers(0);
    list.addColumn(u"CustomerName", u"Customer", 2, kLeft, 0, zekGridType::Text);
    list.addColumn(u"Telephone", u"Telephone", 1, kCentred, 0, zekGridType::Text);
    list.addColumn(u"StylistName", u"Requested<br>Stylist", 2, kLeft, 0, zekGridType::Text);
    list.addColumn(u"FromDate", u"From Date", 1, kCentred, 0, zekGridType::Date);
    list.addColumn(u"ToDate", u"To Date", 1, kCentred, 0, zekGridType::Date);
    list.addColumn(u"FromTime", u"From Time", 1, kCentred, 0, zekGridType::Time);
    list.addColumn(u"ToTime", u"To Time", 1, kCentred, 0, zekGridType::Time);
    list.addColumn(u"AppointmentLengthInMinutes", u"Appointment<br>Length", 1, kCentred, 0,
                   zekGridType::Text);
    result = 0;
    // The load comes last, once the columns it fills are defined.
    reload();
}

void RequestedAppointmentsDialog::reload() {
    // The filter is added anew on each reload, so the earlier one is cleared first; otherwise they
    // would pile up with every edit or delete.
    list.clearFilters();
    list.addFilter(u"isactive", u"=", u"Y", 0, 0);
    list.load(AppointmentRequest::tableName(), u"CreatedDate", 1);
}

int RequestedAppointmentsDialog::selectedId(const zekString& warning, zekString& id) {
    const std::int64_t row = list.getSelectedRow();
    // Row 0 is a valid selection; only a negative index means none. In that case id is left
    // untouched and callers must stop.
    if (row < 0) {
        showWarningMessage(warning, zekString());
        return 0;
    }
    list.getValue(row, u"zekuid", id);
    return 1;
}

// Reached from both the Edit button and a double click. The form works on a copy of the values,
// and the record takes them over only when the form ends with result 1, so abandoning it changes
// nothing.
void RequestedAppointmentsDialog::editRequest() {
    zekString id;
    if (!selectedId(u"Please select an appointment request your wish to edit", id)) return;
    AppointmentRequest request;
    if (!request.loadByZekuid(id)) return;
    AppointmentRequestDialog form;
    form.values = requestValuesOf(request);
    form.showModal(this);
    if (form.getResult() != 1) return;
    copyRequestValues(form.values, request);
    zekString message;
    if (!request.save(message))
        showErrorMessage(u"Error updating the selected appointment request", zekString());
    // Runs after a failed save too, so the list shows what is actually stored.
    reload();
}

// Searches with the stored stylist, dates, times and length, and hands over the customer's details
// for the booking.
void RequestedAppointmentsDialog::showSlots() {
    zekString id;
    if (!selectedId(u"Please select an appointment request first", id)) return;
    AppointmentRequest request;
    if (!request.loadByZekuid(id)) return;
    const SlotRequest search{request.StylistID, request.FromDate, request.ToDate,
                             request.FromTime,  request.ToTime,   request.AppointmentLengthInMinutes};
    // The request is deleted only after the slot dialog reports success. If the user leaves
    // without booking, it stays on the list.
    if (!showAvailableTimeSlots(this, search, request.CustomerID, request.CustomerName, request.Telephone,
                                request.Note))
        return;
    AppointmentRequest::deleteRow(id);
    reload();
    showInformationMessage(u"Appointment booked successfully", zekString());
}

void RequestedAppointmentsDialog::deleteRequest() {
    zekString id;
    if (!selectedId(u"Please select an appointment request your wish to delete", id)) return;
    // Anything but an explicit Yes keeps the request.
    if (showQuestionMessage(u"Are you sure you want to delete the selected request?", u"Confirm Deletion",
                            kQuestionYesNo) != kAnswerYes)
        return;
    AppointmentRequest::deleteRow(id);
    reload();
}

// The Close button ends here, so closing with it gives result 1, while cancelAction gives 0.
void RequestedAppointmentsDialog::defaultAction() {
    result = 1;
    closeWindow();
}

void RequestedAppointmentsDialog::cancelAction() {
    result = 0;
    closeWindow();
}

void RequestedAppointmentsDialog::mousePerformed(MouseEvent* event) {
    if (event != nullptr && event->clickCount > 1 && event->getSourceId() == list.getId()) editRequest();
}

void RequestedAppointmentsDialog::actionPerformed(ActionEvent* event) {
    if (event == nullptr) return;
    const std::int64_t source = event->getSourceId();
    if (source == slotsButton.getId())
        showSlots();
    else if (source == editButton.getId())
        editRequest();
    else if (source == deleteButton.getId())
        deleteRequest();
    else if (source == closeButton.getId())
        defaultAction();
}
