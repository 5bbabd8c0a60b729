#include "database/ODBCConnection.h"

#include <sql.h>
#include <sqlext.h>

#include <string>

static_assert(sizeof(SQLWCHAR) == sizeof(char16_t), "the driver manager must use 16-bit wide characters");

namespace {

SQLWCHAR* wide(const zekString& text) {
    return reinterpret_cast<SQLWCHAR*>(const_cast<char16_t*>(text.cStr()));
}

zekString fromWide(const SQLWCHAR* text, std::int64_t length) {
    if (length <= 0) return zekString();
    return zekString(
        std::u16string_view(reinterpret_cast<const char16_t*>(text), static_cast<size_t>(length)));
}

// Parameter buffers must outlive the execution, so they live here until the handle is done.
struct BoundValues {
    std::vector<std::u16string> texts;
    std::vector<double> reals;
    std::vector<SQLBIGINT> integers;
    std::vector<SQLLEN> indicators;
};

bool bindValues(SQLHSTMT handle, const std::vector<SqlValue>& values, BoundValues& bound) {
    bound.texts.reserve(values.size());
    bound.reals.reserve(values.size());
    bound.integers.reserve(values.size());
    bound.indicators.resize(values.size());
    for (size_t i = 0; i < values.size(); ++i) {
        const SqlValue& value = values[i];
        SQLUSMALLINT number = static_cast<SQLUSMALLINT>(i + 1);
        SQLRETURN rc;
        if (value.kind == SqlValue::Kind::Real) {
            bound.reals.push_back(value.real);
            bound.indicators[i] = 0;
            rc = SQLBindParameter(handle, number, SQL_PARAM_INPUT, SQL_C_DOUBLE, SQL_DOUBLE, 0, 0,
                                  &bound.reals.back(), 0, &bound.indicators[i]);
        } else if (value.kind == SqlValue::Kind::Integer) {
            bound.integers.push_back(value.integer);
            bound.indicators[i] = 0;
            rc = SQLBindParameter(handle, number, SQL_PARAM_INPUT, SQL_C_SBIGINT, SQL_BIGINT, 0, 0,
                                  &bound.integers.back(), 0, &bound.indicators[i]);
        } else {
            bound.texts.emplace_back(value.text.cStr());
            std::u16string& text = bound.texts.back();
            SQLULEN units = text.empty() ? 1 : text.size();
            bound.indicators[i] = static_cast<SQLLEN>(text.size() * sizeof(char16_t));
            // Servers take at most 4,000 wide units in a plain parameter.
            SQLSMALLINT sqlType = units > 4000 ? SQL_WLONGVARCHAR : SQL_WVARCHAR;
            rc = SQLBindParameter(handle, number, SQL_PARAM_INPUT, SQL_C_WCHAR, sqlType, units, 0,
                                  text.data(), bound.indicators[i], &bound.indicators[i]);
        }
        if (!SQL_SUCCEEDED(rc)) return false;
    }
    return true;
}

} // namespace

zekString odbcTypeName(int sqlType) {
    switch (sqlType) {
    case 1:
        return u"char";
    case 2:
        return u"numeric";
    case 3:
        return u"decimal";
    case 4:
        return u"integer";
    case 5:
        return u"smallint";
    case 6:
        return u"float";
    case 7:
        return u"real";
    case 8:
        return u"double";
    case 9:
        return u"datetime";
    case 91:
        return u"date";
    case 92:
        return u"time";
    case 93:
        return u"timestamp";
    case -7:
        return u"bit";
    case -6:
        return u"tinyint";
    case -5:
        return u"bigint";
    case -4:
        return u"longvarbinary";
    case -3:
        return u"varbinary";
    case -2:
        return u"binary";
    default:
        return u"varchar";
    }
}

