/*
 * Collects one appointment request, tries to book it at once, and otherwise lets it be stored as a
 * waiting-list row. The values member carries the data: onOpening copies it into the fields, the
 * customer button writes the chosen customer straight into it, and accept reads the other fields
 * back after its checks. requestAppointment runs the whole course and is the one place here that
 * saves a request. It tells the outcomes apart by two flags, booked and result.
 */
#include "app/editions/AppointmentRequestDialog.h"

#include "app/editions/availableTimeSlots.h"
#include "app/shell/RecordSelector.h"
#include "app/shell/imageButtons.h"
#include "records/core/Employee.h"
#include "records/core/Product.h"
#include "records/core/recordSupport.h"
#include "records/operations/AppointmentRequest.h"
#include "ui/windowing/events.h"
#include "ui/windowing/messageServices.h"
#include "ui/windowing/zekApplication.h"
#include "ui/windowing/zekTablePanel.h"

// The list is positional and must follow the member order of AppointmentRequestValues, where each
// date is followed by its time. Nearly all members are strings, so two swapped entries would still
// compile and silently mix up the data.
AppointmentRequestValues requestValuesOf(const AppointmentRequest& r) {
    return {r.CustomerID,       r.CustomerName, r.StylistID, r.StylistName,
            r.RequestedService, r.Note,         r.Telephone, r.FromDate,
            r.FromTime,         r.ToDate,       r.ToTime,    r.AppointmentLengthInMinutes};
}

// Sets only the fields the form knows; others, such as EmployeeID, are left to the caller.
void copyRequestValues(const AppointmentRequestValues& v, AppointmentRequest& request) {
    request.CustomerID = v.customerId;
    request.CustomerName = v.customerName;
    request.StylistID = v.stylistId;
    request.StylistName = v.stylistName;
    request.Telephone = v.telephone;
    request.RequestedService = v.requestedService;
    request.Note = v.note;
    request.FromDate = v.fromDate;
    request.ToDate = v.toDate;
    request.FromTime = v.fromTime;
    request.ToTime = v.toTime;
    request.AppointmentLengthInMinutes = v.lengthInMinutes;
}

AppointmentRequestDialog::AppointmentRequestDialog() {
    setTitle(u"Appointment Request - Waiting list");
    setUpImageButtons(this, {{&customerButton, u"Customer", u"select.gif"},
                             {&okButton, u"OK", u"ok.gif"},
                             {&cancelButton, u"Cancel", u"cancel.gif"}});
    // The lists are filled in the constructor because onOpening selects entries in them. Both
    // queries leave out records whose isactive is "N", so a blank value does not by itself count
    // as inactive.
    std::vector<Employee> stylists;
    recordLoadList(stylists, {{u"IsServiceStaff", zekString(u"Y")}, {u"isactive", zekString(u"N"), u"<>"}});
    for (const Employee& e : stylists) stylistList.addItem(e.FirstName + u" " + e.LastName, e.zekuid, 1);
    std::vector<Product> services;
    recordLoadList(services, {{u"IsServiceProduct", zekString(u"Y")}, {u"isactive", zekString(u"N"), u"<>"}});
    // The product name is both text and value, unlike the stylist list, whose value is the record
    // id. That is why accept can use the selected service directly as the note.
    for (const Product& p : services) serviceList.addItem(p.Name, p.Name, 1);
    lengthSpinner.setRange(15, 360, 15);
    lengthSpinner.setNumber(15);
}

AppointmentRequestDialog::~AppointmentRequestDialog() = default;

void AppointmentRequestDialog::onOpening(WindowEvent&) {
    setSize(650, 400);
    setCentered(1);
    zekTablePanel* content = getContentPanel();
    if (content != nullptr) {
        content->setMargins(10, 20, 10, 10);
        for (int size : {zekTablePanel::FILL, 170, 100, 170}) content->addColumn(size, -1);
        const char16_t* texts[10] = {u"Customer:",
                                     u"Telephone:",
                                     u"Requested Stylist:",
                                     u"Requested Service:",
                                     u"Note/Requested Service:",
                                     u"From Date:",
                                     u"To Date:",
                                     u"From Time:",
                                     u"To Time:",
                                     u"Length (In Minutes):"};
        for (int i = 0; i < 10; ++i) labels[i].setText(texts[i]);
        // Eleven rows, numbered 0 to 10. Rows 5 and 9 are the low ones, left empty as gaps, so
        // labels[5] starts in row 6 and the buttons sit in row 10.
        for (int height : {30, 30, 30, 30, 30, 15, 30, 30, 30, 10, 30}) content->addRow(height, -1);
        for (int row = 0; row < 5; ++row) content->add(&labels[row], 0, row, 1, 1);
        content->add(&customerField, 1, 0, 1, 1);
        content->add(&customerButton, 3, 0, 1, 1);
        content->add(&telephoneField, 1, 1, 1, 1);
        content->add(&stylistList, 1, 2, 3, 1);
        content->add(&serviceList, 1, 3, 3, 1);
        content->add(&noteField, 1, 4, 3, 1);
        content->add(&labels[5], 0, 6, 1, 1);
        content->add(&fromDate, 1, 6, 1, 1);
        content->add(&labels[6], 2, 6, 1, 1);
        content->add(&toDate, 3, 6, 1, 1);
        content->add(&labels[7], 0, 7, 1, 1);
        content->add(&fromTime, 1, 7, 1, 1);
        content->add(&labels[8], 2, 7, 1, 1);
        content->add(&toTime, 3, 7, 1, 1);
        content->add(&labels[9], 0, 8, 1, 1);
        content->add(&lengthSpinner, 1, 8, 1, 1);
        content->add(&okButton, 2, 10, 1, 1);
        content->add(&cancelButton, 3, 10, 1, 1);
    }
    // From here the fields take over what the opener put into values, so values must be filled
    // before the form is shown.
    if (values.customerId.length() > 0) customerField.setText(values.customerName);
    noteField.setText(values.note);
    telephoneField.setText(values.telephone);
    if (values.stylistId.length() > 0) stylistList.selectValue(values.stylistId);
    if (values.requestedService.length() > 0) serviceList.selectValue(values.requestedService);
    // Dates are passed on only with 8 characters and times only with 4. An empty or partial value
    // leaves the selector as it was.
    if (values.fromDate.length() == 8) fromDate.setDate(values.fromDate);
    if (values.toDate.length() == 8) toDate.setDate(values.toDate);
    if (values.fromTime.length() == 4) fromTime.setTime(values.fromTime);
    if (values.toTime.length() == 4) toTime.setTime(values.toTime);
    lengthSpinner.setNumber(values.lengthInMinutes);
    // The name cannot be typed, so it changes only through the customer button, which sets the id
    // and the name together.
    customerField.setEnabled(0);
    result = 0;
    booked = 0;
}

