#pragma once

#include "foundation/zekString.h"

#include <functional>

class IDatabase;
class zekApplication;

// What start-up needs before any window exists: the settings file, the database object of the
// kind it names, the rebuild it may ask for, the connection, and the program log. The
// application object's own operations for these (readConnectionSettings, createDatabase,
// setFolders, writeLog, writeRebuildDatabase) are defined in startup.cpp as well.

// Settings-file names.
inline constexpr char16_t kConnectionTypeSection[] = u"CONNECTIONTYPE";
inline constexpr char16_t kConnectionSection[] = u"Connection";

// "SQLITE" gives 1001, "MARIADB" 1002, anything else (the empty text too) 1003; any letter case.
int databaseKindForDialect(const zekString& dialect);
// The settings' yes: "Y" or "true" in any letter case.
bool isSettingOn(const zekString& value);

// The data folder of an edition: $QUVO_DATA_DIR, else the user's data home and the edition key.
zekString editionDataFolder(const zekString& edition);

// Writes a settings file for a first start when there is none at the path: the embedded SQLite
// database at databasePath, to be built at this start. The file is private (0600). False when
// a file is already there or it cannot be written.
bool writeNewSettingsFile(const zekString& settingsPath, const zekString& databasePath);

// The password of the login that creating a database on SQL Server makes (Connection /
// ServerLoginPassword); the former built-in value when the key is missing.
zekString readServerLoginPassword(const zekString& settingsPath);

// The text of the "Connection Error" warning: the error and the advice to check the settings
// file, or only the error when another workstation held the database too long.
zekString connectionErrorText(const zekString& lastError, const zekString& settingsPath);

// Builds the schema on a connected database; 1 on success. The record layer provides it.
using SchemaBuilder = std::function<int(IDatabase& database)>;

// When the settings ask for a rebuild: creates the database on a database object of its own,
// connects it, builds the schema (when a builder is given) and closes it; then writes the
// rebuild key back as "N" whatever happened. Failures are not shown: the connection that
// follows reports them. Answers 1 when a rebuild was asked for and the schema was built. When the
// key cannot be written back, settingsProblem (when given) tells why: the caller must not go on
// as if it had been, or every start would rebuild.
int rebuildDatabaseWhenAsked(zekApplication& application, const zekString& settingsPath,
                             const SchemaBuilder& buildSchema, zekString* settingsProblem = nullptr);

// Connects the application's database with the settings file's values. On failure shows the
// warning "Connection Error" without owner window and answers 0; 0 at once without a database
// object.
int connectApplicationDatabase(zekApplication& application, const zekString& settingsPath);

// Hands the application's services to the layers below it: the database layer's error box
// (owned by the main window), the file layer's failed-open log (the program log) and the date
// order.
void installFrameworkHooks(zekApplication& application);
