#include "database/support/SqliteRows.h"

#include <sqlite3.h>

#include <gtest/gtest.h>

std::string databaseError(zekDatabase& db) {
    zekString text;
    db.getLastError(text);
    return text.toUtf8();
}

std::vector<std::string> idNameRows(sqlite3* connection, const std::string& sql) {
    std::vector<std::string> rows;
    sqlite3_stmt* statement = nullptr;
    EXPECT_EQ(sqlite3_prepare_v2(connection, sql.c_str(), -1, &statement, nullptr), SQLITE_OK) << sql;
    while (sqlite3_step(statement) == SQLITE_ROW) {
        const auto* name = sqlite3_column_text(statement, 1);
        rows.push_back(std::to_string(sqlite3_column_int64(statement, 0)) + ":" +
                       (name ? reinterpret_cast<const char*>(name) : ""));
    }
    sqlite3_finalize(statement);
    return rows;
}