ODBCConnection::ODBCConnection() {
    if (!SQL_SUCCEEDED(SQLAllocHandle(SQL_HANDLE_ENV, SQL_NULL_HANDLE, &m_environment))) {
        m_environment = nullptr;
        return;
    }
    SQLSetEnvAttr(m_environment, SQL_ATTR_ODBC_VERSION, reinterpret_cast<SQLPOINTER>(SQL_OV_ODBC3), 0);
    allocateConnection();
}

ODBCConnection::~ODBCConnection() {
    disconnect();
    freeConnection();
    if (m_environment) SQLFreeHandle(SQL_HANDLE_ENV, m_environment);
}

void ODBCConnection::allocateConnection() {
    if (!m_environment || !SQL_SUCCEEDED(SQLAllocHandle(SQL_HANDLE_DBC, m_environment, &m_connection)))
        m_connection = nullptr;
}

void ODBCConnection::freeConnection() {
    if (m_connection) SQLFreeHandle(SQL_HANDLE_DBC, m_connection);
    m_connection = nullptr;
}

void ODBCConnection::readDiagnostics(short handleType, void* handle) {
    if (!handle) return;
    SQLWCHAR state[2048] = {};
    SQLWCHAR message[2048] = {};
    SQLINTEGER nativeError = 0;
    SQLSMALLINT length = 0;
    SQLRETURN rc = SQLGetDiagRecW(handleType, handle, 1, state, &nativeError, message, 2048, &length);
    if (!SQL_SUCCEEDED(rc)) return;
    if (length > 2047) length = 2047;
    m_lastMessage = fromWide(message, length);
    m_lastSqlState = fromWide(state, 5);
}

int ODBCConnection::connectWithConnectionString(const zekString& connectionString) {
    if (m_connected) disconnect();
    m_connected = false;
    m_dbmsName = zekString();
    freeConnection();
    allocateConnection();
    if (!m_connection) return 0;
    SQLSetConnectAttrW(m_connection, SQL_ATTR_LOGIN_TIMEOUT, reinterpret_cast<SQLPOINTER>(30), 0);
    SQLSetConnectAttrW(m_connection, SQL_ATTR_AUTOCOMMIT, reinterpret_cast<SQLPOINTER>(SQL_AUTOCOMMIT_ON), 0);
    SQLRETURN rc = SQLDriverConnectW(m_connection, nullptr, wide(connectionString),
                                     static_cast<SQLSMALLINT>(connectionString.length()), nullptr, 0, nullptr,
                                     SQL_DRIVER_NOPROMPT);
    if (SQL_SUCCEEDED(rc)) {
        m_connected = true;
        readDbmsName();
        return 1;
    }
    readDiagnostics(SQL_HANDLE_DBC, m_connection);
    return 0;
}

void ODBCConnection::readDbmsName() {
    if (m_standIn.dbmsName.length() > 0) {
        m_dbmsName = m_standIn.dbmsName;
        return;
    }
    SQLWCHAR name[256] = {};
    SQLSMALLINT bytes = 0;
    if (!SQL_SUCCEEDED(SQLGetInfoW(m_connection, SQL_DBMS_NAME, name, sizeof name, &bytes))) return;
    const std::int64_t units = bytes / static_cast<std::int64_t>(sizeof(SQLWCHAR));
    m_dbmsName = fromWide(name, units > 255 ? 255 : units);
}

int ODBCConnection::disconnect() {
    // The kept statements go before the connection.
    clearStatements();
    if (m_connected && m_connection) {
        // Open work is not committed by the disconnect: it is taken back first.
        if (m_inTransaction) SQLEndTran(SQL_HANDLE_DBC, m_connection, SQL_ROLLBACK);
        SQLDisconnect(m_connection);
    }
    m_connected = false;
    m_inTransaction = false;
    return 1;
}

