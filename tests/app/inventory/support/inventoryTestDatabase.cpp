// The records' test database, built into the inventory screens' tests as well.
#include "records/core/support/RecordTestDatabase.cpp"
