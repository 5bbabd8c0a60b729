/*
 * Checks how edits made through a record set reach the table. Values are first staged on a pending
 * new row or on the current row; an update writes them, and so do a move, a requery, a sort or a
 * close that finds them still unwritten. The first group of tests runs on a fake database whose
 * call counters, last written pairs and failure switches show what was written and let a write
 * fail on demand. The second group repeats the main paths on a real SQLite file. In both, a record
 * set is created, then opened, then placed on a row or given a new one before a value is set.
 */
#include "database/support/FakeDatabase.h"
#include "database/support/SqliteCustomerTable.h"
#include "database/support/SqliteTestFolder.h"
#include "database/zekDatabase.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::string utf8(const zekString& text) {
    return text.toUtf8();
}

// GoogleTest builds a new fixture object for every test, so the rows, counters and failure
// switches of the fake start afresh and no test sees the edits of another.
class RecordsetEditTest : public ::testing::Test {
protected:
    void SetUp() override { db.addTable(u"Item", {u"Name", u"Qty"}); }

    // Gives a record set opened empty for adding. The checks are EXPECT because ASSERT can stand
    // only in a function that returns void, so the handle comes back even when a check has failed.
    int openNew() {
        int handle = 0;
        EXPECT_EQ(db.RecordsetCreate(handle), 1);
        EXPECT_EQ(db.RecordsetOpenNew(handle, u"Item"), 1);
        return handle;
    }

    // Opens all of Item without a filter or a sort column. The callers still move to a row before
    // they edit.
    int openItems() {
        int handle = 0;
        EXPECT_EQ(db.RecordsetCreate(handle), 1);
        EXPECT_EQ(db.RecordsetOpen(handle, u"Item", u"", 1), 1);
        return handle;
    }

    std::string lastError() {
        zekString error;
        db.getLastError(error);
        return utf8(error);
    }

    // Joins the pairs in their stored order, as in Name=A2; so that one comparison checks names,
    // values, order and number of pairs together.
    std::string pairsText(const std::vector<ColumnValuePair>& pairs) {
        std::string text;
        for (const ColumnValuePair& pair : pairs) text += utf8(pair.name) + "=" + utf8(pair.value) + ";";
        return text;
    }

    FakeDatabase db;
};

// Follows one new row from the empty record set to the close: an update without values is refused,
// the staged values can be read back, a single insert writes them, and the close adds nothing.
TEST_F(RecordsetEditTest, NewRowIsInsertedWithItsPendingPairs) {
    int handle = openNew();
    std::int64_t count = -1;
    EXPECT_EQ(db.RecordsetGetRecordCount(handle, count), 1);
    EXPECT_EQ(count, 0);
    EXPECT_EQ(db.RecordsetMoveFirst(handle), 0);
    ASSERT_EQ(db.RecordsetAddNew(handle), 1);

    // Filled beforehand so that the empty text checked below proves that the refused update
    // cleared the argument.
    zekString zekuid = u"stale", nativeId = u"stale";
    EXPECT_EQ(db.RecordsetUpdate(handle, zekuid, nativeId), 0) << "a row without values is not inserted";
    EXPECT_EQ(db.insertCalls, 0);
    EXPECT_EQ(utf8(zekuid), "");

    EXPECT_EQ(db.RecordsetSetFieldValue(handle, u"Name", u"first"), 1);
    EXPECT_EQ(db.RecordsetSetFieldValue(handle, u"QTY", u"2"), 1);
    // Same column as the first call in other letters. It replaces the value but keeps the name and
    // place of the first pair, so the insert gets Name before QTY and no third pair.
    EXPECT_EQ(db.RecordsetSetFieldValue(handle, u"NAME", u"O'Brien \"Jr\""), 1);
    // The two key columns belong to the database layer, and the refusal must not depend on the
    // letter case.
    for (const char16_t* owned : {u"zekuid", u"ZEKUID", u"NativeID", u"nativeid"})
        EXPECT_EQ(db.RecordsetSetFieldValue(handle, owned, u"x"), 0);
    EXPECT_EQ(db.RecordsetSetFieldValue(handle, u"NoSuchColumn", u"x"), 0);

    zekString read;
    EXPECT_EQ(db.RecordsetGetFieldValue(handle, u"name", read), 1) << "reads see the pending row";
    EXPECT_EQ(utf8(read), "O'Brien \"Jr\"");

    ASSERT_EQ(db.RecordsetUpdate(handle, zekuid, nativeId), 1);
    // One pair per column, the name as first written, the value as given: nothing stripped.
    EXPECT_EQ(pairsText(db.lastInsertPairs), "Name=O'Brien \"Jr\";QTY=2;");
    EXPECT_EQ(utf8(db.valueOf(u"Item", zekuid, u"Name")), "O'Brien \"Jr\"");
    EXPECT_EQ(nativeId, db.valueOf(u"Item", zekuid, u"NativeID"));
    // With the flag back at 0 the row counts as stored, which is why the close below does not
    // insert it a second time.
    EXPECT_EQ(db.slot(handle)->isNewRow, 0);
    EXPECT_EQ(db.RecordsetClose(handle), 1);
    EXPECT_EQ(db.insertCalls, 1) << "nothing was left to write at the close";
}

