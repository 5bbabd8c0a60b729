/*
 * Checks how the printer setup dialog shows, changes and stores the station, kitchen and report
 * printers kept in zekPrinters.dat. expectedFile builds the bytes of that file from FileRecord
 * values, and serves both to seed a file through writePrinters and to compare with what the dialog
 * wrote, read by fileBytes. Tests on PrintersSetupTest are offered two fixed printer names, while
 * PrintersFromCups starts a cupsd and offers its queue. Both fixtures set the printer services
 * before a dialog is created and take them away in TearDown.
 */
#include "app/settings/PrintersSetupDialog.h"

#include "app/shell/App_Software.h"
#include "output/zekPrinterRecordManager.h"
#include "settingsFixture.h"
#include "ui/dialogs/zekGetFontDialog.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace {

using namespace settingstest;

// The installed printers the dialog offers.
class InstalledPrinters : public IPrinterServices {
public:
    // Records are still read from the file by the real manager; just the list of installed
    // printers is fixed.
    int loadPrinters(const zekString& path, std::vector<PrinterRecord>& printers) override {
        return zekPrinterRecordManager(path).loadPrinters(printers);
    }
    int listInstalledPrinters(std::vector<zekString>& names) override {
        names = {u"Receipt-1", u"Office-PDF"};
        return 1;
    }
};

// One record of the printers file written out by hand: the texts in UTF-16 at their places, the
// flags as 'Y'/'N', the role, the font size as a double and the margins as "l|t|r|b".
struct FileRecord {
    std::string name, port, font;
    bool receipt, active, third;
    int role;
    double size;
    std::string margins;
};

std::string expectedFile(const std::vector<FileRecord>& records) {
    // The file is a four-byte count followed by 1720 bytes per record, so three records take 4 + 3
    // * 1720 = 5164 bytes. Starting from zeros ends each text and fills whatever is not set below.
    std::string bytes(4 + records.size() * 1720, '\0');
    // Sets the low byte and leaves the other three at zero, which makes a little-endian count for
    // up to 255 records. The role further down is written the same way.
    bytes[0] = static_cast<char>(records.size());
    auto text = [&](size_t at, const std::string& value) {
        // Writes the low byte of each UTF-16 unit and leaves the high byte zero, so values must be
        // plain ASCII. The length is not checked: a text must fit the gap to the next field, for
        // example 60 bytes, or 30 units, for the port.
        for (size_t i = 0; i < value.size(); ++i) bytes[at + 2 * i] = value[i];
    };
    for (size_t r = 0; r < records.size(); ++r) {
        // The second record starts at 4 + 1720 = 1724, which puts its port at 1724 + 1040 = 2764.
        const size_t base = 4 + r * 1720;
        const FileRecord& f = records[r];
        text(base, f.name);
        text(base + 1024, f.receipt ? "Y" : "N");
        text(base + 1028, f.active ? "Y" : "N");
        text(base + 1032, f.third ? "Y" : "N");
        bytes[base + 1036] = static_cast<char>(f.role);
        text(base + 1040, f.port);
        text(base + 1100, f.font);
        // Copies the eight bytes of the double as they are in memory. The margins follow directly,
        // at 1200 + 8 = 1208.
        std::memcpy(&bytes[base + 1200], &f.size, 8);
        text(base + 1208, f.margins);
    }
    return bytes;
}

