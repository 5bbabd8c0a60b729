#pragma once

#include "app/employees/PayrollEntryDialog.h"
#include "app/employees/RecordFormEntries.h"
#include "app/employees/RecordListDialog.h"
#include "records/operations/PayrollRecord.h"

// "Payroll Register": the payments to employees dated within a range (the current month up to
// today at first).
class PayrollDialog : public RecordListDialog {
public:
    PayrollDialog();
    ~PayrollDialog() override;

    void refreshList() { panel.refreshList(); }
    void editSelectedEntry() { panel.editSelectedEntry(); }

    RecordFormEntries<PayrollRecord, PayrollEntryDialog> payments;
    RecordListPanel panel;
};
