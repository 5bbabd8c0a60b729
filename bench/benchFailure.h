#pragma once

#include "database/IDatabase.h"

#include <cstdio>

// Prints which step failed with the database's last error; 1, the benchmark's exit code.
inline int fail(const char* what, IDatabase& db) {
    zekString error;
    db.getLastError(error);
    std::fprintf(stderr, "%s failed: %s\n", what, error.toUtf8().c_str());
    return 1;
}
