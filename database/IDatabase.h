#pragma once

#include "database/RecordsetFilter.h"
#include "database/RecordsetSlot.h"
#include "foundation/zekString.h"

#include <cstdint>
#include <memory>
#include <vector>

// The abstract database object. The concrete object builds and runs the SQL (the virtual
// operations below); the record sets, addressed by integer handles, are kept here once for
// every kind of database.
//
// Connection kinds and their SQL dialect codes.
inline constexpr int kConnectionSqlite = 1001;
inline constexpr int kConnectionMariaDb = 1002;
inline constexpr int kConnectionSqlServer = 1003;
inline constexpr int kDialectSqlServer = 1;
inline constexpr int kDialectMariaDb = 3;
inline constexpr int kDialectSqlite = 4;

class IDatabase {
public:
    IDatabase();
    // Frees the record sets. Pending edits cannot be written from here (the concrete object is
    // already gone); a concrete object that wants them written calls RecordsetCloseAll first.
    virtual ~IDatabase();

    IDatabase(const IDatabase&) = delete;
    IDatabase& operator=(const IDatabase&) = delete;

    // ---- Operations of the concrete database object, in their fixed order ----

    // Builds the record set's query from a literal clause, stores it as the query text, sets
    // the record count and loads the first page (through fetchPage).
    virtual int openWithClause(int handle, const zekString& table, const zekString& clause,
                               std::int64_t firstRow, int rowCount) = 0;
    // The same from a list of filters (and the slot's DISTINCT list). A row count of 1 from row 0
    // is a look-up of the first row alone (RecordsetOpenFirstRow).
    virtual int openWithFilters(int handle, const zekString& table,
                                const std::vector<RecordsetFilter>& filters, const zekString& sortColumn,
                                int ascending, std::int64_t firstRow, int rowCount) = 0;
    // Opens the record set empty for adding rows: record count 0, read-only flag and DISTINCT
    // list cleared, table name stored, query text "NEWRECORDSET", column list from the table;
    // fails with a last error when the table has no columns.
    virtual int openEmpty(int handle, const zekString& table) = 0;
    // Runs the query text for rowCount rows from firstRow, replaces the column list and appends
    // the rows to the page (RecordsetAddColumn, RecordsetAppendRow); succeeds at once for
    // "NEWRECORDSET".
    virtual int fetchPage(int handle, std::int64_t firstRow, int rowCount) = 0;
    virtual int selectByZekuid(const zekString& table, std::int64_t unused, const zekString& zekuid,
                               std::vector<ColumnValuePair>& pairs) = 0;
    // Inserts one row; gives its new zekuid and NativeID.
    virtual int insertRecord(int handle, const zekString& table, const std::vector<ColumnValuePair>& pairs,
                             std::int64_t& rowPosition, zekString& zekuid, zekString& nativeId) = 0;
    // Updates the row with that zekuid.
    virtual int updateRecord(int handle, const zekString& table, std::int64_t unused, const zekString& zekuid,
                             const std::vector<ColumnValuePair>& pairs) = 0;
    virtual int deleteRecord(int handle, const zekString& table, std::int64_t rowPosition,
                             const zekString& zekuid) = 0;
    // Deletes the rows of the record set's query in that range.
    virtual int deleteMatching(int handle, std::int64_t firstRow, std::int64_t rowCount) = 0;
    virtual int createDatabase(const zekString& databaseName, const zekString& driver,
                               const zekString& server, const zekString& port, const zekString& userName,
                               const zekString& password, int windowsAuthentication) = 0;
    virtual int connect(const zekString& databaseName, const zekString& driver, const zekString& server,
                        const zekString& port, const zekString& userName, const zekString& password,
                        int windowsAuthentication) = 0;
    virtual int open(const zekString& pathOrConnectionString) = 0;
    virtual int close() = 0;
    // The open flag.
    virtual int isOpen();
    // Copies the last error text; always 1.
    virtual int getLastError(zekString& text);
    // Copies the database path; always 1.
    virtual int getDatabasePath(zekString& path);
    virtual void* getConnectionHandle() = 0;
    virtual zekString getLengthFunctionName() = 0;
    virtual int createTable(const zekString& table) = 0;
    virtual int addColumn(const zekString& table, const zekString& column, const zekString& typeName,
                          int displayWidth, int length, int reserved1, int reserved2, int reserved3,
                          int reserved4, int reserved5, const zekString& defaultText) = 0;
    virtual int createIndex(const zekString& table, const zekString& columns, int unique) = 0;
    virtual int beginTransaction() = 0;
    virtual int commitTransaction() = 0;
    virtual int rollbackTransaction() = 0;
    // Runs one statement; on failure the last error holds the engine's or driver's message.
    virtual int executeSql(const zekString& sql) = 0;
    virtual int getTableNames(std::vector<zekString>& names) = 0;
    // The table's columns; empty when the table does not exist.
    virtual int getColumnNames(const zekString& table, std::vector<ColumnDescription>& columns) = 0;
    // Places kept in the table of operations; they do nothing and answer 0.
    virtual int reservedOperation1();
    virtual int reservedOperation2(int value);
    virtual int reservedOperation3(int value);
    virtual int exportToTextFile(const zekString& path) = 0;
    virtual int reservedOperation4(int value);
    virtual int reservedOperation5(int value1, int value2);
    virtual int reservedOperation6(int value1, int value2);
    virtual int reservedOperation7(int value1, int value2, int value3, int value4, int value5);
    virtual int reservedOperation8(int value);
    // Copies of the whole database into another database kind; 1 when the copy was made.
    virtual int exportToSqlServer(const zekString& connectionString, const zekString& databaseName) = 0;
    virtual int exportToMariaDb(const zekString& host, int port, const zekString& databaseName,
                                const zekString& userName, const zekString& password) = 0;
    virtual int exportToDb2(const zekString& connectionString, const zekString& databaseName) = 0;
    virtual int exportToSqlite(const zekString& databaseName) = 0;
    // 1 when an active row of the current location has those values.
    virtual int selectActiveByField(const zekString& table, const std::vector<zekString>& columns,
                                    const std::vector<zekString>& values) = 0;

