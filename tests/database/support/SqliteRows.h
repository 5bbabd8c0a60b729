#pragma once

#include "database/zekDatabase.h"

#include <string>
#include <vector>

struct sqlite3;

// The database object's last error, for failure messages.
std::string databaseError(zekDatabase& db);

// "NativeID:Name" of every row of a bare query whose first two columns are those; a query that
// does not prepare is a test failure.
std::vector<std::string> idNameRows(sqlite3* connection, const std::string& sql);
