#pragma once

#include "foundation/zekString.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

// Prepared SQLite statements of one connection, kept by their SQL text so that a statement run
// again is not parsed again. A statement taken is the caller's alone until it is given back; it
// comes back reset with no values bound. Everything kept goes when the schema may have changed
// (the file's schema version moved, or the owner says so) and before the connection closes; a
// statement taken before that is finalized when it is given back.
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
    // The file's schema version through a kept statement; -1 when it cannot be read.
    std::int64_t schemaVersion(sqlite3* connection);

    // Kept statements not taken, and taken ones not yet given back.
    size_t idleCount() const;
    size_t takenCount() const { return m_taken.size(); }

private:
    // Texts beyond this many are prepared for each use and not kept.
    static constexpr size_t kMostTexts = 256;

    // Texts are looked up as they are, without a copy.
    struct TextHash {
        using is_transparent = void;
        size_t operator()(std::u16string_view text) const { return std::hash<std::u16string_view>{}(text); }
    };
    struct Taken {
        std::uint64_t generation = 0;
        // The text's entry among the kept ones; null for a text not kept.
        std::vector<sqlite3_stmt*>* idle = nullptr;
    };

    sqlite3* m_connection = nullptr;
    std::unordered_map<std::u16string, std::vector<sqlite3_stmt*>, TextHash, std::equal_to<>> m_idle;
    std::unordered_map<sqlite3_stmt*, Taken> m_taken;
    std::uint64_t m_generation = 0;
    std::int64_t m_schemaVersion = -1;
    sqlite3_stmt* m_versionQuery = nullptr;
};
