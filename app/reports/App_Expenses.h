#pragma once

#include "app/employees/RecordFormEntries.h"
#include "app/employees/RecordListPanel.h"
#include "app/reports/App_ExpensesFormDialog.h"
#include "records/core/Expense.h"

// Shows an empty expense form over the owner and saves an accepted one: true with the saved
// payment date; false with the save's reason, empty when the form was cancelled.
bool enterNewExpense(zekComponent* owner, zekString& date, zekString& error);

// The expenses of a year up to today, newest first, optionally of one day and one payee.
class App_Expenses : public RecordListPanel {
public:
    App_Expenses(const zekString& date, const zekString& payeeId);
    ~App_Expenses() override;

private:
    RecordFormEntries<Expense, App_ExpensesFormDialog> expenses;
};
