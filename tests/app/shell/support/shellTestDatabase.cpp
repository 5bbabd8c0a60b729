// The records' test database, built into the shell's tests as well.
#include "records/core/support/RecordTestDatabase.cpp"
