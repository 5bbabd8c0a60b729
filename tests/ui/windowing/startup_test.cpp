/*
 * Checks the way from a settings file to an open database: reading the connection values, choosing
 * the kind of database, carrying out a requested rebuild, connecting, and telling the user when
 * that fails. Each test writes its own settings file into the fixture's folder and hands its path
 * to the code under test. A normal start creates the database object from the settings and then
 * connects it, while a rebuild works from the path and runs before that. Message boxes are
 * collected in a log, so tests can check their wording as well as their absence.
 */
#include "support/applicationFixtures.h"

#include "database/IDatabase.h"
#include "database/zekDatabase.h"
#include "foundation/zekIniFile.h"
#include "ui/windowing/programDefaults.h"
#include "ui/windowing/startup.h"

#include <gtest/gtest.h>

#include <sqlite3.h>

#include <filesystem>

using namespace apptest;

namespace {

struct Connection {
    std::string databaseName, provider, server, port, userName, password, dialect;
    // Both flags start at -1, a value the reader does not give in these tests, so an untouched
    // flag differs from one read as 0.
    int windowsAuthentication = -1;
    int rebuild = -1;
};

// Passes empty strings and -1 flags in, so whatever comes back filled was set by the call. The
// result must be 1 even for a file that cannot be read, since the missing file test goes through
// here too.
Connection readSettings(zekApplication& application, const zekString& path) {
    zekString name, provider, server, port, user, password, dialect;
    int windows = -1;
    int rebuild = -1;
    EXPECT_EQ(application.readConnectionSettings(path, name, provider, server, port, user, password, windows,
                                                 dialect, rebuild),
              1);
    // The values follow the declaration order of Connection. Seven of them are strings in a row,
    // so swapping two would still compile.
    return {name.toUtf8(),     provider.toUtf8(), server.toUtf8(), port.toUtf8(), user.toUtf8(),
            password.toUtf8(), dialect.toUtf8(),  windows,         rebuild};
}

// Reads the file directly instead of through the application, so what was written is checked
// separately. The marker text keeps an unreadable file apart from a key with no value.
std::string iniValue(const zekString& path, const char16_t* section, const char16_t* key) {
    zekIniFile ini;
    if (!ini.load(path)) return "<unreadable>";
    return ini.getValue(section, key).toUtf8();
}

class Startup : public ::testing::Test {
protected:
    void writeSettings(const std::string& content) { writeFile(fixture.settingsPath().toUtf8(), content); }
    ApplicationFixture fixture;
};

} // namespace

TEST_F(Startup, ReadsEveryConnectionValue) {
    // The section and dialect key are in lower case here and in other cases elsewhere, so names
    // are matched without regard to case. The dialect value itself comes back as written.
    writeSettings("[connectiontype]\r\nsqldialect=sqlite\r\nRebuildDatabase=TRUE\r\n"
                  "[Connection]\r\nDatabaseName=/srv/shop.db\r\nProvider={FreeTDS}\r\nServer=10.0.0.5\r\n"
                  "Port=1433\r\nWindowsAuthentication=y\r\nUserName=clerk\r\nPassword=s3cret\r\n");
    Connection read = readSettings(fixture.application, fixture.settingsPath());
    EXPECT_EQ(read.dialect, "sqlite");
    EXPECT_EQ(read.rebuild, 1);
    EXPECT_EQ(read.databaseName, "/srv/shop.db");
    EXPECT_EQ(read.provider, "{FreeTDS}");
    EXPECT_EQ(read.server, "10.0.0.5");
    EXPECT_EQ(read.port, "1433");
    EXPECT_EQ(read.windowsAuthentication, 1);
    EXPECT_EQ(read.userName, "clerk");
    EXPECT_EQ(read.password, "s3cret");
}

TEST_F(Startup, EmptyValuesGetTheirDefaults) {
    writeSettings(
        "[CONNECTIONTYPE]\r\nSqlDialect=\r\n[Connection]\r\nDatabaseName=\r\nProvider=\r\nServer=\r\n");
    // Keys that are present but empty count as not given for database name, provider and server,
    // while port and dialect stay empty. The two flags are missing from the file and come back as
    // 0, not -1.
    Connection read = readSettings(fixture.application, fixture.settingsPath());
    EXPECT_EQ(read.dialect, "");
    EXPECT_EQ(read.rebuild, 0);
    EXPECT_EQ(read.databaseName, fixture.folder.file("QuvoCellular.db"));
    EXPECT_EQ(read.provider, "{SQL Server}");
    EXPECT_EQ(read.server, "127.0.0.1");
    EXPECT_EQ(read.port, "");
    EXPECT_EQ(read.windowsAuthentication, 0);
}