class PrintersSetupTest : public SetupTest {
protected:
    void SetUp() override {
        SetupTest::SetUp();
        // Hands over the address of a fixture member, so TearDown has to take it back while that
        // member still exists.
        getApplication().setPrinterServices(&installed);
    }
    void TearDown() override {
        getApplication().setPrinterServices(nullptr);
        // The edition belongs to a shared instance, and one test switches it to the restaurant.
        // Without this the tests that follow would get the kitchen page as well.
        App_Software::getInstance()->setEditionCellular();
        SetupTest::TearDown();
    }
    std::string printersFile() const { return folder.file("zekPrinters.dat"); }
    std::string fileBytes() const {
        std::ifstream in(printersFile(), std::ios::binary);
        // Reads the raw bytes unchanged, zeros included. A file that cannot be opened gives an
        // empty string.
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    void writePrinters(const std::vector<FileRecord>& records) {
        apptest::writeFile(printersFile(), expectedFile(records));
    }
    static std::string chosen(const zekComboBox& combo) {
        zekString text;
        combo.getSelectedText(text);
        return utf8(text);
    }
    static std::string spinner(const zekSpinner& s) {
        zekString text;
        return utf8(s.getText(text));
    }

    InstalledPrinters installed;
};

TEST_F(PrintersSetupTest, WithoutAFileThePagesShowTheDefaultsAndSaveWritesThreeRecords) {
    PrintersSetupDialog dialog;
    inDialog(dialog, [&] {
        EXPECT_EQ(utf8(dialog.tabs.getTabTitle(0)), "Station Printer");
        EXPECT_EQ(utf8(dialog.tabs.getTabTitle(1)), "Report Printer");
        EXPECT_EQ(utf8(dialog.tabs.getTabTitle(2)), "") << "no kitchen page outside the restaurant";
        for (PrinterSetupPage* page : {&dialog.station, &dialog.report}) {
            EXPECT_EQ(chosen(page->printerChoice), "");
            // "No Selection" and the two installed printers.
            EXPECT_EQ(page->printerChoice.getItemCount(), 3);
            EXPECT_EQ(utf8(page->fontNameField.getText()), "Arial");
            EXPECT_EQ(utf8(page->fontSizeField.getValue()), "10");
            EXPECT_EQ(spinner(page->marginTop), "1");
        }
        dialog.saveButton.fireAction();
    });
    EXPECT_EQ(dialog.result, 1);
    // The roles 11, 12 and 10 stand for station, kitchen and report, in the order they are saved.
    // The kitchen record is written although its page is not shown. Comparing inside EXPECT_TRUE
    // keeps a mismatch from printing two files of 5164 bytes.
    EXPECT_TRUE(fileBytes() == expectedFile({{"", "", "Arial", false, true, false, 11, 10, "1|1|1|1"},
                                             {"", "", "Arial", false, true, false, 12, 10, "1|1|1|1"},
                                             {"", "", "Arial", false, true, false, 10, 10, "1|1|1|1"}}))
        << "station, kitchen, report, byte for byte";
}

// The file is seeded in the order report, kitchen, station, so records have to find their page by
// role and not by position. Saving puts them in the order station, kitchen, report.
TEST_F(PrintersSetupTest, ChoicesAreSavedAndShownAgainAndWhatNoPageCarriesGoesBackAsRead) {
    // The kitchen printer is no longer installed and has a size with decimals: outside the
    // restaurant its record is written back exactly as it was.
    writePrinters({{"Office-PDF", "", "Courier", false, false, true, 10, 12, "3|4|5|6"},
                   {"Kitchen-X", "COM3", "Mono", true, true, true, 12, 11.5, "2|2|2|2"},
                   {"Gone-Printer", "LPT1", "Arial", true, true, true, 11, 9, "7|7|7|7"}});
    PrintersSetupDialog dialog;
    inDialog(dialog, [&] {
        EXPECT_EQ(chosen(dialog.station.printerChoice), "")
            << "a printer no longer installed shows as no choice";
        // The port is shown from the file even though the printer beside it is not installed.
        EXPECT_EQ(chosen(dialog.station.portChoice), "LPT1");
        EXPECT_EQ(chosen(dialog.report.printerChoice), "Office-PDF");
        EXPECT_EQ(spinner(dialog.report.marginRight), "5");
        dialog.station.printerChoice.selectText(u"Receipt-1");
        dialog.station.portChoice.selectText(u"LPT2");
        dialog.station.fontSizeField.setValue(u"10.5");
        // One margin is changed, so the saved text goes from "7|7|7|7" to "8|7|7|7", with the left
        // margin first.
        dialog.station.marginLeft.setText(u"8");
        // Stored as an empty printer name. The rest of the report record, such as Courier and its
        // margins, must stay as it was.
        dialog.report.printerChoice.selectText(u"No Selection");
        dialog.saveButton.fireAction();
    });
    EXPECT_TRUE(fileBytes() ==
                expectedFile({{"Receipt-1", "LPT2", "Arial", true, true, true, 11, 10.5, "8|7|7|7"},
                              {"Kitchen-X", "COM3", "Mono", true, true, true, 12, 11.5, "2|2|2|2"},
                              {"", "", "Courier", false, false, true, 10, 12, "3|4|5|6"}}));

    // Opened on the file just saved, and cancelled, so it has to end with result 0.
    PrintersSetupDialog again;
    inDialog(again, [&] {
        EXPECT_EQ(chosen(again.station.printerChoice), "Receipt-1");
        EXPECT_EQ(chosen(again.station.portChoice), "LPT2");
        EXPECT_EQ(utf8(again.station.fontSizeField.getValue()), "10") << "shown without decimals";
        EXPECT_EQ(chosen(again.report.printerChoice), "");
        again.cancelButton.fireAction();
    });
    EXPECT_EQ(again.result, 0);
}

TEST_F(PrintersSetupTest, TheRestaurantHasAKitchenPageWhoseChoicesAreSaved) {
    // Set before the dialog is created, as the third tab depends on the edition.
    App_Software::getInstance()->setEditionKeyForTesting(u"QuvoRestaurant");
    // The file holds a kitchen record and nothing else. Saving must still write three records,
    // with the kitchen one at index 1.
    writePrinters({{"Kitchen-X", "COM3", "Mono", true, true, false, 12, 11, "2|2|2|2"}});
    PrintersSetupDialog dialog;
    inDialog(dialog, [&] {
        ASSERT_TRUE(App_Software::getInstance()->isRestaurant());
        EXPECT_EQ(utf8(dialog.tabs.getTabTitle(2)), "Kitchen Printer");
        EXPECT_EQ(utf8(dialog.kitchen.titleLine.getText()), "Settings for Kitchen Printouts");
        EXPECT_EQ(chosen(dialog.kitchen.portChoice), "COM3");
        dialog.kitchen.printerChoice.selectText(u"Receipt-1");
        dialog.kitchen.receiptBox.setChecked(0);
        dialog.saveButton.fireAction();
    });
    std::vector<PrinterRecord> records;
    ASSERT_EQ(zekPrinterRecordManager(folder.fileText("zekPrinters.dat")).loadPrinters(records), 1);
    ASSERT_EQ(records.size(), 3u);
    EXPECT_EQ(records[1].printerType, kKitchenPrinterRole);
    EXPECT_EQ(utf8(records[1].printerName), "Receipt-1");
    // Port and font were not touched on the page, so they must come back from the file unchanged.
    EXPECT_EQ(utf8(records[1].port), "COM3");
    EXPECT_EQ(records[1].isReceiptPrinter, 0);
    EXPECT_EQ(utf8(records[1].fontName), "Mono");
}

TEST_F(PrintersSetupTest, SelectFontFillsThePageAndAFailedWriteKeepsTheDialogOpen) {
    // A directory in the file's place makes the write fail. Loading from it shows no box, since
    // the boxes checked at the end all come from saving.
    std::filesystem::create_directory(printersFile());
    PrintersSetupDialog dialog;
    inDialog(dialog, [&] {
        // Queued first, because the font dialog opens and has to be answered while the button's
        // action is running.
        then([&] {
            auto* fonts = top<zekGetFontDialog>();
            ASSERT_NE(fonts, nullptr);
            fonts->getFontList().selectIndex(0);
            fonts->getSizeField().setText(u"14");
            fonts->defaultAction();
        });
        dialog.report.selectFontButton.fireAction();
        // Which font comes first depends on the machine, so the name just has to be filled in. The
        // size was typed and is checked exactly.
        EXPECT_NE(utf8(dialog.report.fontNameField.getText()), "");
        EXPECT_EQ(utf8(dialog.report.fontSizeField.getValue()), "14");
        dialog.saveButton.fireAction();
        EXPECT_EQ(top<PrintersSetupDialog>(), &dialog) << "stays open";
    });
    EXPECT_EQ(dialog.result, 0);
    // A failed save gives two boxes: the write error from savePrinters and then the dialog's own.
    EXPECT_EQ(boxes(),
              "File write error - 1|zekPrinter.savePrinters; Error saving printer settings|Unknown error");
}

} // namespace

