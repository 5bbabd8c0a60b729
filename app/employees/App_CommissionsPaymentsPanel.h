#pragma once

#include "app/employees/App_CommissionsPaymentFormDialog.h"
#include "app/employees/RecordFormEntries.h"
#include "app/employees/RecordListPanel.h"
#include "records/operations/CommissionsPayment.h"

// Shows an empty commission form over the owner and saves an accepted one: true with the saved
// payment date; false with the save's reason, empty when the form was cancelled.
bool enterNewCommissionsPayment(zekComponent* owner, zekString& date, zekString& error);

// The commission payments of a year up to today, newest first, optionally of one day and one
// employee.
class App_CommissionsPaymentsPanel : public RecordListPanel {
public:
    App_CommissionsPaymentsPanel(const zekString& date, const zekString& employeeId);
    ~App_CommissionsPaymentsPanel() override;

    // The layout, columns, captions and messages that the payment lists share; the table, title
    // and columns are the list's own.
    static RecordListShape paymentListShape(const zekString& table, const zekString& titleWords,
                                            const zekString& filterColumn,
                                            std::vector<RecordListColumn> columns);

private:
    RecordFormEntries<CommissionsPayment, App_CommissionsPaymentFormDialog> payments;
};
