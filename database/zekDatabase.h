#pragma once

#include "database/IDatabase.h"
#include "database/NativeConnection.h"
#include "database/ReadOnlyCursor.h"
#include "database/sqlForms.h"
#include "foundation/zekString.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

struct sqlite3_stmt;
class BusinessProfile;
class BusinessLocation;

// The concrete database object: an SQLite file (kind 1001), SQL Server through ODBC (1003),
// or MariaDB (1002), which can be chosen but never connects.
class zekDatabase : public IDatabase {
public:
    zekDatabase();
    ~zekDatabase() override;

    // Record-set SQL (zekDatabaseSql.cpp)
    int openWithClause(int handle, const zekString& table, const zekString& clause, std::int64_t firstRow,
                       int rowCount) override;
    int openWithFilters(int handle, const zekString& table, const std::vector<RecordsetFilter>& filters,
                        const zekString& sortColumn, int ascending, std::int64_t firstRow,
                        int rowCount) override;
    int openEmpty(int handle, const zekString& table) override;
    int fetchPage(int handle, std::int64_t firstRow, int rowCount) override;
    // A counted record set keeps the key of its order at every this many rows.
    static constexpr std::int64_t kOrderKeyStride = 1024;
    int selectByZekuid(const zekString& table, std::int64_t unused, const zekString& zekuid,
                       std::vector<ColumnValuePair>& pairs) override;
    int insertRecord(int handle, const zekString& table, const std::vector<ColumnValuePair>& pairs,
                     std::int64_t& rowPosition, zekString& zekuid, zekString& nativeId) override;
    int updateRecord(int handle, const zekString& table, std::int64_t unused, const zekString& zekuid,
                     const std::vector<ColumnValuePair>& pairs) override;
    int deleteRecord(int handle, const zekString& table, std::int64_t rowPosition,
                     const zekString& zekuid) override;
    int deleteMatching(int handle, std::int64_t firstRow, std::int64_t rowCount) override;

    // Connecting (zekDatabase.cpp)
    int createDatabase(const zekString& databaseName, const zekString& driver, const zekString& server,
                       const zekString& port, const zekString& userName, const zekString& password,
                       int windowsAuthentication) override;
    int connect(const zekString& databaseName, const zekString& driver, const zekString& server,
                const zekString& port, const zekString& userName, const zekString& password,
                int windowsAuthentication) override;
    int open(const zekString& pathOrConnectionString) override;
    int close() override;
    using IDatabase::getDatabasePath;
    zekString getDatabasePath();
    void* getConnectionHandle() override;
    zekString getLengthFunctionName() override;

    // Schema, statements and export (zekDatabaseSchema.cpp)
    int createTable(const zekString& table) override;
    int addColumn(const zekString& table, const zekString& column, const zekString& typeName,
                  int displayWidth, int length, int reserved1, int reserved2, int reserved3, int reserved4,
                  int reserved5, const zekString& defaultText) override;
    int createIndex(const zekString& table, const zekString& columns, int unique) override;
    int beginTransaction() override;
    int commitTransaction() override;
    int rollbackTransaction() override;
    // How many begins are open (0: none).
    int transactionDepth() const { return m_transactionDepth; }
    // Rows that the last statement of ours changed.
    std::int64_t lastChangeCount() const;
    // How long a write waits for a lock that another connection holds: the SQLite file, or the
    // saves' lock on SQL Server.
    void setBusyTimeoutMilliseconds(int milliseconds);
    int executeSql(const zekString& sql) override;
    int getTableNames(std::vector<zekString>& names) override;
    int getColumnNames(const zekString& table, std::vector<ColumnDescription>& columns) override;
    int exportToTextFile(const zekString& path) override;
    // No copy into another database kind is made: each answers 0 at once.
    int exportToSqlServer(const zekString& connectionString, const zekString& databaseName) override;
    int exportToMariaDb(const zekString& host, int port, const zekString& databaseName,
                        const zekString& userName, const zekString& password) override;
    int exportToDb2(const zekString& connectionString, const zekString& databaseName) override;
    int exportToSqlite(const zekString& databaseName) override;
    int selectActiveByField(const zekString& table, const std::vector<zekString>& columns,
                            const std::vector<zekString>& values) override;

