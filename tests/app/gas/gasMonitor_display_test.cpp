// The gas station back office on a real display (Xvfb in the test run), tried as a new station's
// administrator would with the edition set to gas station: the gas station settings are typed and
// saved, the site controller's journal files land in the input folder, "Live Monitor" on the gas
// dashboard opens the transaction monitor, whose real one-second timer imports them, and its grids
// show the day's rows while the files sit in the Success folder. The program as shipped runs the
// cellular edition and cannot be started as a gas station, so the dashboard is shown in a window
// of this test.

#include "app/gas/GasStationPollingMonitorDialog.h"
#include "app/gas/GasStationScreens.h"
#include "app/gas/GasStationSettingsDialog.h"
#include "app/shell/App_Software.h"
#include "app/shell/dashboards/App_Dashboard_Gas.h"
#include "app/shell/shellFixture.h"
#include "database/ReadOnlyCursor.h"
#include "database/zekDatabase.h"
#include "foundation/cipher.h"
#include "foundation/dates.h"
#include "gasFixture.h"
#include "records/core/recordContext.h"
#include "records/operations/schemaBuilder.h"
#include "ui/windowing/Win32Window.h"
#include "ui/windowing/support/displayDriving.h"
#include "ui/windowing/zekFrame.h"
#include "ui/windowing/zekTablePanel.h"

#include <gtest/gtest.h>
#include <gtk/gtk.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <tuple>

namespace {

using namespace gastest;

std::string shownColumn(zekGrid& grid, const zekString& name) {
    std::string joined;
    for (std::int64_t row = 0; row < grid.getRowCount(); ++row) {
        zekString value;
        grid.getValue(row, name, value);
        joined += (row ? "|" : "") + value.toUtf8();
    }
    return joined;
}

// Polls the main context: each step waits for its screen, acts through the X server and moves on.
// Anything still up at the deadline is closed so that the test cannot hang.
class Driver {
public:
    explicit Driver(std::function<bool(int step)> act, int seconds)
        : act(std::move(act)), deadline(std::chrono::steady_clock::now() + std::chrono::seconds(seconds)) {
        source = g_timeout_add(50, &Driver::poll, this);
    }
    ~Driver() {
        if (source) g_source_remove(source);
    }
    int step = 0;

private:
    static int poll(void* data) {
        auto* self = static_cast<Driver*>(data);
        if (std::chrono::steady_clock::now() > self->deadline) {
            ADD_FAILURE() << "stuck at step " << self->step;
            if (auto* open = shownWindow<GasStationPollingMonitorDialog>()) open->cancelAction();
            if (auto* open = shownWindow<GasStationSettingsDialog>()) open->cancelAction();
            self->source = 0;
            return G_SOURCE_REMOVE;
        }
        if (self->act(self->step)) ++self->step;
        return G_SOURCE_CONTINUE;
    }
    std::function<bool(int)> act;
    std::chrono::steady_clock::time_point deadline;
    guint source = 0;
};

class GasMonitorDisplayTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { s_ready = initNativeWindowing() != 0; }
    void SetUp() override {
        if (!s_ready) GTEST_SKIP() << "no display";
        const unsigned char key[16] = {5, 3, 1, 4, 1, 5, 9, 2, 6, 5, 3, 5, 8, 9, 7, 9};
        setStoredValueKey(key);
        zekApplication& application = getApplication();
        application.setOnScreenKeyboardEnabled(0);
        application.setEditionNames(&names);
        application.setFolders(folder.text(), folder.text() + u"/images",
                               folder.fileText("QuvoGasStation.ini"));
        const zekString path = folder.fileText("QuvoGasStation.db");
        db.SetConnectionType(kConnectionSqlite);
        db.createDatabase(path, u"", u"", u"", u"", u"", 0);
        ASSERT_EQ(db.connect(path, u"", u"", u"", u"", u"", 0), 1);
        application.setDatabase(&db);
        installRecordContext();
        ASSERT_EQ(createDatabaseSchema(&db), 1);
        application.setCurrentUser(u"0", u"TOLVE");
        App_Software::getInstance()->setEditionKeyForTesting(u"QuvoGasStation");
        setGasStationScreens(&screens);
        frame = std::make_unique<OwnerFrame>();
        ASSERT_TRUE(showMapped(frame->getNativeWindow(), frame.get(), 1200, 800));
    }
    void TearDown() override {
        frame.reset();
        setGasStationScreens(nullptr);
        App_Software::getInstance()->setEditionCellular();
        zekApplication& application = getApplication();
        application.setCurrentUser(zekString(), zekString());
        db.close();
        application.setDatabase(nullptr);
        application.setEditionNames(nullptr);
        application.setOnScreenKeyboardEnabled(1);
        clearStoredValueKey();
    }
    std::string scalar(const std::string& query) { return shelltest::scalar(db, query); }

    static bool s_ready;
    apptest::DataFolder folder;
    apptest::EditionNames names;
    zekDatabase db;
    GasStationScreens screens;
    std::unique_ptr<OwnerFrame> frame;
};
bool GasMonitorDisplayTest::s_ready = false;

