// Walking a record set page by page over a real SQLite file: the statement of one page goes on
// into the next, and the pages must be those of a fresh query whenever anything could differ.
#include "database/support/SqliteCustomerTable.h"
#include "database/support/SqliteRows.h"
#include "database/support/SqliteTestFolder.h"
#include "database/zekDatabase.h"

#include <sqlite3.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

namespace {

constexpr int kRows = 500;

std::string lastError(zekDatabase& db) {
    return databaseError(db);
}

class ContinuationTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(openCustomerDatabase(db, folder.file("walk.db"), u"Qty"));
        ASSERT_NO_FATAL_FAILURE(insertRows(0, kRows));
    }

    void insertRows(int from, int to) {
        // Few distinct time stamps, so the order rests on the NativeID tie-break; some rows
        // inactive, some without a name (a page must never show the name of the page before).
        ASSERT_EQ(db.beginTransaction(), 1);
        for (int i = from; i < to; ++i) {
            SqlStatement insert(i % 7 == 0
                                    ? u"INSERT INTO Customer(zekuid, updatedatetime, locationid, isactive, "
                                      u"Name, Qty) VALUES(?, ?, '1', ?, NULL, ?)"
                                    : u"INSERT INTO Customer(zekuid, updatedatetime, locationid, isactive, "
                                      u"Name, Qty) VALUES(?, ?, '1', ?, ?, ?)");
            insert.values = {SqlValue::ofText(u"k" + zekString::fromInt(i)),
                             SqlValue::ofText(u"2024" + zekString::fromInt(10 + i * 37 % 23)),
                             SqlValue::ofText(i % 25 == 0 ? u"N" : u"Y")};
            if (i % 7 != 0) insert.values.push_back(SqlValue::ofText(u"c" + zekString::fromInt(i)));
            insert.values.push_back(SqlValue::ofInteger(i % 13));
            ASSERT_EQ(db.executeStatement(insert), 1) << lastError(db);
        }
        ASSERT_EQ(db.commitTransaction(), 1);
    }

    sqlite3* connection() { return static_cast<sqlite3*>(db.getConnectionHandle()); }

    // "NativeID:Name" of every row of a bare query.
    std::vector<std::string> bare(const std::string& sql) { return idNameRows(connection(), sql); }

    // Statements running on the connection (stepped and not reset: kept idle ones do not count),
    // and whether one of them pages with a LIMIT.
    int openStatements(bool* limited = nullptr) {
        int count = 0;
        if (limited) *limited = false;
        for (sqlite3_stmt* s = sqlite3_next_stmt(connection(), nullptr); s;
             s = sqlite3_next_stmt(connection(), s)) {
            if (!sqlite3_stmt_busy(s)) continue;
            ++count;
            if (limited && std::string(sqlite3_sql(s)).find(" LIMIT ") != std::string::npos) *limited = true;
        }
        return count;
    }

    int open(const char16_t* sort = u"", int ascending = 0, const char16_t* clause = nullptr) {
        int handle = 0;
        EXPECT_EQ(db.RecordsetCreate(handle), 1);
        if (clause) db.RecordsetSetWhereGroupByAndOrderByClause(handle, clause);
        EXPECT_EQ(db.RecordsetOpen(handle, u"Customer", sort, ascending), 1) << lastError(db);
        return handle;
    }

    // "NativeID:Name" of the current row.
    std::string current(int handle) {
        zekString id, name;
        if (!db.RecordsetGetFieldValue(handle, u"NativeID", id) ||
            !db.RecordsetGetFieldValue(handle, u"Name", name))
            return "<unreadable: " + lastError(db) + ">";
        return id.toUtf8() + ":" + name.toUtf8();
    }

    // Moves to the row and reads it.
    std::string at(int handle, std::int64_t row) {
        if (!db.RecordsetMoveTo(handle, row)) return "<no row " + std::to_string(row) + ">";
        return current(handle);
    }

    // Walks row by row from the first to the row, reading each, as a caller going through the
    // record set does; 0 when a move or read fails.
    int walkTo(int handle, std::int64_t row) {
        if (!db.RecordsetMoveFirst(handle)) return 0;
        for (std::int64_t i = 0;; ++i) {
            if (current(handle).substr(0, 1) == "<") return 0;
            if (i == row) return 1;
            if (!db.RecordsetMoveNext(handle)) return 0;
        }
    }

    // The rows from the current one to the end.
    std::vector<std::string> rest(int handle) {
        std::vector<std::string> rows;
        do rows.push_back(current(handle));
        while (db.RecordsetMoveNext(handle));
        return rows;
    }

    SqliteTestFolder folder;
    zekDatabase db;
};

