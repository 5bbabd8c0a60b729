#include "app/sales/App_OverPaymentAllocationDialog.h"

#include "app/shell/employeeChoices.h"
#include "records/core/lineTaxes.h"
#include "ui/windowing/messageServices.h"
#include "ui/windowing/zekApplication.h"
#include "ui/windowing/zekTablePanel.h"

#include <cmath>

namespace {

// Empty text reads as 0.
double amountOf(const zekTextField& field) {
    return field.getText().toDouble();
}

zekString twoDecimals(double value) {
    return zekString::fromDouble(value, 2);
}

} // namespace

App_OverPaymentAllocationDialog::App_OverPaymentAllocationDialog(double orderTotal, double totalPaid) {
    setDefaultActionOnEnter(1);
    setCancelActionOnEscape(1);
    const zekString totalText = twoDecimals(orderTotal);
    const zekString paidText = twoDecimals(totalPaid);
    // The refund is the difference of the amounts as shown, so the fields add up on screen.
    balanceField.setText(totalText);
    overPaymentField.setText(paidText);
    refundField.setText(twoDecimals(paidText.toDouble() - totalText.toDouble()));
}

App_OverPaymentAllocationDialog::~App_OverPaymentAllocationDialog() = default;

void App_OverPaymentAllocationDialog::onOpening(WindowEvent&) {
    setSize(450, 280);
    setTitle(u"Overpayment Allocation");
    setCentered(1);
    result = 0;
    okButton.setText(u"OK");
    cancelButton.setText(u"Cancel");
    okButton.setActionHandler(this);
    cancelButton.setActionHandler(this);
    balanceCaption.setText(u"Balance:");
    overPaymentCaption.setText(u"Over-Payment Amount:");
    tipCaption.setText(u"Tip (Gratuity) Amount:");
    refundCaption.setText(u"Refund Amount:");
    employeeCaption.setText(u"Assign Tip to Employee:");
    balanceField.setEnabled(0);
    overPaymentField.setEnabled(0);

    zekTablePanel* content = getContentPanel();
    if (content != nullptr) {
        content->setMargins(20, 20, 20, 20);
        for (int size : {zekTablePanel::FILL, 100, 100}) content->addColumn(size, -1);
        for (int size : {25, 25, 25, 25, 25, 15, 30}) content->addRow(size, -1);
        content->add(&balanceCaption, 0, 0, 1, 1);
        content->add(&balanceField, 1, 0, 1, 1);
        content->add(&overPaymentCaption, 0, 1, 1, 1);
        content->add(&overPaymentField, 1, 1, 1, 1);
        content->add(&refundCaption, 0, 2, 1, 1);
        content->add(&refundField, 1, 2, 1, 1);
        content->add(&tipCaption, 0, 3, 1, 1);
        content->add(&tipField, 1, 3, 1, 1);
        content->add(&employeeCaption, 0, 4, 1, 1);
        content->add(&employeeSelector, 1, 4, 2, 1);
        content->add(&okButton, 1, 6, 1, 1);
        content->add(&cancelButton, 2, 6, 1, 1);
    }
    tipField.setDataChangeHandler(this);
    refundField.setDataChangeHandler(this);
    if (amountOf(refundField) >= 0.01) setFocus(&tipField);

    fillEmployeeChoices(employeeSelector);
}

void App_OverPaymentAllocationDialog::setRemainder(zekTextField& field, const zekTextField& other) {
    // In cents, the other figure at two places as the sale counts it: a tip typed to fractional
    // cents leaves the refund the sale will give back, and the two always add up to the excess.
    const long long excess = moneyCents(amountOf(overPaymentField)) - moneyCents(amountOf(balanceField));
    field.setText(twoDecimals(static_cast<double>(excess - moneyCents(amountOf(other))) / 100));
}

void App_OverPaymentAllocationDialog::dataChanged(ChangeEvent* event) {
    if (event == nullptr) return;
    if (event->sourceId == tipField.getId())
        setRemainder(refundField, tipField);
    else if (event->sourceId == refundField.getId())
        setRemainder(tipField, refundField);
}

void App_OverPaymentAllocationDialog::acceptAllocation() {
    tip = amountOf(tipField);
    refund = amountOf(refundField);
    tipEmployee = zekString();
    // Tip and refund share the excess: neither below zero, so the refund never passes the excess.
    if (std::round(tip * 100) < 0 || std::round(refund * 100) < 0) {
        showErrorMessage(u"Neither the tip nor the refund amount may be below zero", u"Invalid Amount");
        return;
    }
    if (isTip(tip)) {
        employeeSelector.getSelectedValue(tipEmployee);
        if (tipEmployee.length() == 0) {
            showErrorMessage(u"Please select the employee to whom the tip amount should go",
                             u"Missing Selection");
            return;
        }
    }
    result = 1;
    closeWindow();
}

void App_OverPaymentAllocationDialog::cancelAllocation() {
    result = 0;
    closeWindow();
}

void App_OverPaymentAllocationDialog::actionPerformed(ActionEvent* event) {
    if (event == nullptr) return;
    if (event->getSourceId() == okButton.getId())
        acceptAllocation();
    else if (event->getSourceId() == cancelButton.getId())
        cancelAllocation();
}
