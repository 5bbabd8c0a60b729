/*
 * Checks how the company profile and its branch locations are stored, loaded, imported from files
 * and edited in the dialog. Profile values are enciphered in the database, so the fixture
 * deciphers a column before comparing it. Loading has a side effect the tests build on: with no
 * named profile present it stores a default one, which is why several tests start with a bare call
 * to loaded(). Location files are built from a valid template in which a case alters a few
 * members, then go through importLocationFile or the dialog's import button.
 */
#include "app/settings/CompanyProfileDialog.h"
#include "app/settings/companyProfile.h"
#include "database/BusinessLocation.h"

#include "settingsFixture.h"

namespace {

using namespace settingstest;

// The defaults describe a file that imports without complaint, so a case that changes one member
// shows what that member alone does.
struct LocationFile {
    zekString start = kStartMarker;
    zekString number = u"2";
    zekString name = u"Quvo Cell";
    zekString address = u"8 Mill Lane";
    zekString address2 = u"Eastbrook, CA 90001";
    zekString telephone = u"(555) 200-3000";
    zekString fax = u"(555) 200-3001";
    zekString email = u"east@quvo.test";
    zekString end = kEndMarker;
    // The final size on disk; a smaller value cuts the finished record and a larger one pads it
    // with zero bytes.
    std::size_t bytes = kLocationFileBytes;
};

class CompanyProfileTest : public SettingsTest {
protected:
    // The file as the producer of location files writes it: every slot enciphered.
    std::string writeLocationFile(const std::string& name, const LocationFile& f) {
        // The record is sized in units of two bytes, hence half the byte count.
        UnitRecord record(kLocationFileBytes / 2);
        const std::pair<LocationFileSlot, zekString> slots[] = {{kLocationStartSlot, f.start},
                                                                {kLocationNumberSlot, f.number},
                                                                {kLocationNameSlot, f.name},
                                                                {kLocationAddressSlot, f.address},
                                                                {kLocationAddress2Slot, f.address2},
                                                                {kLocationTelephoneSlot, f.telephone},
                                                                {kLocationFaxSlot, f.fax},
                                                                {kLocationEmailSlot, f.email},
                                                                {kLocationEndSlot, f.end}};
        // A result other than 1 means the slot did not take its text. The check is non-fatal, so
        // the file is still written and the message names the text.
        for (const auto& [slot, text] : slots)
            EXPECT_EQ(record.putText(slot.offset, slot.width, enciphered(text)), 1) << utf8(text);
        std::string bytes(record.data().begin(), record.data().end());
        bytes.resize(f.bytes, '\0');
        apptest::writeFile(folder.file(name), bytes);
        return folder.file(name);
    }
    std::vector<std::string> listedLocations() {
        std::vector<BusinessLocation> list;
        db.loadBusinessLocations(list);
        std::vector<std::string> out;
        for (const BusinessLocation& l : list)
            out.push_back(utf8(l.locationNumber) + " " + utf8(l.name) + " " + utf8(l.address) + " " +
                          utf8(l.telephone));
        return out;
    }
    // On a table without a named profile this also writes the default row, so calling it and
    // dropping the result is enough to give a test its company.
    CompanyProfileBlock loaded() {
        CompanyProfileBlock block;
        EXPECT_EQ(loadCompanyProfile(&db, block), 1);
        return block;
    }
    // Reads the row with the lowest NativeID and deciphers it, so the column has to be one that is
    // stored enciphered.
    std::string storedPlain(const std::string& column) {
        return utf8(
            deciphered(scalar("SELECT " + column + " FROM BusinessProfile ORDER BY NativeID LIMIT 1")));
    }
    static zekString deciphered(const std::string& cipher) {
        zekString copy = zekString::utf8ToWide(cipher);
        return decryptString(copy);
    }
};

TEST_F(CompanyProfileTest, AnEmptyOrUnnamedProfileGivesTheStoredDefaultWithItsTownLine) {
    // The first round starts from an empty table, the second from a row that has an address but no
    // name. Both must end with a single row holding the default.
    for (bool unnamedRowFirst : {false, true}) {
        sql("DELETE FROM BusinessProfile");
        if (unnamedRowFirst) {
            CompanyProfileBlock unnamed;
            unnamed.companyaddress = u"Old Road 1";
            ASSERT_EQ(saveCompanyProfileBlock(&db, unnamed), 1);
        }
        const CompanyProfileBlock block = loaded();
        EXPECT_EQ(utf8(block.companyname), "Quvo Cell");
        EXPECT_EQ(utf8(block.companytelephone), "(999) 999-9999");
        EXPECT_EQ(utf8(block.companyfax), "(999) 999-9999");
        EXPECT_EQ(utf8(block.companywebsite), "www.quvo.test");
        EXPECT_EQ(scalar("SELECT COUNT(*) FROM BusinessProfile"), "1");
        EXPECT_EQ(storedPlain("companyname"), "Quvo Cell");
        EXPECT_EQ(storedPlain("companyaddress2"), "Portvale, CA 90210")
            << "the town line of the plain values";
        // This load finds the named row just stored, so it shows that the town line also survives
        // a round trip.
        EXPECT_EQ(utf8(loaded().companyaddress2), "Portvale, CA 90210");
    }
}

TEST_F(CompanyProfileTest, LoadingCutsEachFieldTwoUnitsShortOfItsCapacity) {
    CompanyProfileBlock block;
    block.companyname = zekString(std::u16string(120, u'N'));
    block.companyaddress2 = u"  Town line  ";
    block.companytelephone = zekString(std::u16string(60, u'7'));
    block.companywebsite = zekString(std::u16string(200, u'w'));
    ASSERT_EQ(saveCompanyProfileBlock(&db, block), 1);
    EXPECT_EQ(utf8(block.companyaddress2), "  Town line  ") << "the caller's block is not changed";
    EXPECT_EQ(storedPlain("companyname").size(), 120u) << "stored whole";
    const CompanyProfileBlock back = loaded();
    // Storing keeps the full text and loading does the cutting: 120 units come back as 98, a
    // capacity of 100 less two, and 60 come back as 48, a capacity of 50 less two. The 200 units
    // of the website fit whole. The outer blanks of the town line are gone after loading.
    EXPECT_EQ(back.companyname.length(), 98);
    EXPECT_EQ(back.companytelephone.length(), 48);
    EXPECT_EQ(back.companywebsite.length(), 200);
    EXPECT_EQ(utf8(back.companyaddress2), "Town line");
}

TEST_F(CompanyProfileTest, WithoutTheStoredValueKeyNothingIsStored) {
    // With the key gone both ways of saving must return 0. The empty table shows that no row is
    // written in plain text instead.
    clearStoredValueKey();
    CompanyProfileBlock block;
    block.companyname = u"Quvo Cell";
    EXPECT_EQ(saveCompanyProfileBlock(&db, block), 0);
    EXPECT_EQ(saveCompanyProfileBlockIfNamed(&db, CompanyProfileBlock()), 0);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM BusinessProfile"), "0");
}

TEST_F(CompanyProfileTest, LocationFilesAreCheckedThenStoredOncePerCompanyAndNumber) {
    // Stores the default company, Quvo Cell, whose name the location files are compared with.
    loaded();
    struct Case {
        const char* what;
        LocationFile file;
        int result;
        std::string box;
    };
    // Same company and number 2 as the first file but another address, so the import must update
    // that row instead of adding one.
    LocationFile again;
    again.address = u"9 Mill Lane";
    LocationFile upperName;
    upperName.name = u"QUVO CELL";
    upperName.number = u"4";
    LocationFile main;
    main.number = u"1";
    LocationFile shortFile;
    shortFile.bytes = kLocationFileBytes - 1;
    LocationFile wrongEnd;
    wrongEnd.end = u"SOMETHING-ELSE";
    LocationFile lowerMarkers;
    lowerMarkers.start = u"quvo-location-begin";
    lowerMarkers.number = u"3";
    LocationFile otherCompany;
    otherCompany.name = u"Volta Phones";
    LocationFile noTownLine;
    noTownLine.address2 = u"  ";
    const std::string error = "|Error importing selected file";
    // A wrong size or end marker is refused without a box, while a foreign company or a blank town
    // line is explained in one. Markers and company name match without regard to case.
    const std::vector<Case> cases = {
        {"new", LocationFile(), 1, ""},
        {"again", again, 1, ""},
        {"name in other case", upperName, 1, ""},
        {"main location", main, 1, ""},
        {"markers in other case", lowerMarkers, 1, ""},
        {"one byte short", shortFile, 0, ""},
        {"wrong end marker", wrongEnd, 0, ""},
        {"other company", otherCompany, 0, "Location record is not associated with this company" + error},
        {"no town line", noTownLine, 0, "locationnumber, companyname, and address cannot be blank" + error},
    };
    for (const Case& c : cases) {
        messages.boxes.clear();
        EXPECT_EQ(importLocationFile(zekString::utf8ToWide(writeLocationFile("branch.lfd", c.file))),
                  c.result)
            << c.what;
        EXPECT_EQ(boxes(), c.box) << c.what;
    }
    EXPECT_EQ(importLocationFile(folder.fileText("missing.lfd")), 0);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM BusinessLocation"), "4") << "2 twice, 4, 1 and 3";
    // Number 1 shows the company's own address and telephone, not those of the imported file with
    // that number. The other locations carry their address in the name place as well, and follow
    // in the order of their first import.
    EXPECT_EQ(listedLocations(), (std::vector<std::string>{"1 Main Location 12 Harbour Road (999) 999-9999",
                                                           "2 9 Mill Lane 9 Mill Lane (555) 200-3000",
                                                           "4 8 Mill Lane 8 Mill Lane (555) 200-3000",
                                                           "3 8 Mill Lane 8 Mill Lane (555) 200-3000"}));
}

TEST_F(CompanyProfileTest, TheDialogStoresOnlyChangedContactDataThatFits) {
    loaded();
    struct Case {
        const char* what;
        const char16_t* telephone;
        const char16_t* fax;
        const char16_t* email;
        bool closes;
        std::string box;
        std::string stored; // telephone|fax|email afterwards
    };
    // The first two cases expect these seeded values, so the case that really saves has to stay
    // last.
    const std::string unchanged = "(999) 999-9999|(999) 999-9999|shop@quvo.test";
    // An e-mail that differs only in case counts as no change: nothing is stored and the dialog
    // stays open. The long telephone has 49 characters, one over the limit of 48, which is also
    // the length that loading keeps.
    const std::vector<Case> cases = {
        {"e-mail in other case only", u"(999) 999-9999", u"(999) 999-9999", u"SHOP@quvo.test", false, "",
         unchanged},
        {"telephone too long", u"(555) 100-2000 extension 1234567890 1234567890 12", u"(999) 999-9999",
         u"shop@quvo.test", false, "The telephone can have at most 48 characters|", unchanged},
        {"fax alone", u"(999) 999-9999", u"(555) 100-2001", u"shop@quvo.test", true, "",
         "(999) 999-9999|(555) 100-2001|shop@quvo.test"},
    };
    for (const Case& c : cases) {
        messages.boxes.clear();
        CompanyProfileDialog dialog;
        bool open = false;
        inDialog(dialog, [&] {
            EXPECT_EQ(utf8(dialog.panel.nameLabel.getText()), "Quvo Cell");
            dialog.panel.telephoneField.setText(c.telephone);
            dialog.panel.faxField.setText(c.fax);
            dialog.panel.emailField.setText(c.email);
            dialog.panel.saveButton.fireAction();
            // Asked inside the lambda, straight after the button, because this is about what Save
            // itself did to the dialog.
            open = top<CompanyProfileDialog>() == &dialog;
        });
        EXPECT_EQ(open, !c.closes) << c.what;
        EXPECT_EQ(boxes(), c.box) << c.what;
        EXPECT_EQ(storedPlain("companytelephone") + "|" + storedPlain("companyfax") + "|" +
                      storedPlain("companyemail"),
                  c.stored)
            << c.what;
    }
    EXPECT_EQ(storedPlain("companyname") + "|" + storedPlain("companyaddress"), "Quvo Cell|12 Harbour Road");
}

TEST_F(CompanyProfileTest, AnImportedLocationShowsWhenTheDialogOpensAgain) {
    loaded();
    // The two answers serve the two presses of the import button. The empty one stands for a
    // cancelled choice and must bring no box, so one success message is logged for two choosers.
    files.answers = {zekString(), zekString::utf8ToWide(writeLocationFile("east.lfd", LocationFile()))};
    CompanyProfileDialog dialog;
    inDialog(dialog, [&] {
        dialog.panel.importButton.fireAction();
        dialog.panel.importButton.fireAction();
        // The grid of the open dialog is not refilled by the import; the new location appears when
        // another dialog is built.
        EXPECT_EQ(dialog.panel.locations.getRowCount(), 1);
        dialog.panel.cancelButton.fireAction();
    });
    EXPECT_EQ(files.titles, (std::vector<std::string>{"lfd", "lfd"}));
    EXPECT_EQ(boxes(), "Location record imported successfully|");
    CompanyProfileDialog again;
    ASSERT_EQ(again.panel.locations.getRowCount(), 2);
    // The main location takes row 0, so the imported one is row 1.
    zekString number, email;
    again.panel.locations.getValue(1, u"LocationNumber", number);
    again.panel.locations.getValue(1, u"Email", email);
    EXPECT_EQ(utf8(number) + " " + utf8(email), "2 east@quvo.test");
}

} // namespace