TEST_F(Startup, AnUnreadableFileLeavesTheOutsAsGiven) {
    // The provider stays empty here rather than becoming {SQL Server}, so defaults are filled in
    // only once the file has been loaded.
    Connection read = readSettings(fixture.application, fixture.folder.fileText("missing.ini"));
    EXPECT_EQ(read.databaseName, "");
    EXPECT_EQ(read.provider, "");
    EXPECT_EQ(read.rebuild, -1);
    EXPECT_EQ(read.windowsAuthentication, -1);
}

TEST_F(Startup, OnlyYOrTrueAsksForARebuild) {
    // The whole value is compared, ignoring case: "yes" begins with y but gives 0, and so does
    // "1".
    const std::vector<std::pair<std::string, int>> cases = {{"Y", 1}, {"y", 1},   {"true", 1}, {"TRUE", 1},
                                                            {"1", 0}, {"yes", 0}, {"N", 0},    {"", 0}};
    for (const auto& [value, expected] : cases) {
        writeSettings("[CONNECTIONTYPE]\r\nRebuildDatabase=" + value + "\r\n");
        EXPECT_EQ(readSettings(fixture.application, fixture.settingsPath()).rebuild, expected) << value;
    }
}

TEST_F(Startup, TheDialectChoosesTheDatabaseKind) {
    // SQL Server is the fallback and not a match of its own: "MySQL" and an empty dialect both end
    // there.
    const std::vector<std::pair<std::string, int>> cases = {{"SQLITE", kConnectionSqlite},
                                                            {"sqlite", kConnectionSqlite},
                                                            {"MariaDB", kConnectionMariaDb},
                                                            {"MySQL", kConnectionSqlServer},
                                                            {"", kConnectionSqlServer}};
    for (const auto& [dialect, kind] : cases) {
        writeSettings("[CONNECTIONTYPE]\r\nSqlDialect=" + dialect + "\r\n");
        // Called repeatedly on one application, so each call has to replace the database of the
        // row before. It only makes the object; opening it is left to the connect step, hence
        // isOpen is 0.
        fixture.application.createDatabase(fixture.settingsPath());
        ASSERT_NE(fixture.application.getDatabase(), nullptr);
        EXPECT_EQ(fixture.application.getDatabase()->GetConnectionType(), kind) << dialect;
        EXPECT_EQ(fixture.application.getDatabase()->isOpen(), 0);
    }
    // A file that cannot be read gives no dialect, so it takes the same fallback.
    fixture.application.createDatabase(fixture.folder.fileText("missing.ini"));
    EXPECT_EQ(fixture.application.getDatabase()->GetConnectionType(), kConnectionSqlServer);
}

TEST_F(Startup, TheRebuildKeyIsWrittenInPlace) {
    writeSettings(
        "[CONNECTIONTYPE]\r\nSqlDialect=SQLITE\r\nRebuildDatabase=Y\r\n[Connection]\r\nServer=db1\r\n");
    fixture.application.writeRebuildDatabase(fixture.settingsPath(), 0);
    EXPECT_EQ(iniValue(fixture.settingsPath(), u"CONNECTIONTYPE", u"RebuildDatabase"), "N");
    // Changing one key must leave the others in the file as they were.
    EXPECT_EQ(iniValue(fixture.settingsPath(), u"Connection", u"Server"), "db1");
    fixture.application.writeRebuildDatabase(fixture.settingsPath(), 1);
    EXPECT_EQ(iniValue(fixture.settingsPath(), u"CONNECTIONTYPE", u"RebuildDatabase"), "Y");

    zekString missing = fixture.folder.fileText("missing.ini");
    // Writing the key only changes an existing file; it must not create one holding nothing but
    // this key.
    fixture.application.writeRebuildDatabase(missing, 0);
    EXPECT_FALSE(std::filesystem::exists(missing.toUtf8()));
}

TEST_F(Startup, AFirstStartWritesAPrivateSqliteSettingsFile) {
    zekString database = fixture.folder.fileText("QuvoCellular.db");
    ASSERT_TRUE(writeNewSettingsFile(fixture.settingsPath(), database));
    // Read and write for the owner alone, as this file is also where passwords are kept.
    EXPECT_EQ(fileMode(fixture.settingsPath().toUtf8()), 0600);
    Connection read = readSettings(fixture.application, fixture.settingsPath());
    EXPECT_EQ(read.dialect, "SQLITE");
    EXPECT_EQ(read.databaseName, database.toUtf8());
    // The new file asks for a rebuild, so a first start goes on to create the database.
    EXPECT_EQ(read.rebuild, 1);

    // An existing file is never replaced.
    writeSettings("[CONNECTIONTYPE]\r\nSqlDialect=MSSQL\r\n");
    // The refusal is checked twice: by the result, and by the dialect still being the one written
    // by hand.
    EXPECT_FALSE(writeNewSettingsFile(fixture.settingsPath(), database));
    EXPECT_EQ(readSettings(fixture.application, fixture.settingsPath()).dialect, "MSSQL");
}

