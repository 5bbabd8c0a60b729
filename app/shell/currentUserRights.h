#pragma once

#include "foundation/zekString.h"
#include "records/operations/EmployeePermissions.h"
#include "ui/windowing/rightsServices.h"

// The rights of the logged-in user, one process-wide record. The built-in administrator holds
// every right without a stored row; anyone else holds what the user's row says, or nothing.

// The record brought up to date for the logged-in user. Callers read flags and do not keep the
// reference across a change of user.
EmployeePermissions& getCurrentUserPermissions();

// Every login reloads the record, so a change to a user's own rights holds from the next login.
void reloadCurrentUserPermissions();
// At logout: no user, no rights.
void clearCurrentUserPermissions();

// The rights row of an employee, wherever it was saved: an employee of one location may be given
// rights at another, and the login chooses the employee's location only after the user check.
// 1 when found; the record is cleared first.
int loadEmployeeRights(EmployeePermissions& permissions, const zekString& employeeId);

// The built-in administrator: employee id "0" and the administrator's user name, in any case.
int isLoggedInAdministrator(const zekString& userId, const zekString& userName);

// The flag of a right by its column name; 0 for a name that is no right.
int permissionFlag(const EmployeePermissions& permissions, const zekString& right);
// Sets the flag of the right named without regard to case; 0 for a name that is no right.
int setPermissionFlag(EmployeePermissions& permissions, const zekString& right, int flag);

// The application object's rights provider: the record above, for the logged-in user.
class CurrentUserRightsCheck : public IRightsServices {
public:
    bool hasRight(const zekString& userId, const zekString& userName, const zekString& right) override;
};

// Shows "Unauthorized" over the owner and answers 0 when the logged-in user lacks the right.
class zekComponent;
int requireRight(zekComponent* owner, const zekString& right);
