#pragma once

#include "app/employees/App_CommissionsPaymentsPanel.h"
#include "app/employees/RecordListDialog.h"

// "Commission Payments History": the payments list and a Close button. Either argument may be
// empty: a date lists that day only, an employee id that employee's payments only.
class App_CommissionsPaymentsDialog : public RecordListDialog {
public:
    App_CommissionsPaymentsDialog(const zekString& date, const zekString& employeeId);
    ~App_CommissionsPaymentsDialog() override;

    App_CommissionsPaymentsPanel panel;
};
