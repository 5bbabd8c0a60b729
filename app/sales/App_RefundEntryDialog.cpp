/*
 * Runs a modal form for one refund and, for a new refund, saves what was entered. The opener sets
 * the public values and shows the dialog, onOpening copies them into the widgets, and acceptRefund
 * or cancelRefund sets accepted and closes. Some public values change before acceptance, so
 * openers read them only once isAccepted gives 1. Rows are written by enterNewRefund or another
 * opener after the close, not by the dialog.
 */
#include "app/sales/App_RefundEntryDialog.h"

#include "app/sales/salesScreenKit.h"
#include "app/sales/shiftCounting.h"
#include "app/shell/RecordSelector.h"
#include "foundation/dates.h"
#include "records/core/Customer.h"
#include "records/core/PaymentMethod.h"
#include "records/core/Refund.h"
#include "ui/dialogs/zekCalendarDialog.h"
#include "ui/windowing/events.h"
#include "ui/windowing/messageServices.h"
#include "ui/windowing/zekApplication.h"
#include "ui/windowing/zekTablePanel.h"

#include <vector>

// resetValues empties customerId, so the argument is stored after it.
App_RefundEntryDialog::App_RefundEntryDialog(const zekString& customer, int customerShown, int dateShown) {
    setTitle(u"Refund Entry");
    resetValues();
    customerId = customer;
    showCustomer = customerShown;
    showDate = dateShown;
    dateField.setText(formatDateForDisplay(refundDate));
}

App_RefundEntryDialog::~App_RefundEntryDialog() = default;

void App_RefundEntryDialog::resetValues() {
    amountField.setDecimalPlaces(2);
    customerId = zekString();
    refundMethod = zekString();
    note = zekString();
    todayYmd(refundDate);
    amount = 0;
}

void App_RefundEntryDialog::onOpening(WindowEvent&) {
    setTitle(u"Refund Entry");
    setCentered(1);
    // A close that goes through neither accept nor cancel then counts as not accepted.
    accepted = 0;
    setUpImageButtons(this, {{&okButton, u"OK", u"ok.gif"},
                             {&cancelButton, u"Cancel", u"cancel.gif"},
                             {&dateButton, u"Date", u"calendar.gif"},
                             {&customerButton, u"Customer", u"select.gif"}});
    customerCaption.setText(u"Customer:");
    dateCaption.setText(u"Refund Date:");
    methodCaption.setText(u"Refund Method:");
    noteCaption.setText(u"Note:");
    amountCaption.setText(u"Refund Amount:");
    customerField.setEnabled(0);
    dateField.setEnabled(0);
    dateField.setAlignment(kAlignCentred);

    int buttonsRow = 0;
    if (zekTablePanel* content = getContentPanel()) {
        content->setMargins(20, 20, 20, 20);
        for (int size : {140, 120, zekTablePanel::FILL, 80, 100}) content->addColumn(size, -1);
        int row = 0;
        if (showDate) {
            content->addRow(25, -1);
            content->add(&dateCaption, 0, row, 1, 1);
            content->add(&dateField, 1, row, 3, 1);
            content->add(&dateButton, 4, row, 1, 1);
            ++row;
        }
        if (showCustomer) {
            content->addRow(25, -1);
            content->add(&customerCaption, 0, row, 1, 1);
            content->add(&customerField, 1, row, 2, 1);
            content->add(&customerButton, 4, row, 1, 1);
            ++row;
        }
        content->addRow(25, -1);
        content->add(&methodCaption, 0, row, 1, 1);
        content->add(&methodCombo, 1, row, 1, 1);
        ++row;
        content->addRow(25, -1);
        content->add(&amountCaption, 0, row, 1, 1);
        content->add(&amountField, 1, row, 1, 1);
        ++row;
        content->addRow(25, -1);
        content->add(&noteCaption, 0, row, 1, 1);
        content->add(&noteField, 1, row, 4, 1);
        content->addRow(15, -1);
        content->addRow(30, -1);
        // row is the note's row here, then come a gap and the buttons. With date and customer
        // shown the note is row 4, the buttons row 6 and the height 6 * 25 + 100 = 250; with
        // neither, the height is 200.
        buttonsRow = row + 2;
        content->add(&okButton, 3, buttonsRow, 1, 1);
        content->add(&cancelButton, 4, buttonsRow, 1, 1);
    }
    setSize(500, buttonsRow * 25 + 100);

    // The choice is made on a copy, so customerId changes only in acceptRefund. The walk-in id
    // gets a fixed text with no record loaded. An id whose record fails to load still counts as a
    // chosen customer, though no name is set.
    workingCustomerId = customerId;
    if (workingCustomerId.length() > 0) {
        zekString walkIn;
        getApplication().getWalkInCustomerId(walkIn);
        Customer customer;
        if (workingCustomerId.equalsNoCase(walkIn))
            customerField.setText(u"Walk-in Customer");
        else if (customer.loadByZekuid(workingCustomerId))
            customerField.setText(customer.Name);
    }

    methodCombo.removeAllItems();
    std::vector<PaymentMethod> methods;
    PaymentMethod::loadAllActive(methods);
    // The item shows the method's name but carries its type, so refundMethod and the saved
    // PaymentType hold the type.
    for (const PaymentMethod& method : methods)
        if (method.PaymentType.equalsNoCase(PaymentMethod::cashTypeName()) ||
            method.PaymentType.equalsNoCase(PaymentMethod::checkTypeName()))
            methodCombo.addItem(method.Name, method.PaymentType, 0);

    if (refundDate.length() > 0) dateField.setText(formatDateForDisplay(refundDate));
    if (refundMethod.length() > 0) methodCombo.selectValue(refundMethod);
    amountField.setValue(zekString::fromDouble(amount, 2));
    if (note.length() > 0) noteField.setText(note);
    noteField.setEnabled(noteLocked ? 0 : 1);
    setDefaultActionOnEnter(1);
    setCancelActionOnEscape(1);
}

