// Prints an invoice through a cupsd of the test's own with a cups-pdf queue, the queue named by
// the printers file, and reads the PDF back.

#include "output/zekPrinter.h"
#include "output/zekPrinterRecordManager.h"
#include "output/zekRestaurantSalesReceipt.h"

#include "output/support/pdfFolderLock.h"
#include "output/support/pdfOutput.h"
#include "ui/windowing/support/applicationFixtures.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <pwd.h>
#include <thread>
#include <unistd.h>

using outputtest::commandOutput;
using outputtest::pdfText;

namespace {

// The name links three places: the queue the script creates, the list of printers and the station
// record.
constexpr char kQueue[] = "ZekTestPDF";

std::string script() {
    // Built from the source folder, so the test does not depend on its working directory.
    return std::string(ZEK_SOURCE_DIR) + "/tests/output/cupsd-pdf.sh";
}

// cups-pdf's packaged settings put the PDF in ~/PDF of the user who printed.
std::filesystem::path pdfFolder() {
    const passwd* user = getpwuid(getuid());
    // getpwuid returns null for a user without an account entry; the path then becomes /PDF.
    return std::filesystem::path(user ? user->pw_dir : "/") / "PDF";
}

std::vector<std::filesystem::path> jobFiles() {
    std::vector<std::filesystem::path> files;
    // With an error code a missing folder gives an empty list instead of an exception.
    std::error_code ignored;
    for (const auto& entry : std::filesystem::directory_iterator(pdfFolder(), ignored))
        if (entry.path().filename().string().rfind("zekPrintJob", 0) == 0) files.push_back(entry.path());
    return files;
}

// Starts one server for all tests of the suite, as starting it for each would be slow. The statics
// hold what the tests share: the lock, the server's folder and the reason for a failed start.
class CupsQueue : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // Taken before anything prints and released last, because jobs land in the user's own PDF
        // folder, outside the test's data folder.
        s_lock = new outputtest::PdfFolderLock;
        s_folder = new apptest::DataFolder;
        // The server's filters run as another user and must reach the spool inside.
        std::filesystem::permissions(s_folder->path(), std::filesystem::perms(0755));
        // The script writes the socket's path to its output and its errors to start.log. The
        // trailing newline must go before the path is used as a server name.
        std::string socket = commandOutput("bash '" + script() + "' start '" + s_folder->path() + "/cups' " +
                                           kQueue + " 2>'" + s_folder->path() + "/start.log'");
        while (!socket.empty() && (socket.back() == '\n' || socket.back() == ' ')) socket.pop_back();
        if (socket.empty()) {
            // A failed start is kept as text here, and SetUp() turns it into a skip of each test.
            s_failure = apptest::readFile(s_folder->path() + "/start.log");
            return;
        }
        // The CUPS client library reads this variable, so printing goes to the test's server and
        // not to the system's.
        setenv("CUPS_SERVER", socket.c_str(), 1);
    }
    static void TearDownTestSuite() {
        // The server runs inside the folder, so it is stopped before the folder is deleted.
        commandOutput("bash '" + script() + "' stop '" + s_folder->path() + "/cups'");
        unsetenv("CUPS_SERVER");
        delete s_folder;
        s_folder = nullptr;
        delete s_lock;
        s_lock = nullptr;
    }
    void SetUp() override {
        if (!s_failure.empty()) GTEST_SKIP() << "cupsd cannot start: " << s_failure;
    }

    static outputtest::PdfFolderLock* s_lock;
    static apptest::DataFolder* s_folder;
    static std::string s_failure;
};

outputtest::PdfFolderLock* CupsQueue::s_lock = nullptr;
apptest::DataFolder* CupsQueue::s_folder = nullptr;
std::string CupsQueue::s_failure;

} // namespace

TEST_F(CupsQueue, TheQueueIsListedOnce) {
    // The stale entry shows that the list is replaced and not appended to.
    std::vector<zekString> names = {u"stale"};
    EXPECT_EQ(enumeratePrinterNames(names), 1);
    ASSERT_EQ(names.size(), 1u);
    EXPECT_EQ(names[0].toUtf8(), kQueue);
}

TEST_F(CupsQueue, AnInvoiceReachesTheStationPrintersQueue) {
    // A PDF from an earlier run would otherwise satisfy the wait below at once.
    for (const auto& stale : jobFiles()) std::filesystem::remove(stale);
    // The station printer of the printers file names the queue.
    apptest::ApplicationFixture fixture;
    PrinterRecord station;
    station.printerName = zekString::utf8ToWide(kQueue);
    station.printerType = kStationPrinterRole;
    station.fontName = u"Arial";
    station.fontSize = 10;
    station.marginLeft = station.marginTop = station.marginRight = station.marginBottom = 5;
    ASSERT_EQ(zekPrinterRecordManager(fixture.application.getPrintersFilePath()).savePrinters({station}), 1);
    zekApplication& application = getApplication();
    application.setFolders(fixture.folder.text(), fixture.folder.text() + u"/images", fixture.settingsPath());
    // Printers are looked up through the printers file just saved, which leads to the queue.
    application.setPrinterServices(&printersFileServices());

    zekRestaurantSalesReceipt cart;
    cart.setOrderNumber(u"CUPS-7");
    cart.addLine(u"SALE", 2, u"Spooled charger", 12.5, 0);
    cart.setPaymentsTotal(u"25.00");
    int printed = cart.printInvoice();
    // Reset before the ASSERT, which would leave the test and keep the services installed.
    application.setPrinterServices(nullptr);
    ASSERT_EQ(printed, 1);

    std::string text;
    // Spooling runs in another process, so the result is polled for up to 300 x 100 ms, about 30
    // seconds. A file without readable text yet is tried again on the next round.
    for (int tries = 0; tries < 300 && text.find("Invoice#") == std::string::npos; ++tries) {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        for (const auto& file : jobFiles()) text = pdfText(file.string());
    }
    for (const auto& file : jobFiles()) std::filesystem::remove(file);
    // On failure the server's log is shown too, since the cause may lie in its filters.
    EXPECT_NE(text.find("Invoice#: CUPS-7"), std::string::npos)
        << "PDF text: " << text << "\nserver log:\n"
        << apptest::readFile(s_folder->path() + "/cups/log/error_log");
    EXPECT_NE(text.find("Spooled charger"), std::string::npos);
    EXPECT_NE(text.find("25.00"), std::string::npos);
}
