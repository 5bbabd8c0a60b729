#include "app/shell/startupSteps.h"

#include "app/shell/App_Software.h"
#include "foundation/zekFile.h"
#include "ui/windowing/startup.h"

zekString EditionRecordNames::getApplicationName() {
    return App_Software::getInstance()->getApplicationName();
}

zekString EditionRecordNames::getEdition() {
    return App_Software::getInstance()->getEdition();
}

StartupPaths formStartupPaths(const zekString& edition) {
    StartupPaths paths;
    paths.dataFolder = editionDataFolder(edition);
    if (paths.dataFolder.length() == 0) return paths;
    paths.imagesFolder = paths.dataFolder + u"/images";
    paths.settingsPath = paths.dataFolder + u"/" + edition + u".ini";
    paths.databasePath = paths.dataFolder + u"/" + edition + u".db";
    return paths;
}

bool prepareDataFolder(const StartupPaths& paths) {
    if (paths.dataFolder.length() == 0 || !zekFile::createFolders(paths.dataFolder)) return false;
    if (!zekFile::exists(paths.settingsPath)) writeNewSettingsFile(paths.settingsPath, paths.databasePath);
    return true;
}

int buildDatabaseSchema(IDatabase& database) {
    return 1;
}
