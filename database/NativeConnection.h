#pragma once

#include "database/ODBCConnection.h"
#include "database/StatementCache.h"

#include <memory>

struct sqlite3;

// The database object's engine connection: the SQLite handle (null while closed) and the
// ODBC connection, which it owns.
class NativeConnection {
public:
    explicit NativeConnection(std::unique_ptr<ODBCConnection> odbc);
    NativeConnection(const NativeConnection&) = delete;
    NativeConnection& operator=(const NativeConnection&) = delete;
    virtual ~NativeConnection();

    sqlite3* getSqliteHandle() const { return m_sqlite; }
    void setSqliteHandle(sqlite3* handle) { m_sqlite = handle; }
    ODBCConnection* getOdbcConnection() const { return m_odbc.get(); }
    // The SQLite handle's prepared statements; emptied before the handle closes.
    SqliteStatementCache& sqliteStatements() { return m_sqliteStatements; }

private:
    sqlite3* m_sqlite = nullptr;
    SqliteStatementCache m_sqliteStatements;
    std::unique_ptr<ODBCConnection> m_odbc;
};
