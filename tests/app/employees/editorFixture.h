#pragma once

// The employee editor and the change of password over the shell's schema-built SQLite file: the
// built-in administrator logged in, a defaults file of this test's own with the employees'
// default password, and the dialog open on top reachable from scripted steps.

#include "app/shell/screenServices.h"
#include "app/shell/shellFixture.h"
#include "records/core/Customer.h"
#include "ui/dialogs/zekIncrementalSearchDialog.h"
#include "ui/windowing/programDefaults.h"
#include "ui/windowing/zekFrame.h"

#include <functional>
#include <string>

namespace editortest {

using shelltest::utf8;

inline constexpr const char16_t* kDefaultPassword = u"Default-Pass-7";

// Records the "+" buttons' calls; each one can add a row as the real screen would.
class RecordingInventory : public IInventoryScreens {
public:
    int showDepartments(zekComponent*, int mode, int second) override {
        calls.push_back("departments " + std::to_string(mode) + " " + std::to_string(second));
        if (onCall) onCall();
        return answer;
    }
    std::vector<std::string> calls;
    std::function<void()> onCall;
    int answer = 0;
};

class RecordingSettings : public ISettingsScreens {
public:
    int showGenericTypes(zekComponent*, const zekString& listName, const zekString& title,
                         const zekString& itemCaption, int width, int height) override {
        calls.push_back(utf8(listName) + "|" + utf8(title) + "|" + utf8(itemCaption) + "|" +
                        std::to_string(width) + "x" + std::to_string(height));
        if (onCall) onCall();
        return 0;
    }
    std::vector<std::string> calls;
    std::function<void()> onCall;
};

class EditorTest : public shelltest::ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        previousDefaults = getProgramDefaultsFile();
        apptest::writeFile(folder.file("defaults.ini"),
                           "[Administrator]\nUserName=TOLVE\nPassword=TOLVE\n[Employee]\nDefaultPassword=" +
                               utf8(kDefaultPassword) + "\n");
        setProgramDefaultsFile(folder.fileText("defaults.ini"));
        logInAdministrator();
    }
    void TearDown() override {
        setProgramDefaultsFile(previousDefaults);
        ShellTest::TearDown();
    }

    void logInAdministrator() { logIn(u"0", u"TOLVE"); }
    void logIn(const zekString& id, const zekString& userName) {
        getApplication().setCurrentUser(id, userName);
        reloadCurrentUserPermissions();
    }

    // The window opened last that is still there, as the wanted kind (null when it is another).
    template <class T> T* top() {
        if (scope.platform.live.empty()) return nullptr;
        return dynamic_cast<T*>(scope.platform.live.back()->getUserData());
    }
    // Runs the step once the next modal loop pumps.
    void then(std::function<void()> step) { scope.platform.then(std::move(step)); }

    // The next step picks the record of that key in the picker the step before opened.
    void thenPick(const zekString& key) {
        then([this, key] {
            auto* picker = top<zekIncrementalSearchDialog>();
            ASSERT_NE(picker, nullptr) << "the picker is open";
            picker->showAllRecords();
            for (std::int64_t row = 0; row < picker->grid.getRowCount(); ++row) {
                zekString id;
                picker->grid.getValue(row, u"zekuid", id);
                if (id != key) continue;
                picker->grid.selectRow(row);
                picker->selectCurrentRow();
                return;
            }
            ADD_FAILURE() << "record not listed in the picker";
            picker->cancelAction();
        });
    }

    // Saves a customer of that name; more fills in what the test needs beside it.
    zekString addCustomer(const zekString& first, const zekString& last,
                          const std::function<void(Customer&)>& more = {}) {
        Customer customer;
        customer.FirstName = first;
        customer.LastName = last;
        if (more) more(customer);
        zekString message;
        EXPECT_EQ(customer.save(message), 1) << utf8(message);
        return customer.zekuid;
    }

    zekFrame owner;
    zekString previousDefaults;
};

} // namespace editortest
