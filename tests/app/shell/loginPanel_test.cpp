// The login page's tool bar (rebuild and export) and the frame's pages around it.
#include "app/shell/App_AdminLoginDialog.h"
#include "app/shell/MorvaneMainFrame.h"
#include "app/shell/screenServices.h"
#include "foundation/zekFile.h"
#include "records/operations/AdminLogin.h"
#include "shellFixture.h"
#include "ui/windowing/messageServices.h"

#include <memory>

using shelltest::utf8;

namespace {

// Stands in for the export screen: it notes the kind asked for and reports 1 without opening
// anything.
struct Exports : ISettingsScreens {
    std::vector<int> kinds;
    int showExportDatabase(zekComponent*, int kind) override {
        kinds.push_back(kind);
        return 1;
    }
};

// A front screen that counts what the frame tells it and keeps the two interfaces the frame hands
// over, so that a test can call back into the frame through admin and controller. Setting agree to
// 0 makes it refuse to be left.
struct FrontScreen : IFrontScreen {
    zekTablePanel panel;
    int logins = 0;
    int refreshes = 0;
    int agree = 1;
    AdminPanelListener* admin = nullptr;
    IAppController* controller = nullptr;
    zekComponent* getComponent() override { return &panel; }
    void setAdminPanelListener(AdminPanelListener* listener) override { admin = listener; }
    void setAppController(IAppController* appController) override { controller = appController; }
    void onLogin() override { ++logins; }
    int canLeave() override { return agree; }
    void refreshDashboard() override { ++refreshes; }
};

class LoginPage : public shelltest::ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        setSettingsScreens(&exports);
        frame = std::make_unique<MorvaneMainFrame>(&front);
        frame->buildPages();
        // Replaces the administrator prompt, so no dialog opens. The answer is read from the
        // fixture's fields at each call, which lets a test change them between commands. The
        // lambda holds this, so the panel must not use it after the fixture is gone.
        panel().setAdministratorPrompt([this](zekComponent*, zekString& userName, zekString& password) {
            ++prompts;
            userName = promptName;
            password = promptPassword;
            return promptConfirmed;
        });
    }
    void TearDown() override {
        frame.reset();
        setSettingsScreens(nullptr);
        ShellTest::TearDown();
    }
    App_LoginPanel& panel() { return frame->getLoginPanel(); }
    // Sends the command straight to the panel's handler, with the tool bar's own id as the source,
    // as if a tool bar button had been pressed.
    void toolBarCommand(int command) {
        ActionEvent event;
        event.setId(command);
        event.setSourceId(panel().getToolBar().getId());
        panel().actionPerformed(&event);
    }

    Exports exports;
    FrontScreen front;
    std::unique_ptr<MorvaneMainFrame> frame;
    int prompts = 0;
    zekString promptName;
    zekString promptPassword;
    int promptConfirmed = 1;
};

TEST_F(LoginPage, TheRebuildTellsWhetherItSucceeded) {
    // With the version row deleted, the check after the command has to rest on what the rebuild
    // itself wrote. The old text likewise shows that the message line is replaced.
    sql("DELETE FROM DatabaseVersion");
    panel().getMessageLine().setText(u"old");
    toolBarCommand(kRebuildDatabaseCommand);
    EXPECT_EQ(utf8(panel().getMessageLine().getText()), "Rebuilding the database completed successfully");
    EXPECT_TRUE(messages.boxes.empty());
    EXPECT_EQ(checkDatabaseVersion(kProgramVersion), 1);

    // A database that refuses every statement.
    db.close();
    toolBarCommand(kRebuildDatabaseCommand);
    // A failure is told in a box and the line is emptied, so the success text of the first run
    // can't linger beside it.
    EXPECT_EQ(utf8(panel().getMessageLine().getText()), "");
    ASSERT_EQ(messages.boxes.size(), 1u);
    EXPECT_EQ(messages.boxes[0].caption, "Database Error");
    EXPECT_EQ(messages.boxes[0].kind, MessageKind::Error);
    // Searching backwards from position 0 can match only at the start, so this tests the prefix
    // and leaves the database's own wording open.
    EXPECT_EQ(messages.boxes[0].text.rfind("Rebuilding the database failed: ", 0), 0u)
        << messages.boxes[0].text;
    EXPECT_EQ(messages.boxes[0].text.find('\n'), std::string::npos) << "the first problem only";
}

