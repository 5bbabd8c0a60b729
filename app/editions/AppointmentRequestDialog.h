#pragma once

#include "ui/widgets/zekButton.h"
#include "ui/widgets/zekComboBox.h"
#include "ui/widgets/zekDateSelector.h"
#include "ui/widgets/zekLabel.h"
#include "ui/widgets/zekSpinner.h"
#include "ui/widgets/zekTextField.h"
#include "ui/widgets/zekTimeSelector.h"
#include "ui/windowing/handlers.h"
#include "ui/windowing/zekDialog.h"

#include <array>

// What the request form carries between its opener and its fields.
struct AppointmentRequestValues {
    zekString customerId;
    zekString customerName;
    zekString stylistId;
    zekString stylistName;
    zekString requestedService;
    zekString note;
    zekString telephone;
    zekString fromDate;
    zekString fromTime;
    zekString toDate;
    zekString toTime;
    int lengthInMinutes = 15;
};

class AppointmentRequest;

// The request's values from a waiting-list row and back into one.
AppointmentRequestValues requestValuesOf(const AppointmentRequest& request);
void copyRequestValues(const AppointmentRequestValues& values, AppointmentRequest& request);

// "Appointment Request - Waiting list": one request. OK searches the free slots at once; when one
// is booked the form ends with 0 (nothing to put on the waiting list), otherwise with 1 and the
// values for the opener to store. The form itself stores nothing.
class AppointmentRequestDialog : public zekDialog {
public:
    AppointmentRequestDialog();
    ~AppointmentRequestDialog() override;

    void onOpening(WindowEvent& event) override;
    // Closes with 1, without checks or search.
    void defaultAction() override;
    void cancelAction() override;
    void actionPerformed(ActionEvent* event) override;

    void accept();

    int getResult() const { return result; }
    // Set when OK booked an appointment.
    int isBooked() const { return booked; }

    AppointmentRequestValues values;

    zekTextField customerField;
    zekButton customerButton;
    zekTextField telephoneField;
    zekComboBox stylistList;
    zekComboBox serviceList;
    zekTextField noteField;
    zekDateSelector fromDate;
    zekDateSelector toDate;
    zekTimeSelector fromTime;
    zekTimeSelector toTime;
    zekSpinner lengthSpinner;
    zekButton okButton;
    zekButton cancelButton;

private:
    int result = 0;
    int booked = 0;
    std::array<zekLabel, 10> labels;
};

// Shows the form over the owner; a request that booked nothing goes on the waiting list, stamped
// with the logged-in employee. 1 when a request was saved or a slot booked.
int requestAppointment(zekComponent* owner);
