/*
 * Answers rights questions from the current user alone: the default check ignores which right is
 * asked for and gives the same answer for each.
 */
#include "ui/windowing/rightsCheck.h"

#include "ui/windowing/programDefaults.h"
#include "ui/windowing/zekApplication.h"

namespace {

class DefaultRightsCheck : public IRightsCheck {
public:
    int hasRight(const zekString&) override {
        zekApplication& application = getApplication();
        return isBuiltInAdministrator(application.getCurrentUserId(), application.getCurrentUserName());
    }
};

} // namespace

IRightsCheck& defaultRightsCheck() {
    static DefaultRightsCheck check;
    return check;
}

int isBuiltInAdministrator(const zekString& userId, const zekString& userName) {
    if (userId.length() == 0 && userName.length() == 0) return 0;
    // Id 0 is enough whatever the name, and is settled before the defaults file is read.
    if (userId.compare(u"0") == 0) return 1;
    zekString administrator = getProgramDefault(u"Administrator", u"UserName");
    // The length test matters when no name is configured: a user with id 7 and an empty name would
    // otherwise match it.
    return administrator.length() > 0 && administrator.equalsNoCase(userName) ? 1 : 0;
}
