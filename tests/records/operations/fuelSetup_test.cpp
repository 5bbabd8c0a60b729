// Fuel types, tanks and pumps across a real SQLite file.
#include "records/core/support/RecordTestDatabase.h"
#include "records/operations/FuelPump.h"
#include "records/operations/FuelTank.h"
#include "records/operations/FuelType.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// Column values come back from the database as text. Parsing them first lets a test compare the
// figure and not its spelling, so 60.5 and 60.50 would count as equal.
double number(const std::string& text) {
    zekString value;
    value.assignUtf8(text);
    return value.toDouble(-1);
}

// GoogleTest builds a new fixture object for each test, so the row counts below assume that just
// the running test has saved anything.
class FuelSetupTest : public ::testing::Test {
protected:
    // The three tables must exist before a test body saves, loads or counts, so they are created
    // here and not in the tests.
    void SetUp() override { db.create<FuelType, FuelTank, FuelPump>(); }

    RecordTestDatabase db;
};

TEST_F(FuelSetupTest, SavesRefuseMissingValuesAndWriteNothing) {
    // The records have different types, so each save is wrapped in a std::function. The lambdas
    // capture by reference; the records must therefore outlive the list, and unnamed can still be
    // inspected after the loop.
    struct Case {
        const char* name;
        std::function<int(zekString&)> save;
        const char* table;
        const char* message;
    };
    FuelType unnamed;
    // Both required values are missing here, so the expected message also fixes the order of the
    // checks: tank number first, then fuel type.
    FuelTank tankWithNothing;
    FuelTank tankWithoutFuel;
    tankWithoutFuel.TankNo = u"T1";
    FuelPump pump;
    pump.Description = u"North island";
    const std::vector<Case> cases{
        {"fuel type without name", [&](zekString& m) { return unnamed.save(m); }, "FuelType",
         "Fuel Type Name is not set"},
        {"tank without number and fuel", [&](zekString& m) { return tankWithNothing.save(m); }, "FuelTank",
         "Tank Number is not set"},
        {"tank without fuel", [&](zekString& m) { return tankWithoutFuel.save(m); }, "FuelTank",
         "Fuel Type is not set"},
        {"pump without number", [&](zekString& m) { return pump.save(m); }, "FuelPump",
         "Pump number is not set"},
    };
    for (const Case& c : cases) {
        // A new message for each case keeps a text left by an earlier refusal from satisfying a
        // later comparison.
        zekString message;
        EXPECT_EQ(c.save(message), 0) << c.name;
        EXPECT_EQ(utf8(message), c.message) << c.name;
        EXPECT_EQ(db.count(c.table), 0) << c.name;
    }
    // The code is completed only once the name check passed.
    EXPECT_EQ(unnamed.Code.length(), 0);
}

TEST_F(FuelSetupTest, FuelTypeTakesItsNameAsCodeAndStoresTheBlend) {
    FuelType blend;
    blend.Name = u"Regular";
    blend.IsBlended = 1;
    blend.Blend1ID = u"G-87";
    // The shares first add up to 100 (60.5 + 39.5). Later they are changed to 50 and 40, which
    // make 90, and the save must still return 1.
    blend.Blend1Percent = 60.5;
    blend.Blend2ID = u"G-93";
    blend.Blend2Percent = 39.5;
    blend.FuelCategory = u"UNLEADED";
    blend.MappedFuelGradeID = u"001";
    zekString message;
    // This has to be an ASSERT: the column reads that follow look the row up by the zekuid that a
    // successful save fills in.
    ASSERT_EQ(blend.save(message), 1) << utf8(message);
    EXPECT_EQ(utf8(blend.Code), "Regular");
    ASSERT_GT(blend.zekuid.length(), 0);
    EXPECT_EQ(db.column("FuelType", blend.zekuid, "Code"), "Regular");
    // The flag is the number 1 in the record, the text Y in the column, and 1 again after loading.
    EXPECT_EQ(db.column("FuelType", blend.zekuid, "IsBlended"), "Y");
    EXPECT_DOUBLE_EQ(number(db.column("FuelType", blend.zekuid, "Blend1Percent")), 60.5);
    EXPECT_DOUBLE_EQ(number(db.column("FuelType", blend.zekuid, "Blend2Percent")), 39.5);

    // A second save updates the same row; an unbalanced blend is not the record's business.
    blend.Code = u"REG";
    blend.Blend2Percent = 40;
    blend.Blend1Percent = 50;
    ASSERT_EQ(blend.save(message), 1) << utf8(message);
    EXPECT_EQ(db.count("FuelType"), 1);

    FuelType found;
    // The row was saved as "Regular" and is found as "REGULAR", so the name lookup ignores case.
    // It also still goes by the name after Code has become REG.
    ASSERT_EQ(found.loadByName(u"REGULAR"), 1);
    EXPECT_EQ(utf8(found.zekuid), utf8(blend.zekuid));
    EXPECT_EQ(utf8(found.Code), "REG");
    EXPECT_EQ(found.IsBlended, 1);
    EXPECT_DOUBLE_EQ(found.Blend1Percent, 50);
    EXPECT_DOUBLE_EQ(found.Blend2Percent, 40);
    EXPECT_EQ(utf8(found.Blend2ID), "G-93");
    EXPECT_EQ(utf8(found.FuelCategory), "UNLEADED");
    EXPECT_EQ(utf8(found.MappedFuelGradeID), "001");
}

