// Promotions across a real SQLite file.
#include "records/core/support/RecordTestDatabase.h"
#include "records/operations/Promotion.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The tests share one table and one helper for valid records. Tests that need another location or
// an inactive row change that state themselves through db.
class PromotionTest : public ::testing::Test {
protected:
    void SetUp() override { db.create<Promotion>(); }

    // Builds a record that passes the checks in save, so a test has to spoil just the value it is
    // about. Nothing is stored until the caller saves, and zekuid is still empty on return.
    static Promotion promotion(const char16_t* number, double rate = 10) {
        Promotion p;
        p.ProductID = u"PROD-1";
        p.PromotionNumber = number;
        p.PromotionName = u"Spring sale";
        p.EffectiveDate = u"20240301";
        p.ExpirationDate = u"20240331";
        p.DiscountRate = rate;
        return p;
    }

    RecordTestDatabase db;
};

TEST_F(PromotionTest, SaveChecksNumberNameAndRate) {
    // A new promotion treats its rate as percentage points unless told otherwise. The round trip
    // test relies on this default to recognise a reset record.
    EXPECT_EQ(Promotion().DiscountRateIsPercentagePoint, 1);

    struct Case {
        const char16_t* number;
        const char16_t* name;
        double rate;
        const char* message; // nullptr: saved
    };
    // The rows pin down order and limit. With number, name and rate all bad, the number is
    // reported. A rate of 0.009 is refused although it is above zero, while 0.01 is accepted, so
    // the smallest usable rate lies between them or at 0.01.
    const std::vector<Case> cases{
        {u"   ", u"Sale", 10, "Promotion number cannot be null or blank"},
        {u"", u"", 0, "Promotion number cannot be null or blank"},
        {u"P-1", u"  ", 10, "Promotion name cannot be null or blank"},
        {u"P-2", u"Sale", 0.009, "Discount rate cannot be zero or less"},
        {u"P-3", u"Sale", 0, "Discount rate cannot be zero or less"},
        {u"P-4", u"Sale", -5, "Discount rate cannot be zero or less"},
        {u"P-5", u"Sale", 0.01, nullptr},
    };
    for (const Case& c : cases) {
        Promotion p = promotion(c.number, c.rate);
        p.PromotionName = c.name;
        zekString message;
        EXPECT_EQ(p.save(message), c.message ? 0 : 1) << utf8(p.PromotionNumber);
        EXPECT_EQ(utf8(message), c.message ? c.message : "") << utf8(p.PromotionNumber);
        // Trimming happens in the caller's object and before the check, so even a refused save
        // changes it: three blanks end up as an empty number.
        if (c.message && std::u16string(c.number) == u"   ") {
            EXPECT_EQ(p.PromotionNumber.length(), 0) << "left trimmed";
        }
    }
    // Just P-5 has no message, so one row proves that none of the refused cases was written.
    EXPECT_EQ(db.count("Promotion"), 1);
}

