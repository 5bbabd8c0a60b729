/*
 * Checks how a company profile and its business locations are saved to and read from a real SQLite
 * file, through the calls of one zekDatabase. The fixture loads a cipher key and creates a fresh
 * database before each test, then clears the key. Tests save through the database, read back
 * through its loaders, and look at the stored text with plain SQL where its form matters. Profile
 * fields are stored just as the caller passes them, while locations are enciphered on saving and
 * deciphered on loading. The selected location decides which profile row is read and written.
 */
#include "database/BusinessLocation.h"
#include "database/BusinessProfile.h"
#include "database/ReadOnlyCursor.h"
#include "database/support/SqliteTestFolder.h"
#include "database/zekDatabase.h"
#include "foundation/cipher.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::string utf8(const zekString& text) {
    return text.toUtf8();
}

zekString cipherOf(const char16_t* text) {
    zekString value(text);
    return encryptString(value);
}

// Deciphers a local copy, so the caller's const text stays usable for further checks.
zekString plainOf(const zekString& text) {
    zekString value(text);
    return decryptString(value);
}

// The fixed name matters: a location's stored code is built from name and number, so number 7
// gives "Acme_SEP_7".
BusinessLocation location(const char16_t* number, const char16_t* address, const char16_t* address2) {
    BusinessLocation entry;
    entry.locationNumber = number;
    entry.name = u"Acme";
    entry.address = address;
    entry.address2 = address2;
    entry.telephone = u"555-0100";
    entry.fax = u"555-0101";
    entry.email = u"shop@acme.test";
    return entry;
}

class ProfileTest : public ::testing::Test {
protected:
    void SetUp() override {
        const unsigned char key[16] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};
        // The key lives outside the database object, so it serves every connection a test opens.
        // Saving a location fails without it.
        setStoredValueKey(key);
        ASSERT_EQ(db.createDatabase(folder.file("profile.db"), u"", u"", u"", u"", u"", 0), 1);
    }
    // Without this the key would stay loaded for whatever test runs next in the process.
    void TearDown() override { clearStoredValueKey(); }

    // Rows of a table as "column=value" texts, in NativeID order, read past every record-set rule.
    std::vector<std::string> rawRows(const char16_t* sql, const char16_t* column) {
        // Each entry is the bare value of the column, still enciphered if it was stored so. A
        // query that cannot be opened gives an empty list.
        std::vector<std::string> rows;
        ReadOnlyCursor cursor;
        if (!cursor.open(db.getNativeConnection(), kConnectionSqlite, SqlStatement(zekString(sql))))
            return rows;
        while (cursor.moveNext()) rows.push_back(utf8(cursor.getFieldValue(column)));
        cursor.close();
        return rows;
    }

    std::vector<std::string> locationNumbers() {
        std::vector<BusinessLocation> list;
        EXPECT_EQ(db.loadBusinessLocations(list), 1);
        std::vector<std::string> numbers;
        for (const BusinessLocation& entry : list) numbers.push_back(utf8(entry.locationNumber));
        return numbers;
    }

    // Members are destroyed in reverse order, so the database object goes before the folder that
    // holds its file.
    SqliteTestFolder folder;
    zekDatabase db;
};

TEST_F(ProfileTest, EmptyDatabaseHasAnEmptyProfileAndOnlyTheMainLocation) {
    BusinessProfile profile;
    // Filled beforehand to show that loading clears old values even when no profile row exists.
    profile.companyName = u"left over";
    profile.locationNumber = u"9";
    EXPECT_EQ(db.loadCompanyProfile(profile), 1);
    for (const zekString* field :
         {&profile.locationNumber, &profile.companyName, &profile.companyAddress2, &profile.webSite})
        EXPECT_EQ(field->length(), 0);

    // Starts with three blank entries: the load must replace the list, not add to it, so one entry
    // is left.
    std::vector<BusinessLocation> list(3);
    ASSERT_EQ(db.loadBusinessLocations(list), 1);
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(utf8(list[0].locationNumber), "1");
    EXPECT_EQ(utf8(list[0].name), "Main Location");
    EXPECT_EQ(list[0].address.length(), 0);
}

