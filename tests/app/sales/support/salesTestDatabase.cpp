// The records' test database, built into the sales screens' tests as well.
#include "records/core/support/RecordTestDatabase.cpp"