    // On SQLite: a missing table is made in one CREATE TABLE with every column, and its indexes;
    // an existing one gains only the columns and indexes it lacks. All of it or nothing, within
    // any transaction already open. What cannot be made is left out, as a column or index
    // refused alone would be; 0 when the table cannot be made or read.
    int ensureTable(const SqlTableDefinition& definition);

    // A statement of our own with its bound values; the last error as executeSql.
    int executeStatement(const SqlStatement& statement);

    // Inserts a row as a record set's new row with these values would be written, without the
    // record set: a zekuid or NativeID given is ignored, a name given twice takes its last value
    // and a column the table lacks is left out. On SQLite through the statement kept for the
    // table and the names. Gives the new zekuid and NativeID; -1, with nothing written, when the
    // table has no columns (the last error), 0 when the engine refuses (the last error).
    int insertRow(const zekString& table, const std::vector<ColumnValuePair>& values, zekString& zekuid,
                  zekString& nativeId);

    // The rows a record set opened with these filters would hold, read on the caller's cursor
    // without the record set: the same conditions (the current location's in place of any given,
    // only active rows unless a filter names isActive), the same folding and order, every column;
    // the first row alone when asked. columns: the cursor's columns in order, valid until the next
    // call. On SQLite only: -1 when this cannot serve (the caller opens a record set), 0 when the
    // statement fails (the last error), 1 when open.
    int openFilteredRows(ReadOnlyCursor& cursor, const zekString& table,
                         const std::vector<RecordsetFilter>& filters, const zekString& sortColumn,
                         int ascending, int firstRowOnly, const std::vector<ColumnDescription>*& columns);
    // The total of a column over those rows, in one statement; -1, 0 and 1 as above.
    int sumFilteredRows(const zekString& table, const std::vector<RecordsetFilter>& filters,
                        const zekString& column, double& total);
    // Removes those rows in one statement; -1, 0 and 1 as above.
    int deleteFilteredRows(const zekString& table, const std::vector<RecordsetFilter>& filters);

    NativeConnection* getNativeConnection() { return m_native.get(); }
    zekString getLocationId() const { return m_locationId; }

    // Password of the "zekuser" login that createDatabase makes on SQL Server; the application
    // fills it from the settings. Empty means not configured: no login is made.
    void setServerLoginPassword(const zekString& password) { m_serverLoginPassword = password; }
    zekString getServerLoginPassword() const { return m_serverLoginPassword; }

    // ---- Company profile and business locations (zekDatabaseProfile.cpp) ----
    // Creates both tables and their columns; refusals of an existing database are ignored.
    void ensureProfileTables();
    // The current location's profile row as stored (enciphered); all fields empty without one.
    // Always 1.
    int loadCompanyProfile(BusinessProfile& profile);
    // Writes the profile row (the first one, or a new one); 1 when written.
    int saveCompanyProfile(const BusinessProfile& profile);
    // Stores a location by its code, updating the row that has it; 1 when written, else 0 and
    // the last error text.
    int saveBusinessLocation(const BusinessLocation& location);
    // "1" ("Main Location", the profile's address) first, then every stored location, whatever
    // location is current. Always 1.
    int loadBusinessLocations(std::vector<BusinessLocation>& locations);
    // Makes the number the current location when it is a known location, else "1" and 0.
    int selectBusinessLocation(const zekString& locationNumber);
    // ---- end of company profile and business locations ----

private:
    // The bound values of a record set's stored query and the table's column names, kept for
    // its later pages and range deletes.
    struct StoredQuery {
        std::vector<SqlValue> values;
        // Shared with the kept columns they were read with; never null.
        std::shared_ptr<const std::vector<zekString>> tableColumns =
            std::make_shared<std::vector<zekString>>();
    };

    // A table's columns as getColumnNames reports them, and their names.
    struct TableColumns {
        std::vector<ColumnDescription> described;
        std::vector<zekString> names;
        // The names joined by commas: the select list of a query without DISTINCT.
        zekString selectList;
        // The names again, for the stored queries of record sets opened on them.
        std::shared_ptr<const std::vector<zekString>> sharedNames;
    };
    // The table's columns, read once per table and schema: on SQLite they are kept until the
    // file's schema version moves (whichever connection changed it) or a statement of ours may
    // have changed what the engine sees. Null when they cannot be read or the database is
    // closed; the pointer holds until the next call.
    const TableColumns* tableColumns(const zekString& table);
    // Reads them from the engine; complete when every query of it ran to its end.
    int readSqliteColumns(const zekString& table, std::vector<ColumnDescription>& columns, bool& complete);
    std::int64_t sqliteSchemaVersion() const;
    void forgetTableColumns();
    // executeStatement without dropping the kept columns: for our own row writes and
    // transaction steps, which leave the schema alone.
    int runStatement(const SqlStatement& statement);
    // After a refused SQLite statement: a busy file gets its own message.
    void noteBusyRefusal();

