#pragma once

#include "foundation/zekString.h"

// Registers the SQLite ODBC driver under the name "ZekSQLite3" in an odbcinst.ini of a private
// folder of this test process (ODBCSYSINI / ODBCINSTINI), once, as the process starts: the
// driver manager reads the file at its first use.
// False when the driver library is not installed.
bool registerOdbcTestDriver();

// Connection string of the test driver for an SQLite file.
zekString odbcTestConnectionString(const zekString& databaseFile);