// No update is called here: the close alone must turn the staged row into one insert.
TEST_F(RecordsetEditTest, CloseWritesAPendingNewRow) {
    int handle = openNew();
    db.RecordsetAddNew(handle);
    db.RecordsetSetFieldValue(handle, u"Name", u"late");
    EXPECT_EQ(db.RecordsetClose(handle), 1);
    ASSERT_EQ(db.rowCount(u"Item"), 1);
    EXPECT_EQ(db.insertCalls, 1);
}

// A second add starts from an empty row. If the values of the first one survived, the pairs would
// hold Name as well as Qty.
TEST_F(RecordsetEditTest, AddNewDropsAnUnwrittenNewRow) {
    int handle = openNew();
    db.RecordsetAddNew(handle);
    db.RecordsetSetFieldValue(handle, u"Name", u"dropped");
    db.RecordsetAddNew(handle);
    db.RecordsetSetFieldValue(handle, u"Qty", u"1");
    zekString zekuid, nativeId;
    ASSERT_EQ(db.RecordsetUpdate(handle, zekuid, nativeId), 1);
    EXPECT_EQ(pairsText(db.lastInsertPairs), "Qty=1;");
}

// Covers both ways a changed row is written, by a move and by an explicit update, and checks that
// each change goes out once under the key of the row it was made on.
TEST_F(RecordsetEditTest, ChangedRowIsWrittenOnceWithItsOwnKey) {
    zekString first = db.addRow(u"Item", {{u"Name", u"a"}, {u"Qty", u"1"}});
    zekString second = db.addRow(u"Item", {{u"Name", u"b"}});
    int handle = openItems();
    ASSERT_EQ(db.RecordsetMoveFirst(handle), 1);

    zekString zekuid = u"stale", nativeId = u"stale";
    // Success with an empty key is how an update says that there was nothing to write. It differs
    // from a new row without values, where the update returns 0.
    EXPECT_EQ(db.RecordsetUpdate(handle, zekuid, nativeId), 1) << "an unchanged row writes nothing";
    EXPECT_EQ(db.updateCalls, 0);
    EXPECT_EQ(utf8(zekuid), "");

    ASSERT_EQ(db.RecordsetSetFieldValue(handle, u"name", u"A2"), 1);
    // The move writes the change, by the row's own key, before it moves.
    ASSERT_EQ(db.RecordsetMoveNext(handle), 1);
    EXPECT_EQ(db.updateCalls, 1);
    EXPECT_EQ(db.lastUpdateZekuid, first);
    // Only the column that was set: the row's other values may have moved since it was read.
    EXPECT_EQ(pairsText(db.lastUpdatePairs), "Name=A2;");
    EXPECT_EQ(utf8(db.valueOf(u"Item", first, u"Name")), "A2");
    EXPECT_EQ(utf8(db.valueOf(u"Item", second, u"Name")), "b");
    // The move leaves the loaded page in place, so its first entry is still the first row.
    EXPECT_EQ(db.slot(handle)->page[0].zekuid, first);

    // The current row is now the second one, so the update has to hand out that row's key and its
    // NativeID of 2.
    ASSERT_EQ(db.RecordsetSetFieldValue(handle, u"Qty", u"7"), 1);
    ASSERT_EQ(db.RecordsetUpdate(handle, zekuid, nativeId), 1);
    EXPECT_EQ(zekuid, second);
    EXPECT_EQ(utf8(nativeId), "2");
    EXPECT_EQ(db.RecordsetClose(handle), 1);
    EXPECT_EQ(db.updateCalls, 2) << "the close finds nothing left to write";
}

