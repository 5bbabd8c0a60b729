#pragma once

#include "app/employees/RecordListDialog.h"
#include "app/reports/App_TaxPaymentsPanel.h"

// "Tax Payments History": the tax payments list and a Close button. Either argument may be
// empty: a date lists that day only, an employee id that employee's payments only.
class App_TaxPaymentsDialog : public RecordListDialog {
public:
    App_TaxPaymentsDialog(const zekString& date, const zekString& employeeId);
    ~App_TaxPaymentsDialog() override;

    App_TaxPaymentsPanel panel;
};