TEST_F(ProfileTest, ProfileRoundTripsEncipheredAndFeedsTheMainLocation) {
    // The screen hands the fields over enciphered, the database stores them as they come.
    BusinessProfile profile;
    profile.companyName = cipherOf(u"O'Brien & Sons");
    profile.companyAddress = cipherOf(u"1 Main St");
    profile.companyAddress2 = cipherOf(u"Suite 2");
    profile.city = cipherOf(u"Springfield");
    profile.telephone = cipherOf(u"555-0100");
    profile.fax = cipherOf(u"555-0101");
    profile.email = cipherOf(u"info@obrien.test");
    profile.webSite = cipherOf(u"obrien.test");
    ASSERT_EQ(db.saveCompanyProfile(profile), 1);
    // Only the telephone differs in the second save, so reading 555-0199 below proves the existing
    // row was updated.
    profile.telephone = cipherOf(u"555-0199");
    ASSERT_EQ(db.saveCompanyProfile(profile), 1);
    EXPECT_EQ(rawRows(u"SELECT companyname FROM BusinessProfile", u"companyname").size(), 1u)
        << "a second save changes the one row";

    BusinessProfile loaded;
    ASSERT_EQ(db.loadCompanyProfile(loaded), 1);
    // The location number comes back in clear, though the test never set it and the other fields
    // are enciphered.
    EXPECT_EQ(utf8(loaded.locationNumber), "1");
    EXPECT_EQ(utf8(plainOf(loaded.companyName)), "O'Brien & Sons");
    EXPECT_EQ(utf8(plainOf(loaded.companyAddress2)), "Suite 2");
    EXPECT_EQ(utf8(plainOf(loaded.telephone)), "555-0199");
    EXPECT_EQ(utf8(plainOf(loaded.webSite)), "obrien.test");

    std::vector<BusinessLocation> list;
    db.loadBusinessLocations(list);
    ASSERT_EQ(list.size(), 1u);
    // The main location takes its address and contact fields from the profile, deciphered, but
    // keeps its fixed name instead of the company's.
    EXPECT_EQ(utf8(list[0].name), "Main Location");
    EXPECT_EQ(utf8(list[0].address), "1 Main St");
    EXPECT_EQ(utf8(list[0].address2), "Suite 2");
    EXPECT_EQ(utf8(list[0].telephone), "555-0199");
    EXPECT_EQ(utf8(list[0].email), "info@obrien.test");
}

TEST_F(ProfileTest, BlankSecondAddressLineIsStoredAsTheTownLine) {
    BusinessProfile profile;
    profile.companyName = u"Acme";
    // Spaces alone count as blank. City, state and zip code are then joined into "Springfield, IL
    // 62701".
    profile.companyAddress2 = u"   ";
    profile.city = u"Springfield";
    profile.state = u"IL";
    profile.zipCode = u"62701";
    ASSERT_EQ(db.saveCompanyProfile(profile), 1);
    EXPECT_EQ(utf8(profile.companyAddress2), "   ") << "the record itself is left as it was";
    EXPECT_EQ(rawRows(u"SELECT companyaddress2 FROM BusinessProfile", u"companyaddress2"),
              std::vector<std::string>{"Springfield, IL 62701"});
}

