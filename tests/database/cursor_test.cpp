// The read-only cursor over a real SQLite file.
#include "database/ReadOnlyCursor.h"
#include "database/support/SqliteTestFolder.h"
#include "database/zekDatabase.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::string utf8(const zekString& text) {
    return text.toUtf8();
}

// Each test starts from a fresh database holding exactly two rows: k1 with blanks around its name
// and 2.5, k2 with a NULL name and 7. The tests count on that content; count(*) must give 2.
class SqliteCursorTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(db.createDatabase(folder.file("cursor.db"), u"", u"", u"", u"", u"", 0), 1);
        ASSERT_EQ(db.executeSql(u"CREATE TABLE T(zekuid VARCHAR(40), Name VARCHAR(60), Qty decimal(30,2))"),
                  1);
        ASSERT_EQ(db.executeSql(u"INSERT INTO T VALUES('k1', '  padded  ', 2.5)"), 1);
        ASSERT_EQ(db.executeSql(u"INSERT INTO T VALUES('k2', NULL, 7)"), 1);
    }

    // Declared before db, so it is destroyed after it: the database object goes while the folder
    // object that named its file still exists.
    SqliteTestFolder folder;
    zekDatabase db;
};

TEST_F(SqliteCursorTest, WalksRowsByNameAndPosition) {
    ReadOnlyCursor cursor;
    ASSERT_EQ(cursor.open(db.getNativeConnection(), 1001,
                          SqlStatement(u"SELECT zekuid, Name, Qty FROM T ORDER BY zekuid")),
              1);
    EXPECT_EQ(cursor.getColumnCount(), 3);

    std::vector<ColumnDescription> columns;
    // Asked before the first moveNext. Even Qty, declared decimal(30,2), is reported as varchar
    // and not numeric, so a caller cannot learn a column's declared type here.
    ASSERT_EQ(cursor.describeColumns(columns), 1);
    ASSERT_EQ(columns.size(), 3u);
    for (const ColumnDescription& column : columns) {
        // The engine's columns are described before any row: all texts.
        EXPECT_EQ(utf8(column.typeName), "varchar");
        EXPECT_EQ(column.isNumeric, 0);
    }
    EXPECT_EQ(utf8(columns[1].name), "Name");

    ASSERT_EQ(cursor.moveNext(), 1);
    // Names are matched without regard to case, and the blanks around a stored value are dropped:
    // '  padded  ' reads as "padded".
    EXPECT_EQ(utf8(cursor.getFieldValue(u"ZEKUID")), "k1");
    EXPECT_EQ(utf8(cursor.getFieldValue(u"name")), "padded");
    EXPECT_EQ(utf8(cursor.getFieldValueAt(2)), "2.5");
    // An unknown name or a position outside 0..2 gives an empty text instead of an error, the same
    // as the NULL name of the next row.
    EXPECT_EQ(utf8(cursor.getFieldValue(u"Missing")), "");
    EXPECT_EQ(utf8(cursor.getFieldValueAt(3)), "");
    EXPECT_EQ(utf8(cursor.getFieldValueAt(-1)), "");

    ASSERT_EQ(cursor.moveNext(), 1);
    EXPECT_EQ(utf8(cursor.getFieldValue(u"Name")), "");
    // The scale of decimal(30,2) is not applied: 7 stays "7", not "7.00".
    EXPECT_EQ(utf8(cursor.getFieldValue(u"Qty")), "7");

    EXPECT_EQ(cursor.moveNext(), 0);
    // moveNext gives 0 both at the end and on an error; failed() tells the two apart.
    EXPECT_FALSE(cursor.failed());
    EXPECT_EQ(utf8(cursor.getLastError()), "");
    // The end stays the end: the statement never starts over at its first row.
    EXPECT_EQ(cursor.moveNext(), 0);
    EXPECT_EQ(cursor.close(), 1);
    EXPECT_EQ(cursor.close(), 1);
    EXPECT_EQ(cursor.getColumnCount(), 0);
}

