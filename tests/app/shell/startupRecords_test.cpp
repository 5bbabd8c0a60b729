// The record layer as start-up wires it: the schema build of a rebuild, the version check of the
// main window, and what the records take from the application object and the defaults file.
#include "app/shell/App_Software.h"
#include "app/shell/startupSteps.h"
#include "database/zekDatabase.h"
#include "records/core/OrderHeader.h"
#include "records/core/recordContext.h"
#include "records/operations/Promotion.h"
#include "records/operations/RepairOrder.h"
#include "records/operations/adminDefaults.h"
#include "ui/windowing/programDefaults.h"
#include "ui/windowing/support/applicationFixtures.h"
#include "ui/windowing/zekApplication.h"

#include <gtest/gtest.h>

#include <sqlite3.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// First column of the first row, read straight from the file ("<none>" without a row, "<error>"
// when the statement fails).
std::string scalar(const std::string& file, const std::string& sql) {
    sqlite3* handle = nullptr;
    std::string result = "<error>";
    if (sqlite3_open_v2(file.c_str(), &handle, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(handle, sql.c_str(), -1, &statement, nullptr) == SQLITE_OK) {
            int step = sqlite3_step(statement);
            if (step == SQLITE_ROW) {
                const unsigned char* text = sqlite3_column_text(statement, 0);
                result = text ? reinterpret_cast<const char*>(text) : "";
            } else if (step == SQLITE_DONE) {
                result = "<none>";
            }
        }
        sqlite3_finalize(statement);
    }
    sqlite3_close(handle);
    return result;
}

bool hasTable(const std::string& file, const std::string& table) {
    return scalar(file, "SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name = '" + table +
                            "'") == "1";
}

// The process's application object as start-up leaves it before it connects: a data folder
// (for the log), an unconnected database object of its own, and the records following it.
class StartupRecords : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_FALSE(folder.path().empty());
        application().setEditionNames(&names);
        application().setFolders(folder.text(), folder.text() + u"/images",
                                 folder.fileText("QuvoCellular.ini"));
        application().setDatabase(&unconnected);
        installRecordContext();
        file = folder.file("QuvoCellular.db");
    }
    void TearDown() override {
        built.close();
        application().setDatabase(nullptr);
        application().setEditionNames(nullptr);
    }

    static zekApplication& application() { return getApplication(); }

    // A new SQLite file, made and connected as the rebuild does.
    void connectNewFile() {
        built.SetConnectionType(kConnectionSqlite);
        zekString path = zekString::utf8ToWide(file);
        built.createDatabase(path, u"", u"", u"", u"", u"", 0);
        ASSERT_EQ(built.connect(path, u"", u"", u"", u"", u"", 0), 1);
    }

    apptest::DataFolder folder;
    apptest::EditionNames names;
    apptest::MessageLog messages;
    zekDatabase unconnected;
    zekDatabase built;
    std::string file;
};

} // namespace

TEST_F(StartupRecords, TheRebuildBuildsEveryTableWithTheVersionAndTheFloorInTheNewFile) {
    connectNewFile();
    EXPECT_EQ(buildDatabaseSchema(built), 1);
    built.close();

    int tables = std::stoi(scalar(file, "SELECT count(*) FROM sqlite_master WHERE type = 'table'"));
    EXPECT_GE(tables, 67);
    for (const char* table :
         {"AdminLogin", "OrderHeader", "RepairOrder", "CommissionsPayment", "language_dictionary"})
        EXPECT_TRUE(hasTable(file, table)) << table;
    EXPECT_EQ(scalar(file, "SELECT VersionNo FROM DatabaseVersion"), "2.46");
    // The default floor lands in the file being built, although the application's own database
    // object is not connected yet.
    EXPECT_EQ(scalar(file, "SELECT count(*) FROM FloorLayoutItem"), "100");
    EXPECT_TRUE(messages.boxes.empty());
    // Afterwards the records follow the application object again.
    EXPECT_EQ(getRecordDatabase(), &unconnected);
}

TEST_F(StartupRecords, ABuildTheDatabaseRefusesIsReportedAndAnswersZero) {
    // Never connected: every statement is refused.
    built.SetConnectionType(kConnectionSqlite);
    EXPECT_EQ(buildDatabaseSchema(built), 0);

    ASSERT_EQ(messages.boxes.size(), 1u);
    const apptest::MessageLog::Box& box = messages.boxes[0];
    EXPECT_EQ(box.kind, MessageKind::Warning);
    EXPECT_EQ(box.caption, "Database Error");
    EXPECT_EQ(box.text.rfind("The database could not be built:\n", 0), 0u) << box.text;
    EXPECT_NE(box.text.find("AdminLogin"), std::string::npos) << box.text;
    // Sixty-odd missing tables: the box stays readable, the log has them all.
    EXPECT_LE(std::count(box.text.begin(), box.text.end(), '\n'), 10);
    std::string log = apptest::readFile(folder.file("QuvoCellularLog.txt"));
    EXPECT_NE(log.find("Database build failed: Table AdminLogin could not be created"), std::string::npos);
    EXPECT_NE(log.find("Table CommissionsPayment could not be created"), std::string::npos);
    EXPECT_EQ(getRecordDatabase(), &unconnected);
}