    // An insert or update of one table and list of column names, its text built once. Each
    // marker takes a stamp field, a fixed text or one of the given values.
    struct WriteBinding {
        int value = -1;      // the given value's position, or -1
        bool number = false; // the value goes in as a number
        int stampField = -1; // zekuid, date, time, location, date and time, the row's key; or -1
        zekString fixed;     // neither: this text
    };
    struct WritePlan {
        bool insert = true;
        zekString table;
        std::vector<zekString> names;
        zekString text;
        std::vector<WriteBinding> bindings;
        int valueCount = 0; // the given values it writes
    };
    // The kept plan for these names, made on first use from the same builders as the statements
    // of record sets; null when the table has no columns. On an insert, the names are taken as a
    // record set takes them (see insertRow).
    const WritePlan* writePlan(bool insert, const zekString& table,
                               const std::vector<ColumnValuePair>& pairs);
    // Runs a kept plan with the values and the stamp of now; the row's key for an update.
    int runWritePlan(const WritePlan& plan, const std::vector<ColumnValuePair>& pairs, const RowStamp& stamp,
                     const zekString& rowKey);
    // The native id of the row just inserted with that zekuid.
    zekString insertedNativeId(const zekString& table, const zekString& zekuid);
    RowStamp newRowStamp();

    // Makes a record set's query from the table's columns and the slot's DISTINCT list.
    using QueryBuilder = std::function<int(const TableColumns& tableColumns, const zekString& distinctColumns,
                                           RecordsetQuery& query, zekString& error)>;
    // The steps both ways of opening share: the table's columns, the query, its count, the page.
    int openBuiltQuery(int handle, const zekString& table, std::int64_t firstRow, int rowCount,
                       const QueryBuilder& build);
    int openQuery(int handle, const zekString& table, const RecordsetQuery& query,
                  const std::shared_ptr<const std::vector<zekString>>& tableColumns);
    // The first row alone of a filtered record set on SQLite, through the statement kept for
    // the table, the filters' columns and forms and the order; only the values are bound anew.
    int openFirstRow(int handle, const zekString& table, const std::vector<RecordsetFilter>& filters);
    // The filters as a record set opens with them (openFilteredRows) and the table's columns;
    // null when this cannot serve.
    const TableColumns* filteredRowsFilters(const zekString& table,
                                            const std::vector<RecordsetFilter>& filters,
                                            std::vector<RecordsetFilter>& used);
    // " FROM table WHERE " and the conditions of those filters, with their values.
    const TableColumns* filteredRowsClause(const zekString& table,
                                           const std::vector<RecordsetFilter>& filters, SqlStatement& clause);
    // NativeID is the table's one INTEGER PRIMARY KEY column, which SQLite makes its row id.
    bool nativeIdIsRowId(const zekString& table);
    // Runs the count query into the record count.
    int countRows(int handle, const SqlStatement& count);
    int settleRecordCount(int handle) override;
    // The record count is known and nothing was written since the opening, on this connection or
    // by another (the file's data version).
    bool countIsCurrent(const RecordsetSlot& slot);
    // The slot's order turned round, when it orders the rows fully.
    static bool reversedTotalOrder(const RecordsetSlot& slot, const std::vector<zekString>& tableColumns,
                                   const zekString& order, zekString& reversed);
    // Takes every pending count before a write could change it.
    void settlePendingCounts();
    // Begins, commits or rolls back: the statement on SQLite, the driver's step on SQL Server.
    int transactionStep(const char16_t* sqliteStatement, int (ODBCConnection::*odbcStep)());
    // Commits or rolls back the outermost transaction; a failed commit is rolled back.
    int endOutermostTransaction(bool commit);
    // On SQL Server, the saves' lock for the transaction just begun, waited for as long as SQLite
    // waits for its file; refused, the transaction is rolled back with the busy file's text.
    int takeServerTurn();
    void releaseServerTurn();
    int sqliteOpen(const zekString& path, bool create);
    int pagingDialect() const;
    void forgetClosedQueries();

