#pragma once

#include "records/core/recordSupport.h"

// One item of a combo product. Only the table is kept here: the combo items page reads its rows
// directly.
class ProductComboItem {
public:
    static const RecordTable<ProductComboItem>& recordTable();
    static zekString tableName() { return recordTable().name; }
    static int createSchema(IDatabase* db) { return recordCreateSchema<ProductComboItem>(db); }
};
