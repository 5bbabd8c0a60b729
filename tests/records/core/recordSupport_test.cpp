// The record machinery across a real SQLite file, on a record of every column kind.
#include "database/support/StoredValues.h"
#include "records/core/recordSupport.h"
#include "records/core/support/RecordTestDatabase.h"

#include <gtest/gtest.h>

#include <cmath>

#include <string>
#include <vector>

namespace {

// Gadget stands in for a real record class: recordTable() pairs column names with members, and the
// load, find and save functions work from that table. The methods here just forward to them, so
// these tests exercise the shared functions more than Gadget itself. A new column kind needs a
// column in the table, a member, and a line in the round-trip test.
struct Gadget {
    // Going through clear() gives a new Gadget the Rank -1, not the 0 of the member initializer
    // below.
    Gadget() { clear(); }

    // The table is built on the first call and shared from then on, so the returned reference
    // stays valid. Secret is enciphered in the file, Stamp is loaded but not written by a save,
    // BackgroundColor falls back to kRecordWhite, and Unused is a schema column with no member
    // behind it.
    static const RecordTable<Gadget>& recordTable() {
        static const RecordTable<Gadget> table{
            u"Gadget",
            {
                recordColumn(u"Name", 40, &Gadget::Name),
                recordColumn(u"IsSpare", 1, &Gadget::IsSpare),
                recordColumn(u"Price", &Gadget::Price),
                recordColumn(u"Rank", &Gadget::Rank),
                recordColumn(u"BackgroundColor", &Gadget::BackgroundColor, kRecordWhite),
                recordColumn(u"Secret", 64, &Gadget::Secret).enciphered(),
                recordColumn(u"Stamp", 20, &Gadget::Stamp).readOnly(),
                recordSchemaColumn<Gadget>(u"Unused", 10),
            },
            {u"Name"}};
        return table;
    }
    static zekString tableName() { return recordTable().name; }
    int clear() {
        // This has to run before Rank is set: Rank is one of the table's columns, so resetting
        // afterwards would lose the -1.
        recordResetColumns(*this);
        Rank = -1; // a default of the table's own, kept when a column is missing
        return 1;
    }
    // The handle must already stand on a row; the caller opens it, moves to the first row and
    // closes it.
    int loadFromRecordset(int handle) { return recordLoad(*this, handle); }
    // The finders read it from a cursor, as the tables' own records are.
    int loadFromRow(RecordRowReader& row) { return recordLoadRow(*this, row); }
    // Conditions are pairs of column name and value. The result is 1 with the record filled, or 0
    // with the record reset.
    int loadByZekuid(const zekString& id) { return recordFindBy(*this, {{u"zekuid", id}}); }
    int loadByName(const zekString& name) { return recordFindBy(*this, {{u"Name", name}}); }

    // zekuid and NativeID are not in the column list, yet the first save fills both. A later save
    // of the same object uses the zekuid to update that row instead of inserting another.
    zekString zekuid, NativeID, Name, Secret, Stamp;
    // Held as a number in memory but stored as "Y" or "N", so SQL in these tests has to use the
    // letters.
    int IsSpare = 0;
    double Price = 0;
    int Rank = 0;
    zekColor BackgroundColor;
};

// GoogleTest builds a new fixture for each test, so each has its own database member and rows do
// not carry over between tests.
class RecordSupportTest : public ::testing::Test {
protected:
    void SetUp() override { recordCreateSchema<Gadget>(&db.db); }

    // Inserts a row and returns the record with the zekuid the save gave it. The check is an
    // EXPECT because a fatal ASSERT cannot be used in a function that returns a value; after a
    // failure the test goes on with an unsaved record.
    Gadget saved(const char16_t* name) {
        Gadget g;
        g.Name = name;
        zekString message;
        EXPECT_EQ(recordSave(g, message), 1) << utf8(message);
        return g;
    }

