#pragma once

#include "app/shell/screenServices.h"

// The report, expense and tax screens that the shell opens. Start-up installs one instance.
class ReportScreens : public IReportScreens {
public:
    int showTaxRates(zekComponent* owner) override;
    // The expenses, of one day and one payee when given.
    int showExpenses(zekComponent* owner, const zekString& day, const zekString& payeeId) override;
    // The tax payments, of one day and one employee when given.
    int showTaxPayments(zekComponent* owner, const zekString& date, const zekString& employeeId) override;
    int showFilteredReports(zekComponent* owner) override;
    // The report list over a period, with its preview.
    int showReportViewer(zekComponent* owner) override;
    int enterNewExpense(zekComponent* owner, zekString& date, zekString& error) override;
    int showExpenseForm(zekComponent* owner, ExpenseFormValues& values) override;
    int showQueryViewer(zekComponent* owner, const SqlStatement& sql, const zekString& title,
                        const std::vector<QueryViewerColumn>& columns) override;
    int buildQuoteHtml(const QuoteHeader& quote, zekString& page) override;
    int buildPurchaseOrderHtml(const PurchaseOrderHeader& order, zekString& page) override;
};
