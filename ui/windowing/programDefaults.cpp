#include "ui/windowing/programDefaults.h"

#include "foundation/zekIniFile.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace {
zekString& defaultsFile() {
    static zekString path;
    return path;
}
} // namespace

void setProgramDefaultsFile(const zekString& path) {
    defaultsFile() = path;
}

zekString getProgramDefaultsFile() {
    return defaultsFile();
}

zekString locateProgramDefaultsFile() {
    if (const char* overridden = std::getenv("QUVO_DEFAULTS_FILE"); overridden && *overridden)
        return zekString::utf8ToWide(overridden);
    std::error_code error;
    std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) return zekString();
    return zekString::utf8ToWide((exe.parent_path() / "defaults.ini").string());
}

zekString getProgramDefault(const zekString& section, const zekString& key) {
    if (defaultsFile().length() == 0) return zekString();
    zekIniFile ini;
    if (!ini.load(defaultsFile())) return zekString();
    return ini.getValue(section, key);
}
