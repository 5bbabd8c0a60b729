/*
 * Carries out the steps that bring the program's files, record layer and database into use, and
 * closes the database at the end. The paths are formed first, then the data folder and settings
 * file are made, and the database files are closed to other users before the first connection. The
 * record layer normally reaches the database through the application object; buildDatabaseSchema
 * redirects it for the length of a build.
 */
#include "app/shell/startupSteps.h"

#include "app/shell/App_Software.h"
#include "database/IDatabase.h"
#include "foundation/paths.h"
#include "foundation/zekFile.h"
#include "records/core/OrderHeader.h"
#include "records/core/recordContext.h"
#include "records/operations/RepairOrder.h"
#include "records/operations/adminDefaults.h"
#include "records/operations/schemaBuilder.h"
#include "ui/windowing/messageServices.h"
#include "ui/windowing/programDefaults.h"
#include "ui/windowing/startup.h"
#include "ui/windowing/zekFrame.h"

#include <filesystem>
#include <system_error>
#include <vector>

namespace {

// A build that fails everywhere names every table; the box shows the first few.
constexpr int kShownFailureLines = 8;

// Handed to the record layer as a plain function pointer, so it asks for the main window at the
// time of the warning and not when it is installed.
void showSchemaWarning(const zekString& text, const zekString& title) {
    showWarningMessage(getApplication().getMainWindow(), text, title);
}

// Splits the message into lines and skips blank ones. Ten failures give ten log lines, while the
// box shows the first eight and a pointer to the log.
void reportFailedBuild(const zekString& message) {
    std::vector<zekString> lines;
    message.splitBySeparator(u"\n", lines);
    zekApplication& application = getApplication();
    zekString shown = u"The database could not be built:";
    int count = 0;
    for (const zekString& line : lines) {
        if (line.length() == 0) continue;
        application.writeLog(u"Database build failed: " + line);
        // The count goes up for hidden lines too; the tests below rely on it to tell no lines at
        // all from more than fit.
        if (count++ < kShownFailureLines) shown.append(u"\n" + line);
    }
    // A failed build leaves a log entry even when it came with no text.
    if (count == 0) application.writeLog(u"Database build failed");
    if (count > kShownFailureLines) shown.append(u"\n... (see the program log)");
    showWarningMessage(application.getMainWindow(), shown, u"Database Error");
}

} // namespace

zekString EditionRecordNames::getApplicationName() {
    return App_Software::getInstance()->getApplicationName();
}

zekString EditionRecordNames::getEdition() {
    return App_Software::getInstance()->getEdition();
}

zekString shippedImagesFolder() {
    const zekString folder = programFolder();
    if (folder.length() == 0) return zekString();
    const zekString images = folder + pathSeparator() + u"images";
    std::error_code error;
    // The overload with an error code does not throw for a missing or unreadable path; such a path
    // counts as no folder.
    return std::filesystem::is_directory(images.toUtf8(), error) ? images : zekString();
}

StartupPaths formStartupPaths(const zekString& edition) {
    StartupPaths paths;
    paths.dataFolder = editionDataFolder(edition);
    // Without a data folder the other paths stay empty, and prepareDataFolder then refuses to go
    // on.
    if (paths.dataFolder.length() == 0) return paths;
    // The images ship beside the program; a data folder's own images serve a program without.
    paths.imagesFolder = shippedImagesFolder();
    if (paths.imagesFolder.length() == 0) paths.imagesFolder = paths.dataFolder + u"/images";
    paths.settingsPath = paths.dataFolder + u"/" + edition + u".ini";
    paths.databasePath = paths.dataFolder + u"/" + edition + u".db";
    return paths;
}

// The folder comes before the settings file, which is written inside it. An existing settings file
// is kept untouched, so later starts do not overwrite the user's connection settings.
bool prepareDataFolder(const StartupPaths& paths, zekString& problem) {
    problem = zekString();
    // The folder holds the database and the key: nobody else may enter it.
    if (paths.dataFolder.length() == 0 || !zekFile::createFolders(paths.dataFolder) ||
        !zekFile::makePrivate(paths.dataFolder)) {
        problem = u"The data folder " + paths.dataFolder + u" cannot be created";
        return false;
    }
    if (zekFile::exists(paths.settingsPath) || writeNewSettingsFile(paths.settingsPath, paths.databasePath))
        return true;
    problem = u"The settings file " + paths.settingsPath + u" cannot be written: " + zekFile::lastSaveError();
    return false;
}

void makeDatabaseFilePrivate(zekApplication& application, const zekString& settingsPath) {
    zekString name, provider, server, port, user, password, dialect;
    int windowsAuthentication = 0;
    int rebuild = 0;
    application.readConnectionSettings(settingsPath, name, provider, server, port, user, password,
                                       windowsAuthentication, dialect, rebuild);
    // The settings may select another kind of database, for which there are no local files to
    // restrict.
    if (databaseKindForDialect(dialect) != kConnectionSqlite) return;
    // Side files left by an earlier run are reused by the engine as they are.
    for (const zekString& file : {name, name + u"-wal", name + u"-shm"})
        if (zekFile::exists(file)) zekFile::makePrivate(file);
}

void installRecordContext() {
    setRecordContextSources([] { return getApplication().getDatabase(); },
                            [] { return getApplication().getCurrentUserId(); },
                            [] { return getApplication().getCurrentUserName(); });
}

void configureRecordLayer() {
    // Comes first so that the record layer has its database and user sources before the edition's
    // choices are set.
    installRecordContext();
    App_Software* software = App_Software::getInstance();
    setOrderFulfillmentEnabled(software->isFulfillmentEnabled());
    setRepairOrderCellularEdition(software->isCellular());
    setAdministratorDefaults(getProgramDefault(u"Administrator", u"UserName"),
                             getProgramDefault(u"Administrator", u"Password"));
    setSchemaWarningFunction(&showSchemaWarning);
    setSchemaWebAddress(software->getWebAddress());
}

int buildDatabaseSchema(IDatabase& database) {
    // The builder seeds the default rows through the records' database. At start-up the
    // application's object is not connected yet, so the rows go to the database being built.
    setRecordDatabase(&database);
    zekString message;
    int built = createDatabaseSchema(&database, message);
    // Undoes the redirection on success and failure alike. Without it the records would go on
    // using the database passed in, which at start-up is not the application's object.
    installRecordContext();
    if (!built) reportFailedBuild(message);
    return built ? 1 : 0;
}

// Rebuilds in place on the application's own database object, and only when the version check
// answers 0.
int checkDatabaseVersionAndRebuild(zekApplication& application) {
    IDatabase* database = application.getDatabase();
    if (!database) return 0;
    if (checkDatabaseVersion(kProgramVersion)) return 1;
    return buildDatabaseSchema(*database);
}

void closeApplicationDatabase(zekApplication& application) {
    IDatabase* database = application.getDatabase();
    if (!database) return;
    // The record sets must close while the connection is still open, since closing them can still
    // write to the database.
    database->RecordsetCloseAll();
    database->close();
}
