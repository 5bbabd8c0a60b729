#pragma once

#include "database/sqlForms.h"
#include "foundation/zekString.h"

#include <cstdint>
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

// An ODBC statement handle, opaque to the callers.
using OdbcStatement = void*;

// One column of a table or of a result, as the driver describes it.
struct OdbcColumnEntry {
    zekString name;
    zekString typeName;
    int size = 0;
    int isNullable = 0;
};

// Outcome of one fetch: a row, the end of the rows, or a driver error.
enum class OdbcFetch { Row, End, Error };

// Type name of an ODBC SQL type code ("varchar" for any code not listed).
zekString odbcTypeName(int sqlType);

// Stands in for a server that does not run here (tests): the product name a connect reports, and
// the answers to the statements it takes.
struct OdbcStandIn {
    // Reported after each connect in place of the driver's own; empty keeps the driver's.
    zekString dbmsName;
    // Offered each statement that execute and queryInteger run: false lets the driver run it;
    // true answers in its place, with ran 0 for a refused statement and the value of its result.
    std::function<bool(const SqlStatement& statement, int& ran, std::int64_t& value)> answer;
};

// Thin layer over the ODBC driver manager (wide-character interface).
class ODBCConnection {
public:
    ODBCConnection();
    ODBCConnection(const ODBCConnection&) = delete;
    ODBCConnection& operator=(const ODBCConnection&) = delete;
    virtual ~ODBCConnection();

    int connectWithConnectionString(const zekString& connectionString);
    int disconnect();
    bool isConnected() const { return m_connected; }
    // The server's product name, as the driver reported it on connecting.
    const zekString& dbmsName() const { return m_dbmsName; }
    bool isSqlServer() const { return m_dbmsName == u"Microsoft SQL Server"; }
    void setStandIn(OdbcStandIn standIn) { m_standIn = std::move(standIn); }

    // One transaction at a time: a second begin is refused. A commit or rollback that fails
    // closes the connection (the server takes back the open work) rather than switching
    // auto-commit on over it.
    int beginTransaction();
    int commitTransaction();
    int rollbackTransaction();
    bool inTransaction() const { return m_inTransaction; }

    // "No data" (a statement that touched no row) counts as success.
    int execute(const SqlStatement& statement);
    int execute(const zekString& sql) { return execute(SqlStatement(sql)); }
    // Rows that the last execute changed (0 when the driver does not say).
    std::int64_t lastRowCount() const { return m_lastRowCount; }
    // Runs a batch and reads the one integer of its first result set (counts before it skipped).
    int queryInteger(const SqlStatement& statement, std::int64_t& value);
    // A static, read-only cursor on which the statement has run; null on failure.
    OdbcStatement openCursor(const SqlStatement& statement);
    OdbcStatement openCursor(const zekString& sql) { return openCursor(SqlStatement(sql)); }
    int closeCursor(OdbcStatement statement);

    // Both fetch the next row in forward order.
    bool fetchFirst(OdbcStatement statement);
    bool fetchNext(OdbcStatement statement);
    // The same, telling the end of the rows from an error (which stores the message).
    OdbcFetch fetch(OdbcStatement statement);

    int getColumnCount(OdbcStatement statement);
    bool describeColumn(OdbcStatement statement, int index, int& sqlType, zekString& name, int& nameLength,
                        int& decimalDigits, int& isNullable, std::uint64_t& size);
    bool getData(OdbcStatement statement, int index, int targetType, void* buffer, std::int64_t bufferLength,
                 std::int64_t& length);
    std::vector<OdbcColumnEntry> describeResultColumns(OdbcStatement statement);

    std::vector<zekString> getTableNames();
    std::vector<OdbcColumnEntry> getColumns(const zekString& table);

    // Frees the kept prepared statements (those with values, kept by their text once run);
    // statements out on cursors are freed when closed. For a schema change.
    void clearStatements();
    // Kept statements not out on a cursor.
    size_t keptStatementCount() const {
        size_t count = 0;
        for (const auto& entry : m_idleStatements) count += entry.second.size();
        return count;
    }

    zekString getLastError() const { return m_lastMessage; }
    zekString getLastSqlState() const { return m_lastSqlState; }

private:
    void readDiagnostics(short handleType, void* handle);
    void readDbmsName();
    // True when the stand-in took the statement in the driver's place.
    bool standInAnswers(const SqlStatement& statement, int& ran, std::int64_t& value);
    void allocateConnection();
    void freeConnection();
    int endTransaction(short completion);
    // Runs the statement on a new handle; null (freed) on failure.
    void* run(const SqlStatement& statement, bool staticCursor);
    // Closes a statement that run gave and keeps it for its text, or frees it.
    void giveBack(void* handle);

    struct TakenStatement {
        std::u16string key;
        std::uint64_t generation = 0;
    };
    // Prepared statements by their kind and text; those handed out, with the generation they
    // were prepared in.
    std::unordered_map<std::u16string, std::vector<void*>> m_idleStatements;
    std::unordered_map<void*, TakenStatement> m_takenStatements;
    std::uint64_t m_statementGeneration = 0;

    OdbcStandIn m_standIn;
    zekString m_dbmsName;
    void* m_environment = nullptr;
    void* m_connection = nullptr;
    bool m_connected = false;
    bool m_inTransaction = false;
    std::int64_t m_lastRowCount = 0;
    zekString m_lastMessage;
    zekString m_lastSqlState;
};

// Runs the statements in order, passing over a failure whose message says "already exists"
// (a second run of a set-up meets what the first made). 1 when all ran; else 0 with the
// driver's message in the error text.
int executeToleratingExisting(ODBCConnection& connection, const std::vector<SqlStatement>& statements,
                              zekString& error);
