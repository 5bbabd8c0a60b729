#pragma once

// Another till on the same SQLite file: a connection of its own, as a second program would open.

#include <sqlite3.h>

#include <string>

namespace shelltest {

// Runs the statement through its own connection, allowed the given wait for the write lock;
// the engine's answer (SQLITE_BUSY while this program holds the lock past the wait).
inline int anotherTillWrites(const std::string& file, const std::string& statement, int waitMilliseconds) {
    sqlite3* other = nullptr;
    int rc = sqlite3_open_v2(file.c_str(), &other, SQLITE_OPEN_READWRITE, nullptr);
    if (rc == SQLITE_OK) rc = sqlite3_busy_timeout(other, waitMilliseconds);
    if (rc == SQLITE_OK) rc = sqlite3_exec(other, statement.c_str(), nullptr, nullptr, nullptr);
    sqlite3_close(other);
    return rc;
}

} // namespace shelltest
