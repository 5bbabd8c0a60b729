#pragma once

#include "foundation/zekString.h"

// The built-in administrator's default credentials: the user name, and the password that holds
// while no AdminLogin row exists. They are installation settings, not part of the program; the
// application fills them at start-up from its settings, tests set them directly. Both are empty
// until set.
void setAdministratorDefaults(const zekString& userName, const zekString& password);
zekString getAdministratorDefaultUserName();
zekString getAdministratorDefaultPassword();
