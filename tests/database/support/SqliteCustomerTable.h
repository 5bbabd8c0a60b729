#pragma once

#include "database/zekDatabase.h"
#include "foundation/zekString.h"

// Opens a new SQLite file and makes the table Customer in it: the standard columns, Name
// (varchar 60) and one decimal column of the given name. Failures are test failures; call it
// inside ASSERT_NO_FATAL_FAILURE.
void openCustomerDatabase(zekDatabase& db, const zekString& path, const char16_t* decimalColumn);
