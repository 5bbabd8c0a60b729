/*
 * Runs the login page and decides whether credentials are valid. Clicks on the two buttons and the
 * tool bar all arrive in actionPerformed: login and exit go on as commands to the panel's own
 * handler, while rebuilding and exporting the database are carried out here. The free functions at
 * the end hold the credential rules; verifyAdministrator builds on verifyUserPassword and guards
 * the export. The last user's name passes between runs through a small file that saveLastUser
 * writes and readLastUser decodes, so those two must agree on the byte format.
 */
#include "app/shell/App_LoginPanel.h"

#include "app/shell/App_AdminLoginDialog.h"
#include "app/shell/App_Software.h"
#include "app/shell/currentUserRights.h"
#include "app/shell/screenServices.h"
#include "database/IDatabase.h"
#include "foundation/zekFile.h"
#include "records/core/Employee.h"
#include "records/operations/AdminLogin.h"
#include "records/operations/EmployeePermissions.h"
#include "records/operations/adminDefaults.h"
#include "records/operations/schemaBuilder.h"
#include "ui/windowing/messageServices.h"
#include "ui/windowing/zekApplication.h"
#include "ui/windowing/zekPopupMenu.h"

#include <vector>

namespace {

constexpr int F = zekTablePanel::FILL;
// A reader takes at most 255 code units of the last-user file.
constexpr std::size_t kLastUserBytes = 510;

constexpr int kAlignLeft = 0;
constexpr int kAlignRight = 2;
constexpr int kAlignCentred = 4;

zekString imagePath(const char16_t* name) {
    return getApplication().getImagesFolder() + u"/" + name;
}

void addColumns(zekTablePanel& panel, std::initializer_list<int> sizes) {
    for (int size : sizes) panel.addColumn(size, 0);
}

void addRows(zekTablePanel& panel, std::initializer_list<int> sizes) {
    for (int size : sizes) panel.addRow(size, 0);
}

// The length test comes first so that, with no default name configured, an empty user name is not
// taken for the administrator.
int isAdministratorName(const zekString& userName) {
    zekString administrator = getAdministratorDefaultUserName();
    return administrator.length() > 0 && administrator.equalsNoCase(userName) ? 1 : 0;
}

// Decodes the file as 16-bit units, low byte first: the bytes 41 01 give the unit 0x0141. The
// buffer starts zeroed, so the first unit the file did not fill ends the name; a file that fills
// the buffer ends it after 510 / 2 = 255 units.
zekString readLastUser() {
    std::vector<unsigned char> bytes(kLastUserBytes, 0);
    // A shorter file reads what it holds; the rest stays zero.
    zekFile::readBytes(lastUserFilePath(), bytes.data(), bytes.size());
    zekString name;
    for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
        char16_t unit = static_cast<char16_t>(bytes[i] | (bytes[i + 1] << 8));
        if (unit == 0) break;
        name.appendChar(unit);
    }
    return name;
}

// Returns the first line that is not empty, so "\nA\nB" gives "A". Text without such a line comes
// back unchanged.
zekString firstLine(const zekString& text) {
    std::vector<zekString> lines;
    text.splitBySeparator(u"\n", lines);
    for (const zekString& line : lines)
        if (line.length() > 0) return line;
    return text;
}

} // namespace

zekString lastUserFilePath() {
    return getApplication().getDataFolder() + u"/defaultuser.dat";
}

App_LoginPanel::App_LoginPanel() {
    administratorPrompt = [](zekComponent* owner, zekString& userName, zekString& password) {
        App_AdminLoginDialog dialog;
        dialog.showModal(owner);
        // After a cancel the caller's two texts stay as they were.
        if (!dialog.isConfirmed()) return 0;
        userName = dialog.getUserName();
        password = dialog.getPassword();
        return 1;
    };
}

App_LoginPanel::~App_LoginPanel() = default;

// The version has to be stored first because build copies it into versionLabel. Call this once per
// panel: layoutPanels adds columns, rows and tool buttons without removing earlier ones.
void App_LoginPanel::setup(const zekString& text) {
    version = text;
    build();
    layoutPanels();
}

void App_LoginPanel::build() {
    App_Software* software = App_Software::getInstance();
    loginButton.setText(u"Login");
    loginButton.setImage(imagePath(u"login.gif"), 0);
    exitButton.setText(u"Exit");
    exitButton.setImage(imagePath(u"exit.gif"), 0);

    editionLabel.setText(software->getEditionName());
    editionLabel.setAlignment(kAlignCentred);
    editionLabel.setFont(u"Arial", 24, 1, 0);
    editionLabel.setForegroundColor(zekColor(51, 102, 151));
    versionLabel.setText(u"VERSION " + version);
    versionLabel.setAlignment(kAlignCentred);
    versionLabel.setFont(u"Arial", 9, 1, 0);
    userNameCaption.setText(u"U S E R N A M E");
    userNameCaption.setAlignment(kAlignCentred);
    userNameCaption.setFont(u"Arial", 10, 1, 0);
    passwordCaption.setText(u"P A S S W O R D");
    passwordCaption.setAlignment(kAlignCentred);
    passwordCaption.setFont(u"Arial", 10, 1, 0);
    messageLine.setText(zekString());
    messageLine.setAlignment(kAlignRight);
    messageLine.setFont(u"Arial", 12, 1, 0);
    messageLine.setForegroundColor(zekColor(0, 0, 255));

    // All three sources share this one handler, which tells them apart by source id.
    loginButton.setActionHandler(this);
    exitButton.setActionHandler(this);
    toolBar.setActionHandler(this);

    zekString userName;
    zekString password;
    loadLastUser(userName, password);
    userNameField.setText(userName);
    passwordField.setPassword();
    passwordField.setText(password);
}