// Runs the steps that write a staged edit on their own and makes that write fail. The step has to
// return 0 and report the error of the write, and apart from the close it has to leave the edit
// and the position as they were.
TEST_F(RecordsetEditTest, FailedWritesAreReportedAndKeepTheEdit) {
    struct Case {
        const char* name;
        bool newRow;
        // A plain function pointer is enough because the lambdas below capture nothing.
        int (*step)(FakeDatabase&, int);
    };
    // The target of the move to row 1 exists, as two rows are stored, so a 0 can only come from
    // the failed write and not from the range check.
    const std::vector<Case> cases = {
        {"move first", true, [](FakeDatabase& d, int h) { return d.RecordsetMoveFirst(h); }},
        {"move next", false, [](FakeDatabase& d, int h) { return d.RecordsetMoveNext(h); }},
        {"move to", false, [](FakeDatabase& d, int h) { return d.RecordsetMoveTo(h, 1); }},
        {"requery", true, [](FakeDatabase& d, int h) { return d.RecordsetRequery(h); }},
        {"requery", false, [](FakeDatabase& d, int h) { return d.RecordsetRequery(h); }},
        {"sort", false, [](FakeDatabase& d, int h) { return d.RecordsetSetSort(h, u"Name", 1); }},
        {"close", true, [](FakeDatabase& d, int h) { return d.RecordsetClose(h); }},
        {"close", false, [](FakeDatabase& d, int h) { return d.RecordsetClose(h); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + (c.newRow ? " after a new row" : " after a change"));
        // A database of its own per case, because the failure switches and the staged edit would
        // otherwise carry over into the next one.
        FakeDatabase fresh;
        fresh.addTable(u"Item", {u"Name"});
        zekString key = fresh.addRow(u"Item", {{u"Name", u"a"}});
        fresh.addRow(u"Item", {{u"Name", u"b"}});
        int handle = 0;
        fresh.RecordsetCreate(handle);
        ASSERT_EQ(fresh.RecordsetOpen(handle, u"Item", u"", 1), 1);
        ASSERT_EQ(fresh.RecordsetMoveFirst(handle), 1);
        if (c.newRow) {
            fresh.RecordsetAddNew(handle);
            fresh.RecordsetSetFieldValue(handle, u"Name", u"new");
        } else {
            fresh.RecordsetSetFieldValue(handle, u"Name", u"changed");
        }
        // Switched on only after the edit is staged, so that the step below is the first call that
        // can fail.
        fresh.failInsert = fresh.failUpdate = true;

        EXPECT_EQ(c.step(fresh, handle), 0);
        zekString error;
        fresh.getLastError(error);
        EXPECT_EQ(utf8(error), c.newRow ? "insert failed" : "update failed");
        // The close is the exception: the record set is gone although its edit was not written, so
        // there is no position to check and nothing to retry.
        if (std::string(c.name) == "close") {
            EXPECT_EQ(fresh.slot(handle), nullptr) << "a close removes the record set even so";
            continue;
        }
        // Nothing moved and nothing was dropped: the write can be retried. A pending new row
        // stands after the two stored ones.
        std::int64_t position = -1;
        fresh.RecordsetGetPosition(handle, position);
        // Two rows are stored at positions 0 and 1, so a pending new row stands at 2, while a
        // changed first row stays at 0.
        EXPECT_EQ(position, c.newRow ? 2 : 0);
        fresh.failInsert = fresh.failUpdate = false;
        zekString zekuid, nativeId;
        // The same edit goes through once the writes work again, without setting the value a
        // second time.
        EXPECT_EQ(fresh.RecordsetUpdate(handle, zekuid, nativeId), 1);
        if (c.newRow) {
            EXPECT_EQ(utf8(fresh.valueOf(u"Item", zekuid, u"Name")), "new");
        } else {
            EXPECT_EQ(utf8(fresh.valueOf(u"Item", key, u"Name")), "changed");
        }
    }
}

// The key must not be left at an old value that a caller could take for the written row, and the
// row stays marked as changed so that a later write still includes it.
TEST_F(RecordsetEditTest, FailedUpdateEmptiesTheKeyOut) {
    db.addRow(u"Item", {{u"Name", u"a"}});
    int handle = openItems();
    db.RecordsetMoveFirst(handle);
    db.RecordsetSetFieldValue(handle, u"Name", u"b");
    db.failUpdate = true;
    zekString zekuid = u"stale", nativeId;
    EXPECT_EQ(db.RecordsetUpdate(handle, zekuid, nativeId), 0);
    EXPECT_EQ(utf8(zekuid), "");
    EXPECT_EQ(db.slot(handle)->page[0].changed, 1);
}

// A DISTINCT list makes the record set read-only, since its rows do not stand for single table
// rows. All five edits must return 0 and leave the table as it was.
TEST_F(RecordsetEditTest, ReadOnlyRecordsetRefusesEveryEdit) {
    db.addRow(u"Item", {{u"Name", u"a"}});
    int handle = 0;
    db.RecordsetCreate(handle);
    db.RecordsetSetDistinctClause(handle, u"Name");
    ASSERT_EQ(db.RecordsetOpen(handle, u"Item", u"", 1), 1);
    ASSERT_EQ(db.RecordsetMoveFirst(handle), 1);
    zekString zekuid, nativeId;
    // A braced list is evaluated from left to right, so the edits run in the order written and the
    // index in the message names the one that failed.
    std::vector<int> results = {db.RecordsetAddNew(handle), db.RecordsetSetFieldValue(handle, u"Name", u"b"),
                                db.RecordsetUpdate(handle, zekuid, nativeId), db.RecordsetDelete(handle),
                                db.RecordsetDeleteAll(handle)};
    for (size_t i = 0; i < results.size(); ++i) EXPECT_EQ(results[i], 0) << "edit " << i;
    EXPECT_EQ(lastError(), "Read-only recordsets cannot be modified");
    EXPECT_EQ(db.rowCount(u"Item"), 1);

    // Opened empty for adding, a DISTINCT list given before does not count.
    int adding = 0;
    db.RecordsetCreate(adding);
    db.RecordsetSetDistinctClause(adding, u"Name");
    ASSERT_EQ(db.RecordsetOpenNew(adding, u"Item"), 1);
    EXPECT_EQ(db.RecordsetAddNew(adding), 1);
}

// A failed open leaves the record set closed: adding is refused, but the same handle can then be
// opened on a table that exists. A second open of the open record set is refused.
TEST_F(RecordsetEditTest, OpenNewNeedsAClosedRecordsetAndATable) {
    int handle = 0;
    db.RecordsetCreate(handle);
    EXPECT_EQ(db.RecordsetOpenNew(handle, u"Missing"), 0);
    EXPECT_EQ(lastError(), "Table Missing does not contain any columns - Invalid table");
    EXPECT_EQ(db.RecordsetAddNew(handle), 0);
    ASSERT_EQ(db.RecordsetOpenNew(handle, u"Item"), 1);
    EXPECT_EQ(db.RecordsetOpenNew(handle, u"Item"), 0);
    // A requery of it keeps it usable for adding.
    EXPECT_EQ(db.RecordsetRequery(handle), 1);
    db.RecordsetAddNew(handle);
    EXPECT_EQ(db.RecordsetSetFieldValue(handle, u"Name", u"x"), 1);
}

// A delete drops the staged edit of its row instead of writing it, then reads the result again,
// which brings the count to 9 and the position back to 0.
TEST_F(RecordsetEditTest, DeleteRemovesTheCurrentRowAndCountsAgain) {
    std::vector<zekString> keys;
    for (int i = 0; i < 10; ++i)
        keys.push_back(db.addRow(u"Item", {{u"Name", u"n" + zekString::fromInt(i)}}));
    int handle = openItems();
    ASSERT_EQ(db.RecordsetMoveTo(handle, 5), 1);
    db.RecordsetSetFieldValue(handle, u"Name", u"edited before the delete");
    ASSERT_EQ(db.RecordsetDelete(handle), 1);
    EXPECT_EQ(db.updateCalls, 0) << "the deleted row's edit is not written";
    EXPECT_EQ(db.rowCount(u"Item"), 9);
    // The fake gives an empty text for a key it no longer holds, which shows that it was row 5
    // that went.
    EXPECT_EQ(utf8(db.valueOf(u"Item", keys[5], u"Name")), "");
    std::int64_t count = 0, position = -1;
    db.RecordsetGetRecordCount(handle, count);
    db.RecordsetGetPosition(handle, position);
    EXPECT_EQ(count, 9);
    EXPECT_EQ(position, 0);

    // The record set stands on row 0 after the first delete, so there is a row to delete and only
    // the switch makes the call fail.
    db.failDelete = true;
    EXPECT_EQ(db.RecordsetDelete(handle), 0);
    EXPECT_EQ(lastError(), "delete failed");
    EXPECT_EQ(db.rowCount(u"Item"), 9);
}

// The 60 matching rows do not fit in one page of 50, so the delete has to follow the query and not
// the rows that happen to be loaded. The three rows outside the filter must remain.
TEST_F(RecordsetEditTest, DeleteAllRemovesWhatTheQueryMatched) {
    for (int i = 0; i < 3; ++i) db.addRow(u"Item", {{u"Name", u"keep"}});
    for (int i = 0; i < 60; ++i) db.addRow(u"Item", {{u"Name", u"drop"}});
    int handle = 0;
    db.RecordsetCreate(handle);
    db.RecordsetAddFilterColumn(handle, u"Name", u"=", u"drop", 0, 0);
    ASSERT_EQ(db.RecordsetOpen(handle, u"Item", u"", 1), 1);
    // Standing on row 55 shows that the rows before the current one are deleted as well.
    db.RecordsetMoveTo(handle, 55);
    ASSERT_EQ(db.RecordsetDeleteAll(handle), 1);
    EXPECT_EQ(db.rowCount(u"Item"), 3);
    std::int64_t count = -1, position = -1;
    db.RecordsetGetRecordCount(handle, count);
    db.RecordsetGetPosition(handle, position);
    EXPECT_EQ(count, 0);
    EXPECT_EQ(position, 0);
    EXPECT_EQ(db.RecordsetMoveFirst(handle), 0);
}

// Looks up rows by Name and checks what is inserted, what is updated and what is only reported.
// The cases share one table and run in order, so the counts are compared with those taken just
// before the call.
TEST_F(RecordsetEditTest, InsertOrUpdateFindsTheRowByItsKeys) {
    db.addRow(u"Item", {{u"Name", u"twin"}, {u"Qty", u"1"}});
    db.addRow(u"Item", {{u"Name", u"twin"}, {u"Qty", u"2"}});
    zekString single = db.addRow(u"Item", {{u"Name", u"single"}, {u"Qty", u"3"}});
    db.addRow(u"Item", {{u"Name", u"retired"}, {u"Qty", u"4"}, {u"isactive", u"N"}});
    struct Case {
        const char16_t* key;
        int update;
        int result;
        int existed;
        bool inserted;
    };
    // Two rows match twin, so existed is 1 but neither is changed and no key comes back. The row
    // named retired is inactive and is not found, so a second one is inserted. Not updating the
    // single match also reports it without handing out its key.
    const std::vector<Case> cases = {
        {u"single", 1, 1, 1, false}, {u"single", 0, 1, 1, false}, {u"twin", 1, 1, 1, false},
        {u"retired", 1, 1, 0, true}, {u"fresh", 0, 1, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(utf8(zekString(c.key)) + (c.update ? " updating" : " not updating"));
        int rowsBefore = db.rowCount(u"Item");
        int updatesBefore = db.updateCalls;
        int existed = -1;
        zekString zekuid = u"stale", nativeId = u"stale";
        EXPECT_EQ(db.InsertOrUpdateRecord(u"Item", {{u"Qty", u"9"}}, {{u"Name", c.key}}, c.update, existed,
                                          zekuid, nativeId),
                  c.result);
        EXPECT_EQ(existed, c.existed);
        EXPECT_EQ(db.rowCount(u"Item"), rowsBefore + (c.inserted ? 1 : 0));
        // A write happens for an insert, or for an update that found exactly one row. Here that
        // leaves single with update 1, retired and fresh.
        bool wrote = c.inserted || (c.update && c.existed && std::u16string(c.key) == u"single");
        EXPECT_EQ(db.updateCalls - updatesBefore, !c.inserted && wrote ? 1 : 0);
        if (wrote) {
            EXPECT_EQ(utf8(db.valueOf(u"Item", zekuid, u"Qty")), "9");
            EXPECT_EQ(nativeId, db.valueOf(u"Item", zekuid, u"NativeID"));
        } else {
            EXPECT_EQ(utf8(zekuid), "");
        }
        // The key must be the one the row had before, which shows that it was updated in place.
        if (std::u16string(c.key) == u"single" && c.update) {
            EXPECT_EQ(zekuid, single);
        }
    }
    EXPECT_EQ(db.slotCount(), 0u) << "every record set it made is closed";
}

TEST_F(RecordsetEditTest, InsertOrUpdateFailures) {
    int existed = -1;
    zekString zekuid, nativeId;
    // Without key pairs there is nothing to find a row by, so the call fails and still sets
    // existed to 0.
    EXPECT_EQ(db.InsertOrUpdateRecord(u"Item", {{u"Qty", u"1"}}, {}, 1, existed, zekuid, nativeId), 0);
    EXPECT_EQ(existed, 0);
    EXPECT_EQ(db.InsertOrUpdateRecord(u"Missing", {{u"Qty", u"1"}}, {{u"Name", u"a"}}, 0, existed, zekuid,
                                      nativeId),
              0);
    // The insert goes through a record set of the call's own. The counter includes failed
    // attempts, so 1 means that this record set dropped the row before its close.
    db.failInsert = true;
    EXPECT_EQ(
        db.InsertOrUpdateRecord(u"Item", {{u"Qty", u"1"}}, {{u"Name", u"a"}}, 0, existed, zekuid, nativeId),
        0);
    EXPECT_EQ(db.insertCalls, 1) << "the close does not try the failed insert again";
    EXPECT_EQ(utf8(zekuid), "");
}

} // namespace

// ---- Across a real SQLite file ----

namespace {

// The same editing calls against a real SQLite file, where quoting, generated keys and engine
// errors come into play.
class SqliteEditTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A fatal failure in the helper returns only from the helper. This wrapper passes it on,
        // so the test body does not run without a database.
        ASSERT_NO_FATAL_FAILURE(openCustomerDatabase(db, folder.file("edits.db"), u"Balance"));
    }

    // Opens the rows whose Name equals the value.
    int openByName(const char16_t* name) {
        int handle = 0;
        EXPECT_EQ(db.RecordsetCreate(handle), 1);
        db.RecordsetAddFilterColumn(handle, u"Name", u"=", name, 0, 0);
        EXPECT_EQ(db.RecordsetOpen(handle, u"Customer", u"", 1), 1);
        return handle;
    }

    // The marker keeps a failed read apart from a column that holds an empty text.
    std::string field(int handle, const char16_t* column) {
        zekString value;
        if (!db.RecordsetGetFieldValue(handle, column, value)) return "<none>";
        return utf8(value);
    }

    // Members are destroyed in reverse order, so db goes before the folder that holds its file.
    // Keep folder first.
    SqliteTestFolder folder;
    zekDatabase db;
};

