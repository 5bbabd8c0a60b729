// Far pages of a counted record set over a real SQLite file are read from keys of its order kept
// while counting: each must hold the rows of a plain OFFSET query, whatever the order's ties,
// NULLs, mixed values, collation, direction and filters, and whatever was written in between.
#include "database/support/SqliteRows.h"
#include "database/support/SqliteTestFolder.h"
#include "database/zekDatabase.h"

#include <sqlite3.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace {

constexpr int kRows = 20000;
constexpr int kPage = 50;

class OrderKeysTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(db.createDatabase(folder.file("keys.db"), u"", u"", u"", u"", u"", 0), 1);
        ASSERT_EQ(db.createTable(u"Item"), 1) << databaseError(db);
        ASSERT_EQ(db.addColumn(u"Item", u"Name", u"varchar", 80, 60, 0, 0, 0, 0, 0, u""), 1)
            << databaseError(db);
        ASSERT_EQ(db.addColumn(u"Item", u"Qty", u"decimal", 80, 0, 0, 0, 0, 0, 0, u""), 1)
            << databaseError(db);
        // A column that sorts and compares without regard to case, as a table may declare one.
        ASSERT_EQ(db.executeSql(u"ALTER TABLE Item ADD COLUMN Code varchar(20) COLLATE NOCASE"), 1);
        for (const char16_t* column : {u"Name", u"Qty", u"Code"})
            ASSERT_EQ(db.createIndex(u"Item", column, 0), 1);
        // Time stamps shared by a few rows each; Qty with ties, NULLs, a text among the numbers and
        // a fraction; codes in mixed case with NULLs; some rows inactive or of another location.
        ASSERT_EQ(
            db.executeSql(
                u"WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < " +
                zekString::fromInt(kRows) +
                u") INSERT INTO Item(zekuid, updatedatetime, locationid, isactive, Name, Qty, Code) "
                u"SELECT 'k' || i, printf('2024%05d', (i * 7919) % 2000), "
                u"CASE WHEN i % 31 = 0 THEN '2' ELSE '1' END, CASE WHEN i % 17 = 0 THEN 'N' ELSE 'Y' END, "
                u"'n' || (i % 4000), "
                u"CASE WHEN i % 11 = 0 THEN NULL WHEN i % 101 = 0 THEN 'n/a' WHEN i % 7 = 0 THEN 2.5 "
                u"ELSE i % 97 END, "
                u"CASE WHEN i % 13 = 0 THEN NULL WHEN i % 2 = 0 THEN 'C' || (i % 700) ELSE 'c' || (i % 700) "
                u"END "
                u"FROM n"),
            1)
            << databaseError(db);
    }

    sqlite3* connection() { return static_cast<sqlite3*>(db.getConnectionHandle()); }

    // "NativeID:Name" of every row of a bare query, on this connection or another.
    std::vector<std::string> bare(const std::string& sql, sqlite3* on = nullptr) {
        return idNameRows(on ? on : connection(), sql);
    }

    std::string at(int handle, std::int64_t row) {
        zekString id, name;
        if (!db.RecordsetMoveTo(handle, row)) return "<no row " + std::to_string(row) + ">";
        if (!db.RecordsetGetFieldValue(handle, u"NativeID", id) ||
            !db.RecordsetGetFieldValue(handle, u"Name", name))
            return "<unreadable: " + databaseError(db) + ">";
        return id.toUtf8() + ":" + name.toUtf8();
    }

    std::vector<std::string> page(int handle, std::int64_t start) {
        std::vector<std::string> rows;
        for (std::int64_t row = start; row < start + kPage; ++row) rows.push_back(at(handle, row));
        return rows;
    }

    // The engine's work while the call runs, in units of a hundred steps of its programs.
    template <typename Call> int work(Call call) {
        int ticks = 0;
        sqlite3_progress_handler(
            connection(), 100,
            [](void* counter) {
                ++*static_cast<int*>(counter);
                return 0;
            },
            &ticks);
        call();
        sqlite3_progress_handler(connection(), 0, nullptr, nullptr);
        return ticks;
    }

    SqliteTestFolder folder;
    zekDatabase db;
};

struct OrderCase {
    const char* label;
    const char16_t* sort;
    int ascending;
    bool qtyFilter; // Qty > 3, as a numeric filter
    const char* order;
};

const char* const kQuery = "SELECT NativeID, Name FROM Item WHERE locationid='1' AND isactive<>'N'";

const OrderCase kOrders[] = {
    {"default", u"", 0, false, " ORDER BY updatedatetime DESC, NativeID DESC"},
    {"qty ascending", u"Qty", 1, false, " ORDER BY Qty ASC, NativeID ASC"},
    {"qty descending", u"Qty", 0, false, " ORDER BY Qty DESC, NativeID DESC"},
    {"qty filtered", u"Qty", 1, true, " AND Qty > 3 ORDER BY Qty ASC, NativeID ASC"},
    {"code ascending", u"Code", 1, false, " ORDER BY Code ASC, NativeID ASC"},
    {"code descending", u"Code", 0, false, " ORDER BY Code DESC, NativeID DESC"},
    {"name descending", u"Name", 0, false, " ORDER BY Name DESC, NativeID DESC"},
    {"native id", u"NativeID", 1, false, " ORDER BY NativeID ASC"},
    {"native id descending", u"NativeID", 0, false, " ORDER BY NativeID DESC"},
};