TEST_F(LoginPage, TheExportNeedsAnAdministrator) {
    shelltest::ScriptedMenus menus;
    addEmployee(u"boss", u"B0ss", u"1", {u"IsAdministrator"});
    addEmployee(u"ann", u"a1", u"1", {u"EditProducts"});
    struct Case {
        // The position picked in the menu, counted from 1; 0 means the menu was closed without a
        // choice.
        int choice;
        const char16_t* userName;
        const char16_t* password;
        int confirmed;
        int exportedKind;    // 0: none
        const char* caption; // the box shown, "" for none
    };
    // Positions 1 to 4 are passed on as the export kind: with " boss " and B0ss, choice 4 records
    // kind 4, so blanks around the name are ignored. The password b0ss is refused, so its case
    // counts, and ann is refused because she lacks IsAdministrator.
    const std::vector<Case> cases{
        {1, u"TOLVE", u"TOLVE", 1, 1, ""},
        {4, u" boss ", u"B0ss", 1, 4, ""},
        {2, u"boss", u"b0ss", 1, 0, "Unauthorized"},
        {3, u"ann", u"a1", 1, 0, "Unauthorized"},
        {1, u"TOLVE", u"", 1, 0, "Unauthorized"},
        {1, u"TOLVE", u"TOLVE", 0, 0, ""}, // the prompt cancelled
        {0, u"TOLVE", u"TOLVE", 1, 0, ""}, // the menu dismissed: no prompt
        {5, u"TOLVE", u"TOLVE", 1, 0, "Export to SQL Script"},
        {5, u"ann", u"a1", 1, 0, "Unauthorized"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.choice) + " " + utf8(c.userName));
        messages.boxes.clear();
        exports.kinds.clear();
        prompts = 0;
        menus.choices = {c.choice};
        promptName = c.userName;
        promptPassword = c.password;
        promptConfirmed = c.confirmed;
        toolBarCommand(kExportDatabaseCommand);
        // The menu comes before the prompt, so its entries are checked even for the case that
        // dismisses it.
        ASSERT_EQ(menus.shown.back(),
                  (std::vector<std::string>{"Export to SQL Server", "Export to MariaDB", "Export to DB2",
                                            "Export to Sqlite", "Export to SQL Script"}));
        EXPECT_EQ(prompts, c.choice == 0 ? 0 : 1);
        EXPECT_EQ(exports.kinds, c.exportedKind ? std::vector<int>{c.exportedKind} : std::vector<int>{});
        EXPECT_EQ(captions(), *c.caption ? std::vector<std::string>{c.caption} : std::vector<std::string>{});
        // Choice 5 gets this box only after the administrator has been accepted; ann gets
        // "Unauthorized" for the same choice. In neither case is the export screen called.
        if (std::string(c.caption) == "Export to SQL Script") {
            EXPECT_EQ(messages.boxes[0].text,
                      "No SQL script was written: exporting to an SQL script is not supported");
            EXPECT_EQ(messages.boxes[0].kind, MessageKind::Error);
        }
    }
}

TEST_F(LoginPage, TheFrameMovesBetweenItsPages) {
    // Building the pages has already registered the frame with the front screen in both roles; the
    // calls through front.admin and front.controller below rely on it.
    EXPECT_EQ(front.admin, frame.get());
    EXPECT_EQ(front.controller, frame.get());
    EXPECT_EQ(utf8(frame->getShownPage()), "Login");
    panel().getUserNameField().setText(u"TOLVE");
    panel().getPasswordField().setText(u"TOLVE");
    ASSERT_EQ(frame->submitLogin(), 1);
    EXPECT_EQ(front.logins, 1);
    EXPECT_EQ(utf8(frame->getShownPage()), "Main");
    EXPECT_EQ(utf8(frame->getCardPanel().getCurrentName()), "Main");

    front.admin->showAdminPanel(0);
    EXPECT_EQ(utf8(frame->getShownPage()), "Admin");
    frame->onExit(12345); // not the administration page: stays
    EXPECT_EQ(utf8(frame->getShownPage()), "Admin");
    ActionEvent exitEvent;
    // The frame leaves the administration page when the event carries the exit button's id, and
    // the front screen is refreshed once on the way back.
    exitEvent.setSourceId(frame->getAdminPanel().findButton(u"Exit Administration")->getId());
    frame->getAdminPanel().actionPerformed(&exitEvent);
    EXPECT_EQ(utf8(frame->getShownPage()), "Main");
    EXPECT_EQ(front.refreshes, 1);

    // A front screen that holds work keeps the user logged in.
    front.agree = 0;
    // Logging out asks canLeave first. On 0 it returns 0 and leaves both the page and the current
    // user as they were.
    EXPECT_EQ(front.controller->logout(), 0);
    EXPECT_EQ(utf8(frame->getShownPage()), "Main");
    EXPECT_EQ(utf8(getApplication().getCurrentUserId()), "0");
    front.agree = 1;
    EXPECT_EQ(front.controller->logout(), 1);
    EXPECT_EQ(utf8(frame->getShownPage()), "Login");

    // Logging in again builds nothing twice: the front screen is told once per login.
    panel().getPasswordField().setText(u"TOLVE");
    // Only the password was typed again, so this login also depends on the user name still being
    // there after the logout.
    ASSERT_EQ(frame->submitLogin(), 1);
    EXPECT_EQ(front.logins, 2);
}

} // namespace

