#pragma once

#include "app/shell/screenServices.h"

// The employee screens that the shell opens. Start-up installs one instance.
class EmployeeScreens : public IEmployeeScreens {
public:
    // The employee editor; the value is not used.
    int showEmployees(zekComponent* owner, int value) override;
    int showChangePassword(zekComponent* owner) override;
};
