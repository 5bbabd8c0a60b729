#pragma once

#include "foundation/zekString.h"

// Answers whether the logged-in user holds a right ("EditProducts", "IsAdministrator", ...). The
// application shell installs the check that reads the user's stored rights; until then nobody
// logged in holds none, the built-in administrator (id "0", or the defaults file's administrator
// user name in any letter case) holds every right and anyone else none.
class IRightsCheck {
public:
    virtual ~IRightsCheck() = default;
    virtual int hasRight(const zekString& right) = 0;
};

// The check without stored rights, as described above.
IRightsCheck& defaultRightsCheck();

// 1 when the logged-in user is the built-in administrator as the default check recognises it.
int isBuiltInAdministrator(const zekString& userId, const zekString& userName);
