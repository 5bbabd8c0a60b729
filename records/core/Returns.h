#pragma once

#include "records/core/recordSupport.h"

// Items taken back apart from a sale's RETURN lines, grouped by a returns batch. The table is made
// here and read by the customer summary, the balance rebuild and the returns report with SQL of
// their own; there is no record of it.
class Returns {
public:
    static const RecordTable<Returns>& recordTable();
    static zekString tableName() { return recordTable().name; }
    static int createSchema(IDatabase* db) { return recordCreateSchema<Returns>(db); }
};
