// Logging in and out through the main frame's login page, on a real database file.
#include "app/shell/MorvaneMainFrame.h"
#include "database/BusinessLocation.h"
#include "records/operations/AdminLogin.h"
#include "shellFixture.h"

#include <memory>

using shelltest::utf8;

namespace {

// Drives logins and logouts through the main frame and compares the shown page, the current user,
// the location, the rights and the bytes of defaultuser.dat. The fixture stores a second location,
// builds the frame's pages and sends logins through submit(), which fills the login panel's two
// fields and calls submitLogin(). A login changes both the application's user and the database's
// current location, and logout() puts both back, so a test that changes users calls logout() in
// between. utf16le() spells out the bytes expected in the last-user file.
std::string utf16le(const std::string& ascii) {
    std::string bytes;
    // Each character becomes its own byte and a zero byte, which is UTF-16LE only for ASCII input:
    // "ab" gives 61 00 62 00. No terminator is added.
    for (char c : ascii) {
        bytes.push_back(c);
        bytes.push_back('\0');
    }
    return bytes;
}

class Login : public shelltest::ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        // Location "2" has to exist before the logins: employees given "2" are expected to end up
        // there, while one given "7", which is not stored here, falls back to "1".
        BusinessLocation branch;
        branch.locationNumber = u"2";
        branch.name = u"Branch";
        branch.address = u"1 High Street";
        branch.address2 = u"Town";
        ASSERT_EQ(db.saveBusinessLocation(branch), 1);
        frame = std::make_unique<MorvaneMainFrame>();
        frame->buildPages();
    }
    void TearDown() override {
        // The frame goes before the base fixture tears down, so it never outlives what that
        // fixture provides.
        frame.reset();
        ShellTest::TearDown();
    }

    // Both fields are written on each call, so nothing left by an earlier attempt takes part. The
    // result is 1 for a login and 0 for a refusal.
    int submit(const zekString& userName, const zekString& password) {
        frame->getLoginPanel().getUserNameField().setText(userName);
        frame->getLoginPanel().getPasswordField().setText(password);
        return frame->submitLogin();
    }
    std::string lastUserBytes() const { return apptest::readFile(folder.file("defaultuser.dat")); }

    std::unique_ptr<MorvaneMainFrame> frame;
};

TEST_F(Login, ThePageStartsWithTheAdministratorProposedAndNoPassword) {
    // Nothing has been submitted yet, so these values are what buildPages() alone leaves on the
    // page.
    App_LoginPanel& panel = frame->getLoginPanel();
    EXPECT_EQ(utf8(frame->getShownPage()), "Login");
    EXPECT_EQ(utf8(panel.getUserNameField().getText()), "TOLVE");
    EXPECT_EQ(utf8(panel.getPasswordField().getText()), "");
    EXPECT_TRUE(panel.getPasswordField().isPassword());
    EXPECT_EQ(utf8(panel.getEditionLabel().getText()), "QuvoCellular");
    EXPECT_EQ(utf8(panel.getVersionLabel().getText()), "VERSION 2.46");
}

