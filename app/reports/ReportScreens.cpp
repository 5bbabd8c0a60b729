/*
 * Connects the shell's report interface to the dialogs and page builders of this folder. Most
 * methods build a dialog on the stack, show it modally and return showModal's result, so nothing
 * of the dialog outlives the call. The others forward to free functions, and the expense form also
 * copies values in and out.
 */
#include "app/reports/ReportScreens.h"

#include "app/reports/App_ExpensesDialog.h"
#include "app/reports/App_TaxPaymentsDialog.h"
#include "app/reports/FilteredReports.h"
#include "app/reports/QueryViewerDialog.h"
#include "app/reports/ReportViewerDialog.h"
#include "app/reports/TaxRateDialog.h"
#include "app/reports/htmlPages.h"

int ReportScreens::showTaxRates(zekComponent* owner) {
    TaxRateDialog dialog;
    return dialog.showModal(owner);
}

int ReportScreens::showExpenses(zekComponent* owner, const zekString& day, const zekString& payeeId) {
    App_ExpensesDialog dialog(day, payeeId);
    return dialog.showModal(owner);
}

int ReportScreens::showTaxPayments(zekComponent* owner, const zekString& date, const zekString& employeeId) {
    App_TaxPaymentsDialog dialog(date, employeeId);
    return dialog.showModal(owner);
}

int ReportScreens::showFilteredReports(zekComponent* owner) {
    FilteredReports dialog;
    return dialog.showModal(owner);
}

int ReportScreens::showReportViewer(zekComponent* owner) {
    ReportViewerDialog dialog;
    return dialog.showModal(owner);
}

int ReportScreens::enterNewExpense(zekComponent* owner, zekString& date, zekString& error) {
    // The leading :: is needed: without it the name would find this method and call itself without
    // end. The bool becomes the interface's 1 or 0.
    return ::enterNewExpense(owner, date, error) ? 1 : 0;
}

// Unlike the list dialogs, this returns whether the form was accepted and not what showModal gave.
// The values are written back just on acceptance, so cancelling leaves the caller's copy
// unchanged.
int ReportScreens::showExpenseForm(zekComponent* owner, ExpenseFormValues& values) {
    App_ExpensesFormDialog form;
    // Before showModal, so that the form has the values when it opens.
    form.loadFrom(values);
    form.showModal(owner);
    if (!form.accepted) return 0;
    form.storeInto(values);
    return 1;
}

int ReportScreens::showQueryViewer(zekComponent* owner, const SqlStatement& sql, const zekString& title,
                                   const std::vector<QueryViewerColumn>& columns) {
    // Again the free function; the :: keeps this method from calling itself. The same holds for
    // the two page builders below.
    return ::showQueryViewer(owner, sql, title, columns);
}

int ReportScreens::buildQuoteHtml(const QuoteHeader& quote, zekString& page) {
    return ::buildQuoteHtml(quote, page);
}

int ReportScreens::buildPurchaseOrderHtml(const PurchaseOrderHeader& order, zekString& page) {
    return ::buildPurchaseOrderHtml(order, page);
}