TEST_F(Startup, TheServerLoginPasswordIsASetting) {
    writeSettings("[Connection]\r\nServerLoginPassword=n3w-secret\r\n");
    EXPECT_EQ(readServerLoginPassword(fixture.settingsPath()).toUtf8(), "n3w-secret");
    // Without the key the shipped defaults file answers.
    setProgramDefaultsFile(zekString::utf8ToWide(ZEK_SOURCE_DIR "/config/defaults.ini"));
    writeSettings("[Connection]\r\nServer=db1\r\n");
    EXPECT_EQ(readServerLoginPassword(fixture.settingsPath()).toUtf8(), "pedrumosilk");
    // With the defaults file withdrawn and no key in the settings, the answer is empty, which
    // completes the order: settings, defaults, nothing. It also keeps the shipped file from
    // reaching later tests, and since the checks above are EXPECTs, a failure in one does not skip
    // it.
    setProgramDefaultsFile(zekString());
    EXPECT_EQ(readServerLoginPassword(fixture.settingsPath()).length(), 0);
}

TEST_F(Startup, ARebuildCreatesTheDatabaseBuildsTheSchemaAndClearsTheKey) {
    std::string databasePath = fixture.folder.file("shop.db");
    writeSettings(
        "[CONNECTIONTYPE]\r\nSqlDialect=SQLITE\r\nRebuildDatabase=y\r\n[Connection]\r\nDatabaseName=" +
        databasePath + "\r\n");
    int builds = 0;
    // The builder receives a database that is already open, and its return value reports success,
    // here taken straight from executeSql.
    SchemaBuilder builder = [&](IDatabase& database) {
        ++builds;
        EXPECT_EQ(database.isOpen(), 1);
        return database.executeSql(u"CREATE TABLE databaseversion (versionno TEXT)");
    };
    // No createDatabase has run yet, so the rebuild cannot rely on the application's own database
    // object.
    EXPECT_EQ(rebuildDatabaseWhenAsked(fixture.application, fixture.settingsPath(), builder), 1);
    EXPECT_EQ(builds, 1);
    // Clearing the key is what makes the request a single one; left at y, the next start would
    // build again.
    EXPECT_EQ(iniValue(fixture.settingsPath(), u"CONNECTIONTYPE", u"RebuildDatabase"), "N");

    // The application's own connection finds what the rebuild made.
    fixture.application.createDatabase(fixture.settingsPath());
    // Created before the connect call, so that any box it shows is recorded.
    MessageLog messages;
    ASSERT_EQ(connectApplicationDatabase(fixture.application, fixture.settingsPath()), 1);
    EXPECT_TRUE(messages.boxes.empty());
    std::vector<zekString> tables;
    fixture.application.getDatabase()->getTableNames(tables);
    bool found = false;
    for (const zekString& table : tables) found = found || table.equalsNoCase(u"databaseversion");
    EXPECT_TRUE(found);

    // Asked no more: the builder is not called again.
    EXPECT_EQ(rebuildDatabaseWhenAsked(fixture.application, fixture.settingsPath(), builder), 0);
    EXPECT_EQ(builds, 1);
}

TEST_F(Startup, AFailedRebuildStillClearsTheKey) {
    writeSettings("[CONNECTIONTYPE]\r\nSqlDialect=MARIADB\r\nRebuildDatabase=true\r\n");
    int builds = 0;
    // Would return 1 if it were called, so the 0 expected below cannot come from the builder.
    SchemaBuilder builder = [&](IDatabase&) { return ++builds; };
    MessageLog messages;
    EXPECT_EQ(rebuildDatabaseWhenAsked(fixture.application, fixture.settingsPath(), builder), 0);
    EXPECT_EQ(builds, 0);
    // A failed rebuild shows no box of its own.
    EXPECT_TRUE(messages.boxes.empty());
    // The key is cleared on failure too, so the next start does not repeat the attempt.
    EXPECT_EQ(iniValue(fixture.settingsPath(), u"CONNECTIONTYPE", u"RebuildDatabase"), "N");
}

