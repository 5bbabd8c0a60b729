#include "app/employees/EmployeeScreens.h"

#include "app/employees/App_ChangePassword.h"
#include "app/employees/EmployeeDialog.h"

int EmployeeScreens::showEmployees(zekComponent* owner, int) {
    EmployeeDialog dialog;
    return dialog.showModal(owner);
}

int EmployeeScreens::showChangePassword(zekComponent* owner) {
    App_ChangePassword dialog;
    return dialog.showModal(owner);
}
