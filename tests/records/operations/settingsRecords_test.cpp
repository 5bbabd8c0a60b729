// Business settings, generic types, currency denominations and SMS carriers across a real SQLite file.
#include "records/core/support/RecordTestDatabase.h"
#include "records/operations/BusinessSettings.h"
#include "records/operations/CurrencyDenominations.h"
#include "records/operations/GenericType.h"
#include "records/operations/SMSCarrier.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Runs each record class against a real SQLite database: a test fills an object, saves or loads
// it, then reads the stored text back with plain SQL. Going around the class that way shows what
// reached the table, which a load through the same class could hide. GoogleTest builds a new
// fixture for every test, so the tables made in SetUp and the rows a test adds belong to that
// test's own fixture object. Return values follow one pattern: 1 for success, 0 for refused or not
// found.
class SettingsRecordsTest : public ::testing::Test {
protected:
    void SetUp() override { db.create<BusinessSettings, GenericType, CurrencyDenominations, SMSCarrier>(); }

    // Writes values that the record classes would not write themselves, such as blanks, NULL or a
    // lower-case switch. The assignment is raw SQL, so one call can set several columns. A failed
    // ASSERT here leaves only this helper; the calling test carries on with the row unchanged.
    void setColumn(const char* table, const zekString& zekuid, const std::string& assignment) {
        ASSERT_TRUE(db.exec(std::string("UPDATE ") + table + " SET " + assignment + " WHERE zekuid = '" +
                            utf8(zekuid) + "'"))
            << db.lastError();
    }

    RecordTestDatabase db;
};

// ---- BusinessSettings ----

TEST_F(SettingsRecordsTest, BusinessSettingsDefaultRowIsStoredOncePerLocation) {
    BusinessSettings settings;
    // The table is empty at this point, yet the load returns 1: it inserts a row of defaults and
    // gives the object that row's zekuid. The count below confirms the insert.
    ASSERT_EQ(settings.loadFirstActive(), 1);
    ASSERT_GT(settings.zekuid.length(), 0);
    EXPECT_EQ(db.count("BusinessSettings"), 1);

    const std::vector<std::pair<const char*, const char*>> stored{
        {"SundayStartHour", "10"},
        {"SundayStartMinute", "0"},
        {"SundayEndHour", "18"},
        {"SaturdayEndMinute", "0"},
        {"WednesdayStartHour", "10"},
        {"FridayEndHour", "18"},
        {"InvoiceNote", ""},
        {"DateFormatPartOne", "MONTH"},
        {"DateFormatPartTwo", "DAY"},
        {"DateFormatPartThree", "YEAR"},
        {"TelephoneMask", "(###) ###-####"},
        {"CurrencyName", "Dollar"},
        {"CurrencySymbol", "$"},
        {"PrinterMarginLeft", "5"},
        {"PrinterMarginBottom", "5"},
        {"WeightUnit", "LB"},
        {"SizeUnit", "Inch"},
        {"VolumeUnit", "Gallon"},
        {"IsReservationSystemEnabled", "N"},
        {"IsWaitingListEnabled", "N"},
    };
    // Values are compared as stored text, so a switch that is off must read "N" and not 0. The
    // column name is streamed because all pairs share this one line.
    for (const auto& [column, value] : stored)
        EXPECT_EQ(db.column("BusinessSettings", settings.zekuid, column), value) << column;

    // A second object must find the existing row. Were a row inserted on every load, the ids would
    // differ and the count would be 2.
    BusinessSettings again;
    ASSERT_EQ(again.loadFirstActive(), 1);
    EXPECT_EQ(utf8(again.zekuid), utf8(settings.zekuid));
    EXPECT_EQ(db.count("BusinessSettings"), 1);

    // Another location gets a row of its own.
    ASSERT_TRUE(db.useLocation("2"));
    BusinessSettings branch;
    ASSERT_EQ(branch.loadFirstActive(), 1);
    EXPECT_NE(utf8(branch.zekuid), utf8(settings.zekuid));
    EXPECT_EQ(db.count("BusinessSettings"), 2);
}

TEST_F(SettingsRecordsTest, BusinessSettingsWithoutItsTableFailsAndKeepsTheDefaults) {
    ASSERT_TRUE(db.exec("DROP TABLE BusinessSettings"));
    BusinessSettings settings;
    // Set to something other than the default, so the check below proves that the failed load puts
    // "Dollar" back and doesn't merely leave the field alone.
    settings.CurrencyName = u"Euro";
    EXPECT_EQ(settings.loadFirstActive(), 0);
    EXPECT_EQ(utf8(settings.CurrencyName), "Dollar");
}