// Sends quotes through an insert, a filter, a read and an update. One row goes through all of it,
// and its NativeID of 1 is compared at the end.
TEST_F(SqliteEditTest, QuotesInValuesRoundTrip) {
    int handle = 0;
    ASSERT_EQ(db.RecordsetCreate(handle), 1);
    ASSERT_EQ(db.RecordsetOpenNew(handle, u"Customer"), 1);
    ASSERT_EQ(db.RecordsetAddNew(handle), 1);
    ASSERT_EQ(db.RecordsetSetFieldValue(handle, u"Name", u"O'Brien"), 1);
    ASSERT_EQ(db.RecordsetSetFieldValue(handle, u"Balance", u"12.5"), 1);
    zekString zekuid, nativeId;
    ASSERT_EQ(db.RecordsetUpdate(handle, zekuid, nativeId), 1);
    EXPECT_GT(zekuid.length(), 17);
    EXPECT_EQ(utf8(nativeId), "1");
    db.RecordsetClose(handle);

    int found = openByName(u"O'Brien");
    ASSERT_EQ(db.RecordsetMoveFirst(found), 1);
    EXPECT_EQ(field(found, u"Name"), "O'Brien");
    EXPECT_EQ(field(found, u"zekuid"), utf8(zekuid));
    // The test never set this column, so the insert itself must have filled in Y.
    EXPECT_EQ(field(found, u"isactive"), "Y");
    double balance = 0;
    ASSERT_EQ(db.RecordsetGetFieldValueAsDouble(found, u"Balance", balance), 1);
    EXPECT_DOUBLE_EQ(balance, 12.5);
    ASSERT_EQ(db.RecordsetSetFieldValue(found, u"Name", u"Say \"cheese\"; DROP TABLE Customer; --'"), 1);
    db.RecordsetClose(found); // the close writes the change

    // Finding the row by the new text shows that it was stored character for character, and the
    // unchanged NativeID shows an update, not a second row.
    int again = openByName(u"Say \"cheese\"; DROP TABLE Customer; --'");
    ASSERT_EQ(db.RecordsetMoveFirst(again), 1);
    EXPECT_EQ(field(again, u"NativeID"), "1");
    db.RecordsetClose(again);
}

