/*
 * Puts an expenses panel, built with the given date and payee, into a titled list dialog.
 */
#include "app/reports/App_ExpensesDialog.h"

App_ExpensesDialog::App_ExpensesDialog(const zekString& date, const zekString& payeeId)
    : RecordListDialog(u"Expenses History", panel, 120), panel(date, payeeId) {}

App_ExpensesDialog::~App_ExpensesDialog() = default;
