/*
 * Builds and tears down a throwaway instance of the program for painting screens. The constructor
 * fills the shared App_Software and zekApplication objects step by step, ending with
 * openDatabase(), whose answer becomes ready(). The application is handed pointers to this
 * object's own names, rights and db members, so the destructor takes them back before those
 * members die. Because that state is shared, two of these objects alive at once would overwrite
 * each other's settings.
 */
#include "tools/renderProgram.h"

#include "app/shell/storedValueKey.h"
#include "foundation/cipher.h"
#include "ui/windowing/programDefaults.h"
#include "ui/windowing/zekApplication.h"

#include <cstdio>
#include <random>

namespace {

// A new empty folder under the system's temporary folder; empty when none could be made.
std::filesystem::path makeDataFolder(const char* tool) {
    std::random_device random;
    std::error_code error;
    // A name that is already taken makes create_directory answer false, so the next pass draws
    // another number; ten passes bound the search.
    for (int attempt = 0; attempt < 10; ++attempt) {
        std::filesystem::path folder = std::filesystem::temp_directory_path(error) /
                                       (std::string(tool) + "-" + std::to_string(random()));
        if (!error && std::filesystem::create_directory(folder, error)) return folder;
    }
    return {};
}

} // namespace

RenderedProgram::RenderedProgram(const char* tool, const std::string& programFolder) : toolName(tool) {
    App_Software* software = App_Software::getInstance();
    software->setApplicationName(u"QuvoPointOfSale");
    configureEdition();
    setProgramDefaultsFile(zekString::utf8ToWide(programFolder + "/defaults.ini"));
    data = makeDataFolder(tool);
    // The destructor still runs after this early return; data is then empty, which keeps it from
    // removing any folder.
    if (data.empty()) {
        std::fprintf(stderr, "%s: no temporary folder can be made\n", tool);
        return;
    }
    zekApplication& application = getApplication();
    application.setEditionNames(&names);
    application.setFolders(zekString::utf8ToWide(data.string()),
                           zekString::utf8ToWide(programFolder + "/images"),
                           zekString::utf8ToWide((data / "QuvoCellular.ini").string()));
    configureRecordLayer();
    application.setRightsServices(&rights);
    isReady = openDatabase();
}

RenderedProgram::~RenderedProgram() {
    zekApplication& application = getApplication();
    application.setCurrentUser(zekString(), zekString());
    application.setDatabase(nullptr);
    db.RecordsetCloseAll();
    db.close();
    application.setRightsServices(nullptr);
    application.setEditionNames(nullptr);
    clearStoredValueKey();
    std::error_code ignored;
    // Removal comes after db.close(), since some platforms refuse to delete an open file. The
    // error code keeps remove_all from throwing out of a destructor.
    if (!data.empty()) std::filesystem::remove_all(data, ignored);
}

// The schema-built database of a first start, in the data folder, connected as the program's.
bool RenderedProgram::openDatabase() {
    const zekString settings = zekString::utf8ToWide((data / "QuvoCellular.ini").string());
    const zekString path = zekString::utf8ToWide((data / "QuvoCellular.db").string());
    db.SetConnectionType(kConnectionSqlite);
    zekString problem;
    // The chain stops at the first step that fails, so the key is settled only on a connected
    // database.
    if (!db.createDatabase(path, u"", u"", u"", u"", u"", 0) ||
        !db.connect(path, u"", u"", u"", u"", u"", 0) || !settleStoredValueKey(db, settings, problem)) {
        std::fprintf(stderr, "%s: the database cannot be made: %s\n", toolName, problem.toUtf8().c_str());
        return false;
    }
    getApplication().setDatabase(&db);
    return buildDatabaseSchema(db) == 1;
}

void RenderedProgram::logInAdministrator() {
    getApplication().setCurrentUser(u"0", getProgramDefault(u"Administrator", u"UserName"));
}

void RenderedProgram::logOut() {
    getApplication().setCurrentUser(zekString(), zekString());
}

// message is taken by reference, so callers can pass record.save(message) and message in one call:
// the save has finished before the text is read here.
bool RenderedProgram::saved(int result, const zekString& message, const char* what) const {
    if (!result) std::fprintf(stderr, "%s: %s not saved: %s\n", toolName, what, message.toUtf8().c_str());
    return result != 0;
}
