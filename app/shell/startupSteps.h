#pragma once

#include "foundation/zekString.h"
#include "ui/windowing/zekApplication.h"

class IDatabase;

// The edition record's names, as the application object asks for them.
class EditionRecordNames : public IEditionNames {
public:
    zekString getApplicationName() override;
    zekString getEdition() override;
};

// Where the program keeps its files, all formed from the edition key.
struct StartupPaths {
    zekString dataFolder;   // $QUVO_DATA_DIR, else the user's data home and the edition key
    zekString imagesFolder; // "images" in the data folder
    zekString settingsPath; // the edition key and ".ini" in the data folder
    zekString databasePath; // the edition key and ".db": the default SQLite database
};

StartupPaths formStartupPaths(const zekString& edition);

// Makes the data folder when missing and, on a first start, a settings file that selects the
// default SQLite database. False when the data folder cannot be made.
bool prepareDataFolder(const StartupPaths& paths);

// Builds every table with its default rows on a rebuild. The record layer's schema builder
// belongs here; until it exists the rebuild only creates the database file.
int buildDatabaseSchema(IDatabase& database);
