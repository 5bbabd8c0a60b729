#include "database/StatementCache.h"

#include <sqlite3.h>

SqliteStatementCache::~SqliteStatementCache() {
    clear();
}

std::int64_t SqliteStatementCache::schemaVersion(sqlite3* connection) {
    if (!connection) return -1;
    if (connection != m_connection) clear();
    m_connection = connection;
    if (!m_versionQuery &&
        sqlite3_prepare_v2(connection, "PRAGMA schema_version", -1, &m_versionQuery, nullptr) != SQLITE_OK) {
        sqlite3_finalize(m_versionQuery);
        m_versionQuery = nullptr;
        return -1;
    }
    std::int64_t version =
        sqlite3_step(m_versionQuery) == SQLITE_ROW ? sqlite3_column_int64(m_versionQuery, 0) : -1;
    sqlite3_reset(m_versionQuery);
    return version;
}

sqlite3_stmt* SqliteStatementCache::take(sqlite3* connection, const zekString& text, zekString& error) {
    if (!connection) return nullptr;
    // Another connection's schema change, or our own, moves the version.
    std::int64_t version = schemaVersion(connection);
    if (version < 0 || version != m_schemaVersion) {
        clear();
        m_connection = connection;
        m_schemaVersion = version;
        // The connection reads the schema again only when a statement finds it moved; until then
        // a new statement would be prepared, and described, on the old one.
        sqlite3_exec(connection, "SELECT name FROM sqlite_master LIMIT 1", nullptr, nullptr, nullptr);
    }
    const std::u16string_view key(text.cStr(), static_cast<size_t>(text.length()));
    sqlite3_stmt* statement = nullptr;
    auto idle = m_idle.find(key);
    if (idle != m_idle.end() && !idle->second.empty()) {
        statement = idle->second.back();
        idle->second.pop_back();
    } else {
        int rc = sqlite3_prepare16_v2(connection, key.data(), static_cast<int>(key.size() * sizeof(char16_t)),
                                      &statement, nullptr);
        if (rc != SQLITE_OK || !statement) {
            error.assignUtf8(sqlite3_errmsg(connection));
            sqlite3_finalize(statement);
            return nullptr;
        }
        if (idle == m_idle.end() && m_idle.size() < kMostTexts)
            idle = m_idle.try_emplace(std::u16string(key)).first;
    }
    m_taken[statement] = Taken{m_generation, idle != m_idle.end() ? &idle->second : nullptr};
    return statement;
}

void SqliteStatementCache::giveBack(sqlite3_stmt* statement) {
    if (!statement) return;
    auto taken = m_taken.find(statement);
    // Kept only when taken since the last clear, which dropped the entries.
    std::vector<sqlite3_stmt*>* idle = nullptr;
    if (taken != m_taken.end()) {
        if (taken->second.generation == m_generation) idle = taken->second.idle;
        m_taken.erase(taken);
    }
    if (!idle) {
        sqlite3_finalize(statement);
        return;
    }
    // A failed step leaves its error in the reset's result, which the user has already seen.
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    idle->push_back(statement);
}

void SqliteStatementCache::clear() {
    for (auto& [text, statements] : m_idle)
        for (sqlite3_stmt* statement : statements) sqlite3_finalize(statement);
    m_idle.clear();
    sqlite3_finalize(m_versionQuery);
    m_versionQuery = nullptr;
    m_schemaVersion = -1;
    ++m_generation;
}

size_t SqliteStatementCache::idleCount() const {
    size_t count = 0;
    for (const auto& entry : m_idle) count += entry.second.size();
    return count;
}
