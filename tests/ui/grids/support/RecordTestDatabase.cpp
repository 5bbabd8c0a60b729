// The records' test database of the core folder, built into the grid tests as well.
#include "records/core/support/RecordTestDatabase.cpp"