void App_LoginPanel::layoutPanels() {
    // The filling columns on both sides keep the 900 wide middle column centred. The message line
    // and the tool bar span all three columns and so use the full width.
    addColumns(*this, {F, 900, F});
    addRows(*this, {F, 250, 50, 30, 30, 30, 80, 30, 50});
    add(&loginBox, 1, 1, 1, 1);
    add(&messageLine, 0, 7, 3, 1);
    add(&toolBar, 0, 8, 3, 1);

    // Column 2, 150 wide, stays empty as the gap between the title on the left and the credentials
    // on the right.
    addColumns(loginBox, {F, 250, 150, 200, F});
    addRows(loginBox, {F});
    loginBox.add(&titleBox, 1, 0, 1, 1);
    loginBox.add(&credentialsBox, 3, 0, 1, 1);

    addColumns(titleBox, {F, 200, F});
    addRows(titleBox, {50, 30, 30, 30, 10, 30, 45, F});
    titleBox.add(&editionLabel, 0, 0, 3, 1);
    titleBox.add(&versionLabel, 0, 1, 3, 1);

    // Captions and fields span all three columns; in row 7 the 10 wide middle column separates the
    // two buttons.
    addColumns(credentialsBox, {F, 10, F});
    addRows(credentialsBox, {F, 25, 25, 25, 25, 25, 15, 30, F});
    credentialsBox.add(&userNameCaption, 0, 1, 3, 1);
    credentialsBox.add(&userNameField, 0, 2, 3, 1);
    credentialsBox.add(&passwordCaption, 0, 3, 3, 1);
    credentialsBox.add(&passwordField, 0, 4, 3, 1);
    credentialsBox.add(&loginButton, 0, 7, 1, 1);
    credentialsBox.add(&exitButton, 2, 7, 1, 1);

    toolBar.setBorder(1);
    toolBar.setTitle(App_Software::getInstance()->getWebAddress());
    toolBar.addButton(u"Rebuild Database", kRebuildDatabaseCommand, imagePath(u"rebuilddatabase.gif"), 1, 2,
                      0);
    toolBar.addButton(u"Export Database", kExportDatabaseCommand, imagePath(u"exportdatabase.gif"), 1, 2, 0);
}

// The message line is emptied before the event is handled, so the outcome of an earlier rebuild
// does not linger beside a new action.
void App_LoginPanel::actionPerformed(ActionEvent* event) {
    if (!event) return;
    messageLine.setText(zekString());
    if (event->getSourceId() == loginButton.getId()) {
        fireToHandler(kLoginCommand);
    } else if (event->getSourceId() == exitButton.getId()) {
        fireToHandler(kExitCommand);
    } else if (event->getSourceId() == toolBar.getId()) {
        // Every tool button reports the tool bar's id as its source, so the event's own id has to
        // tell which one was pressed.
        if (event->getId() == kRebuildDatabaseCommand)
            rebuildDatabase();
        else if (event->getId() == kExportDatabaseCommand)
            exportDatabase(event);
    }
}

// Sends a new event with the panel as its source, so the handler needs to know the command but not
// the inner button. The event lives on the stack and is gone when this call returns; a handler
// must not keep the pointer.
void App_LoginPanel::fireToHandler(int command) {
    ActionEvent event;
    event.setId(command);
    event.setSourceId(getId());
    fireActionEvent(&event);
}

void App_LoginPanel::loadLastUser(zekString& userName, zekString& password) {
    zekString stored = readLastUser();
    userName = stored.length() > 0 ? stored : getAdministratorDefaultUserName();
    password = zekString();
}

// Writes two bytes per unit without a terminator, which readLastUser makes up for with its zeroed
// buffer. A name longer than 255 units is written whole but read back cut. An empty name returns
// at once and leaves the password field as it is, so a caller that needs it emptied must call
// clearPassword itself.
void App_LoginPanel::saveLastUser(const zekString& userName) {
    if (userName.length() == 0) return;
    std::vector<unsigned char> bytes;
    for (int i = 0; i < userName.length(); ++i) {
        char16_t unit = userName.charAt(i);
        bytes.push_back(static_cast<unsigned char>(unit & 0xFF));
        bytes.push_back(static_cast<unsigned char>(unit >> 8));
    }
    // A failed write is not reported: the next start proposes the administrator.
    zekFile::writeBytes(lastUserFilePath(), bytes.data(), bytes.size());
    passwordField.setText(zekString());
}

