// The records' test database, built into the employee screens' tests as well.
#include "records/core/support/RecordTestDatabase.cpp"