TEST_F(ProfileTest, LocationsAreStoredEncipheredByTheirCode) {
    // The spaces around the number are dropped before the code is built, so " 7 " and "7" lead to
    // the same row.
    ASSERT_EQ(db.saveBusinessLocation(location(u" 7 ", u"2 Side St", u"Shelbyville")), 1);
    ASSERT_EQ(db.saveBusinessLocation(location(u"7", u"3 New St", u"Shelbyville")), 1);
    std::vector<std::string> codes = rawRows(u"SELECT code FROM BusinessLocation", u"code");
    ASSERT_EQ(codes.size(), 1u) << "saving the same location again updates its row";
    zekString code;
    code.assignUtf8(codes[0]);
    EXPECT_EQ(utf8(plainOf(code)), "Acme_SEP_7");
    // Comparing with a freshly enciphered text works because equal plain texts give equal cipher
    // texts under one key. It also shows that the second address replaced the first.
    EXPECT_EQ(rawRows(u"SELECT address FROM BusinessLocation", u"address"),
              std::vector<std::string>{utf8(cipherOf(u"3 New St"))});

    std::vector<BusinessLocation> list;
    db.loadBusinessLocations(list);
    // The main location comes first without a row of its own here, followed by the stored one.
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(utf8(list[1].locationNumber), "7");
    EXPECT_EQ(utf8(list[1].name), "3 New St") << "a stored location is named by its address";
    EXPECT_EQ(utf8(list[1].address2), "Shelbyville");
    EXPECT_EQ(utf8(list[1].telephone), "555-0100");
    EXPECT_EQ(utf8(list[1].fax), "555-0101");
    EXPECT_EQ(utf8(list[1].email), "shop@acme.test");
}

TEST_F(ProfileTest, LocationWithABlankRequiredFieldIsRefused) {
    // Four copies of a valid location, each spoilt in one field, so every refusal can be traced to
    // that field.
    std::vector<BusinessLocation> cases(4, location(u"7", u"2 Side St", u"Shelbyville"));
    cases[0].locationNumber = u" ";
    cases[1].name = u"";
    cases[2].address = u"  ";
    cases[3].address2 = u"";
    for (const BusinessLocation& entry : cases) {
        EXPECT_EQ(db.saveBusinessLocation(entry), 0);
        zekString error;
        db.getLastError(error);
        EXPECT_EQ(utf8(error), "locationnumber, companyname, and address cannot be blank");
    }
    EXPECT_TRUE(rawRows(u"SELECT code FROM BusinessLocation", u"code").empty());
}

TEST_F(ProfileTest, WithoutTheKeyALocationIsNotSaved) {
    // Saved while the key is loaded, so there is a row that a later failed save could damage.
    ASSERT_EQ(db.saveBusinessLocation(location(u"7", u"2 Side St", u"Shelbyville")), 1);
    const auto before = rawRows(u"SELECT address FROM BusinessLocation", u"address");
    clearStoredValueKey();
    // The first call would update the stored row, the second would add one. Both must fail and
    // leave the table as it was.
    EXPECT_EQ(db.saveBusinessLocation(location(u"7", u"3 New St", u"Shelbyville")), 0);
    EXPECT_EQ(db.saveBusinessLocation(location(u"8", u"8 Far St", u"Ogdenville")), 0);
    zekString error;
    db.getLastError(error);
    EXPECT_NE(utf8(error).find("stored-value key is not loaded"), std::string::npos) << utf8(error);
    EXPECT_EQ(rawRows(u"SELECT address FROM BusinessLocation", u"address"), before);
}

TEST_F(ProfileTest, UnusableLocationRowsAreLeftOutOfTheList) {
    // Number 1 belongs to the main location, so a stored row with that number must not appear a
    // second time.
    ASSERT_EQ(db.saveBusinessLocation(location(u"1", u"shadow of the main", u"x")), 1);
    ASSERT_EQ(db.saveBusinessLocation(location(u"4", u"4 Fourth St", u"x")), 1);
    // Codes that do not decipher to name and number.
    for (const zekString& code :
         {cipherOf(u"no separator"), cipherOf(u"a_SEP_b_SEP_c"), zekString(u"garbage")}) {
        // Written through a record set, because saveBusinessLocation builds the code itself and
        // could not produce these. They lack the separator, hold it twice, or are not cipher text.
        int handle = 0;
        ASSERT_EQ(db.RecordsetCreate(handle), 1);
        ASSERT_EQ(db.RecordsetOpenNew(handle, u"BusinessLocation"), 1);
        db.RecordsetAddNew(handle);
        db.RecordsetSetFieldValue(handle, u"code", code);
        db.RecordsetSetFieldValue(handle, u"address", cipherOf(u"bad"));
        zekString zekuid, nativeId;
        ASSERT_EQ(db.RecordsetUpdate(handle, zekuid, nativeId), 1);
        db.RecordsetClose(handle);
    }
    // Of the five stored rows only number 4 is listed; the 1 is the main location.
    EXPECT_EQ(locationNumbers(), (std::vector<std::string>{"1", "4"}));
}