    RecordTestDatabase db;
};

TEST(RecordStoredForms, AmountsFlagsAndColours) {
    struct Case {
        double value;
        const char* text;
    };
    // 0.125 is exact in binary and so a true tie: 0.13 and -0.13 show that ties round away from
    // zero on both sides.
    for (const Case& c : std::vector<Case>{{0.125, "0.13"}, {-0.125, "-0.13"}, {7, "7.00"}, {12.5, "12.50"}})
        EXPECT_EQ(utf8(recordAmountText(c.value)), c.text) << c.value;
    // 5 shows that a flag does not have to be 1 to be stored as "Y".
    EXPECT_EQ(utf8(recordFlagText(5)), "Y");
    EXPECT_EQ(utf8(recordFlagText(0)), "N");
    // Just the single letter, in either case, reads as set. "Yes" and "1" read as 0, so a row
    // filled by hand with 1 loads as not set.
    for (const char16_t* yes : {u"Y", u"y"}) EXPECT_EQ(recordFlagValue(yes), 1);
    for (const char16_t* no : {u"Yes", u"1", u"", u"N"}) EXPECT_EQ(recordFlagValue(no), 0);
}

TEST(RecordStoredForms, FiguresAtTwoPlacesPrintAndReadBackAsTheRoundingPrintGives) {
    // The quick forms of figures already on the cent grid against the full rounding print.
    std::vector<double> values = {
        0,   -0.0,      0.125, -0.125,           7,    12.5, 19.99, -19.99, 0.005,   1.005,    2.675,
        0.1, 0.1 + 0.2, 1e12,  9999999999999.99, 1e13, 1e15, -1e13, 1e-9,   123.456, 0.994999, 0.995,
        4.35};
    // Steps of three cents from -2000.00 to 1999.99 cover both signs and give values whose nearest
    // double often lies slightly beside the cent.
    for (int cents = -200000; cents <= 200000; cents += 3) values.push_back(cents / 100.0);
    // A fixed scatter with three decimals between -50 and about 50, mostly off the cent grid: i =
    // 1 gives 7.919 - 50 = -42.081. The same values come up on each run, so a failure can be
    // repeated.
    for (int i = 0; i < 2000; ++i) values.push_back((i * 7919 % 100003) / 1000.0 - 50);
    for (double value : values) {
        // The general two-place print is the reference. Any shortcut has to agree with it also
        // where the binary value lies just under the tie, as 1.005 does.
        EXPECT_EQ(recordAmountText(value), zekString::fromDouble(value, 2)) << value;
        const double stored = recordStoredAmount(value);
        const double full = zekString::fromDouble(value, 2).toDouble();
        // -0.0 == 0.0 is true in C++, so the sign bit is compared separately; otherwise a lost
        // minus sign on a value that rounds to zero would go unnoticed.
        EXPECT_TRUE(stored == full && std::signbit(stored) == std::signbit(full)) << value;
    }
}

TEST(RecordStoredForms, StoredColoursReadAsTheColourParserReadsThem) {
    for (const char16_t* text :
         {u"1,2,3", u"255,255,255", u"0,0,0", u"007,08,9", u"256,0,0", u"300,0,0", u"1,2", u"1,2,3,4",
          u" 9, 8 ,7", u"1,,3", u",1,2", u"1,2,", u"1000,0,0", u"a,b,c", u"", u"12,34,56"}) {
        // Both targets start from the same colour, which none of the texts spells. A parser that
        // changes its target on a rejected text therefore has to do so exactly as the other one
        // does.
        zekColor quick(4, 5, 6), full(4, 5, 6);
        EXPECT_EQ(recordParseColor(text, quick), parseColorText(text, full)) << utf8(zekString(text));
        // Compared even when the text is rejected, since a caller's colour may matter after a
        // failed parse.
        EXPECT_EQ(utf8(colorToText(quick)), utf8(colorToText(full))) << utf8(zekString(text));
    }
}

TEST_F(RecordSupportTest, NumbersLoadAsTheirStoredTextReadsAndTextsStayTexts) {
    // Numbers are read as the engine stores them where that gives what their text gives.
    const std::vector<const char*>& stored = storedValueLiterals();
    // A text that looks like a number: bound or converted as one, it would come back as 7 and lose
    // its zeros.
    Gadget g = saved(u"007");
    EXPECT_EQ(db.scalar("SELECT typeof(Name) || ':' || Name FROM Gadget"), "text:007")
        << "a key-like text is bound as text";
    for (const char* value : stored) {
        // The literal is pasted in without added quotes, so it brings its own SQL type, and the
        // same value goes into the Price and the Rank column.
        ASSERT_TRUE(db.exec(std::string("UPDATE Gadget SET Price = ") + value + ", Rank = " + value))
            << db.lastError();
        // The engine's own text of the value, converted by zekString, is the reference for both
        // ways of loading.
        const zekString priceText = zekString::utf8ToWide(db.scalar("SELECT Price FROM Gadget"));
        const zekString rankText = zekString::utf8ToWide(db.scalar("SELECT Rank FROM Gadget"));
        // NULL is told apart by typeof, because it has to load as 0 whatever its text would
        // convert to.
        const double wantPrice =
            db.scalar("SELECT typeof(Price) FROM Gadget") == "null" ? 0 : priceText.toDouble(-1);
        const long wantRank = db.scalar("SELECT typeof(Rank) FROM Gadget") == "null" ? 0 : rankText.toLong();
        // The finder reads through a cursor and the block after it through a recordset handle.
        // Both paths must give the same members for the same stored value.
        Gadget byCursor;
        ASSERT_EQ(byCursor.loadByZekuid(g.zekuid), 1);
        Gadget byRecordset;
        const int handle = recordOpen(Gadget::tableName(), {{u"zekuid", g.zekuid}});
        ASSERT_NE(handle, 0);
        // A row has to be current before the record is loaded from the handle.
        ASSERT_EQ(getRecordDatabase()->RecordsetMoveFirst(handle), 1);
        byRecordset.loadFromRecordset(handle);
        recordClose(handle);
        for (const Gadget* loaded : {&byCursor, &byRecordset}) {
            EXPECT_TRUE(loaded->Price == wantPrice && std::signbit(loaded->Price) == std::signbit(wantPrice))
                << value << ": " << loaded->Price << " for " << wantPrice;
            EXPECT_EQ(loaded->Rank, wantRank) << value;
        }
    }
    // Written back, a figure is bound as a number at two places.
    g.Price = 0.125;
    zekString message;
    // g still carries its zekuid, so this updates the row and replaces the last literal the loop
    // left there.
    ASSERT_EQ(recordSave(g, message), 1) << utf8(message);
    EXPECT_EQ(db.scalar("SELECT typeof(Price) || ':' || Price FROM Gadget"), "real:0.13");
    g.Price = -7;
    ASSERT_EQ(recordSave(g, message), 1) << utf8(message);
    // A whole amount ends up with integer type in the file, so code that reads the column directly
    // cannot count on a real or on two printed decimals.
    EXPECT_EQ(db.scalar("SELECT typeof(Price) || ':' || Price FROM Gadget"), "integer:-7");
    EXPECT_EQ(db.scalar("SELECT typeof(Name) || ':' || Name FROM Gadget"), "text:007");
}

TEST_F(RecordSupportTest, EveryKindRoundTripsThroughTheFile) {
    Gadget g;
    // Both kinds of quote would break a statement that had the name pasted into it.
    g.Name = u"O'Brien \"Jr\"";
    g.IsSpare = 1;
    g.Price = 0.125;
    g.Rank = 42;
    g.BackgroundColor = zekColor(1, 2, 3);
    g.Secret = u"card 4111";
    g.Stamp = u"never written";
    // A text set beforehand shows whether a successful save touches the message. It does not, so
    // callers go by the return value and not by an empty message.
    zekString message = u"as before";
    ASSERT_EQ(recordSave(g, message), 1) << db.lastError();
    EXPECT_EQ(utf8(message), "as before");
    ASSERT_FALSE(utf8(g.zekuid).empty());
    ASSERT_FALSE(utf8(g.NativeID).empty());

    EXPECT_EQ(db.column("Gadget", g.zekuid, "IsSpare"), "Y");
    EXPECT_EQ(db.column("Gadget", g.zekuid, "Price"), "0.13");
    EXPECT_EQ(db.column("Gadget", g.zekuid, "BackgroundColor"), "1,2,3");
    // The member held a text, but Stamp is a read-only column, so the insert left it out.
    EXPECT_EQ(db.column("Gadget", g.zekuid, "Stamp"), "");
    std::string secret = db.column("Gadget", g.zekuid, "Secret");
    EXPECT_FALSE(secret.empty());
    EXPECT_EQ(secret.find("4111"), std::string::npos) << "enciphered, not in the clear";

    Gadget back;
    ASSERT_EQ(back.loadByZekuid(g.zekuid), 1);
    EXPECT_EQ(utf8(back.Name), "O'Brien \"Jr\"");
    EXPECT_EQ(back.IsSpare, 1);
    // The rounding to 0.13 happens on the way into the file, so a loaded amount can differ from
    // the 0.125 that was saved.
    EXPECT_DOUBLE_EQ(back.Price, 0.13);
    EXPECT_EQ(back.Rank, 42);
    EXPECT_EQ(utf8(colorToText(back.BackgroundColor)), "1,2,3");
    EXPECT_EQ(utf8(back.Secret), "card 4111");
    EXPECT_EQ(back.NativeID, g.NativeID);

    // The second save updates the row the first one inserted.
    g.Name = u"renamed";
    ASSERT_EQ(recordSave(g, message), 1);
    EXPECT_EQ(db.count("Gadget"), 1);
    EXPECT_EQ(db.column("Gadget", g.zekuid, "Name"), "renamed");
    // The value is put in by SQL while g.Stamp still says "never written". If a save wrote the
    // column, it would replace 'kept'.
    ASSERT_TRUE(db.exec("UPDATE Gadget SET Stamp = 'kept'"));
    ASSERT_EQ(recordSave(g, message), 1);
    EXPECT_EQ(db.column("Gadget", g.zekuid, "Stamp"), "kept") << "a read-only column is not written";
}

// The values are put in by SQL, past the conversions of a save, to show how loading treats texts
// that a save would not produce.
TEST_F(RecordSupportTest, StoredTextsLoadByTheirKind) {
    struct Case {
        const char* isSpare;
        const char* price;
        const char* rank;
        const char* colour;
        int wantSpare;
        double wantPrice;
        int wantRank;
        const char* wantColour;
    };
    // Rank takes the leading digits, so "12abc" gives 12 and "x" gives 0. An empty Rank gives 0
    // and not -1, because the column is there and -1 is for a missing one. Price is not rounded on
    // loading: "3.456" stays 3.456. A colour that cannot be read, such as "300,0,0", becomes the
    // column's white default.
    const std::vector<Case> cases{
        {"y", "", "12abc", "300,0,0", 1, 0, 12, "255,255,255"},
        {"Yes", "3.456", "", "red", 0, 3.456, 0, "255,255,255"},
        {"1", "-2", "7", "", 0, -2, 7, "255,255,255"},
        {"", "abc", "x", " 9, 8 ,7", 0, 0, 0, "9,8,7"},
    };
    for (const Case& c : cases) {
        // Rows of earlier cases stay in the table, so the update below names this row's zekuid.
        Gadget g = saved(u"probe");
        ASSERT_TRUE(db.exec(std::string("UPDATE Gadget SET IsSpare = '") + c.isSpare + "', Price = '" +
                            c.price + "', Rank = '" + c.rank + "', BackgroundColor = '" + c.colour +
                            "' WHERE zekuid = '" + utf8(g.zekuid) + "'"))
            << db.lastError();
        Gadget back;
        ASSERT_EQ(back.loadByZekuid(g.zekuid), 1);
        EXPECT_EQ(back.IsSpare, c.wantSpare) << c.isSpare;
        EXPECT_DOUBLE_EQ(back.Price, c.wantPrice) << c.price;
        EXPECT_EQ(back.Rank, c.wantRank) << c.rank;
        EXPECT_EQ(utf8(colorToText(back.BackgroundColor)), c.wantColour) << c.colour;
    }
}

TEST_F(RecordSupportTest, FindersSeeActiveRowsOfTheLocationNewestFirst) {
    Gadget older = saved(u"Smith");
    Gadget newer = saved(u"SMITH");
    // The times are set by hand because two saves in a row may lie too close together to order
    // reliably. Stamps are digits of one fixed width, so their text order is their time order.
    ASSERT_TRUE(db.exec("UPDATE Gadget SET updatedatetime = '20200101000000000' WHERE zekuid = '" +
                        utf8(older.zekuid) + "'"));
    ASSERT_TRUE(db.exec("UPDATE Gadget SET updatedatetime = '20300101000000000' WHERE zekuid = '" +
                        utf8(newer.zekuid) + "'"));

    Gadget found;
    ASSERT_EQ(found.loadByName(u"smith"), 1) << "names match without regard to case";
    EXPECT_EQ(found.zekuid, newer.zekuid) << "the most recently updated row wins";
    zekString lowerKey = older.zekuid;
    // Keys, like names, are found whatever the case of their letters.
    ASSERT_EQ(found.loadByZekuid(lowerKey.toLowerCase()), 1);

    std::int64_t count = -1;
    // The count reports all matches, here 2, although the record is filled from just one of them.
    // Starting at -1 shows that it was written.
    ASSERT_EQ(recordFindBy(found, {{u"Name", zekString(u"Smith")}}, &count), 1);
    EXPECT_EQ(count, 2);

    // isactive "N" in either case hides a row; an empty isactive does not.
    ASSERT_TRUE(db.exec("UPDATE Gadget SET isactive = 'n' WHERE zekuid = '" + utf8(newer.zekuid) + "'"));
    ASSERT_TRUE(db.exec("UPDATE Gadget SET isactive = '' WHERE zekuid = '" + utf8(older.zekuid) + "'"));
    EXPECT_EQ(found.loadByZekuid(newer.zekuid), 0);
    ASSERT_EQ(found.loadByName(u"smith"), 1);
    EXPECT_EQ(found.zekuid, older.zekuid);

    // Nothing found leaves the record reset.
    found.Name = u"stale";
    // found holds a loaded row at this point, so the checks below show that a failed find clears
    // it through clear(), Rank -1 included. Code that needs the old values must copy them first.
    EXPECT_EQ(found.loadByZekuid(u""), 0);
    EXPECT_EQ(utf8(found.Name), "");
    EXPECT_EQ(found.Rank, -1);

    // Rows of another business location are out of sight.
    ASSERT_TRUE(db.useLocation("7"));
    EXPECT_EQ(found.loadByZekuid(older.zekuid), 0);
    Gadget local = saved(u"Smith");
    // A save stamps the row with the location in use at that time.
    EXPECT_EQ(db.column("Gadget", local.zekuid, "locationid"), "7");
}

TEST_F(RecordSupportTest, FindersInEveryLocationSeeActiveRowsOfAllOfThem) {
    Gadget home = saved(u"Smith");
    ASSERT_TRUE(db.useLocation("7"));
    Gadget branch = saved(u"Jones");
    ASSERT_TRUE(db.exec("UPDATE Gadget SET updatedatetime = '20200101000000000' WHERE zekuid = '" +
                        utf8(home.zekuid) + "'"));

    Gadget found;
    // The current location is 7 by now, while this row was saved before the switch.
    ASSERT_EQ(recordFindInEveryLocation(found, {{u"Name", zekString(u"SMITH")}}), 1) << "another location";
    EXPECT_EQ(found.zekuid, home.zekuid);
    // The third part of a condition is its comparison; without one, equality is used. Leaving out
    // Smith leaves the Jones row.
    ASSERT_EQ(recordFindInEveryLocation(found, {{u"Name", zekString(u"Smith"), u"<>"}}), 1);
    EXPECT_EQ(found.zekuid, branch.zekuid) << "the most recently updated row wins";
    // The value is bound, never part of the statement.
    EXPECT_EQ(recordFindInEveryLocation(found, {{u"Name", zekString(u"x' OR '1'='1")}}), 0);
    // Only the comparisons the location filter makes the same way, on plain column names.
    EXPECT_EQ(recordFindInEveryLocation(found, {{u"Name", zekString(u"S%"), u"like"}}), 0);
    // A column name becomes part of the statement and cannot be bound like a value, so one that is
    // not a plain name finds nothing.
    EXPECT_EQ(recordFindInEveryLocation(found, {{u"Name) OR (1", zekString(u"Smith")}}), 0);

    ASSERT_TRUE(db.exec("UPDATE Gadget SET isactive = 'n' WHERE zekuid = '" + utf8(home.zekuid) + "'"));
    EXPECT_EQ(recordFindInEveryLocation(found, {{u"Name", zekString(u"Smith")}}), 0) << "inactive";
    ASSERT_EQ(
        recordFindInEveryLocation(found, {{u"Name", zekString(u"Smith")}, {u"isActive", zekString(u"N")}}),
        1);
    EXPECT_EQ(found.zekuid, home.zekuid) << "a condition on isActive stands in place of the usual one";
}

// A save updates just a row that a finder could see, so a stale record held in memory cannot bring
// back or overwrite a row that was removed, deactivated or moved meanwhile.
TEST_F(RecordSupportTest, ARowOutOfSightIsNotUpdated) {
    struct Case {
        const char* name;
        std::string statement; // %s stands for the zekuid
    };
    const std::vector<Case> cases{
        {"deactivated", "UPDATE Gadget SET isactive = 'N' WHERE zekuid = '%s'"},
        {"deleted", "DELETE FROM Gadget WHERE zekuid = '%s'"},
        {"other location", "UPDATE Gadget SET locationid = '9' WHERE zekuid = '%s'"},
    };
    for (const Case& c : cases) {
        Gadget g = saved(u"before");
        std::string sql = c.statement;
        // Replaces the two characters of the %s mark with the key. Each statement has exactly one
        // mark.
        sql.replace(sql.find("%s"), 2, utf8(g.zekuid));
        ASSERT_TRUE(db.exec(sql));
        g.Name = u"after";
        zekString message = u"unchanged";
        EXPECT_EQ(recordSave(g, message), 0) << c.name;
        // No engine error occurred, so there is no text to report: 0 with an unchanged message
        // means that no row was updated.
        EXPECT_EQ(utf8(message), "unchanged") << c.name;
        // Checked as "not after" because the deleted case has no row left that could still say
        // "before".
        EXPECT_NE(db.column("Gadget", g.zekuid, "Name"), "after") << c.name;
    }
}

TEST_F(RecordSupportTest, RefusedInsertGivesTheEngineErrorAndWritesNothing) {
    ASSERT_TRUE(db.exec("CREATE TRIGGER no_gadgets BEFORE INSERT ON Gadget BEGIN "
                        "SELECT RAISE(ABORT, 'gadgets are refused'); END"));
    Gadget g;
    g.Name = u"refused";
    zekString message;
    EXPECT_EQ(recordSave(g, message), 0);
    EXPECT_NE(utf8(message).find("gadgets are refused"), std::string::npos) << utf8(message);
    // The key stays empty after a refused insert, so a later save of the same object inserts
    // instead of updating a row that never existed.
    EXPECT_EQ(utf8(g.zekuid), "");
    EXPECT_EQ(db.count("Gadget"), 0);
}

TEST_F(RecordSupportTest, ARefusedWriteIsNotTriedAgainWhenTheRecordSetCloses) {
    // The trigger refuses the first write only, so a second try at the close would get through.
    ASSERT_TRUE(db.exec("CREATE TABLE once(n)"));
    struct Case {
        const char* event;
        bool existing;
    };
    for (const Case& c : std::vector<Case>{{"INSERT", false}, {"UPDATE", true}}) {
        Gadget g;
        // The row for the UPDATE case is saved before the trigger exists, so this first save is
        // not the one refused.
        if (c.existing) g = saved(u"before");
        ASSERT_TRUE(db.exec("DELETE FROM once"));
        // One row with n = 0 arms the trigger again for each case.
        ASSERT_TRUE(db.exec("INSERT INTO once VALUES (0)"));
        // FAIL matters here: unlike ABORT, it keeps what the statement has already changed, so n
        // stays 1. With ABORT the counter would fall back to 0 and a second try would be refused
        // too, which would hide it.
        ASSERT_TRUE(db.exec(std::string("CREATE TRIGGER refuse_once BEFORE ") + c.event +
                            " ON Gadget WHEN (SELECT n FROM once) = 0 BEGIN UPDATE once SET n = 1; "
                            "SELECT RAISE(FAIL, 'refused once'); END"))
            << db.lastError();
        g.Name = u"after";
        zekString message;
        EXPECT_EQ(recordSave(g, message), 0) << c.event;
        EXPECT_NE(utf8(message).find("refused once"), std::string::npos) << utf8(message);
        // A 1 proves that the trigger fired and is now spent. Any further write would have passed,
        // and the count below would find it.
        EXPECT_EQ(db.scalar("SELECT n FROM once"), "1") << c.event;
        EXPECT_EQ(db.scalar("SELECT COUNT(*) FROM Gadget WHERE Name = 'after'"), "0") << c.event;
        // Dropped so that the next case can create a trigger of the same name.
        ASSERT_TRUE(db.exec("DROP TRIGGER refuse_once"));
    }
}

TEST_F(RecordSupportTest, AnOlderTableLacksAColumnUntilTheSchemaRunsAgain) {
    // Rebuilds the table with Name as the one column of Gadget's own, as if it had been made
    // before the others were added.
    ASSERT_TRUE(db.exec("DROP TABLE Gadget"));
    ASSERT_EQ(db.db.createTable(u"Gadget"), 1);
    ASSERT_EQ(db.db.addColumn(u"Gadget", u"Name", u"varchar", 40, 40, 0, 0, 0, 0, 0, u""), 1);

    Gadget g;
    g.Name = u"old";
    g.Rank = 5;
    zekString message;
    // The save succeeds although Rank has no column; its 5 is left out without an error and lives
    // on just in g.
    ASSERT_EQ(recordSave(g, message), 1) << utf8(message);
    Gadget back;
    ASSERT_EQ(back.loadByZekuid(g.zekuid), 1);
    EXPECT_EQ(utf8(back.Name), "old");
    EXPECT_EQ(back.Rank, -1) << "a missing column leaves the member at its reset value";

    // Running the schema again adds what is missing and keeps the rows.
    EXPECT_EQ(recordCreateSchema<Gadget>(&db.db), 1);
    // Running it a second time with nothing to add still returns 1, so it can be called at each
    // start.
    EXPECT_EQ(recordCreateSchema<Gadget>(&db.db), 1);
    // g kept Rank 5 in memory, and now that the column exists the same save stores it.
    ASSERT_EQ(recordSave(g, message), 1) << utf8(message);
    ASSERT_EQ(back.loadByZekuid(g.zekuid), 1);
    EXPECT_EQ(back.Rank, 5);
    EXPECT_EQ(db.scalar("SELECT COUNT(*) FROM pragma_table_info('Gadget') WHERE name = 'Unused'"), "1");
    // Exactly one entry after both runs: the second neither fails on the existing one nor adds
    // another.
    EXPECT_EQ(db.scalar("SELECT COUNT(*) FROM sqlite_master WHERE name = 'Gadget_Name'"), "1");
}

TEST_F(RecordSupportTest, DeleteAndDeactivateByKey) {
    Gadget kept = saved(u"kept");
    Gadget gone = saved(u"gone");
    Gadget idle = saved(u"idle");
    // Taken before the deactivation, to compare with afterwards.
    std::string stamp = db.column("Gadget", idle.zekuid, "updatedatetime");

    EXPECT_EQ(recordDeleteRow(u"Gadget", u""), 0);
    EXPECT_EQ(recordDeactivateRow(u"Gadget", u""), 0);
    // The result is 1 although no row matched: it says that the statement ran, not that a row was
    // deleted. An empty key is refused with 0 before that.
    EXPECT_EQ(recordDeleteRow(u"Gadget", u"x' OR '1'='1"), 1) << "the key is a value, not SQL";
    EXPECT_EQ(db.count("Gadget"), 3);

    EXPECT_EQ(recordDeleteRow(u"Gadget", gone.zekuid), 1);
    EXPECT_EQ(recordDeactivateRow(u"Gadget", idle.zekuid), 1);
    // The count includes inactive rows: kept and idle remain.
    EXPECT_EQ(db.count("Gadget"), 2);
    EXPECT_EQ(db.column("Gadget", idle.zekuid, "isactive"), "N");
    EXPECT_EQ(db.column("Gadget", idle.zekuid, "updatedatetime"), stamp) << "no update stamps";
    Gadget probe;
    EXPECT_EQ(probe.loadByZekuid(idle.zekuid), 0);
    EXPECT_EQ(probe.loadByZekuid(kept.zekuid), 1);
}

TEST_F(RecordSupportTest, ListsOneRowTablesAndTransactions) {
    Gadget none;
    // The optional second argument tells an empty table from one that could not be read: the
    // result is 0 in either case, but opened is 1 when the read itself worked.
    int opened = -1;
    EXPECT_EQ(recordLoadFirstActive(none, &opened), 0);
    EXPECT_EQ(opened, 1);

    std::vector<zekString> keys;
    for (const char16_t* name : {u"a", u"b", u"c"}) keys.push_back(saved(name).zekuid);
    std::vector<Gadget> list;
    // An empty condition list takes all three rows, and ordering by NativeID gives the order in
    // which they were saved.
    ASSERT_EQ(recordLoadList(list, {}, u"NativeID", 1), 1);
    ASSERT_EQ(list.size(), 3u);
    for (size_t i = 0; i < keys.size(); ++i) EXPECT_EQ(list[i].zekuid, keys[i]) << "entry order";
    // Loading replaces the list instead of adding to it, so 3 entries become 1.
    ASSERT_EQ(recordLoadList(list, {{u"Name", zekString(u"B")}}), 1);
    ASSERT_EQ(list.size(), 1u);
    list[0].Name = u"changed copy";
    EXPECT_EQ(utf8(Gadget(list[0]).Name), "changed copy");

    Gadget first;
    EXPECT_EQ(recordLoadFirstActive(first), 1);

    {
        // Nothing commits this one, so leaving the block undoes the insert. An early return
        // between begin and commit has the same effect.
        RecordTransaction transaction;
        ASSERT_EQ(transaction.begun(), 1);
        saved(u"rolled back");
    }
    EXPECT_EQ(db.count("Gadget"), 3);
    {
        RecordTransaction transaction;
        saved(u"committed");
        EXPECT_EQ(transaction.commit(), 1);
    }
    EXPECT_EQ(db.count("Gadget"), 4);
}

// A plain TEST without the fixture, since the fixture would supply the database that must be
// absent here.
TEST(RecordWithoutDatabase, OperationsFailQuietly) {
    setRecordDatabase(nullptr);
    Gadget g;
    g.Name = u"x";
    zekString message = u"same";
    EXPECT_EQ(recordSave(g, message), 0);
    EXPECT_EQ(utf8(message), "same");
    EXPECT_EQ(g.loadByZekuid(u"k"), 0);
    EXPECT_EQ(recordDeleteRow(u"Gadget", u"k"), 0);
    // Column names and values are two lists matched by position. Without a database the answer is
    // 0, which a caller cannot tell from "does not exist".
    EXPECT_EQ(recordExistsActive(u"Gadget", {u"Name"}, {u"x"}), 0);
}

} // namespace