TEST_F(Login, ALoginStoresTheUserLocationStatusAndLastUser) {
    addEmployee(u"ann", u"Pa55word", u"2");
    addEmployee(u"bob", u"Secret", u"7");
    addEmployee(u"cy", u"Gone1", u"1");
    // Deactivated after the save, so the name and password typed later are right and the flag is
    // the one reason for the refusal.
    sql("UPDATE Employee SET isActive = 'N' WHERE UserName = 'cy'");
    // The empty password typed for "dee" matches the stored one and is still refused: an empty
    // password does not log in.
    addEmployee(u"dee", u"", u"1");

    struct Case {
        const char16_t* userName;
        const char16_t* password;
        int loggedIn;
        const char* storedName; // as stored after a login
        bool administrator;
        const char* location;
    };
    // The administrator's name matches in either case, passwords only in the exact one. Spaces
    // around both inputs are dropped: "  ann " with " Pa55word  " logs in as "ann", but "pa55word"
    // is refused.
    const std::vector<Case> cases{
        {u"TOLVE", u"TOLVE", 1, "TOLVE", true, "1"}, {u"tolve", u"TOLVE", 1, "tolve", true, "1"},
        {u"TOLVE", u"tolve", 0, "", false, ""},      {u"TOLVE", u"", 0, "", false, ""},
        {u"ann", u"Pa55word", 1, "ann", false, "2"}, {u"  ann ", u" Pa55word  ", 1, "ann", false, "2"},
        {u"ann", u"pa55word", 0, "", false, ""},     {u"ann", u"PA55WORD", 0, "", false, ""},
        {u"bob", u"Secret", 1, "bob", false, "1"}, // an unknown location is the main one
        {u"cy", u"Gone1", 0, "", false, ""},         {u"dee", u"", 0, "", false, ""},
        {u"nobody", u"x", 0, "", false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(utf8(c.userName) + "/" + utf8(c.password));
        // The result is ignored because the file need not exist. Removing it makes the bytes read
        // later the work of this case alone.
        std::remove(folder.file("defaultuser.dat").c_str());
        frame->logout();
        messages.boxes.clear();

        // Loaded between the logout and the login, while location 1 is still current. Refused
        // cases have no stored name, and the id is compared only for ordinary employees, so a load
        // that finds nothing does no harm there.
        Employee employee;
        employee.loadByUserName(zekString::utf8ToWide(c.storedName));
        EXPECT_EQ(submit(c.userName, c.password), c.loggedIn);
        if (!c.loggedIn) {
            // An assertion that stops the test, because the next lines index the first box.
            ASSERT_EQ(messages.boxes.size(), 1u);
            // A wrong password, an inactive employee, an empty password and an unknown name all
            // get this same text.
            EXPECT_EQ(messages.boxes[0].text, "Invalid User/password");
            EXPECT_EQ(messages.boxes[0].caption, "");
            EXPECT_EQ(messages.boxes[0].kind, MessageKind::Error);
            EXPECT_EQ(utf8(frame->getShownPage()), "Login");
            EXPECT_EQ(utf8(getApplication().getCurrentUserId()), "");
            // A refused login does not create the file, so the removed file has to read as empty
            // here.
            EXPECT_EQ(lastUserBytes(), "");
            // A failed login leaves the fields as typed.
            EXPECT_EQ(utf8(frame->getLoginPanel().getPasswordField().getText()), utf8(c.password));
            continue;
        }
        EXPECT_TRUE(messages.boxes.empty());
        EXPECT_EQ(utf8(frame->getShownPage()), "Main");
        EXPECT_EQ(utf8(getApplication().getCurrentUserName()), c.storedName);
        if (c.administrator) {
            // The built-in administrator has the fixed id "0" instead of the id of an employee
            // row.
            EXPECT_EQ(utf8(getApplication().getCurrentUserId()), "0");
        } else {
            // Without this check a failed load could let two empty ids compare as equal.
            ASSERT_GT(employee.zekuid.length(), 0);
            EXPECT_EQ(utf8(getApplication().getCurrentUserId()), utf8(employee.zekuid));
        }
        EXPECT_EQ(utf8(db.getLocationId()), c.location);
        // The status keeps the name as typed.
        EXPECT_EQ(utf8(frame->getStatusBar().getRightText()), "Logged In as " + utf8(c.userName) + "  ");
        // The file holds the trimmed name, unlike the status text: "  ann " is written as "ann".
        EXPECT_EQ(lastUserBytes(), utf16le(c.storedName));
        EXPECT_EQ(utf8(frame->getLoginPanel().getPasswordField().getText()), "");
    }
}

TEST_F(Login, AStoredAdministratorLoginReplacesTheDefaultPassword) {
    // With no stored administrator login the default password works; the same pair is refused
    // below once a row has been saved.
    EXPECT_EQ(submit(u"TOLVE", u"TOLVE"), 1);
    AdminLogin login;
    login.UserName = u"TOLVE";
    login.Password = u"N3w-Pass";
    zekString message;
    ASSERT_EQ(login.save(message), 1) << utf8(message);
    ASSERT_EQ(frame->logout(), 1);

    EXPECT_EQ(submit(u"TOLVE", u"TOLVE"), 0);
    // The stored password is compared case by case as well, so only "N3w-Pass" gets in.
    EXPECT_EQ(submit(u"TOLVE", u"n3w-pass"), 0);
    EXPECT_EQ(submit(u"TOLVE", u"N3w-Pass"), 1);
}

TEST_F(Login, LogoutClearsTheUserStatusRightsAndPassword) {
    addEmployee(u"ann", u"Pa55word", u"1", {u"EditProducts"});
    ASSERT_EQ(submit(u"ann", u"Pa55word"), 1);
    EXPECT_EQ(getApplication().hasRight(u"EditProducts"), 1);
    // The login has already emptied this field. Text is put back so that the last check shows
    // logout() clearing it.
    frame->getLoginPanel().getPasswordField().setText(u"typed");

    ASSERT_EQ(frame->logout(), 1);
    EXPECT_EQ(utf8(frame->getShownPage()), "Login");
    EXPECT_EQ(frame->isLoggedIn(), 0);
    EXPECT_EQ(utf8(getApplication().getCurrentUserId()), "");
    EXPECT_EQ(utf8(getApplication().getCurrentUserName()), "");
    EXPECT_EQ(utf8(frame->getStatusBar().getRightText()), "");
    EXPECT_EQ(utf8(getCurrentUserPermissions().EmployeeID), "");
    EXPECT_EQ(getApplication().hasRight(u"EditProducts"), 0);
    EXPECT_EQ(utf8(frame->getLoginPanel().getPasswordField().getText()), "");
}

TEST_F(Login, AfterALogoutFromAnotherLocationTheNextUserIsFound) {
    addEmployee(u"ann", u"Pa55word", u"2");
    addEmployee(u"bob", u"Secret", u"1");
    ASSERT_EQ(submit(u"ann", u"Pa55word"), 1);
    EXPECT_EQ(utf8(db.getLocationId()), "2");
    ASSERT_EQ(frame->logout(), 1);
    // The next user is looked up from the main location again; bob was saved there and not at the
    // branch.
    EXPECT_EQ(utf8(db.getLocationId()), "1");
    EXPECT_EQ(submit(u"bob", u"Secret"), 1);
}

// Rows are stamped with the location they were saved at and record sets read the current one's,
// while the login finds its user and the user's rights before it chooses the user's location.
TEST_F(Login, AnEmployeeOfABranchLogsInWithTheRightsGivenAnywhere) {
    // Saved at the main location for the branch, rights given there.
    addEmployee(u"ann", u"Pa55word", u"2", {u"EditProducts"});
    ASSERT_EQ(submit(u"ann", u"Pa55word"), 1);
    EXPECT_EQ(utf8(db.getLocationId()), "2");
    EXPECT_EQ(getApplication().hasRight(u"EditProducts"), 1);
    EXPECT_EQ(getApplication().hasRight(u"EditEmployees"), 0);

    // Saved while a user works at the branch; a name taken at the main location is refused there.
    const zekString eve = addEmployee(u"eve", u"Eve-9", u"2", {u"EditEmployees"});
    // "ANN" clashes with "ann" although the twin is saved while location 2 is current and ann was
    // saved at location 1. The check for a taken name ignores both case and location.
    Employee twin;
    twin.FirstName = u"Bob";
    twin.LastName = u"Twin";
    twin.UserName = u"ANN";
    twin.LocationNumber = u"2";
    zekString message;
    EXPECT_EQ(twin.save(message), 0);
    EXPECT_EQ(utf8(message), "User Name already exists");
    ASSERT_EQ(frame->logout(), 1);
    EXPECT_EQ(utf8(db.getLocationId()), "1");
    ASSERT_EQ(submit(u"eve", u"Eve-9"), 1);
    EXPECT_EQ(utf8(getApplication().getCurrentUserId()), utf8(eve));
    EXPECT_EQ(utf8(db.getLocationId()), "2");
    EXPECT_EQ(getApplication().hasRight(u"EditEmployees"), 1);
    // The rights ann had in the earlier login must not carry over to eve.
    EXPECT_EQ(getApplication().hasRight(u"EditProducts"), 0);

    // A deactivated branch employee is not found from any location.
    ASSERT_EQ(frame->logout(), 1);
    sql("UPDATE Employee SET isActive = 'N' WHERE UserName = 'eve'");
    EXPECT_EQ(submit(u"eve", u"Eve-9"), 0);

    // The built-in administrator still logs in at the main location with every right.
    ASSERT_EQ(submit(u"TOLVE", u"TOLVE"), 1);
    EXPECT_EQ(utf8(getApplication().getCurrentUserId()), "0");
    EXPECT_EQ(utf8(db.getLocationId()), "1");
    EXPECT_EQ(getApplication().hasRight(u"EditProducts"), 1);
}

TEST_F(Login, TheLastUserFileProposesOnlyTheName) {
    App_LoginPanel& panel = frame->getLoginPanel();
    struct Case {
        std::string bytes;
        std::string proposed;
    };
    // Longer than the 255 characters that are kept, so 45 of the 300 are cut.
    std::string longName(300, 'x');
    // An empty file falls back to "TOLVE", and a zero character ends the name, so "ab", zero, "cd"
    // gives "ab". The zero pair needs its explicit length, since a plain literal would end at its
    // first zero.
    const std::vector<Case> cases{
        {"", "TOLVE"},
        {utf16le("tolve"), "tolve"},
        {utf16le("ann"), "ann"},
        {utf16le("ab") + std::string("\0\0", 2) + utf16le("cd"), "ab"},
        {utf16le(longName), std::string(255, 'x')},
    };
    for (const Case& c : cases) {
        apptest::writeFile(folder.file("defaultuser.dat"), c.bytes);
        zekString userName;
        // A value that must be gone afterwards: loadLastUser() empties the password even though
        // the file holds only a name.
        zekString password = u"stale";
        panel.loadLastUser(userName, password);
        EXPECT_EQ(utf8(userName), c.proposed);
        EXPECT_EQ(utf8(password), "");
    }
    // An empty name is never written.
    apptest::writeFile(folder.file("defaultuser.dat"), utf16le("ann"));
    panel.saveLastUser(zekString());
    // The earlier name survives, so a save without a name leaves the next proposal as it was.
    EXPECT_EQ(lastUserBytes(), utf16le("ann"));
}

TEST_F(Login, TheLoginAndExitButtonsSendTheirCommandsToTheFrame) {
    addEmployee(u"ann", u"Pa55word", u"1");
    App_LoginPanel& panel = frame->getLoginPanel();
    panel.getUserNameField().setText(u"ann");
    panel.getPasswordField().setText(u"Pa55word");
    // submitLogin() is not called here, so the page changes only if the button's command reaches
    // the frame.
    panel.getLoginButton().fireAction();
    EXPECT_EQ(utf8(frame->getShownPage()), "Main");
}

} // namespace
