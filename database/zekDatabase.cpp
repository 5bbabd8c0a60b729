#include "database/zekDatabase.h"

#include "foundation/zekFile.h"

#include <sqlite3.h>

#include <chrono>
#include <random>

namespace {

// Ten hexadecimal digits from the system's random source: with the date, the time and the counter
// a key stays within the 40 characters of the zekuid column.
zekString newKeyToken() {
    std::random_device source;
    std::uint64_t bits = (static_cast<std::uint64_t>(source()) << 32) ^ source();
    bits ^= static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    // Decimal digits only: an equality filter on a key without letters compares the bare column,
    // which its index serves.
    zekString token;
    for (int i = 0; i < 10; ++i) {
        token.appendChar(static_cast<char16_t>(u'0' + bits % 10));
        bits /= 10;
    }
    return token;
}

const char16_t kInUse[] = u"The database is in use at another workstation and did not become free in time (";

} // namespace

zekString databaseInUseText(const zekString& reason) {
    return kInUse + reason + u")";
}

bool isDatabaseInUseText(const zekString& text) {
    return text.startsWith(kInUse);
}

zekDatabase::zekDatabase()
    : m_native(std::make_unique<NativeConnection>(std::make_unique<ODBCConnection>())),
      m_keyToken(newKeyToken()), m_locationId(u"1") {}

zekDatabase::~zekDatabase() {
    // Pending edits are written while the object can still run SQL.
    RecordsetCloseAll();
    close();
}

int zekDatabase::sqliteOpen(const zekString& path, bool create) {
    sqlite3* handle = nullptr;
    std::string file = path.toUtf8();
    // Only a first start or a rebuild makes the file: a moved or missing one must not turn into an
    // empty store.
    int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX | (create ? SQLITE_OPEN_CREATE : 0);
    // The engine makes its log and shared-memory files with the database file's mode, so a new file
    // is made owner-only before the engine first opens it.
    if (create && !file.empty() && file[0] != ':' && !zekFile::exists(path)) {
        zekFile made;
        if (made.create(path, true, zekFile::kPrivateMode)) made.close();
    }
    int rc = sqlite3_open_v2(file.c_str(), &handle, flags, nullptr);
    // Another till writing the file, or recovering the log of one that crashed, is waited for
    // rather than failed at once: from the first read on.
    if (rc == SQLITE_OK) sqlite3_busy_timeout(handle, m_busyTimeoutMilliseconds);
    // The engine opens any file lazily; reading its schema shows at once that it is not a
    // database (or cannot be read), with the engine's own reason.
    if (rc == SQLITE_OK)
        rc = sqlite3_exec(handle, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) {
        zekString reason;
        reason.assignUtf8(handle ? sqlite3_errmsg(handle) : sqlite3_errstr(rc));
        if (rc == SQLITE_CANTOPEN && !create)
            m_lastError = u"The database file " + path + u" cannot be found or opened";
        else if ((rc & 0xff) == SQLITE_BUSY)
            m_lastError = databaseInUseText(reason);
        else
            m_lastError = reason;
        // The engine hands back a handle even when it refuses; it is of no use.
        sqlite3_close(handle);
        return 0;
    }
    char* message = nullptr;
    sqlite3_exec(handle, "PRAGMA encoding = \"UTF-8\"", nullptr, nullptr, &message);
    sqlite3_free(message);
    // Readers do not block writers: a list paused between pages keeps no other till waiting.
    message = nullptr;
    sqlite3_exec(handle, "PRAGMA journal_mode = WAL", nullptr, nullptr, &message);
    sqlite3_free(message);
    // A year of orders outgrows the engine's default 2 MB page cache, and every index of the
    // order tables is then read back from the file on each save: 64 MB of cache, and the file
    // mapped for reads.
    sqlite3_exec(handle, "PRAGMA cache_size = -65536; PRAGMA mmap_size = 268435456", nullptr, nullptr,
                 nullptr);
    m_native->sqliteStatements().forgetConnection();
    if (m_native->getSqliteHandle()) sqlite3_close(m_native->getSqliteHandle());
    m_native->setSqliteHandle(handle);
    m_transactionDepth = 0;
    m_transactionFailed = false;
    m_holdsServerTurn = false;
    return 1;
}

void zekDatabase::setBusyTimeoutMilliseconds(int milliseconds) {
    m_busyTimeoutMilliseconds = milliseconds;
    if (sqlite3* handle = m_native->getSqliteHandle()) sqlite3_busy_timeout(handle, milliseconds);
}

std::int64_t zekDatabase::lastChangeCount() const {
    if (m_connectionType == kConnectionSqlite) {
        sqlite3* handle = m_native->getSqliteHandle();
        return handle ? static_cast<std::int64_t>(sqlite3_changes64(handle)) : 0;
    }
    if (m_connectionType == kConnectionSqlServer) return m_native->getOdbcConnection()->lastRowCount();
    return 0;
}

int zekDatabase::open(const zekString& pathOrConnectionString) {
    if (pathOrConnectionString.length() == 0) return 0;
    beforeWrite();
    forgetTableColumns();
    if (m_connectionType == kConnectionSqlite) {
        // A failed reopen leaves the open file in use, but the caller hears of the failure.
        if (!sqliteOpen(pathOrConnectionString, false)) return 0;
        m_databasePath = pathOrConnectionString;
    } else if (m_connectionType == kConnectionSqlServer) {
        ODBCConnection* odbc = m_native->getOdbcConnection();
        if (!odbc->connectWithConnectionString(pathOrConnectionString)) {
            m_lastError = odbc->getLastError();
            m_isOpen = 0;
            return 0;
        }
        m_transactionDepth = 0;
        m_transactionFailed = false;
        m_holdsServerTurn = false;
    } else {
        return 0;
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
        if (!sqliteOpen(databaseName, true)) return 0;
        m_databasePath = databaseName;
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
    m_transactionDepth = 0;
    m_transactionFailed = false;
    m_holdsServerTurn = false;
    if (!m_isOpen) return 1;
    if (m_connectionType == kConnectionSqlite) {
        m_native->sqliteStatements().forgetConnection();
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
