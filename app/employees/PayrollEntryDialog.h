#pragma once

#include "app/employees/RecordFormDialog.h"
#include "ui/grids/zekGridMemory.h"
#include "ui/widgets/zekComboBox.h"
#include "ui/widgets/zekDateSelector.h"
#include "ui/widgets/zekLabel.h"
#include "ui/widgets/zekMaskedField.h"
#include "ui/widgets/zekTextField.h"

class PayrollRecord;

// "Payroll Entry": one payment to an employee, typed as it was paid: gross pay, net pay and up to
// nine named deductions (nothing is worked out).
class PayrollEntryDialog : public RecordFormDialog {
public:
    static constexpr int kDeductions = 9;

    PayrollEntryDialog();
    ~PayrollEntryDialog() override;

    void onOpening(WindowEvent& event) override;

    void loadFrom(const PayrollRecord& record);
    void storeInto(PayrollRecord& record) const;

    // The opener's values; read back after an accepted close. Deduction n is row n of the grid.
    zekString employeeId;
    zekString payDate;
    zekString reference;
    double grossPay = 0;
    zekString deductionNames[kDeductions];
    double deductionAmounts[kDeductions] = {};
    double netPay = 0;

    zekLabel employeeLabel;
    zekLabel payDateLabel;
    zekLabel referenceLabel;
    zekLabel grossPayLabel;
    zekLabel netPayLabel;
    zekComboBox employeeList;
    zekDateSelector payDateSelector;
    zekTextField referenceField;
    zekMaskedField grossPayField;
    zekMaskedField netPayField;
    zekGridMemory deductions;

protected:
    int readForm() override;
};