namespace {

// At namespace scope so that a lambda without captures can read it, and so that the test can
// change it after the sources are registered.
IDatabase* g_sourceDatabase = nullptr;

TEST(RecordContext, SourcesFollowTheApplicationUntilAValueIsSet) {
    RecordTestDatabase db;
    g_sourceDatabase = &db.db;
    // The three sources give the database, the user's id and the user's name, in that order.
    setRecordContextSources([] { return g_sourceDatabase; }, [] { return zekString(u"EMP-9"); },
                            [] { return zekString(u"nine"); });
    EXPECT_EQ(getRecordDatabase(), &db.db);
    EXPECT_EQ(utf8(getRecordCurrentUserId()), "EMP-9");
    g_sourceDatabase = nullptr;
    EXPECT_EQ(getRecordDatabase(), nullptr) << "asked at every call, never kept";

    setRecordDatabase(&db.db);
    g_sourceDatabase = nullptr;
    // The source now gives null, so this pointer can only be the value that was set.
    EXPECT_EQ(getRecordDatabase(), &db.db);
    // Setting the database leaves the user alone: the name still comes from its source.
    EXPECT_EQ(utf8(getRecordCurrentUserName()), "nine");
    setRecordCurrentUser(u"0", u"admin");
    // "0" counts as a set value and not as "none", so it takes the place of EMP-9.
    EXPECT_EQ(utf8(getRecordCurrentUserId()), "0");
}

} // namespace
