// The SQLite ODBC driver registered for this test process, as the database tests have it.
#include "database/support/OdbcTestDriver.cpp"
