/*
 * Writes a private fontconfig file into a temporary folder, points FONTCONFIG_FILE at it and
 * removes the folder, font cache included, when the process exits.
 */
#include "ui/windowing/support/FontConfig.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <string>
#include <vector>

#include <unistd.h>

namespace {

std::string g_folder;

void removeFolder() {
    std::error_code ignored;
    if (!g_folder.empty()) std::filesystem::remove_all(g_folder, ignored);
}

void writeConfiguration() {
    const char* base = std::getenv("TMPDIR");
    // Only an absolute TMPDIR is used: /var/tmp gives /var/tmp/zekfonts-XXXXXX, while a relative
    // or unset one falls back to /tmp.
    std::string pattern = std::string(base && base[0] == '/' ? base : "/tmp") + "/zekfonts-XXXXXX";
    std::vector<char> buffer(pattern.begin(), pattern.end());
    // mkdtemp replaces the X's in place, so it needs a writable, terminated buffer.
    buffer.push_back('\0');
    // On failure the environment stays as it was, and call_once does not try again.
    if (!::mkdtemp(buffer.data())) return;
    g_folder = buffer.data();
    std::atexit(removeFolder);
    std::string file = g_folder + "/fonts.conf";
    std::ofstream out(file, std::ios::trunc);
    out << "<?xml version=\"1.0\"?>\n"
           "<!DOCTYPE fontconfig SYSTEM \"fonts.dtd\">\n"
           "<fontconfig>\n"
           "  <dir>/usr/share/fonts/truetype/liberation2</dir>\n"
           "  <cachedir>"
        << g_folder
        << "/cache</cachedir>\n"
           "  <alias binding=\"same\"><family>Arial</family>"
           "<prefer><family>Liberation Sans</family></prefer></alias>\n"
           "  <alias><family>sans-serif</family><prefer><family>Liberation Sans</family></prefer></alias>\n"
           "  <match target=\"font\">\n"
           "    <edit name=\"hinting\" mode=\"assign\"><bool>false</bool></edit>\n"
           "  </match>\n"
           "</fontconfig>\n";
    // Closed first, so the file is complete before the variable names it.
    out.close();
    ::setenv("FONTCONFIG_FILE", file.c_str(), 1);
}

} // namespace

void pinTestFonts() {
    static std::once_flag once;
    std::call_once(once, writeConfiguration);
}
