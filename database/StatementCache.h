#pragma once

#include "foundation/zekString.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

// Prepared SQLite statements of one connection, kept by their SQL text so that a statement run
// again is not parsed again. A statement taken is the caller's alone until it is given back; it
// comes back reset with no values bound. Everything kept goes when the schema may have changed
// (the file's schema version moved, or the owner says so) and before the connection closes; a
// statement taken before that is finalized when it is given back.
//
// A kept statement prepares itself again when it steps into a moved schema, but its column count
// and names, read before that first step, still describe the old one; and the connection learns
// of another connection's change only when one of its statements steps. So the version is read
// by stepping, before a statement is handed out, unless the read still stands: it was made in the
// read transaction that is open now, no commit has reached the connection since, and the
// connection has neither prepared a schema change nor rolled one back.
class SqliteStatementCache {
public:
    SqliteStatementCache() = default;
    SqliteStatementCache(const SqliteStatementCache&) = delete;
    SqliteStatementCache& operator=(const SqliteStatementCache&) = delete;
    ~SqliteStatementCache();

    // A kept statement of that text, or a new one; null, with the engine's message, when it does
    // not prepare.
    sqlite3_stmt* take(sqlite3* connection, const zekString& text, zekString& error);
    // Resets the statement and keeps it, or finalizes it when it was taken before the last clear.
    void giveBack(sqlite3_stmt* statement);
    // Finalizes every kept statement; those out are finalized when they come back.
    void clear();
    // Before the connection closes: clear, and take our callbacks off it.
    void forgetConnection();
    // The file's schema version as the connection sees it now; -1 when it cannot be read. A
    // version that moved since the last read clears what is kept.
    std::int64_t schemaVersion(sqlite3* connection);

    // Kept statements not taken, and taken ones not yet given back.
    size_t idleCount() const;
    size_t takenCount() const { return m_taken.size(); }
    // How often the version was read by stepping (for tests).
    std::uint64_t versionReads() const { return m_versionReads; }

private:
    // Finalizes every kept statement and the version query; what is known of the schema stays.
    void dropStatements();
    // Texts beyond this many are prepared for each use and not kept.
    static constexpr size_t kMostTexts = 256;

    // Texts are looked up as they are, without a copy, by a hash of their length and of units
    // spread over them: long statement texts differ in more than one place.
    struct TextHash {
        using is_transparent = void;
        size_t operator()(std::u16string_view text) const;
    };
    struct Taken {
        sqlite3_stmt* statement = nullptr;
        std::uint64_t generation = 0;
        // The text's entry among the kept ones; null for a text not kept.
        std::vector<sqlite3_stmt*>* idle = nullptr;
    };

    void watch(sqlite3* connection);
    bool versionReadStands(sqlite3* connection) const;
    std::int64_t readSchemaVersion(sqlite3* connection);
    static int authorize(void* cache, int action, const char*, const char*, const char*, const char*);
    static void rolledBack(void* cache);

    sqlite3* m_connection = nullptr;
    std::unordered_map<std::u16string, std::vector<sqlite3_stmt*>, TextHash, std::equal_to<>> m_idle;
    // Few are out at once: a list is cheaper than a map.
    std::vector<Taken> m_taken;
    std::uint64_t m_generation = 0;
    std::int64_t m_schemaVersion = -1;
    sqlite3_stmt* m_versionQuery = nullptr;
    // Where the last read of the version was made: inside a read transaction, at this data version.
    bool m_readInTransaction = false;
    unsigned m_dataVersion = 0;
    // The connection prepared a schema change, or rolled back, since the last read.
    bool m_schemaMayHaveMoved = true;
    std::uint64_t m_versionReads = 0;
};
