#include "database/support/SqliteCustomerTable.h"

#include <gtest/gtest.h>

#include <string>

namespace {

std::string lastError(zekDatabase& db) {
    zekString text;
    db.getLastError(text);
    return text.toUtf8();
}

} // namespace

void openCustomerDatabase(zekDatabase& db, const zekString& path, const char16_t* decimalColumn) {
    ASSERT_EQ(db.createDatabase(path, u"", u"", u"", u"", u"", 0), 1);
    ASSERT_EQ(db.createTable(u"Customer"), 1) << lastError(db);
    ASSERT_EQ(db.addColumn(u"Customer", u"Name", u"varchar", 80, 60, 0, 0, 0, 0, 0, u""), 1) << lastError(db);
    ASSERT_EQ(db.addColumn(u"Customer", decimalColumn, u"decimal", 80, 0, 0, 0, 0, 0, 0, u""), 1)
        << lastError(db);
}
