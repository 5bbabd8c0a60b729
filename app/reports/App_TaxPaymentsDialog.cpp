/*
 * Puts the tax payments panel into a list dialog, handing both filters to the panel.
 */
#include "app/reports/App_TaxPaymentsDialog.h"

App_TaxPaymentsDialog::App_TaxPaymentsDialog(const zekString& date, const zekString& employeeId)
    : RecordListDialog(u"Tax Payments History", panel, 120), panel(date, employeeId) {}

App_TaxPaymentsDialog::~App_TaxPaymentsDialog() = default;