    // ---- Kind and dialect ----

    // 1001 sets dialect 4, 1002 dialect 3, 1003 dialect 1; other kinds keep the dialect.
    void SetConnectionType(int type);
    int GetConnectionType() const;
    int GetSqlDialect() const;

    // ---- Record sets ----
    // Every operation takes the handle first and returns 1 or 0; an unknown handle gives 0
    // without touching the last error.

    // A new closed record set; 0 when there is no temporary folder path.
    int RecordsetCreate(int& handle);
    int RecordsetGetRecordCount(int handle, std::int64_t& count);
    // The rows known so far without taking a count still pending (which can read every matching
    // row); pending is 1 while more rows may follow them.
    int RecordsetGetKnownRecordCount(int handle, std::int64_t& count, int& pending);
    int RecordsetGetPosition(int handle, std::int64_t& row);
    // Moves write pending edits first; when that write fails they return 0 and stay put.
    int RecordsetMoveFirst(int handle);
    int RecordsetMoveNext(int handle);
    int RecordsetMoveTo(int handle, std::int64_t row);
    // The column's value in the current row, or in the pending new row; the out value is left
    // alone on failure.
    int RecordsetGetFieldValue(int handle, const zekString& column, zekString& value);
    int RecordsetGetFieldValueAsDouble(int handle, const zekString& column, double& value);
    int RecordsetGetFieldValueAsLong(int handle, const zekString& column, long& value);
    // Writes pending edits, counts the rows again and reads the first page again.
    int RecordsetRequery(int handle);
    int RecordsetSetSort(int handle, const zekString& sortColumn, int ascending);
    // Writes pending edits and removes the slot; 0 for an unknown handle or a failed write
    // (the slot is removed either way).
    int RecordsetClose(int handle);
    // Closes every record set, the newest first, writing what is pending.
    void RecordsetCloseAll();
    // For the concrete object while it opens or fetches.
    int RecordsetAddColumn(int handle, const zekString& name, int size, int isNumeric);
    int RecordsetAppendRow(int handle, const zekString& zekuid, const std::vector<ColumnValuePair>& pairs);
    // The same with the row made already, its values in the order of the column list.
    int RecordsetAppendRow(int handle, RecordsetRow&& row);

