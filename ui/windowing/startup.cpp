#include "ui/windowing/startup.h"

#include "ui/windowing/programDefaults.h"

#include "database/IDatabase.h"
#include "database/zekDatabase.h"
#include "foundation/dates.h"
#include "foundation/fileLog.h"
#include "foundation/zekFile.h"
#include "foundation/zekIniFile.h"
#include "ui/windowing/messageServices.h"
#include "ui/windowing/zekApplication.h"
#include "ui/windowing/zekFrame.h"

#include <cstdio>
#include <memory>
#include <string>

namespace {

bool isLineEnd(char16_t unit) {
    return unit == u'\r' || unit == u'\n';
}

// The connection values of the settings file.
struct ConnectionSettings {
    zekString name, provider, server, port, user, password, dialect;
    int windowsAuthentication = 0;
    int rebuild = 0;
};

ConnectionSettings readConnection(zekApplication& application, const zekString& settingsPath) {
    ConnectionSettings c;
    application.readConnectionSettings(settingsPath, c.name, c.provider, c.server, c.port, c.user, c.password,
                                       c.windowsAuthentication, c.dialect, c.rebuild);
    return c;
}

} // namespace

int databaseKindForDialect(const zekString& dialect) {
    if (dialect.equalsNoCase(u"SQLITE")) return kConnectionSqlite;
    if (dialect.equalsNoCase(u"MARIADB")) return kConnectionMariaDb;
    return kConnectionSqlServer;
}

bool isSettingOn(const zekString& value) {
    return value.equalsNoCase(u"Y") || value.equalsNoCase(u"true");
}

zekString editionDataFolder(const zekString& edition) {
    return zekFile::getDataFolder(edition);
}

bool writeNewSettingsFile(const zekString& settingsPath, const zekString& databasePath) {
    if (settingsPath.length() == 0 || zekFile::exists(settingsPath)) return false;
    zekIniFile ini;
    ini.setValue(kConnectionTypeSection, u"SqlDialect", u"SQLITE");
    // A new database gets its tables at the first start.
    ini.setValue(kConnectionTypeSection, u"RebuildDatabase", u"Y");
    ini.setValue(kConnectionSection, u"DatabaseName", databasePath);
    return ini.saveAs(settingsPath, false, zekFile::kPrivateMode);
}

// The shipped defaults hold the former built-in login password, so existing "zekuser" logins
// keep working when the settings file names none.
static zekString defaultServerLoginPassword() {
    return getProgramDefault(kConnectionSection, u"ServerLoginPassword");
}

zekString readServerLoginPassword(const zekString& settingsPath) {
    zekIniFile ini;
    if (!ini.load(settingsPath)) return defaultServerLoginPassword();
    // A key that is there but empty stays empty: the database layer then makes no login.
    for (const zekIniFile::Section& section : ini.sections()) {
        if (!section.name.equalsNoCase(kConnectionSection)) continue;
        for (const zekIniFile::Pair& pair : section.pairs)
            if (pair.key.equalsNoCase(u"ServerLoginPassword")) return pair.value;
    }
    return defaultServerLoginPassword();
}

zekString connectionErrorText(const zekString& lastError, const zekString& settingsPath) {
    // A till that held the file too long is no fault of the settings.
    if (isDatabaseInUseText(lastError)) return lastError;
    return lastError + u"\nMake sure the application settings file " + settingsPath +
           u" is configured with the correct database path/name";
}

int rebuildDatabaseWhenAsked(zekApplication& application, const zekString& settingsPath,
                             const SchemaBuilder& buildSchema, zekString* settingsProblem) {
    const ConnectionSettings c = readConnection(application, settingsPath);
    if (!c.rebuild) return 0;
    int built = 0;
    {
        auto database = std::make_unique<zekDatabase>();
        database->SetConnectionType(databaseKindForDialect(c.dialect));
        database->setServerLoginPassword(readServerLoginPassword(settingsPath));
        database->createDatabase(c.name, c.provider, c.server, c.port, c.user, c.password,
                                 c.windowsAuthentication);
        if (database->connect(c.name, c.provider, c.server, c.port, c.user, c.password,
                              c.windowsAuthentication)) {
            built = buildSchema ? buildSchema(*database) : 0;
            database->close();
        }
    }
    if (!application.writeRebuildDatabase(settingsPath, 0) && settingsProblem)
        *settingsProblem =
            u"The settings file " + settingsPath + u" cannot be written: " + zekFile::lastSaveError();
    return built ? 1 : 0;
}

