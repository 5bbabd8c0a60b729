#pragma once

#include "app/shell/screenServices.h"

// The employee screens that the shell opens. Start-up installs one instance.
class EmployeeScreens : public IEmployeeScreens {
public:
    // The employee editor; the value is not used.
    int showEmployees(zekComponent* owner, int value) override;
    int showChangePassword(zekComponent* owner) override;
    // The clock card, clocking in (1) or out (0).
    int showClockCard(zekComponent* owner, int clockIn) override;
    int showEmployeeSchedule(zekComponent* owner) override;
    int showTimeOff(zekComponent* owner) override;
    int showLaborRecords(zekComponent* owner) override;
    int showPayroll(zekComponent* owner) override;
    // The paid commissions, of one day and one employee when given.
    int showCommissionPayments(zekComponent* owner, const zekString& date,
                               const zekString& employeeId) override;
};
