/*
 * Support for tests that drive the shell against a database made afresh for each test. SetUp
 * points the process-wide application object at members of the fixture, and TearDown takes them
 * back, so neither half can change without the other. Test bodies then add employees and rights
 * through the record classes, and read results back as UTF-8 text through a separate cursor on the
 * same connection. Popup menus are answered from a script instead of by a user.
 */
#pragma once

// The shell over a real SQLite file built by the schema builder, on the fake native layer, with
// recorded message boxes and the built-in administrator "TOLVE" / "TOLVE".

#include "app/shell/App_Software.h"
#include "app/shell/currentUserRights.h"
#include "app/shell/startupSteps.h"
#include "database/ReadOnlyCursor.h"
#include "database/zekDatabase.h"
#include "foundation/cipher.h"
#include "records/core/Employee.h"
#include "records/core/recordContext.h"
#include "records/operations/EmployeePermissions.h"
#include "records/operations/adminDefaults.h"
#include "records/operations/schemaBuilder.h"
#include "ui/windowing/support/FakeNativeWindow.h"
#include "ui/windowing/support/applicationFixtures.h"
#include "ui/windowing/zekApplication.h"
#include "ui/windowing/zekPopupMenu.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

namespace shelltest {

inline std::string utf8(const zekString& text) {
    return text.toUtf8();
}

// Chooses the given ids in turn and notes each menu's captions.
class ScriptedMenus : public IPopupMenuPresenter {
public:
    // Installing the object is a side effect of constructing it, and the destructor puts back the
    // presenter it replaced. Nested instances must therefore end in reverse order of creation.
    ScriptedMenus() { previous = setPopupMenuPresenter(this); }
    ~ScriptedMenus() override { setPopupMenuPresenter(previous); }
    int present(const std::vector<zekPopupMenuItem>& items, int, int, zekWindow*) override {
        std::vector<std::string> captions;
        for (const zekPopupMenuItem& item : items) captions.push_back(item.separator ? "-" : utf8(item.text));
        // Noted before the choice is made, so a menu that gets no scripted answer is still
        // recorded.
        shown.push_back(captions);
        // An exhausted script answers 0. With choices {5, 7}, three menus get 5, 7 and 0.
        if (choices.empty()) return 0;
        int choice = choices.front();
        choices.erase(choices.begin());
        return choice;
    }
    std::vector<int> choices;
    std::vector<std::vector<std::string>> shown;

private:
    IPopupMenuPresenter* previous = nullptr;
};

// The first column of the first row as text; noRow when there is no row or the query fails.
inline std::string scalar(zekDatabase& db, const std::string& query, const char* noRow = "<none>") {
    ReadOnlyCursor cursor;
    // The short circuit keeps moveNext from running on a cursor that failed to open. A caller that
    // must tell a bad query from an empty result cannot do so from the returned text.
    if (!cursor.open(db.getNativeConnection(), kConnectionSqlite, zekString::utf8ToWide(query)) ||
        !cursor.moveNext())
        return noRow;
    return utf8(cursor.getFieldValueAt(0));
}

class ShellTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A failed ASSERT leaves SetUp at once; GoogleTest then skips the test body but still runs
        // TearDown.
        ASSERT_FALSE(folder.path().empty());
        const unsigned char key[16] = {7, 1, 4, 9, 2, 8, 3, 6, 5, 0, 11, 13, 12, 15, 14, 10};
        setStoredValueKey(key);
        zekApplication& application = getApplication();
        application.setEditionNames(&names);
        application.setFolders(folder.text(), folder.text() + u"/images",
                               folder.fileText("QuvoCellular.ini"));
        zekString path = folder.fileText("QuvoCellular.db");
        db.SetConnectionType(kConnectionSqlite);
        db.createDatabase(path, u"", u"", u"", u"", u"", 0);
        ASSERT_EQ(db.connect(path, u"", u"", u"", u"", u"", 0), 1);
        application.setDatabase(&db);
        installRecordContext();
        setPasswordHashStrength(PasswordHashStrength::Minimum);
        // Set ahead of createDatabaseSchema, along with the hash strength, so both are in force
        // while the schema is built.
        setAdministratorDefaults(u"TOLVE", u"TOLVE");
        ASSERT_EQ(createDatabaseSchema(&db), 1);
        application.setRightsServices(&rights);
        application.setCurrentUser(zekString(), zekString());
        clearCurrentUserPermissions();
        App_Software::getInstance()->setEditionCellular();
        App_Software::getInstance()->setFulfillmentEnabled(0);
    }
    void TearDown() override {
        zekApplication& application = getApplication();
        application.setCurrentUser(zekString(), zekString());
        clearCurrentUserPermissions();
        application.setRightsServices(nullptr);
        // Closed while the application still holds the pointer, which is cleared on the next line.
        db.close();
        application.setDatabase(nullptr);
        application.setEditionNames(nullptr);
        App_Software::getInstance()->setEditionCellular();
        App_Software::getInstance()->setFulfillmentEnabled(0);
        clearStoredValueKey();
    }

    // An active employee; the rights named are "Y". Answers the zekuid.
    zekString addEmployee(const zekString& userName, const zekString& password, const zekString& location,
                          std::initializer_list<const char16_t*> rightsGiven = {},
                          bool withRightsRow = true) {
        Employee employee;
        employee.FirstName = userName;
        employee.LastName = u"Clerk";
        employee.UserName = userName;
        employee.Password = password;
        employee.LocationNumber = location;
        zekString message;
        // EXPECT rather than ASSERT, because ASSERT returns without a value and does not compile
        // in a function that returns one.
        EXPECT_EQ(employee.save(message), 1) << utf8(message);
        // With withRightsRow false, rightsGiven is ignored and no permissions record is saved
        // here.
        if (withRightsRow) setRights(employee.zekuid, rightsGiven);
        return employee.zekuid;
    }

    void setRights(const zekString& employeeId, std::initializer_list<const char16_t*> rightsGiven) {
        setRights(employeeId, std::vector<const char16_t*>(rightsGiven));
    }
    // Replaces rights instead of adding to them: only the ids of the loaded record go into a new
    // one, so a right granted by an earlier call is not copied over. Each entry must be a column
    // name of EmployeePermissions, since it is spliced into the UPDATE.
    void setRights(const zekString& employeeId, const std::vector<const char16_t*>& rightsGiven) {
        EmployeePermissions permissions;
        permissions.loadByEmployeeId(employeeId);
        EmployeePermissions fresh;
        fresh.zekuid = permissions.zekuid;
        fresh.NativeID = permissions.NativeID;
        fresh.EmployeeID = employeeId;
        zekString message;
        EXPECT_EQ(fresh.save(message), 1) << utf8(message);
        for (const char16_t* right : rightsGiven)
            sql("UPDATE EmployeePermissions SET " + utf8(right) + " = 'Y' WHERE EmployeeID = '" +
                utf8(employeeId) + "'");
    }

    void sql(const std::string& statement) {
        // ASSERT leaves only this helper, so the caller carries on after a failed statement, with
        // the test already marked as failed.
        ASSERT_EQ(db.executeSql(zekString::utf8ToWide(statement)), 1) << statement;
    }

    std::string scalar(const std::string& query, const char* noRow = "<none>") {
        // The qualification is needed: a bare scalar would find this member, which hides the
        // namespace function.
        return shelltest::scalar(db, query, noRow);
    }
    // How many rows the table holds.
    int rowsIn(const std::string& table) { return std::stoi(scalar("SELECT COUNT(*) FROM " + table)); }

    std::vector<std::string> captions() const {
        std::vector<std::string> out;
        for (const apptest::MessageLog::Box& box : messages.boxes) out.push_back(box.caption);
        return out;
    }

    // Members are built in this order and destroyed in reverse, so the platform scope outlasts the
    // others and db is gone before folder.
    FakePlatformScope scope;
    apptest::DataFolder folder;
    apptest::EditionNames names;
    apptest::MessageLog messages;
    zekDatabase db;
    CurrentUserRightsCheck rights;
};

} // namespace shelltest
