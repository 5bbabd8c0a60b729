#include "database/support/OdbcTestDriver.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

const char* const kDriverLibrary = "/usr/lib/x86_64-linux-gnu/odbc/libsqlite3odbc.so";

// The folder lives as long as the process: the driver manager reads the file when it wants.
struct DriverFolder {
    DriverFolder() {
        if (!std::filesystem::exists(kDriverLibrary)) return;
        std::string pattern = (std::filesystem::temp_directory_path() / "zekodbc-XXXXXX").string();
        if (!::mkdtemp(pattern.data())) return;
        path = pattern;
        std::ofstream ini(path + "/odbcinst.ini");
        ini << "[ZekSQLite3]\nDescription=SQLite3 ODBC Driver for tests\nDriver=" << kDriverLibrary << "\n";
        ini.close();
        ::setenv("ODBCSYSINI", path.c_str(), 1);
        ::setenv("ODBCINSTINI", "odbcinst.ini", 1);
        ok = static_cast<bool>(ini);
    }
    ~DriverFolder() {
        std::error_code ignored;
        if (!path.empty()) std::filesystem::remove_all(path, ignored);
    }
    std::string path;
    bool ok = false;
};

} // namespace

bool registerOdbcTestDriver() {
    static DriverFolder folder;
    return folder.ok;
}

namespace {

// The driver manager reads odbcinst.ini once per process, at its first use by any test.
const bool registeredAtStart = registerOdbcTestDriver();

} // namespace

zekString odbcTestConnectionString(const zekString& databaseFile) {
    return zekString(u"Driver={ZekSQLite3};Database=") + databaseFile + u";";
}