    // Definition, before opening. On an open record set they show an error box and give 0.
    int RecordsetAddFilterColumn(int handle, const zekString& column, const zekString& operatorText,
                                 const zekString& value, int keep, int isNumeric);
    int RecordsetSetWhereGroupByAndOrderByClause(int handle, const zekString& clause);
    // The same with values for the clause's "?" markers, bound as texts in order when it opens.
    int RecordsetSetWhereGroupByAndOrderByClause(int handle, const zekString& clause,
                                                 const std::vector<zekString>& values);
    int RecordsetSetDistinctClause(int handle, const zekString& columns);
    int RecordsetOpen(int handle, const zekString& table, const zekString& sortColumn, int ascending);
    // The current stored row's values and the columns they follow, for a reader of many columns
    // at once; valid until the record set moves, changes or closes. 0 when no stored row is
    // current (also while a row is being added).
    int RecordsetCurrentRow(int handle, const std::vector<ColumnDescription>*& columns,
                            const std::vector<zekString>*& values);
    // The same for a look-up that reads the first row of that order and nothing after it: the
    // record set then holds that row alone (count 0 or 1), read by one statement with a limit of
    // one row.
    int RecordsetOpenFirstRow(int handle, const zekString& table, const zekString& sortColumn, int ascending);

    // Editing.
    int RecordsetOpenNew(int handle, const zekString& table);
    int RecordsetAddNew(int handle);
    int RecordsetSetFieldValue(int handle, const zekString& column, const zekString& value);
    int RecordsetUpdate(int handle, zekString& zekuid, zekString& nativeId);
    int RecordsetDelete(int handle);
    int RecordsetDeleteAll(int handle);
    // Forgets the pending new row and changed rows, for a caller that has already reported
    // their failed write and is about to close.
    void RecordsetDiscardPending(int handle);
    // Finds the active row of the current location whose key columns hold the key values and
    // updates it (update flag set, exactly one match) or inserts a new row.
    int InsertOrUpdateRecord(const zekString& table, const std::vector<ColumnValuePair>& values,
                             const std::vector<ColumnValuePair>& keys, int update, int& existed,
                             zekString& zekuid, zekString& nativeId);

    // The error boxes of the definition operations are shown by the layer that owns windows;
    // it installs this function (owner: the application's main window). Without one the
    // message is only refused, not shown.
    using ErrorBoxFunction = void (*)(const zekString& text, const zekString& title);
    static void setErrorBoxFunction(ErrorBoxFunction function);

protected:
    // The slot of a handle, or null. Slots keep their address while they exist.
    RecordsetSlot* findSlot(int handle);
    // Position of the handle's slot in the list, or -1.
    int findSlotIndex(int handle) const;

    int RecordsetLoadPage(RecordsetSlot& slot, std::int64_t row);
    // Whether the open record set has the row. Past the rows seen while the count is pending,
    // the next row of a walk is looked for by fetching its page; any other is counted for.
    bool RecordsetHasRow(RecordsetSlot& slot, std::int64_t row);
    // What a fetch of got rows from start tells of a pending count.
    void noteFetchedRows(RecordsetSlot& slot, std::int64_t start, std::int64_t got);
    // A row for the page being fetched: a spare one of the page before (its values to be
    // overwritten, its other fields reset) or a new one.
    static RecordsetRow takeSpareRow(RecordsetSlot& slot);
    // Current row - page start after loading its page, or -1.
    std::int64_t RecordsetGetPageRow(RecordsetSlot& slot);
    int RecordsetUpdateAt(int slotIndex, std::int64_t row, zekString& zekuid, zekString& nativeId);
    // 1 when nothing was pending or it was written; 0 when the write failed.
    int RecordsetWritePending(int slotIndex);
    // Closes a record set after a write whose result the caller reports: a failed write is
    // discarded rather than tried again by the close. Gives the write's result.
    int RecordsetCloseAfterWrite(int handle, int written);

    void setLastError(const zekString& text) { m_lastError = text; }
    // Told after a record set's slot is removed, so that what the concrete object keeps for it
    // can go too.
    virtual void recordsetClosed(int handle);
    // Takes a pending record count; 0 when it cannot be taken. Nothing is pending here.
    virtual int settleRecordCount(int handle);

    int m_connectionType = kConnectionSqlite;
    int m_sqlDialect = kDialectSqlite;
    zekString m_tempFolderPath;
    zekString m_databasePath;
    int m_isOpen = 0;
    zekString m_lastError;
    std::vector<std::unique_ptr<RecordsetSlot>> m_slots;

private:
    // Runs the opening query of an open or opening slot from its definition.
    int RecordsetRunQuery(RecordsetSlot& slot);
    // The slot of a record set whose definition may still change; null for an unknown handle
    // and, after the error box naming the refused operation, for an open one.
    RecordsetSlot* definableSlot(int handle, const char16_t* refusal, const char16_t* title);
    // The slot of an open record set that may be edited; null for an unknown or closed one, and
    // with the read-only error for a read-only one.
    RecordsetSlot* writableSlot(int handle);
};
