/*
 * Sets up one application, with its settings and SQLite database, for the whole process, and gives
 * fuzz targets short ways to query it. openShop prepares the key, folders, defaults file and
 * message boxes; shopDatabase calls it first, then makes the database and its schema. Both do
 * their work in the initialiser of a local static, so it runs on the first call and later calls
 * cost nothing. shopCount and shopSql go through shopDatabase, so either may be a target's first
 * call.
 */
#include "support/FuzzShop.h"

#include "app/shell/startupSteps.h"
#include "database/ReadOnlyCursor.h"
#include "database/zekDatabase.h"
#include "foundation/cipher.h"
#include "records/core/recordContext.h"
#include "records/operations/adminDefaults.h"
#include "records/operations/schemaBuilder.h"
#include "support/FuzzSupport.h"
#include "ui/windowing/messageServices.h"
#include "ui/windowing/programDefaults.h"
#include "ui/windowing/support/applicationFixtures.h"
#include "ui/windowing/zekApplication.h"

#include <filesystem>

namespace fuzz {

namespace {

// Lets code that would stop for a user run on unattended: a message returns at once and a question
// is answered No, each adding one to the count.
class CountedBoxes : public IMessageServices {
public:
    void showMessage(zekComponent*, MessageKind, const zekString&, const zekString&) override { ++shown; }
    int askQuestion(zekComponent*, const zekString&, const zekString&, int) override {
        ++shown;
        return kAnswerNo;
    }
    int shown = 0;
};

// Allocated and not deleted, so the pointer handed to setMessageServices stays valid while other
// statics are destroyed at exit.
CountedBoxes& boxes() {
    static CountedBoxes* counted = new CountedBoxes;
    return *counted;
}

} // namespace

void openShop() {
    static const bool opened = [] {
        // Static because the application is given its address, which must outlive this lambda.
        static apptest::EditionNames names;
        setStoredValueKey(kShopKey);
        zekApplication& application = getApplication();
        application.setEditionNames(&names);
        // Makes shop as well as images below it, so the database file has its folder.
        std::filesystem::create_directories(folder() + "shop/images");
        const zekString data = wide(folder() + "shop");
        application.setFolders(data, data + u"/images", data + u"/QuvoCellular.ini");
        writeFile(folder() + "shop-defaults.ini",
                  "[CompanyProfile]\nName=" + zekString(kShopCompany).toUtf8() +
                      "\nAddress=12 Harbour Road\nCity=Portvale\nState=CA\nZipCode=90210\n"
                      "[LocationFile]\nStartMarker=" +
                      zekString(kLocationStartMarker).toUtf8() +
                      "\nEndMarker=" + zekString(kLocationEndMarker).toUtf8() + "\n");
        setProgramDefaultsFile(wide(folder() + "shop-defaults.ini"));
        setMessageServices(&boxes());
        return true;
    }();
    (void)opened;
}

zekDatabase& shopDatabase() {
    static zekDatabase* made = [] {
        openShop();
        // Left to the process's end: the records keep using it until then.
        auto* db = new zekDatabase;
        const zekString path = wide(folder() + "shop.db");
        db->SetConnectionType(kConnectionSqlite);
        check(db->createDatabase(path, u"", u"", u"", u"", u"", 0) == 1, "the shop's database is made");
        check(db->connect(path, u"", u"", u"", u"", u"", 0) == 1, "the shop's database opens");
        getApplication().setDatabase(db);
        installRecordContext();
        // Employees' passwords are hashed at the cheapest strength: the fuzzer wants many runs.
        setPasswordHashStrength(PasswordHashStrength::Minimum);
        // Set, like the hash strength, before the schema is built, so both are in force for
        // whatever createDatabaseSchema stores.
        setAdministratorDefaults(u"TOLVE", u"TOLVE");
        check(createDatabaseSchema(db) == 1, "the shop's schema is built");
        return db;
    }();
    return *made;
}

std::int64_t shopCount(const zekString& query) {
    ReadOnlyCursor cursor;
    // The first row is asked for only when the query opened; a query that yields no row aborts
    // too, so pass one that must return a row, such as a COUNT.
    check(cursor.open(shopDatabase().getNativeConnection(), kConnectionSqlite, query) && cursor.moveNext(),
          "a count of the shop runs");
    return cursor.getFieldValueAt(0).toInt64();
}

int shownBoxes() {
    return boxes().shown;
}

void shopSql(const zekString& statement) {
    check(shopDatabase().executeSql(statement) == 1, "a statement of the shop runs");
}

} // namespace fuzz