namespace {

// The printers offered are the destinations of a cupsd of the test's own, with one cups-pdf queue.
class PrintersFromCups : public settingstest::SetupTest {
protected:
    static std::string script() { return std::string(ZEK_SOURCE_DIR) + "/tests/output/cupsd-pdf.sh"; }
    // Returns what the command prints, without newlines and spaces at the end. A command that
    // cannot be started gives an empty string too, which SetUp takes as "no cupsd".
    static std::string output(const std::string& command) {
        std::string text;
        if (FILE* pipe = ::popen(command.c_str(), "r")) {
            char buffer[256];
            while (size_t n = std::fread(buffer, 1, sizeof buffer, pipe)) text.append(buffer, n);
            ::pclose(pipe);
        }
        while (!text.empty() && (text.back() == '\n' || text.back() == ' ')) text.pop_back();
        return text;
    }
    void SetUp() override {
        SetupTest::SetUp();
        // Lets other accounts enter the folder, since cupsd can run its filters and backends under
        // a different user.
        std::filesystem::permissions(cups.path(), std::filesystem::perms(0755));
        // The script prints where its server listens. Its error output is dropped.
        const std::string socket =
            output("bash '" + script() + "' start '" + cups.path() + "/cups' SetupQueue 2>/dev/null");
        // TearDown still runs after a skip, so the stop command there may find nothing that was
        // started.
        if (socket.empty()) GTEST_SKIP() << "cupsd cannot start here";
        // The CUPS library takes its server from this variable, so it has to be set before a
        // dialog lists the printers.
        setenv("CUPS_SERVER", socket.c_str(), 1);
        getApplication().setPrinterServices(&printersFileServices());
    }
    void TearDown() override {
        getApplication().setPrinterServices(nullptr);
        // Stopped here because the server works in the cups folder, a member that is destroyed
        // after TearDown.
        output("bash '" + script() + "' stop '" + cups.path() + "/cups'");
        unsetenv("CUPS_SERVER");
        SetupTest::TearDown();
    }
    apptest::DataFolder cups;
};

TEST_F(PrintersFromCups, TheQueueIsOfferedAndItsNameSaved) {
    PrintersSetupDialog dialog;
    inDialog(dialog, [&] {
        zekString text, value;
        // "No Selection" at index 0 and the single queue at index 1.
        ASSERT_EQ(dialog.station.printerChoice.getItemCount(), 2);
        dialog.station.printerChoice.getItem(1, text, value);
        EXPECT_EQ(utf8(text), "SetupQueue");
        dialog.station.printerChoice.selectText(u"SetupQueue");
        dialog.saveButton.fireAction();
    });
    std::vector<PrinterRecord> records;
    ASSERT_EQ(zekPrinterRecordManager(folder.fileText("zekPrinters.dat")).loadPrinters(records), 1);
    ASSERT_EQ(records.size(), 3u);
    // Index 0 is the station printer, which is saved first.
    EXPECT_EQ(utf8(records[0].printerName), "SetupQueue");
}

} // namespace
