#include "database/StatementCache.h"

#include <sqlite3.h>

#include <algorithm>

SqliteStatementCache::~SqliteStatementCache() {
    clear();
}

size_t SqliteStatementCache::TextHash::operator()(std::u16string_view text) const {
    // The length, some thirty units spread over the text and its last sixteen, where the values
    // and limits of otherwise equal statements differ.
    const size_t size = text.size();
    std::uint64_t hash = 0xcbf29ce484222325ull ^ size;
    const size_t step = size > 32 ? size / 32 : 1;
    for (size_t i = 0; i < size; i += step) hash = (hash ^ text[i]) * 0x100000001b3ull;
    for (size_t i = size > 16 ? size - 16 : 0; i < size; ++i) hash = (hash ^ text[i]) * 0x100000001b3ull;
    return static_cast<size_t>(hash ^ (hash >> 29));
}

int SqliteStatementCache::authorize(void* cache, int action, const char*, const char* second, const char*,
                                    const char*) {
    switch (action) {
    case SQLITE_CREATE_INDEX:
    case SQLITE_CREATE_TABLE:
    case SQLITE_CREATE_TEMP_INDEX:
    case SQLITE_CREATE_TEMP_TABLE:
    case SQLITE_CREATE_TEMP_TRIGGER:
    case SQLITE_CREATE_TEMP_VIEW:
    case SQLITE_CREATE_TRIGGER:
    case SQLITE_CREATE_VIEW:
    case SQLITE_DROP_INDEX:
    case SQLITE_DROP_TABLE:
    case SQLITE_DROP_TEMP_INDEX:
    case SQLITE_DROP_TEMP_TABLE:
    case SQLITE_DROP_TEMP_TRIGGER:
    case SQLITE_DROP_TEMP_VIEW:
    case SQLITE_DROP_TRIGGER:
    case SQLITE_DROP_VIEW:
    case SQLITE_ATTACH:
    case SQLITE_DETACH:
    case SQLITE_ALTER_TABLE:
    case SQLITE_CREATE_VTABLE:
    case SQLITE_DROP_VTABLE:
        static_cast<SqliteStatementCache*>(cache)->m_schemaMayHaveMoved = true;
        break;
    case SQLITE_PRAGMA:
        // A pragma given a value may write the schema version itself.
        if (second) static_cast<SqliteStatementCache*>(cache)->m_schemaMayHaveMoved = true;
        break;
    default:
        break;
    }
    return SQLITE_OK;
}

void SqliteStatementCache::rolledBack(void* cache) {
    // A change of our own rolled back takes the schema back with it.
    static_cast<SqliteStatementCache*>(cache)->m_schemaMayHaveMoved = true;
}

void SqliteStatementCache::watch(sqlite3* connection) {
    clear();
    m_connection = connection;
    // Only the preparing of a schema change and a roll-back tell us of our own changes; neither
    // adds to the work of a statement run.
    sqlite3_set_authorizer(connection, &SqliteStatementCache::authorize, this);
    sqlite3_rollback_hook(connection, &SqliteStatementCache::rolledBack, this);
}

void SqliteStatementCache::forgetConnection() {
    clear();
    if (m_connection) {
        sqlite3_set_authorizer(m_connection, nullptr, nullptr);
        sqlite3_rollback_hook(m_connection, nullptr, nullptr);
    }
    m_connection = nullptr;
}

bool SqliteStatementCache::versionReadStands(sqlite3* connection) const {
    // Inside one read transaction no other connection's commit is seen; a new one that sees any
    // moves the data version, as does a commit of our own.
    if (m_schemaVersion < 0 || m_schemaMayHaveMoved || !m_readInTransaction ||
        sqlite3_txn_state(connection, nullptr) == SQLITE_TXN_NONE)
        return false;
    unsigned dataVersion = 0;
    return sqlite3_file_control(connection, "main", SQLITE_FCNTL_DATA_VERSION, &dataVersion) == SQLITE_OK &&
           dataVersion == m_dataVersion;
}

std::int64_t SqliteStatementCache::readSchemaVersion(sqlite3* connection) {
    ++m_versionReads;
    if (!m_versionQuery &&
        sqlite3_prepare_v2(connection, "PRAGMA schema_version", -1, &m_versionQuery, nullptr) != SQLITE_OK) {
        sqlite3_finalize(m_versionQuery);
        m_versionQuery = nullptr;
        return -1;
    }
    // Cleared first: the step reads the flag's worth of changes.
    m_schemaMayHaveMoved = false;
    const std::int64_t version =
        sqlite3_step(m_versionQuery) == SQLITE_ROW ? sqlite3_column_int64(m_versionQuery, 0) : -1;
    sqlite3_reset(m_versionQuery);
    m_readInTransaction = sqlite3_txn_state(connection, nullptr) != SQLITE_TXN_NONE;
    unsigned dataVersion = 0;
    if (sqlite3_file_control(connection, "main", SQLITE_FCNTL_DATA_VERSION, &dataVersion) != SQLITE_OK)
        m_readInTransaction = false;
    m_dataVersion = dataVersion;
    if (version < 0) m_schemaMayHaveMoved = true;
    return version;
}

std::int64_t SqliteStatementCache::schemaVersion(sqlite3* connection) {
    if (!connection) return -1;
    if (connection != m_connection) watch(connection);
    if (versionReadStands(connection)) return m_schemaVersion;
    const std::int64_t version = readSchemaVersion(connection);
    if (version < 0 || version != m_schemaVersion) {
        // What the read just learnt of the transaction stands.
        dropStatements();
        m_schemaVersion = version;
        // The connection reads the schema again only when a statement finds it moved; until then
        // a new statement would be prepared, and described, on the old one.
        sqlite3_exec(connection, "SELECT name FROM sqlite_master LIMIT 1", nullptr, nullptr, nullptr);
    }
    return version;
}

sqlite3_stmt* SqliteStatementCache::take(sqlite3* connection, const zekString& text, zekString& error) {
    if (!connection) return nullptr;
    // Another connection's schema change, or our own, moves the version.
    schemaVersion(connection);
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
    m_taken.push_back(Taken{statement, m_generation, idle != m_idle.end() ? &idle->second : nullptr});
    return statement;
}

void SqliteStatementCache::giveBack(sqlite3_stmt* statement) {
    if (!statement) return;
    auto taken = std::find_if(m_taken.rbegin(), m_taken.rend(),
                              [statement](const Taken& entry) { return entry.statement == statement; });
    // Kept only when taken since the last clear, which dropped the entries.
    std::vector<sqlite3_stmt*>* idle = nullptr;
    if (taken != m_taken.rend()) {
        if (taken->generation == m_generation) idle = taken->idle;
        *taken = m_taken.back();
        m_taken.pop_back();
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

void SqliteStatementCache::dropStatements() {
    for (auto& [text, statements] : m_idle)
        for (sqlite3_stmt* statement : statements) sqlite3_finalize(statement);
    m_idle.clear();
    sqlite3_finalize(m_versionQuery);
    m_versionQuery = nullptr;
    ++m_generation;
}

void SqliteStatementCache::clear() {
    dropStatements();
    m_schemaVersion = -1;
    m_readInTransaction = false;
    m_schemaMayHaveMoved = true;
}

size_t SqliteStatementCache::idleCount() const {
    size_t count = 0;
    for (const auto& entry : m_idle) count += entry.second.size();
    return count;
}