int ODBCConnection::beginTransaction() {
    if (!m_connected) return 0;
    if (m_inTransaction) {
        // Switching auto-commit off again would be accepted and the first end would end both.
        m_lastMessage = u"A transaction is already open on this connection";
        m_lastSqlState = zekString();
        return 0;
    }
    SQLRETURN rc = SQLSetConnectAttrW(m_connection, SQL_ATTR_AUTOCOMMIT,
                                      reinterpret_cast<SQLPOINTER>(SQL_AUTOCOMMIT_OFF), 0);
    if (SQL_SUCCEEDED(rc)) {
        m_inTransaction = true;
        return 1;
    }
    readDiagnostics(SQL_HANDLE_DBC, m_connection);
    return 0;
}

int ODBCConnection::endTransaction(short completion) {
    if (!m_connected || !m_inTransaction) return 0;
    SQLRETURN rc = SQLEndTran(SQL_HANDLE_DBC, m_connection, completion);
    if (!SQL_SUCCEEDED(rc)) {
        // Turning auto-commit back on now would commit whatever the failed end left open: the
        // connection goes instead, and the server takes back the open work with it.
        readDiagnostics(SQL_HANDLE_DBC, m_connection);
        disconnect();
        return 0;
    }
    m_inTransaction = false;
    rc = SQLSetConnectAttrW(m_connection, SQL_ATTR_AUTOCOMMIT,
                            reinterpret_cast<SQLPOINTER>(SQL_AUTOCOMMIT_ON), 0);
    if (!SQL_SUCCEEDED(rc)) {
        // Later statements would run in a transaction that nothing commits.
        readDiagnostics(SQL_HANDLE_DBC, m_connection);
        disconnect();
        return 0;
    }
    return 1;
}

int ODBCConnection::commitTransaction() {
    return endTransaction(SQL_COMMIT);
}

int ODBCConnection::rollbackTransaction() {
    // A rollback may take back a schema change that a kept statement was prepared on.
    clearStatements();
    return endTransaction(SQL_ROLLBACK);
}

void* ODBCConnection::run(const SqlStatement& statement, bool staticCursor) {
    if (!m_connected) return nullptr;
    // Statements with values are prepared once and kept; others (set-up, USE, DDL) run directly,
    // as a prepared batch would change what some of them do.
    const bool kept = !statement.values.empty();
    std::u16string key;
    SQLHSTMT handle = nullptr;
    if (kept) {
        key.reserve(static_cast<size_t>(statement.text.length()) + 1);
        key.push_back(staticCursor ? u'S' : u'F');
        key.append(statement.text.cStr(), static_cast<size_t>(statement.text.length()));
        auto idle = m_idleStatements.find(key);
        if (idle != m_idleStatements.end() && !idle->second.empty()) {
            handle = idle->second.back();
            idle->second.pop_back();
        }
    }
    const bool prepared = handle != nullptr;
    if (!handle) {
        if (!SQL_SUCCEEDED(SQLAllocHandle(SQL_HANDLE_STMT, m_connection, &handle))) {
            readDiagnostics(SQL_HANDLE_DBC, m_connection);
            return nullptr;
        }
        if (staticCursor) {
            SQLSetStmtAttrW(handle, SQL_ATTR_CURSOR_TYPE, reinterpret_cast<SQLPOINTER>(SQL_CURSOR_STATIC), 0);
            SQLSetStmtAttrW(handle, SQL_ATTR_CONCURRENCY, reinterpret_cast<SQLPOINTER>(SQL_CONCUR_READ_ONLY),
                            0);
        }
    }
    BoundValues bound;
    SQLRETURN rc = SQL_ERROR;
    if (!kept) {
        if (bindValues(handle, statement.values, bound))
            rc = SQLExecDirectW(handle, wide(statement.text),
                                static_cast<SQLINTEGER>(statement.text.length()));
    } else if (prepared || SQL_SUCCEEDED(SQLPrepareW(handle, wide(statement.text),
                                                     static_cast<SQLINTEGER>(statement.text.length())))) {
        if (bindValues(handle, statement.values, bound)) rc = SQLExecute(handle);
    }
    if (SQL_SUCCEEDED(rc) || rc == SQL_NO_DATA) {
        // The values were read during execution; the buffers go with this function.
        if (!statement.values.empty()) SQLFreeStmt(handle, SQL_RESET_PARAMS);
        if (kept) m_takenStatements[handle] = TakenStatement{key, m_statementGeneration};
        return handle;
    }
    // A statement that failed is not used again.
    readDiagnostics(SQL_HANDLE_STMT, handle);
    SQLFreeHandle(SQL_HANDLE_STMT, handle);
    return nullptr;
}

