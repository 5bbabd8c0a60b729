#pragma once

#include "foundation/zekString.h"

class IDatabase;

// What the records need of the application object, without depending on the windowing layer:
// the one database object and the logged-in user. Every record operation reads them when it
// starts and keeps nothing.
//
// The shell installs sources once at start-up, so the records always follow the application
// object (also when it replaces its database object or a user logs in):
//   setRecordContextSources([] { return app.getDatabase(); }, [] { return app.getCurrentUserId(); },
//                           [] { return app.getCurrentUserName(); });
// Tests and tools set plain values instead; a value set replaces the source of that item.

using RecordDatabaseSource = IDatabase* (*)();
using RecordTextSource = zekString (*)();
void setRecordContextSources(RecordDatabaseSource database, RecordTextSource userId,
                             RecordTextSource userName);

// The database object that every record operation works on; null until set (operations then fail).
void setRecordDatabase(IDatabase* database);
IDatabase* getRecordDatabase();

// The logged-in user: the employee's zekuid ("0" for the built-in administrator) and user name.
// Both empty until set.
void setRecordCurrentUser(const zekString& userId, const zekString& userName);
zekString getRecordCurrentUserId();
zekString getRecordCurrentUserName();

// Cost of the login password hash. Interactive is what installations use; Minimum exists so that
// tests which save many employees stay fast.
enum class PasswordHashStrength { Interactive, Minimum };
void setPasswordHashStrength(PasswordHashStrength strength);
PasswordHashStrength getPasswordHashStrength();
