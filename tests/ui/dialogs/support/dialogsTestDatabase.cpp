// The records' test database, built into the dialogs' tests as well.
#include "records/core/support/RecordTestDatabase.cpp"
