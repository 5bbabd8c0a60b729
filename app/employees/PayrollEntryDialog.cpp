#include "app/employees/PayrollEntryDialog.h"

#include "app/shell/employeeChoices.h"
#include "database/RecordsetFilter.h"
#include "records/operations/PayrollRecord.h"
#include "ui/windowing/zekTablePanel.h"

namespace {

// The record's deduction pairs in grid order.
zekString PayrollRecord::*const deductionNameFields[PayrollEntryDialog::kDeductions] = {
    &PayrollRecord::Deduction1Name, &PayrollRecord::Deduction2Name, &PayrollRecord::Deduction3Name,
    &PayrollRecord::Deduction4Name, &PayrollRecord::Deduction5Name, &PayrollRecord::Deduction6Name,
    &PayrollRecord::Deduction7Name, &PayrollRecord::Deduction8Name, &PayrollRecord::Deduction9Name};
double PayrollRecord::*const deductionAmountFields[PayrollEntryDialog::kDeductions] = {
    &PayrollRecord::Deduction1Amount, &PayrollRecord::Deduction2Amount, &PayrollRecord::Deduction3Amount,
    &PayrollRecord::Deduction4Amount, &PayrollRecord::Deduction5Amount, &PayrollRecord::Deduction6Amount,
    &PayrollRecord::Deduction7Amount, &PayrollRecord::Deduction8Amount, &PayrollRecord::Deduction9Amount};

} // namespace

PayrollEntryDialog::PayrollEntryDialog() {
    employeeLabel.setText(u"Employee:");
    payDateLabel.setText(u"Pay Date:");
    referenceLabel.setText(u"Reference#:");
    grossPayLabel.setText(u"Gross Pay:");
    netPayLabel.setText(u"Net Pay");
    grossPayField.setDecimalPlaces(2);
    netPayField.setDecimalPlaces(2);
    deductions.setTitle(u"Payroll Deductions");
    deductions.setShowRowNumbers(1);
    deductions.addColumn(u"DeductionName", u"Deduction Name", 70, 0, 1, zekGridType::Text);
    deductions.addColumn(u"DeductionAmount", u"Deduction Amount", 30, 2, 1, zekGridType::Number);
    for (int n = 0; n < kDeductions; ++n) deductions.addRow(1);
    deductions.selectRow(-1);
    fillEmployeeChoices(employeeList);
}

PayrollEntryDialog::~PayrollEntryDialog() = default;

void PayrollEntryDialog::onOpening(WindowEvent&) {
    beginForm(u"Payroll Entry", 600, 575);
    zekTablePanel& panel = layoutContent(20, 20, 20, 20, {180, 120, zekTablePanel::FILL, 80, 80},
                                         {25, 25, 25, 25, 25, zekTablePanel::FILL, 15, 25});
    panel.add(&employeeLabel, 0, 0, 1, 1);
    panel.add(&employeeList, 1, 0, 4, 1);
    panel.add(&payDateLabel, 0, 1, 1, 1);
    panel.add(&payDateSelector, 1, 1, 3, 1);
    panel.add(&referenceLabel, 0, 2, 1, 1);
    panel.add(&referenceField, 1, 2, 4, 1);
    panel.add(&grossPayLabel, 0, 3, 1, 1);
    panel.add(&grossPayField, 1, 3, 1, 1);
    panel.add(&netPayLabel, 0, 4, 1, 1);
    panel.add(&netPayField, 1, 4, 1, 1);
    panel.add(&deductions, 0, 5, 5, 1);
    panel.add(&okButton, 3, 7, 1, 1);
    panel.add(&cancelButton, 4, 7, 1, 1);

    if (payDate.length() == 8) payDateSelector.setDate(payDate);
    employeeList.selectValue(employeeId);
    referenceField.setText(reference);
    grossPayField.setValue(zekString::fromDouble(grossPay, 2));
    netPayField.setValue(zekString::fromDouble(netPay, 2));
    for (int n = 0; n < kDeductions; ++n) {
        if (deductionNames[n].length() == 0 && deductionAmounts[n] <= 0) continue;
        deductions.setValue(n, u"DeductionName", deductionNames[n]);
        deductions.setValue(n, u"DeductionAmount", zekString::fromDouble(deductionAmounts[n], 2));
    }
}

int PayrollEntryDialog::readForm() {
    payDateSelector.getDate(payDate);
    if (payDate.length() == 0) {
        showErrorMessage(u"Pay date is not set", zekString());
        return 0;
    }
    employeeList.getSelectedValue(employeeId);
    if (employeeId.length() == 0) {
        showErrorMessage(u"Please select an employee", zekString());
        return 0;
    }
    // A pasted "12,50" would read as 12: refuse it rather than store another amount.
    zekString names[kDeductions];
    double amounts[kDeductions] = {};
    const std::int64_t rows = deductions.getRowCount() < kDeductions ? deductions.getRowCount() : kDeductions;
    for (std::int64_t row = 0; row < rows; ++row) {
        zekString amount;
        deductions.getValue(row, u"DeductionName", names[row]);
        deductions.getValue(row, u"DeductionAmount", amount);
        amount.trim();
        if (amount.length() > 0 && !isFilterNumberText(amount)) {
            showErrorMessage(u"The deduction amount of row " + zekString::fromInt64(row + 1) +
                                 u" is not a number: " + amount,
                             zekString());
            return 0;
        }
        amounts[row] = amount.toDouble();
    }
    referenceField.getText(reference);
    grossPay = grossPayField.getValue().toDouble();
    netPay = netPayField.getValue().toDouble();
    for (int n = 0; n < kDeductions; ++n) {
        deductionNames[n] = names[n];
        deductionAmounts[n] = amounts[n];
    }
    return 1;
}

void PayrollEntryDialog::loadFrom(const PayrollRecord& record) {
    employeeId = record.EmployeeID;
    payDate = record.PaymentDate;
    reference = record.ReferenceNumber;
    grossPay = record.GrossPay;
    netPay = record.NetPay;
    for (int n = 0; n < kDeductions; ++n) {
        deductionNames[n] = record.*deductionNameFields[n];
        deductionAmounts[n] = record.*deductionAmountFields[n];
    }
}

void PayrollEntryDialog::storeInto(PayrollRecord& record) const {
    record.EmployeeID = employeeId;
    record.PaymentDate = payDate;
    record.ReferenceNumber = reference;
    record.GrossPay = grossPay;
    record.NetPay = netPay;
    for (int n = 0; n < kDeductions; ++n) {
        record.*deductionNameFields[n] = deductionNames[n];
        record.*deductionAmountFields[n] = deductionAmounts[n];
    }
}
