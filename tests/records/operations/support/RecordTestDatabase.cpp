// The records' test database of the core folder, built into this folder's tests as well.
#include "records/core/support/RecordTestDatabase.cpp"
