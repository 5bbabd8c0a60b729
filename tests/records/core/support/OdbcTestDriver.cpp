// The SQLite ODBC driver of the database tests, for running the record queries through ODBC too.
#include "database/support/OdbcTestDriver.cpp"
