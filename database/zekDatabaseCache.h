#pragma once

#include "database/RecordsetSlot.h"
#include "database/StatementCache.h"
#include "foundation/zekString.h"

#include <cstdint>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

// One prepared statement of the cache with the descriptions of its result columns (name, type
// name "varchar", not numeric, size 0). The holder finalizes it; the destructor does so too.
struct CacheStatement {
    CacheStatement() = default;
    ~CacheStatement();
    CacheStatement(const CacheStatement&) = delete;
    CacheStatement& operator=(const CacheStatement&) = delete;

    void finalize();

    sqlite3_stmt* statement = nullptr;
    std::vector<ColumnDescription> columns;
};

// A scratch SQL database for grids whose rows live in a temporary table, with record sets over
// its tables. Every instance has a database of its own in memory, worked inside one transaction
// that is never committed, so nothing it writes is seen by another instance or outlives it, and
// two instances never wait for each other. The record sets keep their row lists in row files in
// the private temporary folder.
class zekDatabaseCache {
public:
    // Row files in the private per-user temporary folder.
    zekDatabaseCache();
    // Row files in the given folder; an empty folder refuses every record set.
    explicit zekDatabaseCache(const zekString& tempFolder);
    // Closes every record set (the newest first), rolls the transaction back, closes the database.
    virtual ~zekDatabaseCache();

    zekDatabaseCache(const zekDatabaseCache&) = delete;
    zekDatabaseCache& operator=(const zekDatabaseCache&) = delete;

    // Opens the database and begins its transaction; the open flag. The constructor calls it.
    int open();
    int isOpen() const { return m_isOpen; }

    int beginTransaction();
    int rollbackTransaction();
    // Runs one statement of the caller's; the engine's message becomes the last error on failure.
    int executeSql(const zekString& sql);
    // Copies the last error text; always 1.
    int getLastError(zekString& text);

    // A table with the seven standard columns, a unique index on zekuid and an index on
    // lastupdatedate.
    int createTable(const zekString& table);
    // Adds a "varchar" (length > 0) or "decimal" column; the other arguments are not used.
    int addColumn(const zekString& table, const zekString& column, const zekString& typeName,
                  int displayWidth, int length, int reserved1, int reserved2, int reserved3, int reserved4,
                  int reserved5, const zekString& defaultText);
    // An index named table + "_" + columns on the comma-separated column list.
    int createIndex(const zekString& table, const zekString& columns, int unique);

    // Row writes on behalf of a record set; a handle without a slot gives 0 and runs nothing.
    int insertRecord(int handle, const zekString& table, const std::vector<ColumnValuePair>& pairs,
                     zekString& key);
    int updateRecord(int handle, const zekString& table, const zekString& key,
                     const std::vector<ColumnValuePair>& pairs);

    int prepare(CacheStatement& statement, const zekString& sql);
    // The column's text in the current row, trimmed; empty for NULL.
    zekString columnText(const CacheStatement& statement, int index);
    zekString columnTextByName(const CacheStatement& statement, const zekString& name);

    // The table's columns in declaration order; empty when the table does not exist.
    std::vector<ColumnDescription> getColumnNames(const zekString& table);
    // Fills each pair's value from the row with that zekuid; 0 when there is no such row.
    int selectByZekuid(const zekString& table, const zekString& key, std::vector<ColumnValuePair>& pairs);

    // ---- Record sets ----
    // Every operation takes the handle first and returns 1 or 0; an unknown handle gives 0.
    int RecordsetCreate(int& handle);
    // Only while closed; the filter's numeric flag stays clear.
    int RecordsetAddFilterColumn(int handle, const zekString& column, const zekString& operatorText,
                                 const zekString& value, int keep, int isNumeric);
    int RecordsetOpen(int handle, const zekString& table, const zekString& sortColumn, int ascending);
    int RecordsetIsOpen(int handle);
    int RecordsetGetRecordCount(int handle, std::int64_t& count);
    int RecordsetGetPosition(int handle, std::int64_t& row);
    int RecordsetMoveTo(int handle, std::int64_t row);
    int RecordsetAddNew(int handle);
    int RecordsetGetFieldValue(int handle, const zekString& column, zekString& value);
    int RecordsetSetFieldValue(int handle, const zekString& column, const zekString& value);
    // Saves the current row; the key of the row written, empty when there was nothing to write.
    int RecordsetUpdate(int handle, zekString& key);
    int RecordsetDelete(int handle);
    int RecordsetDeleteAll(int handle);
    // Reads the rows again, dropping unsaved rows and edits.
    int RecordsetRequery(int handle);
    // Not supported by the cache; always 0.
    int RecordsetFind(int handle, const zekString& column, const zekString& text);
    // Deletes the row file and the slot; nothing is saved.
    int RecordsetClose(int handle);

private:
    // An identifier written into our statements: as it stands when it is a plain name, otherwise
    // quoted, so that no name can change what a statement does.
    static zekString sqlIdentifier(const zekString& name);

    // Each pair's value from the statement's current row by column name; empty for a name it lacks.
    static void fillPairsFromRow(sqlite3_stmt* statement, std::vector<ColumnValuePair>& pairs);

    RecordsetSlot* findSlot(int handle);
    // Inserts a row with the standard values; with stored, fills its pairs from the row written.
    int insertRow(const zekString& table, const std::vector<ColumnValuePair>& pairs, zekString& key,
                  std::vector<ColumnValuePair>* stored);
    // Runs one statement of ours with its values bound as texts.
    int runBound(const zekString& sql, const std::vector<zekString>& values);
    void takeEngineError();

    int loadRows(RecordsetSlot& slot);
    // Appends a saved row (or a new one when the key is blank) and makes it current.
    int appendRowRecord(RecordsetSlot& slot, const zekString& key);
    // The index of the row in the slot's row window, loading it when needed; -1 when it cannot be.
    int windowIndex(RecordsetSlot& slot, std::int64_t row);
    // The column's value in the current row of an open record set's window, the row loaded when
    // needed; null when the row or the column cannot be had.
    zekString* currentValue(RecordsetSlot* slot, const zekString& column);
    int loadWindowRow(RecordsetSlot& slot, std::int64_t row, RecordsetRow& entry);
    // The saved rows from first on, at most that many, in one statement; 0 (and none) when any of
    // them cannot be had that way.
    int loadWindowRows(RecordsetSlot& slot, std::int64_t first, std::size_t most,
                       std::vector<RecordsetRow>& entries);
    int refreshWindowRow(RecordsetSlot& slot, RecordsetRow& entry);
    int deleteByKey(const zekString& table, const zekString& key);
    // The WHERE text of the slot's filters with the values it binds, in order; 0 with the last
    // error set when a filter names no column of the table or carries an unknown operator.
    int filterClause(const RecordsetSlot& slot, const std::vector<ColumnDescription>* tableColumns,
                     zekString& clause, std::vector<zekString>& values);
    zekString newRowFilePath() const;

    zekString m_tempFolder;
    sqlite3* m_connection = nullptr;
    int m_isOpen = 0;
    zekString m_lastError;
    // Our row writes and reads run again for every row a grid fills, so they are parsed once.
    SqliteStatementCache m_statements;
    std::uint64_t m_insertCounter = 0;
    std::vector<RecordsetSlot> m_slots;
};

// The one cache of the process, shared by every cache grid; made on first use.
zekDatabaseCache& getDatabaseCache();