namespace {

// Matches the signature the schema check calls for its warnings and turns each one into a message
// box, which the fixture records and captions() lists.
void warnInABox(const zekString& text, const zekString& title) {
    showWarningMessage(nullptr, text, title);
}

class VersionCheck : public shelltest::ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        setSchemaWarningFunction(&warnInABox);
    }
    void TearDown() override {
        // The hook is global, so it is cleared here to keep it from reaching later tests.
        setSchemaWarningFunction(nullptr);
        ShellTest::TearDown();
    }
};

TEST_F(VersionCheck, AnOutdatedDatabaseIsRebuiltOnTheLoginPageWhenTheWindowOpens) {
    struct Case {
        const char* stored;
        const char* caption; // "" for no box
        const char* message; // the login page's message line afterwards
        const char* after;
    };
    // The comparison with 2.46 has a tolerance. 2.4509 is 0.0091 below and gets rebuilt, while
    // 2.451 is 0.009 below and is left alone. Above it, 2.469 passes silently and 2.47 brings the
    // warning about older software. A newer database is never rewritten: 2.47 stays 2.47.
    const std::vector<Case> cases{
        {"2.45", "Warning", "Rebuilding the database completed successfully", "2.46"},
        {"2.4509", "Warning", "Rebuilding the database completed successfully", "2.46"},
        {"2.451", "", "", "2.451"},
        {"2.46", "", "", "2.46"},
        {"2.47", "You are running an older version of the software", "", "2.47"},
        {"2.469", "", "", "2.469"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        // This changes an existing row, so the fixture's database must already hold one; with an
        // empty table nothing would be stored.
        sql(std::string("UPDATE DatabaseVersion SET VersionNo = '") + c.stored + "'");
        messages.boxes.clear();
        // A new frame for each case starts with its own message line, so a success text from the
        // case before can't be mistaken for this one's. It gets no front screen, as only the login
        // page is looked at.
        MorvaneMainFrame frame;
        frame.buildPages();
        WindowEvent opened;
        // The version must be stored before this call, since opening the window is what sets off
        // the check and any rebuild.
        frame.onOpened(opened);
        EXPECT_EQ(captions(), *c.caption ? std::vector<std::string>{c.caption} : std::vector<std::string>{});
        EXPECT_EQ(utf8(frame.getLoginPanel().getMessageLine().getText()), c.message);
        int rows = 0;
        // Reads the stored version back from the table itself, so the result doesn't rest on the
        // message alone. The recordset is closed in each round because the cases share one
        // database.
        EXPECT_EQ(db.RecordsetCreate(rows), 1);
        db.RecordsetOpen(rows, u"DatabaseVersion", u"", 1);
        zekString version;
        db.RecordsetMoveFirst(rows);
        db.RecordsetGetFieldValue(rows, u"VersionNo", version);
        db.RecordsetClose(rows);
        EXPECT_EQ(utf8(version), c.after);
    }
}

} // namespace

TEST(AdministratorPrompt, AsksForANameAndAHiddenPassword) {
    // Declared before the dialog so that it is destroyed after it; the dialog needs the fake
    // platform for its whole life.
    FakePlatformScope scope;
    App_AdminLoginDialog dialog;
    EXPECT_EQ(dialog.getTitle().toUtf8(), "Administrator Login");
    EXPECT_TRUE(dialog.getPasswordField().isPassword());
    EXPECT_FALSE(dialog.getUserNameField().isPassword());
    // Until someone confirms, the dialog counts as cancelled.
    EXPECT_EQ(dialog.isConfirmed(), 0);
    EXPECT_EQ(dialog.isDefaultActionOnEnter(), 1);
    EXPECT_EQ(dialog.isCancelActionOnEscape(), 1);
}