void App_RefundEntryDialog::actionPerformed(ActionEvent* event) {
    if (event == nullptr) return;
    const std::int64_t source = event->getSourceId();
    if (source == okButton.getId())
        acceptRefund();
    else if (source == cancelButton.getId())
        cancelRefund();
    else if (source == dateButton.getId() && showDate)
        pickDate();
    else if (source == customerButton.getId() && showCustomer)
        pickCustomer();
}

void App_RefundEntryDialog::pickDate() {
    // A cancelled calendar leaves refundDate alone. A picked day is stored at once, while a picked
    // customer waits in workingCustomerId for acceptance.
    zekString picked = refundDate;
    int day = 0, month = 0, year = 0;
    if (!zekCalendarDialog::getDate(this, picked, day, month, year, zekString())) return;
    refundDate = picked;
    dateField.setText(formatDateForDisplay(refundDate));
}

void App_RefundEntryDialog::pickCustomer() {
    RecordSelector selector;
    zekString id, name;
    if (!selector.selectCustomer(this, id, name, 0, 0, 0, 0)) return;
    workingCustomerId = id;
    customerField.setText(name);
}

// The first failed check shows its message and leaves the dialog open. Values are stored between
// the checks, so accepted is set last, when all have passed.
void App_RefundEntryDialog::acceptRefund() {
    if (refundDate.length() == 0) {
        showErrorMessage(u"Refund date is not set", zekString());
        return;
    }
    if (workingCustomerId.length() == 0) {
        showErrorMessage(u"Please select the customer to whom the refund is issued", zekString());
        return;
    }
    customerId = workingCustomerId;
    methodCombo.getSelectedValue(refundMethod);
    // An empty method is refused only when there was something to choose; with no active cash or
    // check method the refund goes on without one.
    if (refundMethod.length() == 0 && methodCombo.getItemCount() > 0) {
        showErrorMessage(u"Please select the refund method", zekString());
        return;
    }
    amount = fieldNumber(amountField.getValue());
    // Zero, negative amounts and 0.01 itself are refused; the 1e-9 absorbs binary rounding. 0.02
    // is the smallest two-decimal amount that passes.
    if (amount <= 0.01 + 1e-9) {
        showErrorMessage(u"Refund amount is not set", zekString());
        return;
    }
    if (!noteLocked) note = noteField.getText();
    accepted = 1;
    closeWindow();
}

void App_RefundEntryDialog::cancelRefund() {
    accepted = 0;
    closeWindow();
}

// Without acceptance the caller's refund is untouched. After a failed save it holds the entered
// values although the result is 0, so callers must go by the result.
int enterNewRefund(zekComponent* owner, const zekString& customerId, Refund& refund) {
    App_RefundEntryDialog dialog(customerId, 1, 1);
    dialog.showModal(owner);
    if (!dialog.isAccepted()) return 0;
    refund = Refund();
    refund.CustomerID = dialog.customerId;
    refund.RefundDate = dialog.refundDate;
    refund.PaymentType = dialog.refundMethod;
    refund.Note = dialog.note;
    refund.RefundAmount = dialog.amount;
    // The cashier who pays it out, so the shift close counts it against that drawer.
    refund.EmployeeID = getApplication().getCurrentUserId();
    zekString error;
    if (refund.save(error)) return 1;
    showErrorMessage(owner, u"Error saving this refund: " + error, zekString());
    return 0;
}