TEST_F(SqliteCursorTest, TextsComeBackUnitForUnit) {
    // The no-break spaces at both ends must survive, so the trimming of values may take ordinary
    // blanks but not U+00A0. The smiling face needs two UTF-16 units.
    const std::vector<zekString> texts = {u"plain",         u"Caf\u00e9",   u"\u20ac 5", u"\U0001F600 smile",
                                          u"\u00a0x\u00a0", u"\u0131\u0130"};
    for (const zekString& text : texts) {
        SqlStatement insert(u"INSERT INTO T(zekuid, Name) VALUES('u', ?)");
        insert.values = {SqlValue::ofText(text)};
        ASSERT_EQ(db.executeStatement(insert), 1);
    }
    ReadOnlyCursor cursor;
    // All these rows share the key 'u'; ordering by rowid returns them as inserted, in step with
    // the loop below.
    ASSERT_EQ(cursor.open(db.getNativeConnection(), 1001,
                          SqlStatement(u"SELECT Name FROM T WHERE zekuid='u' ORDER BY rowid")),
              1);
    for (const zekString& text : texts) {
        ASSERT_EQ(cursor.moveNext(), 1);
        EXPECT_TRUE(cursor.getFieldValueAt(0) == text) << utf8(text);
    }
}

TEST_F(SqliteCursorTest, BoundValuesReachTheQuery) {
    SqlStatement query(u"SELECT zekuid FROM T WHERE Name=? OR zekuid=?");
    // Spliced into the SQL, the first value would make the condition true for both rows. Bound, it
    // is just a name that no row has, so only k2 comes back.
    query.values = {SqlValue::ofText(u"x' OR '1'='1"), SqlValue::ofText(u"k2")};
    ReadOnlyCursor cursor;
    ASSERT_EQ(cursor.open(db.getNativeConnection(), 1001, query), 1);
    ASSERT_EQ(cursor.moveNext(), 1);
    EXPECT_EQ(utf8(cursor.getFieldValueAt(0)), "k2");
    EXPECT_EQ(cursor.moveNext(), 0);

    // Free SQL of report code, opened again on the same cursor.
    ASSERT_EQ(cursor.open(*db.getNativeConnection(), 1001, u"SELECT count(*) AS n FROM T"), 1);
    ASSERT_EQ(cursor.moveNext(), 1);
    EXPECT_EQ(utf8(cursor.getFieldValue(u"N")), "2");
}

TEST_F(SqliteCursorTest, FailuresLeaveTheEnginesMessage) {
    {
        ReadOnlyCursor cursor;
        EXPECT_EQ(cursor.open(db.getNativeConnection(), 1001, SqlStatement(u"SELECT missing FROM T")), 0);
        EXPECT_EQ(utf8(cursor.getLastError()), "no such column: missing");
        EXPECT_EQ(cursor.moveNext(), 0);
    }
    {
        // A text without a statement: the engine's text for success.
        ReadOnlyCursor cursor;
        EXPECT_EQ(cursor.open(db.getNativeConnection(), 1001, SqlStatement(u"")), 0);
        EXPECT_EQ(utf8(cursor.getLastError()), "not an error");
    }
    {
        // An error while stepping is no end of the rows.
        ReadOnlyCursor cursor;
        // The smallest 64-bit integer has no positive counterpart, so abs overflows. The statement
        // itself is valid: open succeeds and the first moveNext fails.
        ASSERT_EQ(cursor.open(db.getNativeConnection(), 1001,
                              SqlStatement(u"SELECT abs(-9223372036854775807 - 1)")),
                  1);
        EXPECT_EQ(cursor.moveNext(), 0);
        EXPECT_TRUE(cursor.failed());
        EXPECT_EQ(utf8(cursor.getLastError()), "integer overflow");
    }
    {
        ReadOnlyCursor cursor;
        EXPECT_EQ(cursor.open(db.getNativeConnection(), 1002, SqlStatement(u"SELECT 1")), 0);
    }
    db.close();
    ReadOnlyCursor cursor;
    // With the database closed, open is refused before the engine has anything to report, so the
    // message stays empty.
    EXPECT_EQ(cursor.open(db.getNativeConnection(), 1001, SqlStatement(u"SELECT 1")), 0);
    EXPECT_EQ(utf8(cursor.getLastError()), "");
}

} // namespace
