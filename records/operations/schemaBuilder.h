#pragma once

#include "foundation/zekString.h"

class IDatabase;

// The version of the schema that this program builds.
inline constexpr const char16_t* kProgramVersion = u"2.46";

// Builds every table of the system on the database object: the tables, their columns and
// indexes (an existing database only gains what it lacks; nothing is dropped or emptied), the
// label translation tables, the default floor layout of the application's database when its
// current location has none, and the version row. On SQLite it runs in one transaction.
// 1 when every table and column is there, the defaults and the version row were written and
// (on SQLite) the commit succeeded; otherwise 0, and the reason in the message. The version
// row is only written when the tables are complete, so a failed build asks for a rebuild again.
int createDatabaseSchema(IDatabase* database);
int createDatabaseSchema(IDatabase* database, zekString& message);

// Gives a database of this version built before them the indexes that the build makes since on
// the order lines (the customer histories) and their add-ons (the order save), without a
// rebuild; for the start-up. Nothing else is changed; what cannot be made is left out.
void addMissingIndexes(IDatabase* database);

// Compares the version stored in the application's database with the program's version:
// 1 when the database may be used as it is (equal within 0.009, or newer, which warns that the
// software is older), 0 when it is outdated and must be rebuilt (also when no version can be
// read), after a warning that the rebuild follows.
int checkDatabaseVersion(const zekString& programVersion);

// How the version check shows its warnings: the shell installs a function that shows a warning
// box owned by the main window. Without one, nothing is shown.
using SchemaWarningFunction = void (*)(const zekString& text, const zekString& title);
void setSchemaWarningFunction(SchemaWarningFunction function);
// The application's web address, named in the warning about an older program.
void setSchemaWebAddress(const zekString& address);
