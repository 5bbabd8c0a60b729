// The gas station settings screen over a schema-built SQLite file: the row it makes on first use,
// what Save stores (derived folders, a corrected interval, the enciphered FTP password) and what
// it refuses.
#include "app/gas/GasStationSettingsDialog.h"
#include "gasFixture.h"

namespace {

using namespace gastest;

// Adds nothing to GasTest; it gives these tests a suite name of their own.
class GasSettings : public GasTest {};

TEST_F(GasSettings, FirstOpeningStoresTheDefaultsAndShowsThem) {
    ASSERT_EQ(count("GasStationPollingSettings"), "0");
    GasStationSettingsDialog dialog;
    std::string input, interval, user;
    // The step is handed over before showModal, which returns once the dialog is closed. It
    // therefore has to read the fields into outer variables and end by closing the dialog.
    then([&] {
        input = utf8(dialog.getInputFolderField().getText());
        interval = utf8(dialog.getIntervalField().getText());
        user = utf8(dialog.getFtpUserField().getText());
        dialog.getCancelButton().fireAction();
    });
    dialog.showModal(&owner);
    // The dialog was cancelled, so this one row comes from opening the screen and not from a save.
    EXPECT_EQ(count("GasStationPollingSettings"), "1");
    EXPECT_EQ(input, "/Passport/XMLGateway");
    EXPECT_EQ(interval, "30");
    EXPECT_EQ(user, "GilbarcoFTP");
    EXPECT_EQ(dialog.getResult(), 0);
}

TEST_F(GasSettings, SaveStoresDerivedFoldersAndACorrectedInterval) {
    struct Case {
        const char* name;
        const char16_t* input;
        const char16_t* interval;
        int fileMonitor;
        std::string stored; // input|error|success|interval, or the refusal
    };
    // Without the file monitor, 3 seconds is raised to 5, while 0 and text without digits become
    // 30. The input path loses its outer blanks but keeps a trailing slash, and the derived
    // folders still get a single separator.
    const std::vector<Case> cases = {
        {"blanks only", u"   ", u"10", 0,
         "Please enter the path of the Input Folder|Invalid Input Folder Path."},
        {"folders below the input", u"  /srv/journal ", u"0", 0,
         "/srv/journal|/srv/journal/Error|/srv/journal/Success|30"},
        {"no doubled separator", u"/srv/journal/", u"3", 0,
         "/srv/journal/|/srv/journal/Error|/srv/journal/Success|5"},
        {"the file monitor keeps a short interval", u"/srv/j", u"3", 1,
         "/srv/j|/srv/j/Error|/srv/j/Success|3"},
        {"an interval without digits", u"/srv/j", u"often", 0, "/srv/j|/srv/j/Error|/srv/j/Success|30"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts without a row, so opening the dialog stores the defaults again; the
        // refused case below relies on finding them.
        sql("DELETE FROM GasStationPollingSettings");
        messages.boxes.clear();
        GasStationSettingsDialog dialog;
        then([&] {
            dialog.getInputFolderField().setText(c.input);
            // Opening fills these fields from the default input folder. They must be blank for
            // Save to derive them from the new input.
            dialog.getErrorFolderField().setText(zekString());
            dialog.getSuccessFolderField().setText(zekString());
            dialog.getIntervalField().setText(c.interval);
            dialog.getFileMonitorBox().setChecked(c.fileMonitor);
            dialog.getFtpPasswordField().setText(u"s3cret!");
            dialog.getSaveButton().fireAction();
            // Save leaves the dialog open, so Cancel is needed to end showModal.
            dialog.getCancelButton().fireAction();
        });
        dialog.showModal(&owner);
        ASSERT_EQ(messages.boxes.size(), 1u);
        // The box decides which form of the expected text is compared: a case that is wrongly
        // refused or wrongly accepted fails on the text mismatch.
        if (messages.boxes[0].text == "Saved Successfully!") {
            EXPECT_EQ(
                scalar(
                    "SELECT InputFolderPath || '|' || ErrorFolderPath || '|' || SuccessFolderPath || '|' || "
                    "PollingIntervalInSeconds FROM GasStationPollingSettings"),
                c.stored);
            // Looks for the typed password in clear inside the stored column; a match would mean
            // that it was written without enciphering.
            EXPECT_EQ(
                scalar("SELECT COUNT(*) FROM GasStationPollingSettings WHERE FtpPassword LIKE '%s3cret%'"),
                "0");
        } else {
            EXPECT_EQ(messages.boxes[0].text + "|" + messages.boxes[0].caption, c.stored);
            EXPECT_EQ(scalar("SELECT InputFolderPath FROM GasStationPollingSettings"),
                      "/Passport/XMLGateway");
        }
    }
    // The password comes back deciphered, and Save and Close closes with 1.
    GasStationSettingsDialog again;
    // Depends on the last case of the table having saved its row with this password. A refused
    // case placed last would leave the default row here.
    std::string password;
    then([&] {
        password = utf8(again.getFtpPasswordField().getText());
        again.getSaveAndCloseButton().fireAction();
    });
    again.showModal(&owner);
    EXPECT_EQ(password, "s3cret!");
    EXPECT_EQ(again.getResult(), 1);
}

} // namespace
