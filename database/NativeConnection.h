#pragma once

#include "database/ODBCConnection.h"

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

private:
    sqlite3* m_sqlite = nullptr;
    std::unique_ptr<ODBCConnection> m_odbc;
};
