/*
 * Locates the defaults file and reads single values from it, keeping only its path between calls.
 * Until setProgramDefaultsFile has run, that path is empty and each lookup gives an empty text.
 */
#include "ui/windowing/programDefaults.h"

#include "foundation/paths.h"
#include "foundation/zekIniFile.h"

#include <cstdlib>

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
    // A variable set to an empty text counts as unset.
    if (const char* overridden = std::getenv("QUVO_DEFAULTS_FILE"); overridden && *overridden)
        return zekString::utf8ToWide(overridden);
    const zekString folder = programFolder();
    if (folder.length() == 0) return zekString();
    return folder + pathSeparator() + u"defaults.ini";
}

zekString getProgramDefault(const zekString& section, const zekString& key) {
    if (defaultsFile().length() == 0) return zekString();
    // Loaded into a new object on each lookup, so no values are cached here.
    zekIniFile ini;
    if (!ini.load(defaultsFile())) return zekString();
    return ini.getValue(section, key);
}