TEST_F(PromotionTest, RoundTripAndFinders) {
    // Blanks on both sides, here and in the name below, show that save trims the start and the end
    // before it stores the text.
    Promotion p = promotion(u"  SPRING-24 ", 12.5);
    p.PromotionName = u" Spring sale ";
    p.DiscountRateIsPercentagePoint = 0;
    zekString message;
    ASSERT_EQ(p.save(message), 1) << utf8(message);
    EXPECT_EQ(db.column("Promotion", p.zekuid, "PromotionNumber"), "SPRING-24");
    EXPECT_EQ(db.column("Promotion", p.zekuid, "PromotionName"), "Spring sale");
    EXPECT_DOUBLE_EQ(std::stod(db.column("Promotion", p.zekuid, "DiscountRate")), 12.5);
    EXPECT_EQ(db.column("Promotion", p.zekuid, "DiscountRateIsPercentagePoint"), "N");

    Promotion loaded;
    ASSERT_EQ(loaded.loadByPromotionNumber(u"spring-24"), 1);
    EXPECT_EQ(utf8(loaded.zekuid), utf8(p.zekuid));
    EXPECT_EQ(utf8(loaded.ProductID), "PROD-1");
    EXPECT_EQ(utf8(loaded.EffectiveDate), "20240301");
    EXPECT_EQ(utf8(loaded.ExpirationDate), "20240331");
    EXPECT_DOUBLE_EQ(loaded.DiscountRate, 12.5);
    EXPECT_EQ(loaded.DiscountRateIsPercentagePoint, 0);

    ASSERT_EQ(loaded.loadByNativeID(p.NativeID), 1);
    EXPECT_EQ(utf8(loaded.PromotionNumber), "SPRING-24");
    // One more character makes an id that no row has. The object still holds the row loaded above,
    // with the flag at 0, so the 1 expected next proves that a failed load clears old values.
    EXPECT_EQ(loaded.loadByNativeID(p.NativeID + u"0"), 0);
    EXPECT_EQ(loaded.DiscountRateIsPercentagePoint, 1) << "not found: reset values";

    // Saved again: the same row.
    p.DiscountRate = 15;
    ASSERT_EQ(p.save(message), 1) << utf8(message);
    EXPECT_EQ(db.count("Promotion"), 1);

    // An empty id deletes nothing and returns 0. The next call can return 1 only because the row
    // is still there.
    EXPECT_EQ(Promotion::deleteRow(zekString()), 0);
    EXPECT_EQ(Promotion::deleteRow(p.zekuid), 1);
    EXPECT_EQ(db.count("Promotion"), 0);
}

TEST_F(PromotionTest, NumberIsUniqueAcrossTheWholeTable) {
    Promotion first = promotion(u"P-100");
    zekString message;
    ASSERT_EQ(first.save(message), 1) << utf8(message);

    // Taken numbers stay taken when their row is deactivated or belongs to another location.
    struct Case {
        // The change is a plain function pointer, so its lambdas capture nothing and get the
        // database and the first row as arguments.
        const char* name;
        void (*before)(RecordTestDatabase&, const Promotion&);
    };
    const std::vector<Case> cases{
        {"active", [](RecordTestDatabase&, const Promotion&) {}},
        {"deactivated",
         [](RecordTestDatabase& db, const Promotion& p) {
             // A failed ASSERT inside a lambda leaves just the lambda. The test is then marked as
             // failed, but the loop still goes on to the save.
             ASSERT_TRUE(
                 db.exec("UPDATE Promotion SET isactive = 'N' WHERE zekuid = '" + utf8(p.zekuid) + "'"));
         }},
        {"other location",
         [](RecordTestDatabase& db, const Promotion&) { ASSERT_TRUE(db.useLocation("2")); }},
    };
    for (const Case& c : cases) {
        // The changes add up, as the database is shared by all cases: when the location is
        // switched, the first row is already inactive.
        c.before(db, first);
        Promotion second = promotion(u"P-100");
        zekString error;
        EXPECT_EQ(second.save(error), 0) << c.name;
        EXPECT_GT(error.length(), 0) << c.name;
        // A refused record must not keep an id, or a later save would take it for a stored row.
        EXPECT_EQ(second.zekuid.length(), 0) << c.name;
    }
    EXPECT_EQ(db.count("Promotion"), 1);

    // Building the schema again keeps the table and its index as they are.
    EXPECT_EQ(Promotion::createSchema(&db.db), 1);
    // Looks for the index by its SQL text, because SQLite keeps that text for an index made with
    // CREATE INDEX but leaves it null for one it creates for a constraint. A count of 1 also shows
    // that the second schema run added no duplicate.
    EXPECT_EQ(
        db.scalar("SELECT count(*) FROM sqlite_master WHERE type = 'index' AND tbl_name = 'Promotion' AND "
                  "sql LIKE '%UNIQUE%PromotionNumber%'"),
        "1");
}

} // namespace
