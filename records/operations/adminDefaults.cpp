/*
 * Keeps one user name and one password for the whole process in function-local statics, empty
 * until the setter replaces both; the getters return copies.
 */
#include "records/operations/adminDefaults.h"

namespace {

zekString& defaultUserName() {
    static zekString value;
    return value;
}

zekString& defaultPassword() {
    static zekString value;
    return value;
}

} // namespace

void setAdministratorDefaults(const zekString& userName, const zekString& password) {
    defaultUserName() = userName;
    defaultPassword() = password;
}

zekString getAdministratorDefaultUserName() {
    return defaultUserName();
}

zekString getAdministratorDefaultPassword() {
    return defaultPassword();
}
