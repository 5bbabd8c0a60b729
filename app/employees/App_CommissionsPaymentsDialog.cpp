/*
 * Hosts the commission payments panel in a titled list dialog. The base is constructed before the
 * panel, so its constructor may only keep the reference.
 */
#include "app/employees/App_CommissionsPaymentsDialog.h"

App_CommissionsPaymentsDialog::App_CommissionsPaymentsDialog(const zekString& date,
                                                             const zekString& employeeId)
    : RecordListDialog(u"Commission Payments History", panel, 120), panel(date, employeeId) {}

App_CommissionsPaymentsDialog::~App_CommissionsPaymentsDialog() = default;
