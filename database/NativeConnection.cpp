#include "database/NativeConnection.h"

NativeConnection::NativeConnection(std::unique_ptr<ODBCConnection> odbc) : m_odbc(std::move(odbc)) {}

// The database object closes the SQLite handle; the ODBC connection disconnects itself.
NativeConnection::~NativeConnection() = default;
