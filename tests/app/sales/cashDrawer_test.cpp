// The cash drawer: the settings record as the file holds it, the bytes a port gets (a
// pseudo-terminal standing in for "COM1"), the log line, a plain file refused as a port, and the
// receipt printer's page in printer mode, read back from its PDF.
#include "app/sales/App_CashDrawerSetupDialog.h"
#include "app/sales/cashDrawer.h"
#include "output/support/pdfOutput.h"
#include "shiftsFixture.h"

#include <fcntl.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>

namespace {

using shelltest::utf8;
using shiftstest::ShiftsTest;

// Exercises the cash drawer from saved settings to bytes on a port, using files in the test's own
// folder. A test maps a port name to a device in the ini file and saves the settings, and
// openCashDrawer then works from both, so they must be written first. The outcome is read from the
// pseudo-terminal's master side, the log file, the message boxes or a PDF. The last test goes
// through the set-up dialog instead of saving settings directly.
std::vector<unsigned char> fileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::vector<unsigned char>(std::istreambuf_iterator<char>(in), {});
}

// A pseudo-terminal in raw mode: the program writes to its device, the test reads the master.
class PseudoTerminal {
public:
    // The master must be granted and unlocked before its device can be opened. If any of that
    // fails, device stays empty, which a test can assert on.
    PseudoTerminal() {
        master = ::posix_openpt(O_RDWR | O_NOCTTY);
        if (master < 0 || ::grantpt(master) != 0 || ::unlockpt(master) != 0) return;
        device = ::ptsname(master);
        // Held open so that the line stays up between the program's open and close.
        replica = ::open(device.c_str(), O_RDWR | O_NOCTTY);
        // Raw mode stops the terminal from rewriting output. With output processing on, a byte 10
        // could arrive as 13, 10.
        termios raw{};
        if (replica >= 0 && ::tcgetattr(replica, &raw) == 0) {
            ::cfmakeraw(&raw);
            ::tcsetattr(replica, TCSANOW, &raw);
        }
        ::fcntl(master, F_SETFL, O_NONBLOCK);
    }
    ~PseudoTerminal() {
        if (replica >= 0) ::close(replica);
        if (master >= 0) ::close(master);
    }
    std::vector<unsigned char> received() {
        std::vector<unsigned char> bytes;
        unsigned char buffer[256];
        // The master does not block, so once the line is empty read answers -1 and the loop ends.
        // What was read is gone from the line, so a second call returns only newer bytes.
        for (ssize_t n; (n = ::read(master, buffer, sizeof buffer)) > 0;)
            bytes.insert(bytes.end(), buffer, buffer + n);
        return bytes;
    }
    // -1 marks a descriptor that was not opened, and the destructor skips it.
    int master = -1;
    int replica = -1;
    std::string device;
};