TEST_F(Startup, AFailedConnectionShowsTheConnectionError) {
    struct Case {
        std::string settings;
        bool driverGivesReason;  // the driver manager's text stands in front
        std::string missingFile; // a database file that must not be made by the attempt
    };
    // Only the path is made up here; no file is created, which stands for a database that has been
    // moved away.
    const std::string moved = fixture.folder.file("moved.db");
    const std::vector<Case> cases = {
        {"[CONNECTIONTYPE]\r\nSqlDialect=MARIADB\r\n", false, ""},
        {"[CONNECTIONTYPE]\r\nSqlDialect=SQLITE\r\n[Connection]\r\nDatabaseName=" +
             fixture.folder.file("no/such/folder/shop.db") + "\r\n",
         false, ""},
        // Without a requested rebuild a moved file is an error, not a new empty store.
        {"[CONNECTIONTYPE]\r\nSqlDialect=SQLITE\r\n[Connection]\r\nDatabaseName=" + moved + "\r\n", false,
         moved},
        {"[CONNECTIONTYPE]\r\nSqlDialect=\r\n[Connection]\r\nProvider={No Such Driver}\r\n", true, ""},
    };
    for (const Case& c : cases) {
        writeSettings(c.settings);
        // A new database object for each row, so the error text read below belongs to this row's
        // attempt.
        fixture.application.createDatabase(fixture.settingsPath());
        MessageLog messages;
        EXPECT_EQ(connectApplicationDatabase(fixture.application, fixture.settingsPath()), 0) << c.settings;
        // An ASSERT, because the next line takes the first box and must not run on an empty log.
        ASSERT_EQ(messages.boxes.size(), 1u);
        const MessageLog::Box& box = messages.boxes[0];
        EXPECT_EQ(box.owner, nullptr);
        EXPECT_EQ(box.kind, MessageKind::Warning);
        EXPECT_EQ(box.caption, "Connection Error");
        zekString lastError;
        fixture.application.getDatabase()->getLastError(lastError);
        if (c.driverGivesReason) {
            // The driver manager words this text itself, so only its presence is checked.
            EXPECT_GT(lastError.length(), 0);
        }
        if (!c.missingFile.empty()) {
            EXPECT_EQ(lastError.toUtf8(),
                      "The database file " + c.missingFile + " cannot be found or opened");
            // SQLite can create a file when opening it; connecting must not, or a wrong path would
            // show up as an empty shop.
            EXPECT_FALSE(std::filesystem::exists(c.missingFile));
        }
        // The reason comes first, then the hint on a new line. Using the database's own last error
        // makes the check hold whatever the driver says.
        EXPECT_EQ(box.text, lastError.toUtf8() + "\nMake sure the application settings file " +
                                fixture.settingsPath().toUtf8() +
                                " is configured with the correct database path/name");
    }
}

// Another till holding the file past the wait is said so, without sending the user to the
// settings file.
TEST_F(Startup, ADatabaseHeldByAnotherTillIsInUseNotAWrongPath) {
    const std::string file = fixture.folder.file("shop.db");
    sqlite3* holder = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &holder), SQLITE_OK);
    // The transaction is left open on purpose: its exclusive lock keeps the second connection out
    // until holder is closed.
    ASSERT_EQ(sqlite3_exec(holder,
                           "CREATE TABLE Sale(Note TEXT); BEGIN EXCLUSIVE; INSERT INTO Sale VALUES ('x')",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    writeSettings("[CONNECTIONTYPE]\r\nSqlDialect=SQLITE\r\n[Connection]\r\nDatabaseName=" + file + "\r\n");
    fixture.application.createDatabase(fixture.settingsPath());
    // Shortens the wait to 200 milliseconds so the test does not sit through the usual one. It has
    // to come after createDatabase, which makes the object, and before the connect that waits. The
    // cast is unchecked and relies on the SQLITE dialect having produced a zekDatabase.
    static_cast<zekDatabase*>(fixture.application.getDatabase())->setBusyTimeoutMilliseconds(200);
    MessageLog messages;
    EXPECT_EQ(connectApplicationDatabase(fixture.application, fixture.settingsPath()), 0);
    // Closed before the ASSERT below, which could leave the test early; closing also rolls back
    // the open transaction.
    sqlite3_close(holder);
    ASSERT_EQ(messages.boxes.size(), 1u);
    EXPECT_EQ(messages.boxes[0].caption, "Connection Error");
    EXPECT_EQ(
        messages.boxes[0].text,
        "The database is in use at another workstation and did not become free in time (database is locked)");
}

TEST_F(Startup, NoDatabaseObjectMeansNoConnection) {
    MessageLog messages;
    // createDatabase was not called, so there is no object to connect. The result is 0 as for a
    // failed connection, but no box is shown.
    EXPECT_EQ(connectApplicationDatabase(fixture.application, fixture.settingsPath()), 0);
    EXPECT_TRUE(messages.boxes.empty());
}
