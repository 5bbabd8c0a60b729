/*
 * Runs the entry form for one commission payment, and serves as the base of payment forms with
 * extra rows. The opener fills the public values or calls loadFrom, onOpening puts them into the
 * widgets, and readForm copies the widgets back for storeInto.
 */
#include "app/employees/App_CommissionsPaymentFormDialog.h"

#include "app/shell/employeeChoices.h"
#include "records/operations/CommissionsPayment.h"
#include "ui/windowing/zekTablePanel.h"

App_CommissionsPaymentFormDialog::App_CommissionsPaymentFormDialog()
    : App_CommissionsPaymentFormDialog(u"Commissions Payment", 300) {}

// The title and height are only kept here; onOpening uses them, so a derived form sets its own by
// passing them to this constructor.
App_CommissionsPaymentFormDialog::App_CommissionsPaymentFormDialog(const zekString& title, int height)
    : formTitle(title), formHeight(height) {}

App_CommissionsPaymentFormDialog::~App_CommissionsPaymentFormDialog() = default;

void App_CommissionsPaymentFormDialog::loadEmployees() {
    fillEmployeeChoices(employeeList);
}

void App_CommissionsPaymentFormDialog::onOpening(WindowEvent&) {
    layoutForm(formTitle, 550, formHeight, {180, 120, zekTablePanel::FILL, 100, 100});
    addFieldRow(amountLabel, u"Payment Amount:", amountField, 1);
    // Called on opening and not from the constructor, where a derived class's override would not
    // be reached yet.
    addOwnRows();
    addFieldRow(referenceLabel, u"Reference Number:", referenceField, 4);
    addFieldRow(noteLabel, u"Note:", noteField, 4);
    addFieldRow(employeeLabel, u"Paid By Employee:", employeeList, 3);
    endLayout();
    // The choices must be in the list before selectValue can find the employee's id among them.
    loadEmployees();
    employeeList.selectValue(paidByEmployeeId);
    referenceField.setText(referenceNumber);
    noteField.setText(note);
}

// Stops with 0 at the first failed check. The employee id may then have been copied already, so
// the values count only after a return of 1.
int App_CommissionsPaymentFormDialog::readForm() {
    if (!checkDate()) return 0;
    employeeList.getSelectedValue(paidByEmployeeId);
    if (!readAmount()) return 0;
    referenceField.getText(referenceNumber);
    noteField.getText(note);
    return 1;
}

void App_CommissionsPaymentFormDialog::loadFrom(const CommissionsPayment& payment) {
    loadPayment(payment);
}

// Writes just the five fields of the form, so whatever else the record holds stays as it was
// loaded.
void App_CommissionsPaymentFormDialog::storeInto(CommissionsPayment& payment) const {
    storePayment(payment);
}
