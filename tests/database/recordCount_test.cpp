// The record count of an opened record set over a real SQLite file, around the page size: a first
// page that the rows end in gives the count, a full one needs the count query.
#include "database/support/SqliteCustomerTable.h"
#include "database/support/SqliteTestFolder.h"
#include "database/zekDatabase.h"

#include <sqlite3.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace {

// Runs open with a statement trace on the connection and returns how many of the statements it ran
// begin with the text SELECT count(*).
int countStatements(zekDatabase& db, auto&& open) {
    int counts = 0;
    auto collect = [](unsigned, void* context, void*, void* text) {
        // A search from the end limited to position 0 can match only at the start, so a count
        // inside a longer query is not counted.
        if (std::string(static_cast<const char*>(text)).rfind("SELECT count(*)", 0) == 0)
            ++*static_cast<int*>(context);
        return 0;
    };
    auto* handle = static_cast<sqlite3*>(db.getConnectionHandle());
    sqlite3_trace_v2(handle, SQLITE_TRACE_STMT, collect, &counts);
    open();
    // The trace holds the address of the local counts, so it has to be off before this function
    // returns.
    sqlite3_trace_v2(handle, 0, nullptr, nullptr);
    return counts;
}

TEST(RecordCountTest, TheCountIsExactOnEitherSideOfThePageSize) {
    SqliteTestFolder folder;
    zekDatabase db;
    ASSERT_NO_FATAL_FAILURE(openCustomerDatabase(db, folder.file("count.db"), u"Qty"));
    ASSERT_EQ(db.beginTransaction(), 1);
    // Group g: g rows holding Qty g.
    const int groups[] = {1, 49, 50, 51, 100, 120};
    for (int group : groups)
        for (int i = 0; i < group; ++i) {
            SqlStatement insert(
                u"INSERT INTO Customer(zekuid, locationid, isactive, Qty) VALUES(?, '1', 'Y', ?)");
            // The key joins group and index, as in 50-7, which keeps it unique over all 371 rows.
            insert.values = {SqlValue::ofText(zekString::fromInt(group) + u"-" + zekString::fromInt(i)),
                             SqlValue::ofInteger(group)};
            ASSERT_EQ(db.executeStatement(insert), 1);
        }
    ASSERT_EQ(db.commitTransaction(), 1);

    struct Case {
        const char16_t* qty;
        std::int64_t count;
        bool countQuery;
    };
    // A page takes 50 rows. With 49 the page ends early and the count is known; with exactly 50
    // nothing in the page tells whether more rows follow, so the count query has to run once.
    const Case cases[] = {{u"0", 0, false},  {u"1", 1, false},  {u"49", 49, false},
                          {u"50", 50, true}, {u"51", 51, true}, {u"120", 120, true}};
    for (const Case& c : cases) {
        int handle = 0;
        ASSERT_EQ(db.RecordsetCreate(handle), 1);
        ASSERT_EQ(db.RecordsetAddFilterColumn(handle, u"Qty", u"=", c.qty, 0, 1), 1);
        int opened = 0;
        const int counted =
            countStatements(db, [&] { opened = db.RecordsetOpen(handle, u"Customer", zekString(), 0); });
        ASSERT_EQ(opened, 1) << c.count;
        // Starting from -1 tells a written count of 0 from an argument left untouched.
        std::int64_t count = -1;
        ASSERT_EQ(db.RecordsetGetRecordCount(handle, count), 1);
        EXPECT_EQ(count, c.count);
        EXPECT_EQ(counted, c.countQuery ? 1 : 0) << c.count;
        // Requery counts the same way.
        ASSERT_EQ(db.RecordsetRequery(handle), 1);
        ASSERT_EQ(db.RecordsetGetRecordCount(handle, count), 1);
        EXPECT_EQ(count, c.count);
        std::int64_t walked = 0;
        // The walk checks the count against the rows that can really be reached, past the first
        // page for 51 and 120.
        for (int ok = db.RecordsetMoveFirst(handle); ok; ok = db.RecordsetMoveNext(handle)) ++walked;
        EXPECT_EQ(walked, c.count);
        db.RecordsetClose(handle);
    }
}

} // namespace
