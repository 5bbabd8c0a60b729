#pragma once

#include "app/employees/RecordListDialog.h"
#include "app/reports/App_Expenses.h"

// "Expenses History": the expenses list and a Close button. Either argument may be empty: a date
// lists that day only, a payee id that payee's expenses only.
class App_ExpensesDialog : public RecordListDialog {
public:
    App_ExpensesDialog(const zekString& date, const zekString& payeeId);
    ~App_ExpensesDialog() override;

    App_Expenses panel;
};
