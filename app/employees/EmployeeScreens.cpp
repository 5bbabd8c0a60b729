#include "app/employees/EmployeeScreens.h"

#include "app/employees/App_ChangePassword.h"
#include "app/employees/App_ClockCardDialog.h"
#include "app/employees/App_CommissionsPaymentsDialog.h"
#include "app/employees/App_TimeoffDialog.h"
#include "app/employees/ClockInOutDialog.h"
#include "app/employees/EmployeeDialog.h"
#include "app/employees/EmployeeScheduleDialog.h"
#include "app/employees/PayrollDialog.h"

int EmployeeScreens::showEmployees(zekComponent* owner, int) {
    EmployeeDialog dialog;
    return dialog.showModal(owner);
}

int EmployeeScreens::showChangePassword(zekComponent* owner) {
    App_ChangePassword dialog;
    return dialog.showModal(owner);
}

int EmployeeScreens::showClockCard(zekComponent* owner, int clockIn) {
    App_ClockCardDialog dialog(clockIn);
    return dialog.showModal(owner);
}

int EmployeeScreens::showEmployeeSchedule(zekComponent* owner) {
    EmployeeScheduleDialog dialog;
    return dialog.showModal(owner);
}

int EmployeeScreens::showTimeOff(zekComponent* owner) {
    App_TimeoffDialog dialog;
    return dialog.showModal(owner);
}

int EmployeeScreens::showLaborRecords(zekComponent* owner) {
    ClockInOutDialog dialog;
    return dialog.showModal(owner);
}

int EmployeeScreens::showPayroll(zekComponent* owner) {
    PayrollDialog dialog;
    return dialog.showModal(owner);
}

int EmployeeScreens::showCommissionPayments(zekComponent* owner, const zekString& date,
                                            const zekString& employeeId) {
    App_CommissionsPaymentsDialog dialog(date, employeeId);
    return dialog.showModal(owner);
}