TEST_F(FuelSetupTest, TankKeepsItsFiguresAsEnteredAndItsVolumeUnrounded) {
    FuelTank tank;
    tank.TankNo = u"T-7";
    tank.FuelTypeID = u"FT-1";
    // Three decimals are used on purpose: if the save rounded to two, 1200.125 could not come back
    // unchanged.
    tank.InitialInventory = 1200.125;
    // Volume, depth and oil figures are text members, so the thousands comma and the unit must
    // survive the round trip unparsed.
    tank.TankVolume = u"10,000 gal";
    tank.Depth = u"96 in";
    tank.OilDailyVolume = u"12";
    zekString message;
    ASSERT_EQ(tank.save(message), 1) << utf8(message);
    EXPECT_DOUBLE_EQ(number(db.column("FuelTank", tank.zekuid, "InitialInventory")), 1200.125);

    FuelTank found;
    ASSERT_EQ(found.loadByTankNo(u"t-7"), 1);
    EXPECT_DOUBLE_EQ(found.InitialInventory, 1200.125);
    EXPECT_EQ(utf8(found.TankVolume), "10,000 gal");
    EXPECT_EQ(utf8(found.Depth), "96 in");
    EXPECT_EQ(utf8(found.OilDailyVolume), "12");
    EXPECT_EQ(utf8(found.FuelTypeID), "FT-1");
}

TEST_F(FuelSetupTest, DeactivatedRowsStayButAreNoLongerFound) {
    zekString message;
    FuelType fuel;
    fuel.Name = u"Diesel";
    ASSERT_EQ(fuel.save(message), 1);
    FuelTank tank;
    tank.TankNo = u"T1";
    // The tank refers to the fuel type by zekuid, which is filled by the save above, so the fuel
    // type has to be saved first.
    tank.FuelTypeID = fuel.zekuid;
    ASSERT_EQ(tank.save(message), 1);
    FuelPump older;
    older.PumpNo = u"P1";
    older.Description = u"old";
    ASSERT_EQ(older.save(message), 1);
    FuelPump newer;
    // This differs from the first pump's number only in case. Both saves succeed, so pump numbers
    // need not be unique, and a lookup of P1 has two candidates.
    newer.PumpNo = u"p1";
    newer.Description = u"new";
    ASSERT_EQ(newer.save(message), 1);
    // Two saves in quick succession may carry nearly the same time. Moving the older row back to
    // the year 2000 makes it certain which one the lookup must prefer.
    ASSERT_TRUE(db.exec("UPDATE FuelPump SET updatedatetime = '20000101000000000' WHERE zekuid = '" +
                        utf8(older.zekuid) + "'"));

    FuelPump pump;
    ASSERT_EQ(pump.loadByPumpNo(u"P1"), 1);
    EXPECT_EQ(utf8(pump.Description), "new");

    // An empty id is answered with 0, so a record that was never saved cannot be deactivated by
    // its blank zekuid.
    EXPECT_EQ(FuelType::deactivate(zekString()), 0);
    ASSERT_EQ(FuelType::deactivate(fuel.zekuid), 1);
    ASSERT_EQ(FuelPump::deactivate(newer.zekuid), 1);
    EXPECT_EQ(db.column("FuelType", fuel.zekuid, "isactive"), "N");

    FuelType gone;
    EXPECT_EQ(gone.loadByZekuid(fuel.zekuid), 0);
    EXPECT_EQ(gone.loadByName(u"Diesel"), 0);
    // With the newer row inactive, the same lookup falls back to the older one, and the reused
    // pump object now holds "old".
    ASSERT_EQ(pump.loadByPumpNo(u"P1"), 1);
    EXPECT_EQ(utf8(pump.Description), "old");
    // The tank keeps its fuel, and a save of the deactivated type finds no row to update.
    FuelTank stillThere;
    ASSERT_EQ(stillThere.loadByZekuid(tank.zekuid), 1);
    EXPECT_EQ(utf8(stillThere.FuelTypeID), utf8(fuel.zekuid));
    // The preset text shows that this kind of failure leaves the message untouched. A caller must
    // go by the return value, since an unchanged message does not mean success.
    message = u"before";
    EXPECT_EQ(fuel.save(message), 0);
    EXPECT_EQ(utf8(message), "before");
}

} // namespace