TEST_F(StartupRecords, TheVersionCheckRebuildsOnlyAnOutdatedDatabase) {
    struct Case {
        const char* stored;
        const char* caption; // the warning shown, "" for none
        const char* versionAfter;
        bool rebuilt;
    };
    const std::vector<Case> cases{
        {"2.46", "", "2.46", false},
        {"2.455", "", "2.455", false},
        {"2.45", "Warning", "2.46", true},
        {"", "Warning", "2.46", true},
        {"2.47", "You are running an older version of the software", "2.47", false},
    };
    configureRecordLayer();
    connectNewFile();
    ASSERT_EQ(buildDatabaseSchema(built), 1);
    application().setDatabase(&built);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        messages.boxes.clear();
        // A missing table shows whether the builder ran.
        ASSERT_EQ(scalar(file, "DROP TABLE Promotion"), "<none>");
        ASSERT_EQ(scalar(file, std::string("UPDATE DatabaseVersion SET VersionNo = '") + c.stored + "'"),
                  "<none>");

        EXPECT_EQ(checkDatabaseVersionAndRebuild(application()), 1);

        EXPECT_EQ(scalar(file, "SELECT VersionNo FROM DatabaseVersion"), c.versionAfter);
        EXPECT_EQ(hasTable(file, "Promotion"), c.rebuilt);
        if (std::string(c.caption).empty()) {
            EXPECT_TRUE(messages.boxes.empty());
        } else {
            ASSERT_EQ(messages.boxes.size(), 1u);
            EXPECT_EQ(messages.boxes[0].kind, MessageKind::Warning);
            EXPECT_EQ(messages.boxes[0].caption, c.caption);
        }
        if (!c.rebuilt) Promotion::createSchema(&built);
    }
    EXPECT_EQ(messages.boxes.back().text,
              "You are using an older version of the software, please download the "
              "latest update from\nour website at www.quvo-pos.example");
}

TEST_F(StartupRecords, TheRecordLayerTakesTheEditionTheShippedAdministratorAndTheApplicationsUser) {
    std::string defaults = folder.file("defaults.ini");
    apptest::writeFile(
        defaults, "[Connection]\nServerLoginPassword=x\n\n[Administrator]\nUserName=BOSS\nPassword=s3cret\n");
    setProgramDefaultsFile(zekString::utf8ToWide(defaults));
    App_Software* software = App_Software::getInstance();
    configureEdition();
    software->setFulfillmentEnabled(1);

    configureRecordLayer();
    software->setFulfillmentEnabled(0);

    EXPECT_EQ(getAdministratorDefaultUserName().toUtf8(), "BOSS");
    EXPECT_EQ(getAdministratorDefaultPassword().toUtf8(), "s3cret");
    EXPECT_EQ(isOrderFulfillmentEnabled(), 1);
    EXPECT_EQ(isRepairOrderCellularEdition(), 1);

    // The records ask the application object on every use: a replaced database object or a new
    // login reaches them without another call.
    EXPECT_EQ(getRecordDatabase(), &unconnected);
    application().setDatabase(&built);
    application().setCurrentUser(u"12", u"ann");
    EXPECT_EQ(getRecordDatabase(), &built);
    EXPECT_EQ(getRecordCurrentUserId().toUtf8(), "12");
    EXPECT_EQ(getRecordCurrentUserName().toUtf8(), "ann");
    application().setCurrentUser(u"", u"");
}

TEST_F(StartupRecords, ShutdownWritesWhatRecordSetsHoldBeforeTheDatabaseCloses) {
    connectNewFile();
    ASSERT_EQ(built.createTable(u"Note"), 1);
    ASSERT_EQ(built.addColumn(u"Note", u"Text", u"varchar", 20, 20, 0, 0, 0, 0, 0, u""), 1);
    application().setDatabase(&built);
    int handle = 0;
    ASSERT_EQ(built.RecordsetCreate(handle), 1);
    ASSERT_EQ(built.RecordsetOpenNew(handle, u"Note"), 1);
    ASSERT_EQ(built.RecordsetAddNew(handle), 1);
    ASSERT_EQ(built.RecordsetSetFieldValue(handle, u"Text", u"pending"), 1);

    closeApplicationDatabase(application());
    EXPECT_EQ(built.isOpen(), 0);
    EXPECT_EQ(scalar(file, "SELECT Text FROM Note"), "pending");
    application().setDatabase(&unconnected);
}
