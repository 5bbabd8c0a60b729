/*
 * Describes the tax payment list and connects it to its form. The panel gives the shared list code
 * a table, its columns and the payments helper, which ties the TaxPayment record to its dialog.
 * enterNewTaxPayment uses the same helper type without a panel, so the form can also be opened on
 * its own.
 */
#include "app/reports/App_TaxPaymentsPanel.h"

#include "app/employees/App_CommissionsPaymentsPanel.h"
#include "ui/grids/zekGrid.h"

bool enterNewTaxPayment(zekComponent* owner, zekString& date, zekString& error) {
    // The member pointer tells the shared helper which field of the record holds the date.
    return RecordFormEntries<TaxPayment, App_TaxPaymentFormDialog>::enterNew(owner, &TaxPayment::PaymentDate,
                                                                             date, error);
}

App_TaxPaymentsPanel::App_TaxPaymentsPanel(const zekString& date, const zekString& employeeId)
    : RecordListPanel(
          App_CommissionsPaymentsPanel::paymentListShape(
              u"TaxPayment", u"Tax Payments", u"PaidByEmployeeID",
              {{u"PaymentDate", u"Payment Date", 15, 4, zekGridType::Date},
               {u"PaymentAmount", u"Amount", 15, 0, zekGridType::Text},
               {u"TaxType_1_2_or3", u"Tax Type", 15, 0, zekGridType::Text},
               {u"PaidByEmployeeID", u"Paid By", 25, 0, zekGridType::Lookup, u"FirstName+LastName"},
               {u"ReferenceNumber", u"Reference No.", 15, 0, zekGridType::Text},
               {u"Note", u"Note", 30, 0, zekGridType::Text}}),
          payments),
      payments(&TaxPayment::PaymentDate) {
    // One given value is enough to filter; with both empty setFilter is not called here.
    if (date.length() > 0 || employeeId.length() > 0) setFilter(date, employeeId);
}

App_TaxPaymentsPanel::~App_TaxPaymentsPanel() = default;
