#include "app/employees/PaymentFormDialog.h"

#include "foundation/dates.h"
#include "ui/dialogs/zekCalendarDialog.h"
#include "ui/windowing/events.h"
#include "ui/windowing/zekTablePanel.h"

PaymentFormDialog::PaymentFormDialog() {
    amountField.setDecimalPlaces(2);
}

PaymentFormDialog::~PaymentFormDialog() = default;

void PaymentFormDialog::layoutForm(const zekString& title, int w, int h, std::initializer_list<int> columns) {
    beginForm(title, w, h);
    prepareDialogButton(selectDateButton, u"Select Date", u"calendar.gif", this);
    dateField.setEnabled(0);
    dateField.setAlignment(4);
    if (paymentDate.length() > 0) dateField.setText(formatDateForDisplay(paymentDate));
    amountField.setValue(zekString::fromDouble(paymentAmount, 2));
    zekTablePanel& panel = layoutContent(20, 20, 20, 20, columns, {});
    columnCount = static_cast<int>(columns.size());
    panel.addRow(30, -1);
    dateLabel.setText(u"Payment Date:");
    panel.add(&dateLabel, 0, 0, 1, 1);
    panel.add(&dateField, 1, 0, 1, 1);
    panel.add(&selectDateButton, 2, 0, columnCount - 2, 1);
    nextRow = 1;
}

void PaymentFormDialog::addFieldRow(zekLabel& label, const zekString& caption, zekComponent& field,
                                    int span) {
    zekTablePanel& panel = *getContentPanel();
    panel.addRow(25, -1);
    label.setText(caption);
    panel.add(&label, 0, nextRow, 1, 1);
    panel.add(&field, 1, nextRow, span, 1);
    ++nextRow;
}

void PaymentFormDialog::endLayout() {
    zekTablePanel& panel = *getContentPanel();
    panel.addRow(15, -1);
    panel.addRow(30, -1);
    panel.add(&okButton, columnCount - 2, nextRow + 1, 1, 1);
    panel.add(&cancelButton, columnCount - 1, nextRow + 1, 1, 1);
}

int PaymentFormDialog::checkDate() {
    if (paymentDate.length() > 0) return 1;
    showErrorMessage(u"Payment date is not set", zekString());
    return 0;
}

int PaymentFormDialog::readAmount() {
    paymentAmount = amountField.getValue().toDouble();
    if (paymentAmount > 0.01) return 1;
    showErrorMessage(u"Payment amount is not set", zekString());
    return 0;
}

void PaymentFormDialog::onOtherAction(ActionEvent* event) {
    if (event->getSourceId() != selectDateButton.getId()) return;
    int day = 0, month = 0, year = 0;
    if (zekCalendarDialog::getDate(this, paymentDate, day, month, year, zekString()))
        dateField.setText(formatDateForDisplay(paymentDate));
}
