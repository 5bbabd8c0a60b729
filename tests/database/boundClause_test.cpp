// A literal where clause with values for its "?" markers, bound by the record set, on the
// embedded engine and through ODBC.
#include "database/support/OdbcTestDriver.h"
#include "database/support/SqliteTestFolder.h"
#include "database/zekDatabase.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The SQLite driver behind ODBC pages the SQLite way; the statements and their binding are the
// ODBC ones.
class OdbcSqliteDatabase : public zekDatabase {
public:
    // Changes only the inherited dialect field and leaves the open connection alone. SetUp calls
    // it after connect has succeeded and before the first statement runs.
    void usePagingOfSqlite() { m_sqlDialect = kDialectSqlite; }
};

// The bool parameter picks the engine: false creates a database file with the embedded engine,
// true connects through ODBC. Both get the same table and rows, so a test body runs unchanged on
// either.
class BoundClauseTest : public ::testing::TestWithParam<bool> {
protected:
    void SetUp() override {
        if (GetParam()) {
            // The skip returns from SetUp and gtest then leaves out the test body, so a machine
            // without the driver reports a skip instead of a failure.
            if (!registerOdbcTestDriver()) GTEST_SKIP() << "SQLite ODBC driver not installed";
            db.SetConnectionType(kConnectionSqlServer);
            ASSERT_EQ(
                db.connect(folder.file("bound.db"), u"ZekSQLite3", u"127.0.0.1", u"1433", u"sa", u"pw", 0),
                1);
            db.usePagingOfSqlite();
        } else {
            ASSERT_EQ(db.createDatabase(folder.file("bound.db"), u"", u"", u"", u"", u"", 0), 1);
        }
        ASSERT_EQ(db.executeSql(u"CREATE TABLE Customer(zekuid varchar(40), NativeID varchar(40), "
                                u"updatedatetime varchar(20), locationid varchar(20), isactive varchar(1), "
                                u"Name varchar(60))"),
                  1);
        const char16_t* names[] = {u"O'Brien", u"Smith", u"O'Brien", u"Jones"};
        int n = 0;
        for (const char16_t* name : names) {
            ++n;
            const zekString key = zekString::fromInt(n);
            // The insert is literal SQL, so quotes are doubled: O'Brien is written as 'O''Brien'.
            // Every row is inactive and at location "other", so a condition on activity or
            // location slipped into the query would show as missing rows.
            ASSERT_EQ(db.executeSql(zekString(u"INSERT INTO Customer VALUES('") + key + u"','" + key +
                                    u"','2026" + key + u"','other','N','" +
                                    zekString(name).replaceAll(u"'", u"''") + u"')"),
                      1);
        }
    }

    // The names the clause selects, in NativeID order.
    std::vector<std::string> names(const zekString& clause, const std::vector<zekString>& values) {
        int handle = 0;
        EXPECT_EQ(db.RecordsetCreate(handle), 1);
        EXPECT_EQ(db.RecordsetSetWhereGroupByAndOrderByClause(handle, clause, values), 1);
        std::vector<std::string> found;
        // A failed open must be reported here, because one case expects no names and would
        // otherwise pass on the empty list.
        if (!db.RecordsetOpen(handle, u"Customer", u"NativeID", 1)) {
            zekString error;
            db.getLastError(error);
            ADD_FAILURE() << error.toUtf8();
            return found;
        }
        // Starts at -1 so that a count never filled in cannot equal the size of an empty result.
        std::int64_t count = -1;
        db.RecordsetGetRecordCount(handle, count);
        for (bool more = db.RecordsetMoveFirst(handle); more; more = db.RecordsetMoveNext(handle)) {
            zekString name;
            db.RecordsetGetFieldValue(handle, u"Name", name);
            found.push_back(name.toUtf8());
        }
        EXPECT_EQ(count, static_cast<std::int64_t>(found.size()));
        db.RecordsetClose(handle);
        return found;
    }

    // Declared before db and so destroyed after it: the folder object outlasts the database that
    // has its file there.
    SqliteTestFolder folder;
    OdbcSqliteDatabase db;
};

TEST_P(BoundClauseTest, ValuesAreBoundToTheMarkersAndNeverReadAsSql) {
    struct Case {
        const char16_t* clause;
        std::vector<zekString> values;
        std::vector<std::string> expected;
    };
    // Pasted in as text, the third value would turn the clause into Name = 'x' OR '1'='1' and
    // select all four rows; bound, it equals no name. In the second case J% finds Jones (4) and
    // "2" finds Smith, returned in NativeID order.
    const std::vector<Case> cases = {
        // Neither location nor activity is added to a literal clause.
        {u"Name = ?", {u"O'Brien"}, {"O'Brien", "O'Brien"}},
        {u"Name LIKE ? OR NativeID = ?", {u"J%", u"2"}, {"Smith", "Jones"}},
        {u"Name = ?", {u"x' OR '1'='1"}, {}},
        // Without values the clause stands as it was given.
        {u"NativeID = '3'", {}, {"O'Brien"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(names(c.clause, c.values), c.expected) << zekString(c.clause).toUtf8();
}

INSTANTIATE_TEST_SUITE_P(Kinds, BoundClauseTest, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return info.param ? "Odbc" : "Sqlite";
                         });

} // namespace
