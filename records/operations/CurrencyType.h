#pragma once

#include "records/core/recordSupport.h"

// Currency names and descriptions. Only the table exists; nothing reads or writes it.
class CurrencyType {
public:
    static const RecordTable<CurrencyType>& recordTable();
    static zekString tableName() { return recordTable().name; }
    static int createSchema(IDatabase* db) { return recordCreateSchema<CurrencyType>(db); }
};
