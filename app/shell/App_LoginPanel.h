#pragma once

#include "foundation/zekString.h"
#include "ui/widgets/zekButton.h"
#include "ui/widgets/zekLabel.h"
#include "ui/widgets/zekTextField.h"
#include "ui/windowing/handlers.h"
#include "ui/windowing/zekTablePanel.h"
#include "ui/windowing/zekToolBar.h"

#include <functional>

class Employee;

// Commands the login panel sends to its action handler (the main frame).
inline constexpr int kLoginCommand = 55000;
inline constexpr int kExitCommand = 55001;
// Its tool bar's commands.
inline constexpr int kRebuildDatabaseCommand = 7001;
inline constexpr int kExportDatabaseCommand = 7002;

// Asks for an administrator's user name and password before the whole database is exported;
// 1 when the user confirmed, the two texts then holding what was typed.
using AdministratorPrompt = std::function<int(zekComponent* owner, zekString& userName, zekString& password)>;

// The page "Login" of the main frame: the edition and version on the left, user name and
// password with "Login" and "Exit" on the right, a message line and a tool bar with "Rebuild
// Database" and "Export Database". It remembers the last user's name in "defaultuser.dat".
class App_LoginPanel : public zekTablePanel, public zekActionHandler {
public:
    App_LoginPanel();
    ~App_LoginPanel() override;

    // Stores the version text, builds the captions, lays the panel out and fills the tool bar.
    void setup(const zekString& version);
    void actionPerformed(ActionEvent* event) override;

    // The last user's name, or the built-in administrator's when none was saved. A password is
    // never proposed: the out is always emptied.
    void loadLastUser(zekString& userName, zekString& password);
    // Writes the name to the last-user file (not an empty name) and empties the password field.
    void saveLastUser(const zekString& userName);
    // Builds what is missing of the schema and stores the version, telling the outcome.
    void rebuildDatabase();
    // Forgets the typed password (after a logout).
    void clearPassword() { passwordField.setText(zekString()); }

    // Tests replace the administrator's prompt; the default is the "Administrator Login" dialog.
    void setAdministratorPrompt(AdministratorPrompt prompt) { administratorPrompt = std::move(prompt); }

    zekTextField& getUserNameField() { return userNameField; }
    zekTextField& getPasswordField() { return passwordField; }
    zekButton& getLoginButton() { return loginButton; }
    zekButton& getExitButton() { return exitButton; }
    zekLabel& getMessageLine() { return messageLine; }
    zekLabel& getEditionLabel() { return editionLabel; }
    zekLabel& getVersionLabel() { return versionLabel; }
    zekToolBar& getToolBar() { return toolBar; }

private:
    void build();
    void layoutPanels();
    void fireToHandler(int command);
    void exportDatabase(ActionEvent* event);
    // 1 when an administrator has confirmed the export.
    int administratorConfirmed();

    zekToolBar toolBar;
    zekButton loginButton;
    zekButton exitButton;
    zekTablePanel loginBox;
    zekTablePanel titleBox;
    zekTablePanel credentialsBox;
    zekLabel editionLabel;
    zekLabel versionLabel;
    zekLabel userNameCaption;
    zekLabel passwordCaption;
    zekLabel messageLine;
    zekTextField userNameField;
    zekTextField passwordField;
    zekString version;
    AdministratorPrompt administratorPrompt;
};

// The path of the last-user file: the data folder and "defaultuser.dat".
zekString lastUserFilePath();

// 1 when the pair is a valid login; fills the record. The built-in administrator (user name in
// any letter case) is checked against the stored administrator login, or the default password
// while none is stored; anyone else against the active employee of that user name. Passwords
// match exactly, and an empty one never logs in.
int verifyUserPassword(const zekString& userName, const zekString& password, Employee& employee);

// 1 when the user name and password are those of an administrator: the built-in one, or an
// employee whose rights hold "IsAdministrator".
int verifyAdministrator(const zekString& userName, const zekString& password);