TEST_F(ProfileTest, SelectingALocationNeedsAKnownNumber) {
    // Number 7 is not stored yet, so it is refused and the location stays at 1.
    EXPECT_EQ(db.selectBusinessLocation(u"7"), 0);
    EXPECT_EQ(utf8(db.getLocationId()), "1");
    ASSERT_EQ(db.saveBusinessLocation(location(u"7", u"2 Side St", u"x")), 1);
    ASSERT_EQ(db.saveBusinessLocation(location(u"3", u"3 Third St", u"x")), 1);
    EXPECT_EQ(db.selectBusinessLocation(u"7"), 1);
    EXPECT_EQ(utf8(db.getLocationId()), "7");
    // A second login in the same run still finds the locations stored under location 1.
    EXPECT_EQ(locationNumbers(), (std::vector<std::string>{"1", "7", "3"}));
    EXPECT_EQ(db.selectBusinessLocation(u"3"), 1);
    EXPECT_EQ(utf8(db.getLocationId()), "3");
    // A refused number does not keep the previous choice: the selection falls back from 3 to 1.
    EXPECT_EQ(db.selectBusinessLocation(u"9"), 0);
    EXPECT_EQ(utf8(db.getLocationId()), "1");
    // The main location can be selected although no row was saved for it.
    EXPECT_EQ(db.selectBusinessLocation(u"1"), 1);
}

TEST_F(ProfileTest, EachLocationHasItsOwnProfileRow) {
    BusinessProfile profile;
    profile.companyName = u"head office";
    ASSERT_EQ(db.saveCompanyProfile(profile), 1);
    ASSERT_EQ(db.saveBusinessLocation(location(u"7", u"2 Side St", u"x")), 1);
    ASSERT_EQ(db.selectBusinessLocation(u"7"), 1);
    BusinessProfile loaded;
    db.loadCompanyProfile(loaded);
    // Location 7 has no profile row yet, so the load gives blanks instead of the head office's
    // data.
    EXPECT_EQ(loaded.companyName.length(), 0);
    // Saving at location 7 adds that location's own row; the head office's row stays.
    profile.companyName = u"branch";
    // The record carries no location number; the selected location alone decides which row is
    // written.
    ASSERT_EQ(db.saveCompanyProfile(profile), 1);
    db.loadCompanyProfile(loaded);
    EXPECT_EQ(utf8(loaded.companyName), "branch");
    EXPECT_EQ(utf8(loaded.locationNumber), "7");
    EXPECT_EQ(rawRows(u"SELECT companyname FROM BusinessProfile ORDER BY NativeID", u"companyname"),
              (std::vector<std::string>{"head office", "branch"}));
}

TEST_F(ProfileTest, OpeningAgainKeepsTheTablesAndTheirRows) {
    ASSERT_EQ(db.saveBusinessLocation(location(u"7", u"2 Side St", u"x")), 1);
    // Closed first, so the second object must find everything in the file itself.
    ASSERT_EQ(db.close(), 1);
    zekDatabase reopened;
    ASSERT_EQ(reopened.open(folder.file("profile.db")), 1);
    std::vector<BusinessLocation> list;
    reopened.loadBusinessLocations(list);
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(utf8(list[1].address), "2 Side St");
}

} // namespace