    // A cursor's columns as a page's: the column list, the column each value is read from (the
    // first of its name) and the zekuid column.
    struct PageLayout {
        std::vector<ColumnDescription> columns;
        std::vector<int> sources;
        int zekuidColumn = -1;
    };
    // Where a record set's last page of an SQLite query ended, so that a walk through its pages
    // goes on from there instead of sorting and skipping every row before each page again. The
    // first page is read with a LIMIT; the page that follows it starts one statement without a
    // limit, which the later pages keep stepping. Its rows are those of a fresh OFFSET query as
    // long as nothing was written on this connection in between, which the generation and the
    // change count tell.
    //
    // While a walk pauses between pages that statement keeps its read snapshot of the file (the
    // file is in WAL mode, so another till writing meanwhile is not held up; the walk goes on in
    // what it saw). Our own writes finalize every kept statement first.
    struct PageContinuation {
        SqlStatement query; // the query with its order, no paging tail
        std::int64_t nextRow = 0;
        std::uint64_t generation = 0;
        std::int64_t changes = 0;               // the connection's change count, for writes made past us
        std::unique_ptr<ReadOnlyCursor> cursor; // null until the walk passes the first page
        PageLayout layout;
    };
    // The continuation of the handle's last fetch when this fetch starts where it ended on the
    // same query and nothing was written since; any other is finalized and forgotten.
    PageContinuation* continuationFor(int handle, const SqlStatement& query, std::int64_t firstRow);
    // Keys of a record set's order at known rows, taken while its rows are counted: a far page
    // seeks from the nearest one below it with a keyed condition and a small OFFSET instead of
    // skipping every row before it. Only for a total order that an index gives; they hold while
    // nothing was written on this connection (generation, change count) nor by another one (the
    // file's data version), else they are dropped.
    struct OrderKeyAt {
        SqlOrderKey key;
        std::int64_t row = 0;
        int part = 0;
    };
    struct OrderKeys {
        SqlStatement query; // the query with its order, no paging tail
        zekString sortColumn;
        int ascending = 0;
        std::vector<bool> nullParts;          // the order's parts, in order
        std::vector<std::int64_t> partStarts; // each part's first row, then the count
        std::vector<OrderKeyAt> keys;         // by row; each part's first row among them
        std::uint64_t generation = 0;
        std::int64_t changes = 0;
        std::int64_t dataVersion = -1;
    };
    // The order text and the stored query of a record set's pages; 0 with the error.
    int pageQuery(RecordsetSlot& slot, SqlStatement& query, zekString& order,
                  const std::vector<zekString>*& columnNames);
    // Counts the record set's rows by walking its order from key to key, keeping them; -1 where
    // that cannot be done (the plain count is taken instead).
    int countByOrderKeys(RecordsetSlot& slot, const SqlStatement& count);
    // Where it pays: each seek comes from an index of the order and the count narrows its rows by
    // no other index, so that the walk visits no more rows than the count would. Kept by the
    // count's text and the order.
    bool keyedCountPays(const OrderKeys& keys, const SqlStatement& query, const zekString& order,
                        const SqlStatement& count);
    bool keyedCountPlans(const OrderKeys& keys, const SqlStatement& query, const zekString& order,
                         const SqlStatement& count);
    // The key of the row that many rows on from the condition's first row, in the order; 0 when
    // there is none, -1 on a failure.
    int orderKeyAt(const OrderKeys& keys, const SqlStatement& query, const zekString& order,
                   const SqlStatement& condition, std::int64_t offset, SqlOrderKey& key);
    // The handle's keys while they hold for this query and count; any other are dropped.
    OrderKeys* orderKeysFor(int handle, const SqlStatement& query, std::int64_t recordCount);
    // Reads the page from the nearest keys: 1 when read, 0 on an error, -1 when the keys could
    // not serve it (nothing appended then).
    int fetchKeyedPage(RecordsetSlot& slot, OrderKeys& keys, const SqlStatement& query,
                       const zekString& order, std::int64_t firstRow, int rowCount);
    // Changes committed by any other connection move it; -1 when it cannot be read.
    std::int64_t dataVersion();
    // The query's order comes from an index, with no sort of its rows (SQLite); kept by its text.
    bool orderFromIndex(const SqlStatement& query);
    // The steps of the query's plan as the engine names them; 0 when it cannot be read.
    int queryPlan(const SqlStatement& query, std::vector<zekString>& steps);
    // Opens the continuation's statement and steps over the rows before the first row.
    int startContinuation(PageContinuation& kept, std::int64_t firstRow);
    static void describePage(ReadOnlyCursor& cursor, PageLayout& layout);
    // The layout's columns as the record set's, which is then open.
    void showPageColumns(RecordsetSlot& slot, const PageLayout& layout);
    // The layout of a page query's cursor, kept by the query's text with the table columns.
    const PageLayout& pageLayoutFor(ReadOnlyCursor& cursor, const zekString& text);
    // Appends the cursor's rows to the page, at most maxRows of them when that is positive; the
    // count appended.
    int readPageRows(int handle, RecordsetSlot& slot, ReadOnlyCursor& cursor, const PageLayout& layout,
                     int maxRows);
    std::int64_t connectionChanges() const;
    // Every write, transaction step and change of connection comes through here before it runs.
    void beforeWrite();
    void recordsetClosed(int handle) override;

