#include "database/support/SqliteTestFolder.h"

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

SqliteTestFolder::SqliteTestFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "zekdb-test-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) throw std::runtime_error("no temporary folder");
    m_path = pattern;
}

SqliteTestFolder::~SqliteTestFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(m_path, ignored);
}

zekString SqliteTestFolder::file(const char* name) const {
    zekString path;
    path.assignUtf8(m_path + "/" + name);
    return path;
}
