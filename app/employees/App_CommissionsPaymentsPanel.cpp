/*
 * Describes the commission payments list and ties it to its entry form through RecordFormEntries.
 * The constructor joins the shared shape with this list's table, title and columns, then applies
 * the caller's filter. enterNewCommissionsPayment uses the same pairing of record and form without
 * a list.
 */
#include "app/employees/App_CommissionsPaymentsPanel.h"

#include "ui/grids/zekGrid.h"

#include <utility>

bool enterNewCommissionsPayment(zekComponent* owner, zekString& date, zekString& error) {
    // The member pointer tells the generic entry code which field of the record holds its date.
    return RecordFormEntries<CommissionsPayment, App_CommissionsPaymentFormDialog>::enterNew(
        owner, &CommissionsPayment::PaymentDate, date, error);
}

// Static, because it is called in a constructor's initializer list, before the base object exists.
// Another payment list can build its shape the same way.
RecordListShape App_CommissionsPaymentsPanel::paymentListShape(const zekString& table,
                                                               const zekString& titleWords,
                                                               const zekString& filterColumn,
                                                               std::vector<RecordListColumn> columns) {
    RecordListShape shape;
    shape.table = table;
    shape.titleWords = titleWords;
    shape.dateColumn = u"PaymentDate";
    shape.ascending = 0;
    shape.filterColumn = filterColumn;
    shape.columns = std::move(columns);
    shape.range = RecordListRange::YearAtOnce;
    shape.layoutColumns = {140, 120, 120, zekTablePanel::FILL, 100, zekTablePanel::FILL, 140, 140, 10, 140};
    shape.reloadNewOnlyInRange = 1;
    shape.selectToModify = u"Please select the entry you wish to modify";
    shape.selectToDelete = u"Please select the entry you wish to delete";
    shape.deleteQuestion = u"Are you sure you want to delete the selected entry?";
    shape.retrieveFailed = u"Error retrieving the selected entry record from the database";
    shape.updateFailed = u"Error updating the entry: ";
    return shape;
}

// The base receives payments before that member is constructed, so its constructor may only keep
// the reference. The Paid By column stores an employee id and shows the first and last name looked
// up for it.
App_CommissionsPaymentsPanel::App_CommissionsPaymentsPanel(const zekString& date, const zekString& employeeId)
    : RecordListPanel(paymentListShape(u"CommissionsPayment", u"Commission Payments", u"PaidByEmployeeID",
                                       {{u"PaymentDate", u"Payment Date", 15, 4, zekGridType::Date},
                                        {u"PaymentAmount", u"Amount", 15, 0, zekGridType::Text},
                                        {u"PaidByEmployeeID", u"Paid By", 25, 0, zekGridType::Lookup,
                                         u"FirstName+LastName"},
                                        {u"ReferenceNumber", u"Reference No.", 15, 0, zekGridType::Text},
                                        {u"Note", u"Note", 30, 0, zekGridType::Text}}),
                      payments),
      payments(&CommissionsPayment::PaymentDate) {
    // One value is enough to filter, and the other is then passed empty. With both empty the list
    // keeps the range given by its shape.
    if (date.length() > 0 || employeeId.length() > 0) setFilter(date, employeeId);
}

App_CommissionsPaymentsPanel::~App_CommissionsPaymentsPanel() = default;