TEST_F(SettingsRecordsTest, BusinessSettingsSwitchesRoundTrip) {
    BusinessSettings settings;
    // Any nonzero value counts as on: 7 is stored as "Y" and comes back as 1, so the original
    // number doesn't survive a round trip.
    settings.IsReservationSystemEnabled = 7;
    zekString message;
    ASSERT_EQ(settings.save(message), 1) << utf8(message);
    EXPECT_EQ(db.column("BusinessSettings", settings.zekuid, "IsReservationSystemEnabled"), "Y");
    EXPECT_EQ(db.column("BusinessSettings", settings.zekuid, "IsWaitingListEnabled"), "N");

    // Lower case on purpose: loading must accept 'y' as well as the 'Y' that save writes.
    setColumn("BusinessSettings", settings.zekuid, "IsWaitingListEnabled = 'y'");
    BusinessSettings loaded;
    ASSERT_EQ(loaded.loadFirstActive(), 1);
    EXPECT_EQ(loaded.IsReservationSystemEnabled, 1);
    EXPECT_EQ(loaded.IsWaitingListEnabled, 1);
}

TEST_F(SettingsRecordsTest, BusinessSettingsLoadPutsDefaultsIntoBlankFields) {
    struct Case {
        const char* assignment;
        std::vector<std::string> expected; // WeightUnit, SizeUnit, date parts, mask
    };
    // The three date parts stand or fall together. With YEAR, blank, DAY, filling only the gap
    // would give YEAR, DAY, DAY, so the whole order returns to MONTH, DAY, YEAR. A complete order
    // is kept after trimming, as ' DAY ' shows. Units and the mask are handled one by one: a blank
    // WeightUnit becomes LB while SizeUnit keeps cm.
    const std::vector<Case> cases{
        {"WeightUnit = '   ', SizeUnit = 'cm'", {"LB", "cm", "MONTH", "DAY", "YEAR", "(###) ###-####"}},
        {"DateFormatPartOne = 'YEAR', DateFormatPartTwo = '', DateFormatPartThree = 'DAY'",
         {"LB", "Inch", "MONTH", "DAY", "YEAR", "(###) ###-####"}},
        {"DateFormatPartOne = ' DAY ', DateFormatPartTwo = 'MONTH', DateFormatPartThree = 'YEAR'",
         {"LB", "Inch", "DAY", "MONTH", "YEAR", "(###) ###-####"}},
        {"TelephoneMask = '  ###-####  ', VolumeUnit = NULL",
         {"LB", "Inch", "MONTH", "DAY", "YEAR", "###-####"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.assignment);
        BusinessSettings settings;
        zekString message;
        ASSERT_EQ(settings.save(message), 1);
        setColumn("BusinessSettings", settings.zekuid, c.assignment);
        BusinessSettings loaded;
        ASSERT_EQ(loaded.loadFirstActive(), 1);
        EXPECT_EQ(utf8(loaded.zekuid), utf8(settings.zekuid));
        EXPECT_EQ((std::vector<std::string>{utf8(loaded.WeightUnit), utf8(loaded.SizeUnit),
                                            utf8(loaded.DateFormatPartOne), utf8(loaded.DateFormatPartTwo),
                                            utf8(loaded.DateFormatPartThree), utf8(loaded.TelephoneMask)}),
                  c.expected);
        // Holds for every case, but only the last one tests the NULL column; the others read back
        // the default that save stored.
        EXPECT_EQ(utf8(loaded.VolumeUnit), "Gallon");
        // Clears the row so that the next case's loadFirstActive can't pick up this one.
        ASSERT_TRUE(db.exec("DELETE FROM BusinessSettings"));
    }
}

// ---- GenericType ----

// Each weekday of the table writes its own four columns, so a day's hours land in that day's row.
TEST_F(SettingsRecordsTest, BusinessSettingsWeekdaysReachTheirOwnColumns) {
    BusinessSettings settings;
    ASSERT_EQ(settings.loadFirstActive(), 1);
    int value = 0;
    // The fields are reached through member pointers in the weekday table. A running counter gives
    // each field a different number: the first day gets 1 to 4, the second 5 to 8. Two swapped
    // pointers would therefore show up as wrong numbers in the columns.
    for (const BusinessSettings::Weekday& day : BusinessSettings::weekdays()) {
        settings.*day.startHour = zekString::fromInt(++value);
        settings.*day.startMinute = zekString::fromInt(++value);
        settings.*day.endHour = zekString::fromInt(++value);
        settings.*day.endMinute = zekString::fromInt(++value);
    }
    zekString message;
    ASSERT_EQ(settings.save(message), 1) << utf8(message);

    // The counter restarts and repeats the same order, so the second day's StartHour column must
    // hold "5". Here the column name is built from the day's name plus the part, independently of
    // the member pointers.
    value = 0;
    int number = 0;
    for (const BusinessSettings::Weekday& day : BusinessSettings::weekdays()) {
        EXPECT_EQ(day.number, ++number);
        const std::string name = utf8(zekString(day.name));
        for (const char* part : {"StartHour", "StartMinute", "EndHour", "EndMinute"})
            EXPECT_EQ(db.column("BusinessSettings", settings.zekuid, name + part), std::to_string(++value))
                << name << part;
    }
}

TEST_F(SettingsRecordsTest, BusinessSettingsWeekdayNamedIgnoresCase) {
    const struct {
        const char16_t* name;
        int number; // 0: no weekday
    } cases[] = {{u"Sunday", 1}, {u"WEDNESDAY", 4}, {u"saturday", 7}, {u"Sun", 0}, {u"", 0}};
    for (const auto& c : cases) {
        // An unknown name yields a null pointer, mapped to 0 for the comparison. "Sun" must fail:
        // the whole name has to match, not just its beginning.
        const BusinessSettings::Weekday* day = BusinessSettings::weekdayNamed(c.name);
        EXPECT_EQ(day ? day->number : 0, c.number) << utf8(zekString(c.name));
    }
}

TEST_F(SettingsRecordsTest, GenericTypeNeedsAListNameAndAllowsEqualEntries) {
    GenericType refused;
    refused.TypeText = u"Manager";
    zekString message;
    EXPECT_EQ(refused.save(message), 0);
    EXPECT_EQ(utf8(message), "TypeName cannot be null");
    EXPECT_EQ(db.count("GenericType"), 0);

    // Two entries with the same name and text must both be stored, each as a row of its own.
    // Together with the entry without text below, that makes 3.
    for (int i = 0; i < 2; ++i) {
        GenericType entry;
        entry.TypeName = u"JobTitleType";
        entry.TypeText = u"Manager";
        ASSERT_EQ(entry.save(message), 1) << utf8(message);
    }
    GenericType empty;
    empty.TypeName = u"CustomerConsentTermType";
    ASSERT_EQ(empty.save(message), 1);
    EXPECT_EQ(db.count("GenericType"), 3);

    GenericType found;
    ASSERT_EQ(found.loadByZekuid(empty.zekuid), 1);
    EXPECT_EQ(utf8(found.TypeName), "CustomerConsentTermType");
    EXPECT_EQ(found.TypeText.length(), 0);
}

TEST_F(SettingsRecordsTest, GenericTypeDeleteRemovesOnlyThatRow) {
    GenericType a, b;
    a.TypeName = b.TypeName = u"JobTitleType";
    a.TypeText = u"Cashier";
    b.TypeText = u"Owner";
    zekString message;
    ASSERT_EQ(a.save(message), 1);
    ASSERT_EQ(b.save(message), 1);

    // An empty key must match nothing; the count after it shows that both rows are still there.
    EXPECT_EQ(GenericType::deleteRow(zekString()), 0);
    EXPECT_EQ(db.count("GenericType"), 2);
    EXPECT_EQ(GenericType::deleteRow(a.zekuid), 1);
    EXPECT_EQ(db.count("GenericType"), 1);
    GenericType gone;
    EXPECT_EQ(gone.loadByZekuid(a.zekuid), 0);
    EXPECT_EQ(gone.loadByZekuid(b.zekuid), 1);
}

// ---- CurrencyDenominations ----

TEST_F(SettingsRecordsTest, CurrencyDenominationsStoreTheirTextsAsEntered) {
    CurrencyDenominations empty;
    // Unlike BusinessSettings, loading from an empty table returns 0 and inserts nothing, though
    // the object still offers its defaults.
    EXPECT_EQ(empty.loadFirstActive(), 0);
    EXPECT_EQ(utf8(empty.Denomination10), "20.0");
    EXPECT_EQ(db.count("CurrencyDenominations"), 0);

    CurrencyDenominations denominations;
    zekString message;
    ASSERT_EQ(denominations.save(message), 1) << utf8(message);
    // Index i belongs to column i + 1, so i = 9 checks Denomination10. Its text is "20.0", with
    // one decimal, and the comparison is by text, so "20.00" would fail.
    const std::vector<std::string> defaults{"0.01", "0.05", "0.10",  "0.25", "0.50",  "1.00",
                                            "2.00", "5.00", "10.00", "20.0", "50.00", "100.00"};
    for (size_t i = 0; i < defaults.size(); ++i)
        EXPECT_EQ(
            db.column("CurrencyDenominations", denominations.zekuid, "Denomination" + std::to_string(i + 1)),
            defaults[i]);

    // Free text such as "1 cent" must survive, so nothing may parse these fields as numbers.
    // Saving the same object again updates its row, which keeps the count at 1.
    denominations.Denomination1 = u"1 cent";
    denominations.Denomination12 = u"100";
    ASSERT_EQ(denominations.save(message), 1);
    CurrencyDenominations loaded;
    ASSERT_EQ(loaded.loadFirstActive(), 1);
    EXPECT_EQ(utf8(loaded.Denomination1), "1 cent");
    EXPECT_EQ(utf8(loaded.Denomination12), "100");
    EXPECT_EQ(db.count("CurrencyDenominations"), 1);
}

// ---- SMSCarrier ----

TEST_F(SettingsRecordsTest, SmsCarrierSaveTrimsAndRequiresNameAndDomain) {
    struct Case {
        const char16_t* name;
        const char16_t* domain;
        const char* message;
        const char* nameAfter;
    };
    // The name is checked before the domain. In the second case the save fails on the domain, yet
    // the name has already been trimmed from " Tel " to "Tel" in the object.
    for (const Case& c : {Case{u"   ", u"x.example", "Carrier name is not set", ""},
                          Case{u" Tel ", u"  ", "Domain name not set", "Tel"}}) {
        SMSCarrier carrier;
        carrier.CarrierName = c.name;
        carrier.EmailDomain = c.domain;
        zekString message;
        EXPECT_EQ(carrier.save(message), 0);
        EXPECT_EQ(utf8(message), c.message);
        EXPECT_EQ(utf8(carrier.CarrierName), c.nameAfter);
    }
    EXPECT_EQ(db.count("SMSCarrier"), 0);

    SMSCarrier carrier;
    carrier.CarrierName = u"  Tel  ";
    carrier.EmailDomain = u" sms.example ";
    zekString message;
    ASSERT_EQ(carrier.save(message), 1) << utf8(message);
    EXPECT_EQ(db.column("SMSCarrier", carrier.zekuid, "CarrierName"), "Tel");
    EXPECT_EQ(db.column("SMSCarrier", carrier.zekuid, "EmailDomain"), "sms.example");
    EXPECT_EQ(db.column("SMSCarrier", carrier.zekuid, "Prefix"), "");

    SMSCarrier loaded;
    ASSERT_EQ(loaded.loadByZekuid(carrier.zekuid), 1);
    EXPECT_EQ(utf8(loaded.CarrierName), "Tel");
}

TEST_F(SettingsRecordsTest, SmsCarrierDeactivateTouchesOnlyTheKeyedRow) {
    // A doubled quote is SQL's escape, so the first key is K'1. The second key, K, is what would
    // remain if the text were cut at the quote.
    ASSERT_TRUE(
        db.exec("INSERT INTO SMSCarrier(zekuid, isactive, locationid, CarrierName, EmailDomain) VALUES "
                "('K''1', 'Y', '1', 'Quote', 'q.example'), ('K', 'Y', '1', 'Plain', 'p.example')"));
    EXPECT_EQ(SMSCarrier::deactivate(zekString()), 0);
    EXPECT_EQ(SMSCarrier::deactivate(u"K'1"), 1);
    // Sorting by NativeID in the subquery fixes the order, so one string can show both rows: the
    // first switched off, the second untouched.
    EXPECT_EQ(
        db.scalar("SELECT group_concat(zekuid || '=' || isactive, ',') FROM (SELECT * FROM SMSCarrier ORDER "
                  "BY NativeID)"),
        "K'1=N,K=Y");
    SMSCarrier carrier;
    // The deactivated row is still in the table, but loadByZekuid no longer finds it.
    EXPECT_EQ(carrier.loadByZekuid(u"K'1"), 0);
    EXPECT_EQ(carrier.loadByZekuid(u"K"), 1);
}

} // namespace