int connectApplicationDatabase(zekApplication& application, const zekString& settingsPath) {
    IDatabase* database = application.getDatabase();
    if (!database) return 0;
    const ConnectionSettings c = readConnection(application, settingsPath);
    if (auto* concrete = dynamic_cast<zekDatabase*>(database))
        concrete->setServerLoginPassword(readServerLoginPassword(settingsPath));
    if (database->connect(c.name, c.provider, c.server, c.port, c.user, c.password, c.windowsAuthentication))
        return 1;
    zekString lastError;
    database->getLastError(lastError);
    showWarningMessage(nullptr, connectionErrorText(lastError, settingsPath), u"Connection Error");
    return 0;
}

// ---- The application object's settings file, database object and log ----

int zekApplication::readConnectionSettings(const zekString& settingsPath, zekString& databaseName,
                                           zekString& provider, zekString& server, zekString& port,
                                           zekString& userName, zekString& password,
                                           int& windowsAuthentication, zekString& sqlDialect,
                                           int& rebuildDatabase) {
    zekString dataFolder = m_dataFolder.length() > 0 ? m_dataFolder : editionDataFolder(getEdition());
    zekString defaultName = dataFolder + u"/" + getEdition() + u".db";
    zekIniFile ini;
    if (!ini.load(settingsPath)) return 1;
    sqlDialect = ini.getValue(kConnectionTypeSection, u"SqlDialect");
    rebuildDatabase = isSettingOn(ini.getValue(kConnectionTypeSection, u"RebuildDatabase")) ? 1 : 0;
    databaseName = ini.getValue(kConnectionSection, u"DatabaseName");
    if (databaseName.length() == 0) databaseName = defaultName;
    provider = ini.getValue(kConnectionSection, u"Provider");
    if (provider.length() == 0) provider = u"{SQL Server}";
    server = ini.getValue(kConnectionSection, u"Server");
    if (server.length() == 0) server = u"127.0.0.1";
    port = ini.getValue(kConnectionSection, u"Port");
    windowsAuthentication = isSettingOn(ini.getValue(kConnectionSection, u"WindowsAuthentication")) ? 1 : 0;
    userName = ini.getValue(kConnectionSection, u"UserName");
    password = ini.getValue(kConnectionSection, u"Password");
    return 1;
}

int zekApplication::writeRebuildDatabase(const zekString& settingsPath, int flag) {
    zekIniFile ini;
    if (!ini.load(settingsPath)) return 0;
    ini.setValue(kConnectionTypeSection, u"RebuildDatabase", flag ? u"Y" : u"N");
    return ini.save() ? 1 : 0;
}

void zekApplication::createDatabase(const zekString& settingsPath) {
    deleteOwnedDatabase();
    zekString name, provider, server, port, user, password, dialect;
    int windowsAuthentication = 0;
    int rebuild = 0;
    readConnectionSettings(settingsPath, name, provider, server, port, user, password, windowsAuthentication,
                           dialect, rebuild);
    auto* database = new zekDatabase();
    database->SetConnectionType(databaseKindForDialect(dialect));
    m_database = database;
    m_ownsDatabase = true;
}

void zekApplication::setFolders(const zekString& dataFolder, const zekString& imagesFolder,
                                const zekString& settingsPath) {
    m_dataFolder = dataFolder;
    m_imagesFolder = imagesFolder;
    m_settingsPath = settingsPath;
    if (m_dataFolder.length() == 0) return;
    if (std::FILE* log = openFileShared(getLogFilePath(), "wt")) std::fclose(log);
}

void zekApplication::writeLog(const zekString& text) {
    // Without a data folder there is no log yet (the file layer may report before start-up
    // has fixed the paths).
    if (text.length() == 0 || m_dataFolder.length() == 0) return;
    zekString entry = text;
    entry.trim();
    int end = entry.length();
    while (end > 0 && isLineEnd(entry.charAt(end - 1))) --end;
    entry = entry.left(end);
    if (entry.length() == 0) return;
    std::FILE* log = openFileShared(getLogFilePath(), "at");
    if (!log) return;
    zekString stamp;
    nowYmdHhmmss(stamp);
    std::string line = (stamp + u": " + entry).toUtf8();
    line += '\n';
    std::fputs(line.c_str(), log);
    std::fclose(log);
}

// ---- Hooks ----

namespace {

zekApplication* g_hookedApplication = nullptr;

// The record-set definition errors are owned by the main window.
void showDatabaseError(const zekString& text, const zekString& title) {
    zekFrame* owner = g_hookedApplication ? g_hookedApplication->getMainWindow() : nullptr;
    showErrorMessage(owner, text, title);
}

} // namespace

void installFrameworkHooks(zekApplication& application) {
    g_hookedApplication = &application;
    IDatabase::setErrorBoxFunction(&showDatabaseError);
    zekApplication* target = &application;
    setFileLogSink([target](const zekString& text) { target->writeLog(text); });
    setDateOrder(u"MONTH", u"DAY", u"YEAR");
}