TEST_F(GasMonitorDisplayTest, SavedSettingsAndLiveMonitorImportTheDroppedJournalsOnItsTimer) {
    const std::string input = folder.file("passport");
    // The administrator types the input folder and asks for the files to be moved.
    Driver settingsDriver(
        [&](int step) {
            GasStationSettingsDialog* settings = shownWindow<GasStationSettingsDialog>();
            if (!settings || !waitUntilPlaced(settings->getNativeWindow())) return false;
            switch (step) {
            case 0:
                EXPECT_TRUE(clickOn(*settings, settings->getInputFolderField()));
                EXPECT_TRUE(xdotool({"key", "ctrl+a", "BackSpace"}));
                EXPECT_TRUE(xdotool({"type", "--delay", "10", input}));
                return true;
            case 1:
            case 2:
                // The folders derived from the default input folder are emptied, so that the
                // save derives them from the new one.
                if (settings->getInputFolderField().getText().toUtf8() != input) return false;
                EXPECT_TRUE(clickOn(*settings, step == 1 ? settings->getErrorFolderField()
                                                         : settings->getSuccessFolderField()));
                EXPECT_TRUE(xdotool({"key", "ctrl+a", "BackSpace"}));
                return true;
            case 3:
                if (settings->getSuccessFolderField().getText().length() > 0) return false;
                EXPECT_TRUE(clickOn(*settings, settings->getMoveFilesBox()));
                return true;
            case 4:
                if (!settings->getMoveFilesBox().isChecked()) return false;
                EXPECT_TRUE(clickOn(*settings, settings->getSaveAndCloseButton()));
                return true;
            default:
                return false;
            }
        },
        30);
    EXPECT_EQ(gasStationScreens().showGasStationSettings(frame.get()), 1);
    ASSERT_EQ(settingsDriver.step, 5);
    EXPECT_EQ(
        scalar("SELECT InputFolderPath || ' ' || SuccessFolderPath || ' ' || MoveFilesAfterProcessing FROM "
               "GasStationPollingSettings"),
        input + " " + input + "/Success Y");
    // The stored interval is at least five seconds; one keeps this run short.
    ASSERT_EQ(db.executeSql(u"UPDATE GasStationPollingSettings SET PollingIntervalInSeconds = 1"), 1);

    // The site controller's files of today arrive.
    zekString today;
    todayYmd(today);
    std::filesystem::create_directories(input);
    for (const auto& [name, transaction, time] :
         {std::tuple{"journal1.xml", "T1", "07:15:00"}, std::tuple{"journal2.xml", "T2", "07:40:00"}})
        apptest::writeFile(
            input + "/" + name,
            salesJournal(saleEvent(transaction, today.toUtf8(), time,
                                   itemLine("4900", "Coffee 16oz", "1.99", "1.49", "2", "2.98") +
                                       taxLine("ST", "2.98", "0.25") + tenderLine("cash", "25.00") +
                                       fuelLine("001", "3", "6.25", "21.77"))));

    App_Dashboard_Gas dashboard;
    frame->getContentPanel()->addColumn(zekTablePanel::FILL, -1);
    frame->getContentPanel()->addRow(zekTablePanel::FILL, -1);
    frame->getContentPanel()->add(&dashboard, 0, 0, 1, 1);
    frame->validate();
    frame->repaint();
    std::string status, descriptions, grades, tenders;
    Driver monitorDriver(
        [&](int step) {
            auto* monitor = shownWindow<GasStationPollingMonitorDialog>();
            switch (step) {
            case 0:
                EXPECT_TRUE(clickOn(*frame, dashboard.liveMonitorButton));
                return true;
            case 1:
                // Up, and a run of its timer has stored the files.
                if (!monitor || monitor->getStatusLine().getText().length() == 0) return false;
                status = monitor->getStatusLine().getText().toUtf8();
                descriptions = shownColumn(monitor->getStoreSalesGrid(), u"Description");
                grades = shownColumn(monitor->getGasSalesGrid(), u"FuelGradeID");
                tenders = shownColumn(monitor->getTendersGrid(), u"TenderAmount");
                EXPECT_TRUE(clickOn(*monitor, monitor->getCloseButton()));
                return true;
            case 2:
                return monitor == nullptr;
            default:
                return false;
            }
        },
        30);
    ASSERT_TRUE(pumpUntil([&] { return monitorDriver.step >= 3; }, 30000))
        << "stopped at step " << monitorDriver.step;
    EXPECT_NE(status.find(" - Processed 2 file(s) and imported 8 record(s)"), std::string::npos) << status;
    EXPECT_EQ(descriptions, "Coffee 16oz|Coffee 16oz");
    EXPECT_EQ(grades, "001|001");
    EXPECT_EQ(tenders, "25.00|25.00");
    EXPECT_EQ(filesIn(input + "/Success"), "journal1.xml,journal2.xml");
    EXPECT_EQ(filesIn(input), "");
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM FuelSale WHERE EntryDate = '" + today.toUtf8() + "'"), "2");
}

} // namespace