int openOrdered(zekDatabase& db, const OrderCase& c) {
    int handle = 0;
    EXPECT_EQ(db.RecordsetCreate(handle), 1);
    if (c.qtyFilter) db.RecordsetAddFilterColumn(handle, u"Qty", u">", u"3", 0, 1);
    EXPECT_EQ(db.RecordsetOpen(handle, u"Item", c.sort, c.ascending), 1) << databaseError(db);
    return handle;
}

TEST_F(OrderKeysTest, FarPagesInAnyOrderAreThoseOfTheOffsetQuery) {
    const std::int64_t stride = zekDatabase::kOrderKeyStride;
    for (const OrderCase& c : kOrders) {
        SCOPED_TRACE(c.label);
        const std::string ordered = std::string(kQuery) + c.order;
        const std::vector<std::string> all = bare(ordered);
        const auto count = static_cast<std::int64_t>(all.size());
        ASSERT_GT(count, 4 * stride);
        // Where the NULLs of the sort column begin or end, a page reads from both sides of it.
        std::int64_t nulls = 0;
        if (c.sort[0] == u'Q' || c.sort[0] == u'C') {
            const std::string column = c.sort[0] == u'Q' ? "Qty" : "Code";
            const std::string where = c.qtyFilter ? " AND Qty > 3" : "";
            nulls = static_cast<std::int64_t>(
                bare(std::string(kQuery) + where + " AND " + column + " IS NULL" + c.order).size());
        }
        const std::int64_t nullEdge = c.ascending ? nulls : count - nulls;
        int handle = openOrdered(db, c);
        std::int64_t known = 0;
        ASSERT_EQ(db.RecordsetGetRecordCount(handle, known), 1);
        ASSERT_EQ(known, count);
        // The middle, near the end, back, on and beside kept keys, across the NULLs' edge, the
        // last rows.
        for (std::int64_t start : {count / 2, count - 1500, std::int64_t(1100), 3 * stride, 3 * stride - 1,
                                   3 * stride + 1, 2 * stride - 25, count / 2 + 7, nullEdge - 20,
                                   nullEdge - 1, nullEdge, stride, count - 1000 - kPage, count - kPage}) {
            if (start < 0 || start + kPage > count) continue;
            const std::vector<std::string> expected(all.begin() + start, all.begin() + start + kPage);
            EXPECT_EQ(page(handle, start), expected) << start;
        }
        EXPECT_EQ(db.RecordsetMoveTo(handle, count), 0);
        // A walk on from a far page reads every row to the end.
        ASSERT_EQ(db.RecordsetMoveTo(handle, count / 2), 1);
        std::vector<std::string> walked{at(handle, count / 2)};
        while (db.RecordsetMoveNext(handle)) {
            zekString id, name;
            db.RecordsetGetFieldValue(handle, u"NativeID", id);
            db.RecordsetGetFieldValue(handle, u"Name", name);
            walked.push_back(id.toUtf8() + ":" + name.toUtf8());
        }
        EXPECT_EQ(walked, std::vector<std::string>(all.begin() + count / 2, all.end()));
        db.RecordsetClose(handle);
    }
}

TEST_F(OrderKeysTest, AFarJumpSkipsFewRowsWhereverItLands) {
    for (const OrderCase& c : kOrders) {
        SCOPED_TRACE(c.label);
        const std::string ordered = std::string(kQuery) + c.order;
        const auto count = static_cast<std::int64_t>(bare(ordered).size());
        // What the plain query spends on the page a stride on, and on the middle one.
        auto plain = [&](std::int64_t start) {
            return work([&] { bare(ordered + " LIMIT 50 OFFSET " + std::to_string(start)); });
        };
        const int strideOn = plain(zekDatabase::kOrderKeyStride);
        ASSERT_GT(plain(count / 2), 4 * strideOn);
        int handle = openOrdered(db, c);
        std::int64_t known = 0;
        ASSERT_EQ(db.RecordsetGetRecordCount(handle, known), 1);
        // Wherever the page lies, the rows skipped before it are at most a stride of the keys.
        for (std::int64_t start : {count / 2, count - 1500, count / 3 + 1000}) {
            const int jump = work([&] { at(handle, start); });
            EXPECT_LT(jump, 2 * strideOn) << start << ": " << jump << " against " << strideOn;
        }
        db.RecordsetClose(handle);
    }
}

// A write between far pages, by this connection or another till's: the pages are those of now.
struct FarWriteCase {
    const char* label;
    bool otherTill;
    const char16_t* sql;
};

