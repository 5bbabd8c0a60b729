#pragma once

#include "foundation/zekString.h"

// The rights of the logged-in user that the shell and the screens check: "IsAdministrator" and
// the flags of the user's permissions record. The shell installs the provider that reads that
// record; until then only the built-in administrator has rights, and he has all of them.
class IRightsServices {
public:
    virtual ~IRightsServices() = default;
    // Whether the user (employee id "0" for the built-in administrator) has the named right.
    virtual bool hasRight(const zekString& userId, const zekString& userName, const zekString& right) = 0;
};

// True when the name is "IsAdministrator" or one of the 22 permission flags (case ignored).
bool isKnownRightName(const zekString& right);

// The provider without a permissions record: the built-in administrator (id "0" and the defaults
// file's administrator user name, case ignored) has every right, anyone else none.
IRightsServices& builtInAdministratorRights();