// Here the engine reports the error itself. The staged row has to outlive the failed update, block
// the requery, and be given up only by the close.
TEST_F(SqliteEditTest, FailedWriteIsReportedAndKeptUntilTheClose) {
    int handle = 0;
    ASSERT_EQ(db.RecordsetCreate(handle), 1);
    ASSERT_EQ(db.RecordsetOpenNew(handle, u"Customer"), 1);
    ASSERT_EQ(db.RecordsetAddNew(handle), 1);
    ASSERT_EQ(db.RecordsetSetFieldValue(handle, u"Name", u"lost?"), 1);
    // Dropping the table after the value is staged lets the steps before it succeed and makes the
    // insert fail.
    ASSERT_EQ(db.executeSql(u"DROP TABLE Customer"), 1);
    zekString zekuid, nativeId;
    EXPECT_EQ(db.RecordsetUpdate(handle, zekuid, nativeId), 0);
    zekString error;
    db.getLastError(error);
    EXPECT_NE(utf8(error).find("Customer"), std::string::npos) << utf8(error);
    zekString pending;
    EXPECT_EQ(db.RecordsetGetFieldValue(handle, u"Name", pending), 1) << "the pending row is kept";
    // A requery first has to write the pending row, and fails with it.
    EXPECT_EQ(db.RecordsetRequery(handle), 0);
    EXPECT_EQ(db.RecordsetClose(handle), 0) << "the close cannot write it either and says so";
}

