// The database tests' Python runner, for reading exported workbooks back through xlrd.
#include "database/support/PythonRunner.cpp"
