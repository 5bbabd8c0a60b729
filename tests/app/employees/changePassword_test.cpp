// The change of password over a schema-built SQLite file: every message, what is stored for an
// employee and for the built-in administrator, and the login that the new password opens.
#include "app/employees/App_ChangePassword.h"
#include "app/shell/App_LoginPanel.h"
#include "editorFixture.h"
#include "records/operations/AdminLogin.h"

namespace {

using shelltest::utf8;

// Runs the real dialog against stored rows and then asks the login check which passwords hold, so
// the tests do not depend on how a password is stored.
class ChangePassword : public editortest::EditorTest {
protected:
    void SetUp() override {
        EditorTest::SetUp();
        ann = addEmployee(u"ann", u"Ann-Pass1", u"1");
    }
    struct Typed {
        const char16_t* userName;
        const char16_t* current;
        const char16_t* fresh;
        const char16_t* confirmation;
    };
    // Types into the dialog and presses OK; whether the dialog was still open afterwards.
    bool change(const Typed& typed, std::string* prefilled = nullptr) {
        // showModal returns once the dialog has closed, and the queued step runs while it is open,
        // so the step may capture these locals by reference. The prefilled name is read before the
        // typed one replaces it.
        App_ChangePassword dialog;
        bool open = false;
        then([&] {
            if (prefilled) *prefilled = utf8(dialog.userName.getText());
            dialog.userName.setText(typed.userName);
            dialog.currentPassword.setText(typed.current);
            dialog.newPassword.setText(typed.fresh);
            dialog.confirmPassword.setText(typed.confirmation);
            dialog.okButton.fireAction();
            // After an accepted change the dialog is no longer the top one. After a refusal it
            // still is, and it must be cancelled here or showModal would not return.
            open = top<App_ChangePassword>() == &dialog;
            if (open) dialog.cancelButton.fireAction();
        });
        dialog.showModal(&owner);
        return open;
    }
    // Uses the same check as the login and gives its result: 1 for a match, 0 for a wrong
    // password. The employee it fills in is dropped.
    int logsIn(const zekString& userName, const zekString& password) {
        Employee employee;
        return verifyUserPassword(userName, password, employee);
    }
    zekString ann;
};

TEST_F(ChangePassword, RefusalsKeepTheDialogOpenAndEveryRowUnchanged) {
    // The row exists and its password is right, but it is inactive; the dialog must answer exactly
    // as for a name that does not exist.
    sql("UPDATE Employee SET IsActive = 'N' WHERE zekuid = '" + utf8(addEmployee(u"gone", u"Gone-1", u"1")) +
        "'");
    const char* wrong = "Invalid password. Please re-enter your old password.";
    struct Case {
        Typed typed;
        std::string caption;
        std::string text;
    };
    // The rows follow the order of the checks: user name, loading the user, current password, new
    // password, confirmation. Each row passes the checks before the one it tests, so its message
    // shows which check refused it. A new password of blanks counts as empty.
    const std::vector<Case> cases = {
        {{u"   ", u"Ann-Pass1", u"New-1", u"New-1"}, "", "You did not enter a user name."},
        {{u"nobody", u"x", u"New-1", u"New-1"},
         "Database Error",
         "Error loading the information of the selected user!"},
        {{u"gone", u"Gone-1", u"New-1", u"New-1"},
         "Database Error",
         "Error loading the information of the selected user!"},
        {{u"ann", u"ann-pass1", u"New-1", u"New-1"}, "", wrong},  // letter case counts, as at login
        {{u"ann", u"Ann-Pass1 ", u"New-1", u"New-1"}, "", wrong}, // typed as it stands
        {{u"ann", u"", u"New-1", u"New-1"}, "", wrong},
        {{u"tolve", u"tolve", u"New-1", u"New-1"}, "", wrong},
        {{u"ann", u"Ann-Pass1", u"", u""}, "", "You did not enter a new password."},
        {{u"ann", u"Ann-Pass1", u"   ", u"   "}, "", "You did not enter a new password."},
        {{u"ann", u"Ann-Pass1", u"New-1", u"New-2"},
         "",
         "The (confirm) password you entered does not match the new password."},
    };
    for (const Case& c : cases) {
        messages.boxes.clear();
        EXPECT_TRUE(change(c.typed)) << utf8(c.typed.userName);
        // ASSERT, since the lines below read the first box; a missing or second message ends the
        // test.
        ASSERT_EQ(messages.boxes.size(), 1u) << utf8(c.typed.userName);
        EXPECT_EQ(messages.boxes[0].kind, MessageKind::Warning);
        EXPECT_EQ(messages.boxes[0].caption, c.caption) << utf8(c.typed.userName);
        EXPECT_EQ(messages.boxes[0].text, c.text) << utf8(c.typed.userName) << "/" << utf8(c.typed.current);
    }
    // The old password still opens the login, and the refused try as "tolve" has not created an
    // administrator row.
    EXPECT_EQ(logsIn(u"ann", u"Ann-Pass1"), 1);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM AdminLogin"), "0");
}

TEST_F(ChangePassword, AnEmployeesNewPasswordIsStoredTrimmedAsTypedAndOpensTheNextLogin) {
    std::string prefilled;
    // Must come before the dialog is built, which takes its prefilled user name from the current
    // user.
    getApplication().setCurrentUser(ann, u"ann");
    // The confirmation may differ in letter case; the new password field is what counts.
    EXPECT_FALSE(change({u" ann ", u"Ann-Pass1", u"  Brand-New  ", u"BRAND-NEW"}, &prefilled));
    EXPECT_EQ(prefilled, "ann");
    ASSERT_EQ(messages.boxes.size(), 1u);
    EXPECT_EQ(messages.boxes[0].caption, "Password change confirmed");
    EXPECT_EQ(messages.boxes[0].text,
              "Your password has been changed. The new password becomes effective on your next login.");
    // "  Brand-New  " is stored as "Brand-New": the outer blanks go, the letter case stays. The
    // user name " ann " was trimmed as well, or the employee would not have been found.
    EXPECT_EQ(logsIn(u"ann", u"Brand-New"), 1);
    EXPECT_EQ(logsIn(u"ann", u"BRAND-NEW"), 0);
    EXPECT_EQ(logsIn(u"ann", u"Ann-Pass1"), 0);
}

TEST_F(ChangePassword, AnEmployeeRowThatFailsItsOwnChecksKeepsItsPassword) {
    // Emptied directly in the database, past the record's checks. The current password still
    // matches, so the refusal comes from saving the row.
    sql("UPDATE Employee SET LocationNumber = '' WHERE zekuid = '" + utf8(ann) + "'");
    EXPECT_TRUE(change({u"ann", u"Ann-Pass1", u"New-1", u"New-1"}));
    ASSERT_EQ(messages.boxes.size(), 1u);
    EXPECT_EQ(messages.boxes[0].text, "Error updating the password.");
    EXPECT_EQ(logsIn(u"ann", u"Ann-Pass1"), 1);
}

TEST_F(ChangePassword, TheAdministratorStartsFromTheDefaultPasswordAndGetsItsRowAsTyped) {
    // With no AdminLogin row yet, the default password is what counts, in capitals; the user name
    // may be typed in any case.
    EXPECT_FALSE(change({u"tolve", u"TOLVE", u"Admin-2", u"Admin-2"}));
    ASSERT_EQ(messages.boxes.size(), 1u);
    EXPECT_EQ(messages.boxes[0].caption, "Password change confirmed");
    // Count and name in one text: "1tolve" means a single row that keeps the name as it was typed.
    EXPECT_EQ(scalar("SELECT COUNT(*) || UserName FROM AdminLogin"), "1tolve");
    AdminLogin login;
    ASSERT_EQ(login.loadFirstActive(), 1);
    EXPECT_EQ(login.verifyPassword(u"Admin-2"), 1);
    EXPECT_EQ(login.verifyPassword(u"TOLVE"), 0);
    // Once stored, the default no longer holds; a second change updates the one row.
    messages.boxes.clear();
    EXPECT_TRUE(change({u"TOLVE", u"TOLVE", u"Admin-3", u"Admin-3"}));
    EXPECT_FALSE(change({u"TOLVE", u"Admin-2", u"Admin-3", u"Admin-3"}));
    // Still one row, now with the name in capitals: the second change wrote over the first row and
    // took over the new spelling.
    EXPECT_EQ(scalar("SELECT COUNT(*) || UserName FROM AdminLogin"), "1TOLVE");
}

} // namespace
