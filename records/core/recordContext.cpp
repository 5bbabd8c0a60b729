/*
 * Holds the database object, the current user and the hash strength that record operations ask
 * for. The database and the user's two texts each come from a source function, asked again on
 * every read, or from a plain value. A source wins while it is set, which is why the plain setters
 * clear it.
 */
#include "records/core/recordContext.h"

namespace {

IDatabase* g_database = nullptr;
zekString g_userId;
zekString g_userName;
RecordDatabaseSource g_databaseSource = nullptr;
RecordTextSource g_userIdSource = nullptr;
RecordTextSource g_userNameSource = nullptr;
PasswordHashStrength g_hashStrength = PasswordHashStrength::Interactive;

} // namespace

void setRecordContextSources(RecordDatabaseSource database, RecordTextSource userId,
                             RecordTextSource userName) {
    // A null source is allowed: its getter then falls back to the plain value, which is left
    // untouched here.
    g_databaseSource = database;
    g_userIdSource = userId;
    g_userNameSource = userName;
}

void setRecordDatabase(IDatabase* database) {
    g_databaseSource = nullptr;
    g_database = database;
}

IDatabase* getRecordDatabase() {
    return g_databaseSource ? g_databaseSource() : g_database;
}

void setRecordCurrentUser(const zekString& userId, const zekString& userName) {
    // Without this the getters would go on asking the old sources and ignore the values set below.
    g_userIdSource = nullptr;
    g_userNameSource = nullptr;
    g_userId = userId;
    g_userName = userName;
}

zekString getRecordCurrentUserId() {
    return g_userIdSource ? g_userIdSource() : g_userId;
}

zekString getRecordCurrentUserName() {
    return g_userNameSource ? g_userNameSource() : g_userName;
}

void setPasswordHashStrength(PasswordHashStrength strength) {
    g_hashStrength = strength;
}

PasswordHashStrength getPasswordHashStrength() {
    return g_hashStrength;
}
