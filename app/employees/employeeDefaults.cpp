#include "app/employees/employeeDefaults.h"

#include "foundation/zekIniFile.h"
#include "ui/windowing/programDefaults.h"
#include "ui/windowing/zekApplication.h"

namespace {
constexpr const char16_t* kSection = u"Employee";
constexpr const char16_t* kKey = u"DefaultPassword";
} // namespace

zekString defaultEmployeePassword() {
    zekIniFile settings;
    if (settings.load(getApplication().getSettingsPath())) {
        zekString value = settings.getValue(kSection, kKey);
        if (value.length() > 0) return value;
    }
    return getProgramDefault(kSection, kKey);
}