void App_LoginPanel::rebuildDatabase() {
    messageLine.setText(u"Rebuilding the Database, Please wait");
    // The build runs inside this call and holds up normal painting, so the waiting text is
    // repainted explicitly first.
    messageLine.repaint();
    zekApplication& application = getApplication();
    IDatabase* database = application.getDatabase();
    // This text is what the user sees when there is no database; otherwise the build gets the
    // variable to describe its own failure.
    zekString problem = u"there is no database";
    int built = 0;
    if (database) {
        // The build writes the version row only when every table is complete.
        built = createDatabaseSchema(database, problem);
    }
    if (built) {
        messageLine.setText(u"Rebuilding the database completed successfully");
        return;
    }
    messageLine.setText(zekString());
    // The log receives the whole problem text, the message box just its first non-empty line.
    application.writeLog(u"Rebuilding the database failed: " + problem);
    ::showErrorMessage(this, u"Rebuilding the database failed: " + firstLine(problem), u"Database Error");
}

// A cancelled prompt answers 0 silently, while wrong credentials also show an error box. The texts
// are trimmed as in the frame's logIn, so the same typing is accepted in both places.
int App_LoginPanel::administratorConfirmed() {
    zekString userName;
    zekString password;
    if (!administratorPrompt || !administratorPrompt(this, userName, password)) return 0;
    userName.trim();
    password.trim();
    if (verifyAdministrator(userName, password)) return 1;
    ::showErrorMessage(this, u"You do not have the proper permissions to access this feature",
                       u"Unauthorized");
    return 0;
}

void App_LoginPanel::exportDatabase(ActionEvent* event) {
    zekPopupMenu menu;
    menu.addItem(u"Export to SQL Server", 1);
    menu.addItem(u"Export to MariaDB", 2);
    menu.addItem(u"Export to DB2", 3);
    menu.addItem(u"Export to Sqlite", 4);
    menu.addItem(u"Export to SQL Script", 5);
    // The event's position is relative to the tool bar, but the menu is placed in screen
    // coordinates.
    zekPoint point(event->x, event->y);
    toolBar.clientToScreen(point);
    int chosen = menu.show(point.x, point.y, getWindow());
    // The menu comes before the administrator prompt, so somebody who dismisses it is not asked
    // for a password.
    if (chosen < 1 || chosen > 5) return;
    // The export copies the whole database: only an administrator may take it.
    if (!administratorConfirmed()) return;
    if (chosen == 5) {
        ::showErrorMessage(this, u"No SQL script was written: exporting to an SQL script is not supported",
                           u"Export to SQL Script");
        return;
    }
    // Only the choices 1 to 4 get here, and the number itself names the target system to the
    // export screen.
    settingsScreens().showExportDatabase(this, chosen);
}

// The administrator's name is decided entirely in its own branch: if the password fails there, the
// employee table is not tried, so an employee row with that user name cannot log in through this
// function. The caller's record is written only after the password has matched; every refusal
// leaves it untouched.
int verifyUserPassword(const zekString& userName, const zekString& password, Employee& employee) {
    if (password.length() == 0) return 0;
    if (isAdministratorName(userName)) {
        AdminLogin login;
        // This flag separates a table that was read but holds no active row, where the default
        // password applies, from one that could not be read.
        int opened = 0;
        // Without a stored row the record keeps the default password; a table that cannot be
        // read refuses.
        if (!login.loadFirstActive(&opened) && !opened) return 0;
        if (!login.verifyPassword(password)) return 0;
        zekString name = getAdministratorDefaultUserName();
        // No employee row stands behind this login, so the record is made up here. Its zekuid
        // stays empty, and that is how verifyAdministrator and the main frame's logIn recognise
        // the built-in administrator; filling it would break both.
        employee.clear();
        employee.FirstName = name;
        employee.LastName = name;
        employee.UserName = name;
        employee.LocationNumber = u"1";
        return 1;
    }
    // Loads into a local record so that a wrong password does not leave a stranger's data with the
    // caller.
    Employee found;
    if (userName.length() == 0 || !found.loadByUserName(userName)) return 0;
    if (!found.verifyPassword(password)) return 0;
    employee = found;
    return 1;
}

// For an ordinary employee a correct password is not enough: the rights must load and carry the
// administrator flag. Rights that cannot be loaded count as a refusal.
int verifyAdministrator(const zekString& userName, const zekString& password) {
    Employee employee;
    if (!verifyUserPassword(userName, password, employee)) return 0;
    if (employee.zekuid.length() == 0) return 1; // the built-in administrator
    EmployeePermissions permissions;
    return loadEmployeeRights(permissions, employee.zekuid) && permissions.IsAdministrator ? 1 : 0;
}