void ODBCConnection::giveBack(void* handle) {
    auto taken = m_takenStatements.find(handle);
    if (taken == m_takenStatements.end()) {
        SQLFreeHandle(SQL_HANDLE_STMT, handle);
        return;
    }
    TakenStatement statement = std::move(taken->second);
    m_takenStatements.erase(taken);
    if (statement.generation != m_statementGeneration || !m_connected ||
        !SQL_SUCCEEDED(SQLFreeStmt(handle, SQL_CLOSE))) {
        SQLFreeHandle(SQL_HANDLE_STMT, handle);
        return;
    }
    SQLFreeStmt(handle, SQL_RESET_PARAMS);
    SQLFreeStmt(handle, SQL_UNBIND);
    m_idleStatements[statement.key].push_back(handle);
}

void ODBCConnection::clearStatements() {
    for (auto& [key, handles] : m_idleStatements)
        for (void* handle : handles) SQLFreeHandle(SQL_HANDLE_STMT, handle);
    m_idleStatements.clear();
    ++m_statementGeneration;
}

bool ODBCConnection::standInAnswers(const SqlStatement& statement, int& ran, std::int64_t& value) {
    if (!m_connected || !m_standIn.answer || !m_standIn.answer(statement, ran, value)) return false;
    if (!ran) {
        m_lastMessage = u"The statement was refused";
        m_lastSqlState = u"HY000";
    }
    return true;
}

int ODBCConnection::execute(const SqlStatement& statement) {
    m_lastRowCount = 0;
    int ran = 0;
    std::int64_t value = 0;
    if (standInAnswers(statement, ran, value)) return ran;
    void* handle = run(statement, false);
    if (!handle) return 0;
    SQLLEN rows = 0;
    if (SQL_SUCCEEDED(SQLRowCount(handle, &rows)) && rows > 0) m_lastRowCount = rows;
    giveBack(handle);
    return 1;
}

int ODBCConnection::queryInteger(const SqlStatement& statement, std::int64_t& value) {
    value = 0;
    int ran = 0;
    if (standInAnswers(statement, ran, value)) return ran;
    void* handle = run(statement, false);
    if (!handle) return 0;
    // A statement of the batch that counts rows gives a result without columns first.
    SQLSMALLINT columns = 0;
    SQLRETURN rc = SQL_SUCCESS;
    while (SQL_SUCCEEDED(rc = SQLNumResultCols(handle, &columns)) && columns == 0)
        if (!SQL_SUCCEEDED(rc = SQLMoreResults(handle))) break;
    SQLBIGINT number = 0;
    SQLLEN indicator = 0;
    if (SQL_SUCCEEDED(rc) && columns > 0 && SQL_SUCCEEDED(rc = SQLFetch(handle)))
        rc = SQLGetData(handle, 1, SQL_C_SBIGINT, &number, 0, &indicator);
    const bool read = SQL_SUCCEEDED(rc) && columns > 0 && indicator != SQL_NULL_DATA;
    if (!read) {
        if (rc == SQL_NO_DATA || SQL_SUCCEEDED(rc)) {
            m_lastMessage = u"The statement gave no value";
            m_lastSqlState = zekString();
        } else {
            readDiagnostics(SQL_HANDLE_STMT, handle);
        }
    }
    giveBack(handle);
    if (!read) return 0;
    value = number;
    return 1;
}