const char* const kDefaultOrder =
    "SELECT NativeID, Name FROM Customer WHERE locationid='1' AND isactive<>'N' "
    "ORDER BY updatedatetime DESC, NativeID DESC";

TEST_F(ContinuationTest, WalkGivesTheRowsOfOneOrderedQuery) {
    struct Case {
        const char* label;
        const char16_t* sort;
        int ascending;
        const char16_t* clause;
        std::string sql;
    };
    const std::vector<Case> cases = {
        {"default order", u"", 0, nullptr, kDefaultOrder},
        {"sort column ascending", u"Qty", 1, nullptr,
         "SELECT NativeID, Name FROM Customer WHERE locationid='1' AND isactive<>'N' ORDER BY Qty, NativeID"},
        {"clause", u"Name", 0, u"Qty > 3",
         "SELECT NativeID, Name FROM Customer WHERE Qty > 3 ORDER BY Name DESC, NativeID DESC"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        std::vector<std::string> expected = bare(c.sql);
        ASSERT_GT(expected.size(), 150u);
        int handle = open(c.sort, c.ascending, c.clause);
        std::int64_t count = 0;
        db.RecordsetGetRecordCount(handle, count);
        EXPECT_EQ(count, static_cast<std::int64_t>(expected.size()));
        ASSERT_EQ(db.RecordsetMoveFirst(handle), 1);
        std::vector<std::string> walked;
        for (int i = 0; i < 120; ++i, db.RecordsetMoveNext(handle)) walked.push_back(current(handle));
        // Past the first page one statement runs on, without a LIMIT.
        bool limited = true;
        EXPECT_EQ(openStatements(&limited), 1);
        EXPECT_FALSE(limited);
        std::vector<std::string> after = rest(handle);
        walked.insert(walked.end(), after.begin(), after.end());
        EXPECT_EQ(walked, expected);
        // The end of the rows finalizes it.
        EXPECT_EQ(openStatements(), 0);
        db.RecordsetClose(handle);
    }
}

struct WriteCase {
    const char* label;
    // Runs with the record set on row 99 of its default order, its next page not yet read.
    void (*write)(zekDatabase& db, int handle);
    // The write goes through the database object, which finalizes the kept statement at once.
    bool finalizes;
};

void PrintTo(const WriteCase& c, std::ostream* out) {
    *out << c.label;
}

class WriteBetweenPagesTest : public ContinuationTest, public ::testing::WithParamInterface<WriteCase> {};

TEST_P(WriteBetweenPagesTest, NextPageIsThatOfAFreshQuery) {
    int handle = open();
    ASSERT_EQ(walkTo(handle, 99), 1);
    ASSERT_EQ(openStatements(), 1);
    ASSERT_NO_FATAL_FAILURE(GetParam().write(db, handle));
    if (GetParam().finalizes) {
        EXPECT_EQ(openStatements(), 0);
    }
    // The record count is the opening's; the rows of the next page are those of now.
    ASSERT_EQ(db.RecordsetMoveNext(handle), 1) << lastError(db);
    std::vector<std::string> page;
    for (int i = 0; i < 50; ++i, db.RecordsetMoveNext(handle)) page.push_back(current(handle));
    EXPECT_EQ(page, bare(std::string(kDefaultOrder) + " LIMIT 50 OFFSET 100"));
    db.RecordsetClose(handle);
}

INSTANTIATE_TEST_SUITE_P(
    Writes, WriteBetweenPagesTest,
    ::testing::Values(
        WriteCase{"InsertOfARowSortingFirst",
                  [](zekDatabase& db, int) {
                      int other = 0;
                      db.RecordsetCreate(other);
                      db.RecordsetOpenNew(other, u"Customer");
                      db.RecordsetAddNew(other);
                      db.RecordsetSetFieldValue(other, u"Name", u"newest");
                      zekString zekuid, nativeId;
                      ASSERT_EQ(db.RecordsetUpdate(other, zekuid, nativeId), 1) << lastError(db);
                      db.RecordsetClose(other);
                  },
                  true},
        // Written by the move to the next row; its new time stamp takes it to the top.
        WriteCase{"UpdateOfTheCurrentRow",
                  [](zekDatabase& db, int handle) {
                      ASSERT_EQ(db.RecordsetSetFieldValue(handle, u"Name", u"edited"), 1);
                  },
                  false},
        WriteCase{"UpdateOfALaterRow",
                  [](zekDatabase& db, int) {
                      ASSERT_EQ(db.executeSql(u"UPDATE Customer SET updatedatetime='1' WHERE NativeID=2"), 1);
                  },
                  true},
        WriteCase{"DeleteOfTheFirstRow",
                  [](zekDatabase& db, int) {
                      ASSERT_EQ(db.executeSql(u"DELETE FROM Customer WHERE NativeID = (SELECT NativeID FROM "
                                              u"Customer WHERE isactive<>'N' ORDER BY updatedatetime DESC, "
                                              u"NativeID DESC LIMIT 1)"),
                                1);
                  },
                  true},
        // Past the database object: the connection's change count tells.
        WriteCase{"UpdateThroughTheConnectionHandle",
                  [](zekDatabase& db, int) {
                      ASSERT_EQ(sqlite3_exec(static_cast<sqlite3*>(db.getConnectionHandle()),
                                             "UPDATE Customer SET Name='raw' WHERE Qty=5", nullptr, nullptr,
                                             nullptr),
                                SQLITE_OK);
                  },
                  false}),
    [](const ::testing::TestParamInfo<WriteCase>& info) { return std::string(info.param.label); });

TEST_F(ContinuationTest, JumpsBackAndAheadReadTheirRows) {
    const std::vector<std::string> expected = bare(kDefaultOrder);
    int handle = open();
    // Walking, then back into the first pages, on from there, a jump ahead and on to the end.
    const std::vector<std::int64_t> rows = {0, 60, 120, 10, 11, 55, 56, 101, 400, 401, 460, 461};
    ASSERT_EQ(db.RecordsetMoveFirst(handle), 1);
    for (int i = 0; i < 130; ++i) db.RecordsetMoveNext(handle);
    for (std::int64_t row : rows) EXPECT_EQ(at(handle, row), expected[static_cast<size_t>(row)]) << row;
    ASSERT_EQ(db.RecordsetMoveTo(handle, 150), 1);
    std::vector<std::string> tail = rest(handle);
    EXPECT_EQ(tail, std::vector<std::string>(expected.begin() + 150, expected.end()));
    db.RecordsetClose(handle);
}

TEST_F(ContinuationTest, InterleavedRecordsetsEachKeepTheirOwnOrder) {
    const std::vector<std::string> newest = bare(kDefaultOrder);
    const std::vector<std::string> byQty = bare(
        "SELECT NativeID, Name FROM Customer WHERE locationid='1' AND isactive<>'N' ORDER BY Qty, NativeID");
    int first = open();
    int second = open(u"Qty", 1);
    std::vector<std::string> a, b;
    ASSERT_EQ(db.RecordsetMoveFirst(first), 1);
    ASSERT_EQ(db.RecordsetMoveFirst(second), 1);
    bool moreA = true, moreB = true;
    while (moreA || moreB) {
        if (moreA) {
            a.push_back(current(first));
            moreA = db.RecordsetMoveNext(first);
        }
        // The second one goes two rows for each of the first's.
        for (int i = 0; i < 2 && moreB; ++i) {
            b.push_back(current(second));
            moreB = db.RecordsetMoveNext(second);
        }
        if (a.size() == 120) {
            EXPECT_EQ(openStatements(), 2);
        }
    }
    EXPECT_EQ(a, newest);
    EXPECT_EQ(b, byQty);
    db.RecordsetClose(first);
    db.RecordsetClose(second);
}

TEST_F(ContinuationTest, RequeryCloseAndDestructionFinalizeTheStatement) {
    // Another connection that cannot wait for a lock.
    auto otherCanWrite = [&]() {
        sqlite3* other = nullptr;
        EXPECT_EQ(
            sqlite3_open_v2(folder.file("walk.db").toUtf8().c_str(), &other, SQLITE_OPEN_READWRITE, nullptr),
            SQLITE_OK);
        int rc =
            sqlite3_exec(other, "UPDATE Customer SET Qty=Qty WHERE NativeID=1", nullptr, nullptr, nullptr);
        sqlite3_close(other);
        return rc == SQLITE_OK;
    };
    auto walkedOn = [&](int handle) { return walkTo(handle, 75) == 1 && openStatements() == 1; };

    int handle = open();
    ASSERT_TRUE(walkedOn(handle));
    // While the walk pauses, a writer elsewhere is not held up by it.
    EXPECT_TRUE(otherCanWrite());
    ASSERT_EQ(db.RecordsetRequery(handle), 1);
    EXPECT_EQ(openStatements(), 0);
    ASSERT_TRUE(walkedOn(handle));
    ASSERT_EQ(db.RecordsetSetSort(handle, u"Qty", 1), 1);
    EXPECT_EQ(openStatements(), 0);
    ASSERT_TRUE(walkedOn(handle));
    ASSERT_EQ(db.RecordsetClose(handle), 1);
    EXPECT_EQ(openStatements(), 0);
    EXPECT_TRUE(otherCanWrite());

    // Closing the database object mid-walk closes its connection too (an open statement would
    // keep it, and its lock, alive).
    handle = open();
    ASSERT_TRUE(walkedOn(handle));
    ASSERT_EQ(db.close(), 1);
    EXPECT_TRUE(otherCanWrite());

    {
        zekDatabase second;
        ASSERT_EQ(second.open(folder.file("walk.db")), 1);
        int h = 0;
        second.RecordsetCreate(h);
        ASSERT_EQ(second.RecordsetOpen(h, u"Customer", u"", 0), 1);
        ASSERT_EQ(second.RecordsetMoveFirst(h), 1);
        zekString value;
        for (int i = 0; i < 75; ++i) {
            ASSERT_EQ(second.RecordsetGetFieldValue(h, u"Name", value), 1);
            second.RecordsetMoveNext(h);
        }
        EXPECT_TRUE(otherCanWrite());
    }
    EXPECT_TRUE(otherCanWrite());
}

TEST_F(ContinuationTest, StepErrorFailsTheFetchAndTheNextFetchStartsAfresh) {
    const std::vector<std::string> expected = bare(kDefaultOrder);
    int handle = open();
    std::int64_t count = 0;
    ASSERT_EQ(db.RecordsetGetRecordCount(handle, count), 1);
    ASSERT_EQ(walkTo(handle, 99), 1);
    ASSERT_EQ(openStatements(), 1);
    // Interrupting the connection fails the kept statement's next step.
    sqlite3_interrupt(connection());
    ASSERT_EQ(db.RecordsetMoveNext(handle), 1);
    zekString value;
    EXPECT_EQ(db.RecordsetGetFieldValue(handle, u"Name", value), 0);
    EXPECT_EQ(lastError(db), "interrupted");
    EXPECT_EQ(openStatements(), 0);
    EXPECT_EQ(current(handle), expected[100]);
    EXPECT_EQ(rest(handle), std::vector<std::string>(expected.begin() + 100, expected.end()));
    db.RecordsetClose(handle);
}

} // namespace