class CashDrawer : public ShiftsTest {
protected:
    // The log line names the logged-in user, so the tests expect TOLVE and number 0 from this
    // login.
    void SetUp() override {
        ShiftsTest::SetUp();
        logIn(u"0", u"TOLVE");
    }
    void mapPort(const std::string& name, const std::string& device) {
        apptest::writeFile(folder.file("QuvoCellular.ini"),
                           "[CashDrawer]\r\n" + name + "=" + device + "\r\n");
    }
    // A failed assertion here leaves only this helper; the calling test runs on.
    void settings(const char16_t* port, const char16_t* codes, int printer = 0) {
        DrawerSettings s;
        s.printerConnected = printer;
        s.portName = port;
        s.portType = u"Serial Port";
        s.codes = codes;
        ASSERT_EQ(saveDrawerSettings(s), 1);
    }
    // A log that does not exist reads as an empty string, which is how a test sees that nothing
    // was logged.
    std::string log() {
        std::ifstream in(folder.file("zekDrawerLog.txt"), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
};

TEST_F(CashDrawer, TheSettingsRecordIsFixedAndReadsBack) {
    DrawerSettings s;
    s.portName = u"USB2";
    s.portType = u"USB Port";
    // Of the 400 characters 299 come back, because the field holds 300 with its terminator.
    s.codes = zekString(std::u16string(400, u'7')); // longer than its field
    s.openWhenFullyPaid = 1;
    ASSERT_EQ(saveDrawerSettings(s), 1);
    const std::vector<unsigned char> first = fileBytes(folder.file("zekDrawer.dat"));
    ASSERT_EQ(first.size(), 898u);
    EXPECT_EQ(first[0], 'N');
    EXPECT_EQ(first[862], 'Y');
    EXPECT_EQ(first[864], 'N');
    // The sum is 0 only when both bytes are 0. They are the terminator's two bytes, after 299
    // characters of two bytes each, so the field starts at offset 202.
    EXPECT_EQ(first[800] + first[801], 0) << "the codes keep their terminator";
    DrawerSettings back;
    ASSERT_EQ(loadDrawerSettings(back), 1);
    EXPECT_EQ(utf8(back.portName), "USB2");
    EXPECT_EQ(utf8(back.portType), "USB Port");
    EXPECT_EQ(back.codes.length(), 299);
    EXPECT_EQ(back.openWhenFullyPaid, 1);
    EXPECT_EQ(back.showOpenButton, 0);
    ASSERT_EQ(saveDrawerSettings(back), 1);
    // Holds only if the bytes behind the short texts are the same at every save, so the record
    // must not carry leftover memory.
    EXPECT_EQ(fileBytes(folder.file("zekDrawer.dat")), first) << "saving again changes nothing";

    // A short file is no settings.
    apptest::writeFile(folder.file("zekDrawer.dat"), std::string(897, 'N'));
    // One byte less than the 898 of a whole record is enough for a refusal.
    EXPECT_EQ(loadDrawerSettings(back), 0);
}

TEST_F(CashDrawer, CodesBecomeOneByteEach) {
    struct Case {
        const char16_t* codes;
        std::vector<unsigned char> bytes;
    };
    // A comma with a blank after it separates once, but a leading comma leaves an empty first
    // code, sent as 0. A code keeps its low byte, so 300 gives 300 - 256 = 44, and one that is no
    // number gives 0.
    for (const Case& c : std::vector<Case>{{u"27,112,0,25,250", {27, 112, 0, 25, 250}},
                                           {u"27, 112", {27, 112}},
                                           {u"27 112", {27, 112}},
                                           {u",27", {0, 27}},
                                           {u"300", {44}},
                                           {u"27,x", {27, 0}},
                                           {u"", {}}})
        EXPECT_EQ(drawerCodeBytes(c.codes), c.bytes) << utf8(c.codes);
}

TEST_F(CashDrawer, APortGetsTheCodesAndTheOpeningIsLogged) {
    PseudoTerminal line;
    ASSERT_FALSE(line.device.empty());
    mapPort("COM1", line.device);
    settings(u"COM1", u"27,112,0,25,250");
    // With no name given, the log falls back to the logged-in user and adds the user number. The
    // second call's name is logged without its outer blanks, followed by the reason.
    openCashDrawer(zekString(), zekString());
    openCashDrawer(u"  Sam  ", u"change for a 50");
    EXPECT_TRUE(messages.boxes.empty()) << boxes();
    // Both openings wait in the terminal until this read, so the five codes appear twice. The 0
    // among them must arrive as a byte and not end the text.
    EXPECT_EQ(line.received(), (std::vector<unsigned char>{27, 112, 0, 25, 250, 27, 112, 0, 25, 250}));
    const std::string text = log();
    const std::size_t first = text.find(": Cash Drawer opened by User  TOLVE   (User#  0)\r\n");
    EXPECT_NE(first, std::string::npos) << text;
    EXPECT_NE(text.find(": Cash Drawer opened by User  Sam   REASON: change for a 50\r\n"), std::string::npos)
        << text;
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 2);
}

TEST_F(CashDrawer, WhatIsNoPortIsRefusedAndNothingIsLogged) {
    apptest::writeFile(folder.file("plain.txt"), "keep");
    struct Case {
        const char* name;
        const char16_t* port;
        std::string mapped;
    };
    for (const Case& c : std::vector<Case>{{"a plain file", u"COM1", folder.file("plain.txt")},
                                           {"a path that does not exist", u"COM2", folder.file("none")},
                                           {"no port name", u"", ""},
                                           {"a name of no port", u"LPT1", ""}}) {
        messages.boxes.clear();
        // The last two cases still get an ini file, but it maps only COM4, so the port they ask
        // for has no entry.
        mapPort(c.mapped.empty() ? "COM4" : utf8(c.port), c.mapped.empty() ? "/dev/null" : c.mapped);
        settings(c.port, u"27,112");
        openCashDrawer(zekString(), zekString());
        EXPECT_EQ(boxes(), "Unable to connect to the cash drawer port.") << c.name;
        EXPECT_EQ(captions(), std::vector<std::string>{"Invalid port."}) << c.name;
    }
    // Still the four bytes of "keep": the refused file was neither emptied nor added to.
    EXPECT_EQ(fileBytes(folder.file("plain.txt")).size(), 4u);
    // Trying a port must not create a file at its path.
    EXPECT_FALSE(std::ifstream(folder.file("none")).good());
    EXPECT_EQ(log(), "");

    // Without the settings file the opening stops earlier, with a message about the set-up instead
    // of the port.
    std::remove(folder.file("zekDrawer.dat").c_str());
    messages.boxes.clear();
    openCashDrawer(zekString(), zekString());
    EXPECT_EQ(boxes(),
              "Unable to retrieve Cash Drawer settings, please make sure the cash drawer has been setup.");
}

TEST_F(CashDrawer, PrinterModePrintsTheOpeningAndLogsIt) {
    // Port and codes are left empty, as printer mode needs neither.
    settings(u"", u"", 1);
    // Has to exist before the drawer is opened, so that the page goes to a PDF in the test's
    // folder.
    outputtest::PrintToPdf pdf(folder.path());
    openCashDrawer(zekString(), zekString());
    ASSERT_EQ(pdf.opened(), 1);
    const std::string text = outputtest::pdfText(pdf.path(1));
    EXPECT_NE(text.find("Cash Drawer Opened at "), std::string::npos) << text;
    EXPECT_NE(log().find("opened by User  TOLVE"), std::string::npos);
}

TEST_F(CashDrawer, TheSetUpScreenDisablesThePortForThePrinterAndTestsWhatItSaved) {
    PseudoTerminal line;
    mapPort("COM3", line.device);
    App_CashDrawerSetupDialog dialog;
    // Starting at -1 makes the checks for 0 fail if the queued step never ran.
    int portEnabled = -1, codesEnabled = -1;
    then([&] {
        dialog.getPrinterBox().toggle();
        // The sum is 0 only when all three controls are disabled.
        portEnabled = dialog.getPortList().isEnabled() + dialog.getPortTypes().isEnabled() +
                      dialog.getFullyPaidBox().isEnabled();
        codesEnabled = dialog.getCodesField().isEnabled();
        // Switches printer mode off again, so that the port can be chosen and the test button
        // writes to it.
        dialog.getPrinterBox().toggle();
        dialog.getPortList().selectText(u"COM3");
        dialog.getCodesField().setText(u"7 8 9");
        dialog.getTestButton().fireAction();
        dialog.getOkButton().fireAction();
    });
    dialog.showModal(&owner);
    EXPECT_EQ(portEnabled, 0);
    EXPECT_EQ(codesEnabled, 0);
    // The box was toggled twice but the advice appears once, so only switching printer mode on
    // shows it.
    EXPECT_EQ(boxes(),
              "Make sure your receipt printer is configured to automatically open the cash drawer. Consult "
              "your printer manual on how to do that.");
    // The codes arrive once: the test button sends them and OK does not send them again.
    EXPECT_EQ(line.received(), (std::vector<unsigned char>{7, 8, 9}));
    DrawerSettings back;
    ASSERT_EQ(loadDrawerSettings(back), 1);
    EXPECT_EQ(utf8(back.portName), "COM3");
    // The step picks no port type, so this is the one the dialog offers by itself.
    EXPECT_EQ(utf8(back.portType), "Serial Port");
    EXPECT_EQ(fileBytes(folder.file("zekDrawer.dat")).size(), 898u);
}

} // namespace