OdbcStatement ODBCConnection::openCursor(const SqlStatement& statement) {
    return run(statement, true);
}

int ODBCConnection::closeCursor(OdbcStatement statement) {
    if (statement) giveBack(statement);
    return 1;
}

OdbcFetch ODBCConnection::fetch(OdbcStatement statement) {
    if (!m_connected || !statement) return OdbcFetch::Error;
    SQLRETURN rc = SQLFetch(statement);
    if (SQL_SUCCEEDED(rc)) return OdbcFetch::Row;
    if (rc == SQL_NO_DATA) return OdbcFetch::End;
    readDiagnostics(SQL_HANDLE_STMT, statement);
    return OdbcFetch::Error;
}

bool ODBCConnection::fetchFirst(OdbcStatement statement) {
    return fetch(statement) == OdbcFetch::Row;
}

bool ODBCConnection::fetchNext(OdbcStatement statement) {
    return fetch(statement) == OdbcFetch::Row;
}

int ODBCConnection::getColumnCount(OdbcStatement statement) {
    if (!m_connected || !statement) return 0;
    SQLSMALLINT count = 0;
    if (!SQL_SUCCEEDED(SQLNumResultCols(statement, &count))) {
        readDiagnostics(SQL_HANDLE_STMT, statement);
        return 0;
    }
    return count;
}

bool ODBCConnection::describeColumn(OdbcStatement statement, int index, int& sqlType, zekString& name,
                                    int& nameLength, int& decimalDigits, int& isNullable,
                                    std::uint64_t& size) {
    if (index < 0 || index >= getColumnCount(statement)) return false;
    SQLWCHAR buffer[256] = {};
    SQLSMALLINT length = 0, type = 0, digits = 0, nullable = 0;
    SQLULEN columnSize = 0;
    SQLRETURN rc = SQLDescribeColW(statement, static_cast<SQLUSMALLINT>(index + 1), buffer, 256, &length,
                                   &type, &columnSize, &digits, &nullable);
    if (!SQL_SUCCEEDED(rc)) {
        readDiagnostics(SQL_HANDLE_STMT, statement);
        return false;
    }
    if (length > 255) length = 255;
    sqlType = type;
    name = fromWide(buffer, length);
    nameLength = length;
    decimalDigits = digits;
    isNullable = nullable != SQL_NO_NULLS ? 1 : 0;
    size = columnSize;
    return true;
}

bool ODBCConnection::getData(OdbcStatement statement, int index, int targetType, void* buffer,
                             std::int64_t bufferLength, std::int64_t& length) {
    length = 0;
    if (index < 0 || index >= getColumnCount(statement)) return false;
    SQLLEN indicator = 0;
    SQLRETURN rc =
        SQLGetData(statement, static_cast<SQLUSMALLINT>(index + 1), static_cast<SQLSMALLINT>(targetType),
                   buffer, static_cast<SQLLEN>(bufferLength), &indicator);
    if (!SQL_SUCCEEDED(rc)) {
        readDiagnostics(SQL_HANDLE_STMT, statement);
        return false;
    }
    length = (indicator == SQL_NULL_DATA || indicator == SQL_NO_TOTAL) ? 0 : indicator;
    return true;
}

std::vector<OdbcColumnEntry> ODBCConnection::describeResultColumns(OdbcStatement statement) {
    std::vector<OdbcColumnEntry> entries;
    int count = getColumnCount(statement);
    for (int i = 0; i < count; ++i) {
        int type = 0, nameLength = 0, digits = 0, nullable = 0;
        std::uint64_t size = 0;
        OdbcColumnEntry entry;
        if (!describeColumn(statement, i, type, entry.name, nameLength, digits, nullable, size)) return {};
        entry.typeName = odbcTypeName(type);
        entry.size = static_cast<int>(size > 0x7fffffff ? 0x7fffffff : size);
        entry.isNullable = nullable;
        entries.push_back(entry);
    }
    return entries;
}

