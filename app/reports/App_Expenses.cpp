#include "app/reports/App_Expenses.h"

#include "app/employees/App_CommissionsPaymentsPanel.h"
#include "ui/grids/zekGrid.h"

namespace {

RecordListSpec expenseListSpec() {
    RecordListSpec spec = App_CommissionsPaymentsPanel::paymentListSpec(
        u"Expense", u"Expenses", u"PaidToID",
        {{u"PaidToName", u"Paid To", 25, 0, zekGridType::Text},
         {u"PaymentAmount", u"Amount", 15, 0, zekGridType::Text},
         {u"PaymentType", u"Payment Type", 15, 0, zekGridType::Text},
         {u"PaymentDate", u"Payment Date", 15, 4, zekGridType::Date},
         {u"Description", u"Description", 30, 0, zekGridType::Text}});
    spec.addCaption = u"Add Expense";
    spec.editCaption = u"Edit Expense";
    spec.deleteCaption = u"Delete Expense";
    spec.selectToModify = u"Please select the expense you wish to modify";
    spec.selectToDelete = u"Please select the expense you wish to delete";
    spec.deleteQuestion = u"Are you sure you want to delete the selected expense?";
    spec.retrieveFailed = u"Error retrieving the selected expense record from the database";
    spec.updateFailed = u"Error updating the expense: ";
    return spec;
}

} // namespace

bool enterNewExpense(zekComponent* owner, zekString& date, zekString& error) {
    return RecordFormEntries<Expense, App_ExpensesFormDialog>::enterNew(owner, &Expense::PaymentDate, date,
                                                                        error);
}

App_Expenses::App_Expenses(const zekString& date, const zekString& payeeId)
    : RecordListPanel(expenseListSpec(), expenses), expenses(&Expense::PaymentDate) {
    if (date.length() > 0 || payeeId.length() > 0) setFilter(date, payeeId);
}

App_Expenses::~App_Expenses() = default;
