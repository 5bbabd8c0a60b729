#pragma once

#include "app/shell/App_AdminPanel.h"
#include "app/shell/App_LoginPanel.h"
#include "app/shell/frameListeners.h"
#include "ui/windowing/zekCardPanel.h"
#include "ui/windowing/zekFrame.h"
#include "ui/windowing/zekMenuBar.h"
#include "ui/windowing/zekStatusBar.h"
#include "ui/windowing/zekTablePanel.h"

// The program's main window: the pages "Login", "Main" (the front screen above the status bar)
// and "Admin" in a card panel. It carries out the login and logout, and once it is on screen it
// sets the edition's icon and checks the database's version.
class MorvaneMainFrame : public zekFrame,
                         public ExitEventListener,
                         public AdminPanelListener,
                         public IAppController {
public:
    // The front screen (not owned) fills the page "Main"; without one the page holds the status
    // bar only.
    explicit MorvaneMainFrame(IFrontScreen* frontScreen = nullptr);
    ~MorvaneMainFrame() override;

    int onF1(KeyEvent& event) override;
    void onOpening(WindowEvent& event) override;
    void onOpened(WindowEvent& event) override;
    int canClose(WindowEvent& event) override;
    void paint(zekDrawable* drawable, const zekRect& rect) override;
    void actionPerformed(ActionEvent* event) override;

    void onExit(std::int64_t componentId) override;
    void showAdminPanel(std::int64_t componentId) override;
    int logout() override;
    void exit() override;

    void buildPages();
    void showStartPage();
    // Checks the pair and makes it the logged-in user; 0 after "Invalid User/password".
    int logIn(zekString userName, zekString password);
    // The login of the page's fields and what follows it.
    int submitLogin();

    int isLoggedIn() const { return loggedIn; }
    const zekString& getShownPage() const { return shownPage; }
    App_LoginPanel& getLoginPanel() { return loginPanel; }
    App_AdminPanel& getAdminPanel() { return adminPanel; }
    zekStatusBar& getStatusBar() { return statusBar; }
    zekCardPanel& getCardPanel() { return cardPanel; }

private:
    void showPage(const zekString& name);
    int frontScreenAgrees();
    void setUpPaymentGateway();

    zekMenuBar menuBar;
    zekStatusBar statusBar;
    zekCardPanel cardPanel;
    App_LoginPanel loginPanel;
    zekTablePanel mainPage;
    App_AdminPanel adminPanel;
    IFrontScreen* frontScreen = nullptr;
    int loggedIn = 0;
    int painted = 0;
    zekString shownPage;
};

// The window icon of the edition, a file of the images folder.
zekString editionIconFile();

// Opens the help file (data folder, edition key and ".chm") with the desktop's default program;
// a failure is not reported.
void openHelpFile();