    std::unique_ptr<NativeConnection> m_native;
    std::uint64_t m_insertCounter = 0;
    // Random, made once per database object: part of every new key.
    zekString m_keyToken;
    int m_transactionDepth = 0;
    bool m_transactionFailed = false;
    // Set while this connection holds the saves' lock on SQL Server.
    bool m_holdsServerTurn = false;
    int m_busyTimeoutMilliseconds = 5000;
    zekString m_locationId;
    zekString m_serverLoginPassword;
    std::map<int, StoredQuery> m_storedQueries;
    // The count queries of record sets whose count is pending.
    std::map<int, SqlStatement> m_pendingCounts;
    // Where the writes stood when each record set's query was last run.
    struct OpenedAt {
        std::uint64_t generation = 0;
        std::int64_t changes = 0;
        std::int64_t dataVersion = -1; // -1 where its count cannot be read from the end
    };
    std::map<int, OpenedAt> m_openedAt;
    // After the connection, so that the statements go before it.
    std::map<int, PageContinuation> m_continuations;
    std::map<int, OrderKeys> m_orderKeys;
    // Set while pending counts are taken before a write, which would drop their keys at once.
    bool m_countingBeforeWrite = false;
    std::uint64_t m_writeGeneration = 0;
    // Kept columns by the exact table name asked for (the engine matches a CREATE text only by
    // its exact name, which the sizes come from), and the schema version they were read at.
    std::map<zekString, TableColumns> m_tableColumns;
    std::int64_t m_tableColumnsVersion = -1;
    std::map<zekString, PageLayout> m_pageLayouts;
    // The first-row and every-row queries by their table, filter forms, order and limit; their
    // layout once read.
    struct FirstRowQuery {
        RecordsetQuery query; // the record set's query and count, values unbound
        SqlStatement page;    // with its order and a limit of one row
        PageLayout layout;
        bool described = false;
    };
    std::unordered_map<std::u16string, FirstRowQuery> m_firstRowQueries;
    // Room that every look-up of the filtered rows makes its key, filters and values in.
    std::u16string m_filterKey;
    std::vector<SqlValue> m_filterValues;
    std::vector<RecordsetFilter> m_usedFilters;
    zekString m_filterError;
    // The texts a write binds, laid out for the engine to read in place.
    std::vector<const zekString*> m_boundTexts;
    std::string m_boundBytes;
    zekString m_stampDateTime;
    // The kept query of the filtered rows in that order, the first alone or every row, its values
    // bound anew; null when the filters cannot be taken.
    FirstRowQuery* keptFilteredQuery(const zekString& table, const TableColumns& columns,
                                     const std::vector<RecordsetFilter>& filters, const zekString& sortColumn,
                                     int ascending, int firstRowOnly, bool pageOnly = false);
    std::map<zekString, bool> m_indexedOrders;
    std::map<zekString, bool> m_keyedCounts;
    // The write plans by a hash of their kind, table and names.
    std::unordered_map<std::size_t, std::vector<WritePlan>> m_writePlans;
    // Tables whose NativeID is the row id, known with the kept columns.
    std::map<zekString, bool> m_rowIdTables;
    TableColumns m_unkeptColumns;
};

// The text of a lock that another workstation held past the busy wait, with the engine's reason;
// and whether an error text is that one (it asks for patience, not for other settings).
zekString databaseInUseText(const zekString& reason);
bool isDatabaseInUseText(const zekString& text);
