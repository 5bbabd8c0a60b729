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
    zekString imagesFolder; // "images" beside the program, else in the data folder
    zekString settingsPath; // the edition key and ".ini" in the data folder
    zekString databasePath; // the edition key and ".db": the default SQLite database
};

StartupPaths formStartupPaths(const zekString& edition);

// The folder "images" beside the running program; empty when there is none.
zekString shippedImagesFolder();

// Makes the data folder when missing (private to this user) and, on a first start, a settings
// file that selects the default SQLite database. False, with the text of the error box in
// problem, when the data folder cannot be made or the new settings file cannot be written.
bool prepareDataFolder(const StartupPaths& paths, zekString& problem);

// Takes other users' access away from the SQLite database file that the settings name and from
// its -wal and -shm files; run before the first connection.
void makeDatabaseFilePrivate(zekApplication& application, const zekString& settingsPath);

// Points the records at the application object: its database object and its logged-in user,
// asked anew on every record operation.
void installRecordContext();

// Hands the record layer what it takes from the shell: the application object (as above), the
// edition's choices (order fulfilment, the cellular repair orders), the built-in administrator's
// defaults from the shipped defaults file, and the version check's warning box (owned by the
// main window) and web address. After the edition is fixed and the defaults file is set.
void configureRecordLayer();

// Builds every table with its default rows and the version row on the database object (the
// rebuild's own object at start-up, the application's after the version check). 1 when built;
// a failed build is written to the program log and shown in a warning box owned by the main
// window, and answers 0. The records follow the application object again afterwards.
int buildDatabaseSchema(IDatabase& database);

// The main window's check on its first message: compares the database's version with the
// program's, and rebuilds the application's database at once when it is outdated (the check has
// warned). 1 when the database may be used as it is or was rebuilt; 0 when the rebuild failed or
// there is no database object.
int checkDatabaseVersionAndRebuild(zekApplication& application);

// The last step of shutdown, after the main window and its screens are gone: what the record sets
// still hold is written, then the application's database closes.
void closeApplicationDatabase(zekApplication& application);
