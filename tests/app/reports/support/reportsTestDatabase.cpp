// The records' test database, built into the report screens' tests as well.
#include "records/core/support/RecordTestDatabase.cpp"
