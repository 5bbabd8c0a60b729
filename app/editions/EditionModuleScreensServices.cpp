/*
 * Implements the service half of the class: loans, airtime, repairs, rentals and appointment
 * requests. Dialogs are built on the stack with the numbers they are to show, run modally and then
 * asked for their outcome, while the rental and appointment request calls are passed to free
 * functions that do the work.
 */
#include "app/editions/App_AirtimePaymentDialog.h"
#include "app/editions/App_GeneralRepair.h"
#include "app/editions/App_RepairOrderDialog.h"
#include "app/editions/AppointmentRequestDialog.h"
#include "app/editions/EditionModuleScreens.h"
#include "app/editions/LoanCalculator.h"
#include "app/editions/RequestedAppointmentsDialog.h"
#include "app/editions/rentals.h"

int EditionModuleScreens::showLoanCalculator(zekComponent* owner) {
    LoanCalculator calculator;
    calculator.showModal(owner);
    // The calculator has no outcome to report, so this is 1 however it was closed.
    return 1;
}

int EditionModuleScreens::showAirtimePayment(zekComponent* owner, const zekString& paymentNumber) {
    App_AirtimePaymentDialog dialog(paymentNumber);
    dialog.showModal(owner);
    // The answer tells whether the dialog counts as saved, not how it was closed; the two repair
    // screens work the same way.
    return dialog.isSaved();
}

int EditionModuleScreens::showRepairOrder(zekComponent* owner, const zekString& repairNumber) {
    App_RepairOrderDialog dialog(repairNumber);
    dialog.showModal(owner);
    return dialog.isSaved();
}

int EditionModuleScreens::showGeneralRepair(zekComponent* owner, const zekString& repairNumber,
                                            const zekString& customerId) {
    App_GeneralRepair dialog(repairNumber, customerId);
    dialog.showModal(owner);
    return dialog.isSaved();
}

int EditionModuleScreens::returnRental(zekComponent* owner, const zekString& productId,
                                       const zekString& serialNumber, const zekString& text) {
    // The leading :: is needed. Without it the name would find this member, which takes the same
    // arguments, and the method would call itself without end.
    return ::returnRental(owner, productId, serialNumber, text);
}

int EditionModuleScreens::checkRentalLine(zekComponent* owner, int isRental, const zekString& productId,
                                          const zekString& serialNumber, const zekString& customerId,
                                          zekString& warning) {
    // Qualified for the same reason; warning is passed by reference, so the free function can fill
    // the caller's string.
    return ::checkRentalLine(owner, isRental, productId, serialNumber, customerId, warning);
}

int EditionModuleScreens::showAppointmentRequest(zekComponent* owner) {
    return requestAppointment(owner);
}

int EditionModuleScreens::showRequestedAppointments(zekComponent* owner) {
    RequestedAppointmentsDialog dialog;
    dialog.showModal(owner);
    return dialog.getResult();
}