// Each failed check returns with the window still open and before the entered fields are copied
// into values. A request needs a customer, a positive length, and either a note or a service.
void AppointmentRequestDialog::accept() {
    if (values.customerId.length() == 0) {
        showErrorMessage(u"Please select/enter a customer", zekString());
        return;
    }
    zekString service;
    serviceList.getSelectedValue(service);
    zekString note = noteField.getText();
    note.trim();
    if (note.length() == 0) {
        if (service.length() == 0) {
            showErrorMessage(u"Please enter a note, or select a service", zekString());
            return;
        }
        // With the note left blank and a service "Haircut" selected, the request is stored with
        // the note "Haircut" as well.
        note = service;
    }
    zekString stylistId, stylistName;
    stylistList.getSelectedValue(stylistId);
    stylistList.getSelectedText(stylistName);
    stylistId.trim();
    zekString lengthText;
    lengthSpinner.getText(lengthText);
    const int length = lengthText.trim().toInt();
    if (length <= 0) {
        showErrorMessage(u"Please enter the appointment length", zekString());
        return;
    }
    // Stored before the search because the slot request is built from values, and because the
    // opener reads the same members after closing when nothing was booked.
    values.requestedService = service;
    values.note = note;
    values.stylistId = stylistId;
    values.stylistName = stylistName;
    values.lengthInMinutes = length;
    fromDate.getDate(values.fromDate);
    toDate.getDate(values.toDate);
    fromTime.getTime(values.fromTime);
    toTime.getTime(values.toTime);
    values.telephone = telephoneField.getText();
    values.telephone.trim();

    // Positional as well, but in another order than AppointmentRequestValues: both dates come
    // first, then both times.
    const SlotRequest request{values.stylistId, values.fromDate, values.toDate,
                              values.fromTime,  values.toTime,   values.lengthInMinutes};
    if (showAvailableTimeSlots(this, request, values.customerId, values.customerName, values.telephone,
                               values.note)) {
        booked = 1;
        showInformationMessage(u"Appointment booked successfully", zekString());
        // A booked request must not also reach the waiting list, so result is 0 here and booked
        // alone reports the success.
        result = 0;
    } else {
        result = 1;
    }
    closeWindow();
}

void AppointmentRequestDialog::defaultAction() {
    result = 1;
    closeWindow();
}

void AppointmentRequestDialog::cancelAction() {
    result = 0;
    closeWindow();
}

void AppointmentRequestDialog::actionPerformed(ActionEvent* event) {
    if (event == nullptr) return;
    const std::int64_t source = event->getSourceId();
    if (source == okButton.getId()) {
        accept();
    } else if (source == cancelButton.getId()) {
        cancelAction();
    } else if (source == customerButton.getId()) {
        RecordSelector selector;
        zekString id, name;
        // A selection that is given up leaves the earlier customer in place.
        if (!selector.selectCustomer(this, id, name, 1, 1, 0, 0)) return;
        values.customerId = id;
        values.customerName = name;
        customerField.setText(name);
    }
}

int requestAppointment(zekComponent* owner) {
    AppointmentRequestDialog form;
    form.showModal(owner);
    // Checked before result, because a booking also ends with result 0 and would otherwise be
    // taken for a cancel.
    if (form.isBooked()) return 1;
    if (form.getResult() != 1) return 0;
    AppointmentRequest request;
    copyRequestValues(form.values, request);
    // The employee is not part of the form's values, so it is stamped on the row just before
    // saving.
    request.EmployeeID = getApplication().getCurrentUserId();
    zekString message;
    if (!request.save(message)) {
        showErrorMessage(owner, message, zekString());
        return 0;
    }
    return 1;
}
