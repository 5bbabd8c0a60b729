#pragma once

#include "foundation/zekString.h"

class EmployeePermissions;
class zekMultiOptionsTable;

// The Permissions page of the employee editor: the 22 rights, each an option keyed by its
// column of EmployeePermissions, in one multiple-choice group.

// The group and title of the options table.
inline constexpr const char16_t* kPermissionsGroup = u"Permissions";
inline constexpr const char16_t* kPermissionsTitle = u"Employee Permissions";

// Empties the table and lists every right, selected when its flag is on.
void showEmployeeRights(zekMultiOptionsTable& table, const EmployeePermissions& permissions);

// Turns every right off, then on for each option selected in the table. "IsAdministrator" is
// the caller's, from the editor's check box.
void takeEmployeeRights(zekMultiOptionsTable& table, EmployeePermissions& permissions);
