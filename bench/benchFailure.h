#pragma once

#include "database/IDatabase.h"

#include <cstdio>
#include <string>

// Prints which step failed with the database's last error; 1, the benchmark's exit code.
inline int fail(const char* what, IDatabase& db) {
    zekString error;
    db.getLastError(error);
    std::fprintf(stderr, "%s failed: %s\n", what, error.toUtf8().c_str());
    return 1;
}

// Runs the statements in order; false at the first that fails (the database keeps its error).
template <class Statements> bool runStatements(IDatabase& db, const Statements& statements) {
    for (const std::string& sql : statements)
        if (db.executeSql(zekString::utf8ToWide(sql)) != 1) return false;
    return true;
}