std::vector<zekString> ODBCConnection::getTableNames() {
    std::vector<zekString> names;
    if (!m_connected) return names;
    SQLHSTMT handle = nullptr;
    if (!SQL_SUCCEEDED(SQLAllocHandle(SQL_HANDLE_STMT, m_connection, &handle))) return names;
    zekString tableType(u"TABLE");
    SQLRETURN rc = SQLTablesW(handle, nullptr, 0, nullptr, 0, nullptr, 0, wide(tableType),
                              static_cast<SQLSMALLINT>(tableType.length()));
    if (SQL_SUCCEEDED(rc)) {
        SQLSMALLINT columns = 0;
        SQLNumResultCols(handle, &columns);
        while (SQL_SUCCEEDED(SQLFetch(handle))) {
            // Columns are read in order, as some drivers deliver them only so.
            for (SQLSMALLINT c = 1; c <= columns; ++c) {
                SQLWCHAR buffer[1024] = {};
                SQLLEN indicator = 0;
                if (!SQL_SUCCEEDED(SQLGetData(handle, c, SQL_C_WCHAR, buffer, sizeof buffer, &indicator)))
                    continue;
                if (c == 3 && indicator != SQL_NULL_DATA) {
                    std::int64_t units = indicator == SQL_NO_TOTAL ? 1023 : indicator / 2;
                    names.push_back(fromWide(buffer, units > 1023 ? 1023 : units));
                }
            }
        }
    }
    SQLFreeHandle(SQL_HANDLE_STMT, handle);
    return names;
}

std::vector<OdbcColumnEntry> ODBCConnection::getColumns(const zekString& table) {
    std::vector<OdbcColumnEntry> entries;
    if (!m_connected) return entries;
    SQLHSTMT handle = nullptr;
    if (!SQL_SUCCEEDED(SQLAllocHandle(SQL_HANDLE_STMT, m_connection, &handle))) return entries;
    SQLRETURN rc = SQLColumnsW(handle, nullptr, 0, nullptr, 0, wide(table),
                               static_cast<SQLSMALLINT>(table.length()), nullptr, 0);
    if (SQL_SUCCEEDED(rc)) {
        SQLWCHAR name[129] = {};
        SQLLEN nameIndicator = 0, typeIndicator = 0, sizeIndicator = 0;
        SQLSMALLINT dataType = 0;
        SQLINTEGER columnSize = 0;
        SQLBindCol(handle, 4, SQL_C_WCHAR, name, sizeof name, &nameIndicator);
        SQLBindCol(handle, 5, SQL_C_SSHORT, &dataType, 0, &typeIndicator);
        SQLBindCol(handle, 7, SQL_C_SLONG, &columnSize, 0, &sizeIndicator);
        while (SQL_SUCCEEDED(SQLFetch(handle))) {
            OdbcColumnEntry entry;
            if (nameIndicator > 0)
                entry.name = fromWide(name, nameIndicator / 2 > 128 ? 128 : nameIndicator / 2);
            entry.typeName = odbcTypeName(typeIndicator == SQL_NULL_DATA ? 0 : dataType);
            entry.size = sizeIndicator == SQL_NULL_DATA ? 0 : columnSize;
            entry.isNullable = 1;
            entries.push_back(entry);
        }
    }
    SQLFreeHandle(SQL_HANDLE_STMT, handle);
    return entries;
}

int executeToleratingExisting(ODBCConnection& connection, const std::vector<SqlStatement>& statements,
                              zekString& error) {
    for (const SqlStatement& statement : statements) {
        if (connection.execute(statement)) continue;
        error = connection.getLastError();
        if (!error.contains(u"already exists", false)) return 0;
    }
    return 1;
}
