#pragma once

#include "app/employees/RecordFormEntries.h"
#include "app/employees/RecordListPanel.h"
#include "app/reports/App_TaxPaymentFormDialog.h"
#include "records/operations/TaxPayment.h"

// Shows an empty tax payment form over the owner and saves an accepted one: true with the saved
// payment date; false with the save's reason, empty when the form was cancelled.
bool enterNewTaxPayment(zekComponent* owner, zekString& date, zekString& error);

// The tax payments of a year up to today, newest first, optionally of one day and one employee.
class App_TaxPaymentsPanel : public RecordListPanel {
public:
    App_TaxPaymentsPanel(const zekString& date, const zekString& employeeId);
    ~App_TaxPaymentsPanel() override;

private:
    RecordFormEntries<TaxPayment, App_TaxPaymentFormDialog> payments;
};
