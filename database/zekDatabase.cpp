#include "database/zekDatabase.h"

#include <sqlite3.h>

zekDatabase::zekDatabase()
    : m_native(std::make_unique<NativeConnection>(std::make_unique<ODBCConnection>())), m_locationId(u"1") {}

zekDatabase::~zekDatabase() {
    // Pending edits are written while the object can still run SQL.
    RecordsetCloseAll();
    close();
}

int zekDatabase::sqliteOpen(const zekString& path) {
    sqlite3* handle = nullptr;
    std::string file = path.toUtf8();
    int rc = sqlite3_open_v2(
        file.c_str(), &handle,
        SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_EXCLUSIVE | SQLITE_OPEN_NOMUTEX, nullptr);
    // The engine opens any file lazily; reading its schema shows at once that it is not a
    // database (or cannot be read), with the engine's own reason.
    if (rc == SQLITE_OK)
        rc = sqlite3_exec(handle, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) {
        m_lastError = zekString::utf8ToWide(handle ? sqlite3_errmsg(handle) : sqlite3_errstr(rc));
        // The engine hands back a handle even when it refuses; it is of no use.
        sqlite3_close(handle);
        return 0;
    }
    if (m_native->getSqliteHandle()) sqlite3_close(m_native->getSqliteHandle());
    m_native->setSqliteHandle(handle);
    char* message = nullptr;
    sqlite3_exec(handle, "PRAGMA encoding = \"UTF-8\"", nullptr, nullptr, &message);
    sqlite3_free(message);
    return 1;
}

int zekDatabase::open(const zekString& pathOrConnectionString) {
    if (pathOrConnectionString.length() == 0) return 0;
    beforeWrite();
    forgetTableColumns();
    if (m_connectionType == kConnectionSqlite) {
        m_databasePath = pathOrConnectionString;
        if (!sqliteOpen(pathOrConnectionString)) return m_isOpen;
    } else if (m_connectionType == kConnectionSqlServer) {
        ODBCConnection* odbc = m_native->getOdbcConnection();
        if (!odbc->connectWithConnectionString(pathOrConnectionString)) {
            m_lastError = odbc->getLastError();
            return 0;
        }
    } else {
        return m_isOpen;
    }
    m_isOpen = 1;
    ensureProfileTables();
    return 1;
}

int zekDatabase::connect(const zekString& databaseName, const zekString& driver, const zekString& server,
                         const zekString& port, const zekString& userName, const zekString& password,
                         int windowsAuthentication) {
    if (m_connectionType == kConnectionSqlite) return open(databaseName);
    if (m_connectionType != kConnectionSqlServer) return 0;
    // The port plays no part: a server's port goes into the server text ("host,port").
    zekString connection =
        odbcConnectionString(driver, server, databaseName, userName, password, windowsAuthentication);
    if (!open(connection)) return 0;
    m_databasePath = databaseName;
    return 1;
}

int zekDatabase::createDatabase(const zekString& databaseName, const zekString& driver,
                                const zekString& server, const zekString& port, const zekString& userName,
                                const zekString& password, int windowsAuthentication) {
    if (databaseName.length() == 0) return 0;
    beforeWrite();
    forgetTableColumns();
    if (m_connectionType == kConnectionSqlite) {
        m_databasePath = databaseName;
        if (!sqliteOpen(databaseName)) return 0;
        m_isOpen = 1;
        ensureProfileTables();
        return 1;
    }
    if (m_connectionType != kConnectionSqlServer) return 0;
    std::vector<SqlStatement> statements;
    if (!sqlCreateDatabaseStatements(databaseName, m_serverLoginPassword, statements, m_lastError)) return 0;
    m_databasePath = databaseName;
    ODBCConnection* odbc = m_native->getOdbcConnection();
    zekString connection =
        odbcConnectionString(driver, server, u"master", userName, password, windowsAuthentication);
    if (!odbc->connectWithConnectionString(connection)) {
        m_lastError = odbc->getLastError();
        return 0;
    }
    if (!executeToleratingExisting(*odbc, statements, m_lastError)) {
        odbc->disconnect();
        return 0;
    }
    m_isOpen = 1;
    ensureProfileTables();
    return 1;
}

int zekDatabase::close() {
    // The kept statements go before the connection, which would not close with them open.
    beforeWrite();
    forgetTableColumns();
    if (!m_isOpen) return 1;
    if (m_connectionType == kConnectionSqlite) {
        sqlite3_close(m_native->getSqliteHandle());
        m_native->setSqliteHandle(nullptr);
    } else if (m_connectionType == kConnectionSqlServer) {
        m_native->getOdbcConnection()->disconnect();
    } else {
        return 0;
    }
    m_isOpen = 0;
    return 1;
}

zekString zekDatabase::getDatabasePath() {
    return m_databasePath;
}

void* zekDatabase::getConnectionHandle() {
    if (m_connectionType == kConnectionSqlite) return m_native->getSqliteHandle();
    if (m_connectionType == kConnectionSqlServer) return m_native->getOdbcConnection();
    return nullptr;
}

zekString zekDatabase::getLengthFunctionName() {
    return m_sqlDialect == kDialectSqlServer ? zekString(u"LEN") : zekString(u"LENGTH");
}
