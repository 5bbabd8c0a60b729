/*
 * Sets up the generic record list for expenses: expenseListShape supplies the columns and wording,
 * and RecordFormEntries connects the Expense record with its form dialog. Adding an expense
 * without the list goes through the same RecordFormEntries type.
 */
#include "app/reports/App_Expenses.h"

#include "app/employees/App_CommissionsPaymentsPanel.h"
#include "ui/grids/zekGrid.h"

namespace {

// Starts from the shape shared with the payments list and then replaces the wording, so a change
// to paymentListShape affects this list too.
RecordListShape expenseListShape() {
    RecordListShape shape = App_CommissionsPaymentsPanel::paymentListShape(
        u"Expense", u"Expenses", u"PaidToID",
        {{u"PaidToName", u"Paid To", 25, 0, zekGridType::Text},
         {u"PaymentAmount", u"Amount", 15, 0, zekGridType::Text},
         {u"PaymentType", u"Payment Type", 15, 0, zekGridType::Text},
         {u"PaymentDate", u"Payment Date", 15, 4, zekGridType::Date},
         {u"Description", u"Description", 30, 0, zekGridType::Text}});
    shape.addCaption = u"Add Expense";
    shape.editCaption = u"Edit Expense";
    shape.deleteCaption = u"Delete Expense";
    shape.selectToModify = u"Please select the expense you wish to modify";
    shape.selectToDelete = u"Please select the expense you wish to delete";
    shape.deleteQuestion = u"Are you sure you want to delete the selected expense?";
    shape.retrieveFailed = u"Error retrieving the selected expense record from the database";
    shape.updateFailed = u"Error updating the expense: ";
    return shape;
}

} // namespace

bool enterNewExpense(zekComponent* owner, zekString& date, zekString& error) {
    // The member pointer tells the generic code which field of Expense holds its date.
    return RecordFormEntries<Expense, App_ExpensesFormDialog>::enterNew(owner, &Expense::PaymentDate, date,
                                                                        error);
}

// The base is constructed before the expenses member, so its constructor may keep the reference
// but not use the object yet.
App_Expenses::App_Expenses(const zekString& date, const zekString& payeeId)
    : RecordListPanel(expenseListShape(), expenses), expenses(&Expense::PaymentDate) {
    // One non-empty argument is enough to set the filter; with both empty the list keeps its
    // default range.
    if (date.length() > 0 || payeeId.length() > 0) setFilter(date, payeeId);
}

App_Expenses::~App_Expenses() = default;
