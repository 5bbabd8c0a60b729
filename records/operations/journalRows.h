#pragma once

#include "database/IDatabase.h"
#include "foundation/zekString.h"

#include <vector>

// The shared steps of the saves with which the fuel journal import (and the day screens) store
// journal rows: fuel sales, store sales, tenders and collected taxes.

// Trims the business date in place; 1 when it then has the eight characters of "YYYYMMDD".
int journalEntryDateIsSet(zekString& entryDate);

// Stores one journal row. With a zekuid the row with that key is updated (existed = 1). Without
// one, a row of the current location with the same key values (compared exactly) counts as already imported:
// nothing is written, existed = 1 and the result is 1; otherwise the row is added (existed = 0) and nativeId
// receives its number. zekuid stays as it was in both cases. A new row that the database fails to look up or
// write answers 0 with message as it was, so that the caller can tell it from a refused line.
int saveJournalRow(const zekString& table, const zekString& zekuid, zekString& nativeId,
                   const std::vector<ColumnValuePair>& values, const std::vector<const char16_t*>& keyColumns,
                   zekString& message, int& existed);
