#pragma once

#include "foundation/zekString.h"

#include <string>

// A fresh temporary folder for one test, removed with everything in it when the test ends.
class SqliteTestFolder {
public:
    SqliteTestFolder();
    ~SqliteTestFolder();
    SqliteTestFolder(const SqliteTestFolder&) = delete;
    SqliteTestFolder& operator=(const SqliteTestFolder&) = delete;

    const std::string& path() const { return m_path; }
    // A file name inside the folder.
    zekString file(const char* name) const;

private:
    std::string m_path;
};