namespace {

TEST_F(ContinuationTest, StepErrorWhileTheCountIsPendingDoesNotEndTheWalk) {
    const std::vector<std::string> expected = bare(kDefaultOrder);
    int handle = open();
    ASSERT_EQ(walkTo(handle, 99), 1);
    sqlite3_interrupt(connection());
    // The row's existence is counted for instead; the row is read afresh.
    ASSERT_EQ(db.RecordsetMoveNext(handle), 1) << lastError(db);
    EXPECT_EQ(rest(handle), std::vector<std::string>(expected.begin() + 100, expected.end()));
    std::int64_t count = 0;
    ASSERT_EQ(db.RecordsetGetRecordCount(handle, count), 1);
    EXPECT_EQ(count, static_cast<std::int64_t>(expected.size()));
    db.RecordsetClose(handle);
}

} // namespace

namespace {

// Enough rows for pages far from the first: those are read by stepping a statement without a
// limit, and must be the pages of an OFFSET query.
class FarPageTest : public ContinuationTest {
protected:
    void SetUp() override {
        ContinuationTest::SetUp();
        ASSERT_NO_FATAL_FAILURE(insertRows(kRows, 2600));
    }
};

TEST_F(FarPageTest, JumpedPagesAreThoseOfTheOffsetQuery) {
    struct Case {
        const char16_t* sort;
        int ascending;
        const char* order;
    };
    const Case cases[] = {{u"", 0, " ORDER BY updatedatetime DESC, NativeID DESC"},
                          {u"Qty", 1, " ORDER BY Qty ASC, NativeID ASC"},
                          {u"Name", 1, " ORDER BY Name ASC, NativeID ASC"},
                          {u"NativeID", 0, " ORDER BY NativeID DESC"}};
    const char* const query = "SELECT NativeID, Name FROM Customer WHERE locationid='1' AND isactive<>'N'";
    for (const Case& c : cases) {
        const std::vector<std::string> all = bare(std::string(query) + c.order);
        const auto count = static_cast<std::int64_t>(all.size());
        int handle = open(c.sort, c.ascending);
        std::int64_t known = 0;
        ASSERT_EQ(db.RecordsetGetRecordCount(handle, known), 1);
        ASSERT_EQ(known, count);
        // Either side of the far-page boundary, the middle, back, pages near the end (read from
        // it) and the last row.
        for (std::int64_t start : {std::int64_t(900), std::int64_t(951), count / 2, std::int64_t(1200),
                                   count - 1000, count - 999, count - 77, count - 50, std::int64_t(60)}) {
            const std::vector<std::string> expected =
                bare(std::string(query) + c.order + " LIMIT 50 OFFSET " + std::to_string(start));
            std::vector<std::string> page;
            for (std::int64_t row = start; row < start + 50; ++row) page.push_back(at(handle, row));
            EXPECT_EQ(page, expected) << start;
        }
        EXPECT_EQ(at(handle, count - 1), all.back());
        EXPECT_EQ(db.RecordsetMoveTo(handle, count), 0);
        // A walk on from a far page goes on with the statement the jump started.
        ASSERT_EQ(db.RecordsetMoveTo(handle, 1500), 1);
        EXPECT_EQ(rest(handle), std::vector<std::string>(all.begin() + 1500, all.end()));
        db.RecordsetClose(handle);
    }
}

TEST_F(FarPageTest, AFarJumpKeepsItsStatementForTheNextPage) {
    const std::vector<std::string> all = bare(kDefaultOrder);
    int handle = open();
    EXPECT_EQ(at(handle, 1200), all[1200]);
    bool limited = false;
    EXPECT_EQ(openStatements(&limited), 1);
    // The default order comes from its index: the engine skips to the page itself, no sorter
    // behind the limit.
    EXPECT_TRUE(limited);
    EXPECT_EQ(at(handle, 1250), all[1250]);
    EXPECT_EQ(openStatements(&limited), 1);
    db.RecordsetClose(handle);
    EXPECT_EQ(openStatements(), 0);

    // An order that no index gives is sorted once, by a statement without a limit.
    const std::vector<std::string> byQty = bare(
        "SELECT NativeID, Name FROM Customer WHERE locationid='1' AND isactive<>'N' ORDER BY Qty, NativeID");
    handle = open(u"Qty", 1);
    EXPECT_EQ(at(handle, 1200), byQty[1200]);
    EXPECT_EQ(openStatements(&limited), 1);
    EXPECT_FALSE(limited);
    db.RecordsetClose(handle);
}

} // namespace

namespace {

TEST_F(FarPageTest, APageNearTheEndAfterAWriteIsThatOfNow) {
    int handle = open();
    std::int64_t count = 0;
    ASSERT_EQ(db.RecordsetGetRecordCount(handle, count), 1);
    // Rows sorting first come in: the opening's count now ends short of the last rows.
    ASSERT_EQ(
        db.executeSql(u"INSERT INTO Customer(zekuid, updatedatetime, locationid, isactive, Name, Qty) "
                      u"SELECT 'n' || NativeID, '9', '1', 'Y', 'n', 1 FROM Customer WHERE NativeID <= 30"),
        1);
    const std::vector<std::string> expected =
        bare(std::string(kDefaultOrder) + " LIMIT 50 OFFSET " + std::to_string(count - 50));
    std::vector<std::string> page;
    for (std::int64_t row = count - 50; row < count; ++row) page.push_back(at(handle, row));
    EXPECT_EQ(page, expected);
    db.RecordsetClose(handle);
}

} // namespace