const FarWriteCase kFarWrites[] = {
    {"insert sorting first", false,
     u"INSERT INTO Item(zekuid, updatedatetime, locationid, isactive, Name, Qty) "
     u"SELECT 'x' || NativeID, '2025', '1', 'Y', 'new' || NativeID, 0 FROM Item WHERE NativeID <= 300"},
    {"delete of early rows", false,
     u"DELETE FROM Item WHERE NativeID IN (SELECT NativeID FROM Item ORDER BY "
     u"updatedatetime DESC LIMIT 200)"},
    {"other till's insert", true,
     u"INSERT INTO Item(zekuid, updatedatetime, locationid, isactive, Name, Qty) "
     u"SELECT 'y' || NativeID, '2025', '1', 'Y', 'till' || NativeID, 0 FROM Item WHERE NativeID <= 300"},
    {"other till's update", true, u"UPDATE Item SET updatedatetime = '2026' WHERE NativeID % 40 = 1"},
    // Rows that the opening's count missed, or that it still counts, at the end of the order.
    {"other till's insert sorting last", true,
     u"INSERT INTO Item(zekuid, updatedatetime, locationid, isactive, Name, Qty) "
     u"SELECT 'z' || NativeID, '2000', '1', 'Y', 'last' || NativeID, 0 FROM Item WHERE NativeID <= 10"},
    {"other till's delete of last rows", true,
     u"DELETE FROM Item WHERE NativeID IN (SELECT NativeID FROM Item WHERE locationid = '1' AND "
     u"isactive <> 'N' ORDER BY updatedatetime ASC, NativeID ASC LIMIT 10)"},
};

TEST_F(OrderKeysTest, AWriteBetweenFarPagesGivesTheRowsOfNow) {
    const std::string ordered = std::string(kQuery) + " ORDER BY updatedatetime DESC, NativeID DESC";
    zekDatabase till;
    ASSERT_EQ(till.open(folder.file("keys.db")), 1) << databaseError(till);
    for (const FarWriteCase& c : kFarWrites) {
        SCOPED_TRACE(c.label);
        int handle = openOrdered(db, kOrders[0]);
        std::int64_t count = 0;
        ASSERT_EQ(db.RecordsetGetRecordCount(handle, count), 1);
        const std::int64_t middle = count / 2;
        EXPECT_EQ(page(handle, middle), bare(ordered + " LIMIT 50 OFFSET " + std::to_string(middle)));
        zekDatabase& writer = c.otherTill ? till : db;
        ASSERT_EQ(writer.executeSql(c.sql), 1) << databaseError(writer);
        // Read on the other till's connection: this one may still be in the snapshot of a walk.
        // The last start lies near the opening's count, where a page may be read from the end.
        for (std::int64_t start : {middle + 1000, middle - 2000, middle, count - 250}) {
            const std::vector<std::string> rows = page(handle, start);
            EXPECT_EQ(rows, bare(ordered + " LIMIT 50 OFFSET " + std::to_string(start),
                                 static_cast<sqlite3*>(till.getConnectionHandle())))
                << start;
        }
        db.RecordsetClose(handle);
    }
}

TEST_F(OrderKeysTest, AnotherTillsCommitAsAPageNearTheEndStartsIsSeen) {
    // The other till commits rows sorting last just as this connection starts the statement
    // that reads the page from the end, after the count was found current.
    struct Interloper {
        zekDatabase till;
        bool done = false;
    } other;
    ASSERT_EQ(other.till.open(folder.file("keys.db")), 1) << databaseError(other.till);
    int handle = openOrdered(db, kOrders[0]);
    std::int64_t count = 0;
    ASSERT_EQ(db.RecordsetGetRecordCount(handle, count), 1);
    sqlite3_trace_v2(
        connection(), SQLITE_TRACE_STMT,
        [](unsigned, void* context, void* statement, void*) {
            auto* interloper = static_cast<Interloper*>(context);
            const std::string text = sqlite3_sql(static_cast<sqlite3_stmt*>(statement));
            if (interloper->done || text.find("NativeID ASC LIMIT") == std::string::npos) return 0;
            interloper->done = true;
            interloper->till.executeSql(
                u"INSERT INTO Item(zekuid, updatedatetime, locationid, isactive, Name, Qty) "
                u"SELECT 'w' || NativeID, '2000', '1', 'Y', 'late' || NativeID, 0 FROM Item "
                u"WHERE NativeID <= 10");
            return 0;
        },
        &other);
    const std::vector<std::string> rows = page(handle, count - 200);
    sqlite3_trace_v2(connection(), 0, nullptr, nullptr);
    EXPECT_TRUE(other.done) << "the page was read from the end";
    const std::string ordered = std::string(kQuery) + " ORDER BY updatedatetime DESC, NativeID DESC";
    EXPECT_EQ(rows, bare(ordered + " LIMIT 50 OFFSET " + std::to_string(count - 200),
                         static_cast<sqlite3*>(other.till.getConnectionHandle())));
    db.RecordsetClose(handle);
}

} // namespace