TEST_F(SqliteEditTest, UpsertInsertsThenUpdatesByKey) {
    int existed = -1;
    zekString zekuid, nativeId;
    ASSERT_EQ(db.InsertOrUpdateRecord(u"Customer", {{u"Name", u"O'Brien"}, {u"Balance", u"5"}},
                                      {{u"Name", u"O'Brien"}}, 1, existed, zekuid, nativeId),
              1);
    EXPECT_EQ(existed, 0);
    // Copied because the next call overwrites zekuid.
    zekString first = zekuid;
    ASSERT_EQ(db.InsertOrUpdateRecord(u"Customer", {{u"Balance", u"7.25"}}, {{u"Name", u"O'Brien"}}, 1,
                                      existed, zekuid, nativeId),
              1);
    EXPECT_EQ(existed, 1);
    EXPECT_EQ(zekuid, first);
    int handle = openByName(u"O'Brien");
    // The filter takes every active row of that name, so a count of 1 rules out a second insert.
    std::int64_t count = 0;
    db.RecordsetGetRecordCount(handle, count);
    EXPECT_EQ(count, 1);
    db.RecordsetMoveFirst(handle);
    double balance = 0;
    db.RecordsetGetFieldValueAsDouble(handle, u"Balance", balance);
    EXPECT_DOUBLE_EQ(balance, 7.25);
    db.RecordsetClose(handle);
}

} // namespace
