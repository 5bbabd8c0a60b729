/*
 * Hosts the login, main and administration pages as cards in one window and moves between them as
 * the user logs in and out. onOpening builds the pages, and onOpened then checks the database
 * version. The login panel's commands arrive in actionPerformed, where a login passes through
 * submitLogin and logIn, which set the current user, location and rights before the main page
 * appears. The loggedIn flag decides the start page and its menu. Logging out, closing and exiting
 * first ask the front screen, which may refuse.
 */
#include "app/shell/MorvaneMainFrame.h"

#include "app/shell/App_Software.h"
#include "app/shell/currentUserRights.h"
#include "app/shell/screenServices.h"
#include "app/shell/startupSteps.h"
#include "database/BusinessProfile.h"
#include "database/zekDatabase.h"
#include "foundation/documentOpener.h"
#include "foundation/paths.h"
#include "records/core/Employee.h"
#include "records/core/PaymentGateway.h"
#include "records/operations/schemaBuilder.h"
#include "ui/windowing/messageServices.h"
#include "ui/windowing/zekApplication.h"

#include <cstdio>
#include <cstdlib>

namespace {

constexpr int F = zekTablePanel::FILL;

const char16_t kLoginPage[] = u"Login";
const char16_t kMainPage[] = u"Main";
const char16_t kAdminPage[] = u"Admin";

} // namespace

// The keys differ, so at most one test matches and the order of the tests does not matter. An
// unknown key keeps the retail icon.
zekString editionIconFile() {
    App_Software* software = App_Software::getInstance();
    // The cellular edition has no icon of its own and shows the wholesale one.
    const char16_t* file = u"quvoretail.ico";
    if (software->isSalon())
        file = u"quvosalon.ico";
    else if (software->isRestaurant())
        file = u"quvorestaurant.ico";
    else if (software->isRetail())
        file = u"quvoretail.ico";
    else if (software->isJewelry())
        file = u"quvojewelry.ico";
    else if (software->isWholesale())
        file = u"quvowholesale.ico";
    else if (software->isRental())
        file = u"quvorental.ico";
    else if (software->isGasStation())
        file = u"quvogas.ico";
    else if (software->isCellular())
        file = u"quvowholesale.ico";
    return getApplication().getImagesFolder() + pathSeparator() + file;
}

// The help file is named after the application's edition text, so an edition "X" opens "X.chm" in
// the data folder.
void openHelpFile() {
    zekApplication& application = getApplication();
    zekString path = application.getDataFolder() + pathSeparator() + application.getEdition() + u".chm";
    openDocument(path);
}

// The front screen may be null; the frame then works without one, and each use of the pointer has
// to test it first.
MorvaneMainFrame::MorvaneMainFrame(IFrontScreen* screen) : frontScreen(screen) {
    // The running program offers no on-screen keyboard buttons.
    getApplication().setOnScreenKeyboardEnabled(0);
    loggedIn = 0;
    setFullScreen();
    setTitle(App_Software::getInstance()->getEditionName());
    adminPanel.setExitEventListener(this);
    if (frontScreen) {
        frontScreen->setAdminPanelListener(this);
        frontScreen->setAppController(this);
    }
}

MorvaneMainFrame::~MorvaneMainFrame() {
    // Unregisters only itself: if another window has become the main one, that registration stays.
    if (getApplication().getMainWindow() == this) getApplication().setMainFrame(nullptr);
}

int MorvaneMainFrame::onF1(KeyEvent&) {
    openHelpFile();
    return 1;
}

void MorvaneMainFrame::onOpening(WindowEvent& event) {
    zekFrame::onOpening(event);
    buildPages();
    IDatabase* database = getApplication().getDatabase();
    if (database && !settingsScreens().loadCompanyProfile(database)) {
        // Until the settings screens are installed the database object reads the profile.
        if (zekDatabase* own = dynamic_cast<zekDatabase*>(database)) {
            BusinessProfile profile;
            own->loadCompanyProfile(profile);
        }
    }
}

void MorvaneMainFrame::buildPages() {
    App_Software* software = App_Software::getInstance();
    statusBar.setText(software->getMakerName() + u"  " + software->getWebAddress());
    zekTablePanel* content = getContentPanel();
    if (content) {
        // This fills and lays out the login panel, including the message line that a rebuild in
        // onOpened writes to.
        loginPanel.setup(kProgramVersion);
        loginPanel.setActionHandler(this);

        mainPage.setMargins(5, 5, 5, 5);
        mainPage.addColumn(F, 0);
        for (int size : {30, 30, 1, F, 5, 25}) mainPage.addRow(size, 0);
        // The front screen covers rows 0 to 3, so it gets 30 + 30 + 1 plus the filling height. Row
        // 4 is a 5 high gap above the status bar in row 5.
        if (frontScreen && frontScreen->getComponent()) mainPage.add(frontScreen->getComponent(), 0, 0, 1, 4);
        mainPage.add(&statusBar, 0, 5, 1, 1);

        cardPanel.addCard(kLoginPage, &loginPanel);
        cardPanel.addCard(kMainPage, &mainPage);
        cardPanel.addCard(kAdminPage, &adminPanel);
        shownPage = kLoginPage;

        content->addColumn(F, 0);
        content->addRow(F, 0);
        content->add(&cardPanel, 0, 0, 1, 1);
    }
    showStartPage();
}

// Change pages through this method, not through cardPanel directly, or shownPage no longer names
// the visible card.
void MorvaneMainFrame::showPage(const zekString& name) {
    cardPanel.showCard(name);
    shownPage = name;
}

// The menu bar is attached only for a logged-in user; the login page is shown without one.
void MorvaneMainFrame::showStartPage() {
    if (loggedIn) {
        showPage(kMainPage);
        setMenu(&menuBar);
    } else {
        showPage(kLoginPage);
        setMenu(nullptr);
    }
}

void MorvaneMainFrame::onOpened(WindowEvent& event) {
    zekFrame::onOpened(event);
    setIcon(editionIconFile());
    // The check has warned when the database is outdated; the login page shows the rebuild.
    if (getApplication().getDatabase() && !checkDatabaseVersion(kProgramVersion))
        loginPanel.rebuildDatabase();
}

void MorvaneMainFrame::paint(zekDrawable* drawable, const zekRect& rect) {
    zekFrame::paint(drawable, rect);
    // The start-up benchmark asks to be told when the first page is on screen.
    if (!painted++ && std::getenv("QUVO_REPORT_FIRST_PAINT")) {
        std::fputs("first paint\n", stdout);
        // Output to a pipe is usually buffered; without the flush the waiting program could see
        // the line much later.
        std::fflush(stdout);
    }
}

// With no front screen there is nothing to ask, and the answer is 1.
int MorvaneMainFrame::frontScreenAgrees() {
    return !frontScreen || frontScreen->canLeave() ? 1 : 0;
}

int MorvaneMainFrame::canClose(WindowEvent&) {
    return frontScreenAgrees();
}

void MorvaneMainFrame::actionPerformed(ActionEvent* event) {
    if (!event) return;
    if (event->getId() == kLoginCommand)
        submitLogin();
    else if (event->getId() == kExitCommand)
        exit();
}

// Takes both texts by value, so trimming does not change the caller's copies. Nothing in the
// application changes until the password has been accepted, so a failed attempt leaves the current
// user as it was.
int MorvaneMainFrame::logIn(zekString userName, zekString password) {
    userName.trim();
    password.trim();
    Employee employee;
    if (!verifyUserPassword(userName, password, employee)) {
        ::showErrorMessage(this, u"Invalid User/password", zekString());
        return 0;
    }
    // The built-in administrator comes back with an empty zekuid and is entered as user "0"; an
    // employee keeps the id of the stored row.
    zekString employeeId = employee.zekuid.length() > 0 ? employee.zekuid : zekString(u"0");
    zekApplication& application = getApplication();
    // The user must be set before the rights are reloaded below, since that call is given no user
    // of its own.
    application.setCurrentUser(employeeId, userName);
    if (zekDatabase* database = dynamic_cast<zekDatabase*>(application.getDatabase()))
        database->selectBusinessLocation(employee.LocationNumber);
    // Rights follow every login, so a change to the user's own rights holds from now on.
    reloadCurrentUserPermissions();
    return 1;
}

int MorvaneMainFrame::submitLogin() {
    zekString typedName = loginPanel.getUserNameField().getText();
    if (!logIn(typedName, loginPanel.getPasswordField().getText())) return 0;
    // showStartPage reads this flag further down; were it still 0 there, the login page would come
    // back.
    loggedIn = 1;
    statusBar.setRightText(u"Logged In as " + typedName + u"  ");
    // Saves the application's user name, which logIn set from the trimmed text, while the status
    // bar shows the name just as typed.
    loginPanel.saveLastUser(getApplication().getCurrentUserName());
    // The typed password is never kept in the field.
    loginPanel.clearPassword();
    // By now user, location and rights are in place, so the front screen can rely on them while it
    // prepares itself.
    if (frontScreen) frontScreen->onLogin();
    setUpPaymentGateway();
    showStartPage();
    repaint();
    return 1;
}

// With no active gateway stored, the helper is left as it is. The gateway is chosen before its
// test flag and credentials are handed over.
void MorvaneMainFrame::setUpPaymentGateway() {
    PaymentGateway gateway;
    if (!gateway.loadFirstActive()) return;
    zekPaymentGatewayHelper& helper = getApplication().getPaymentGatewayHelper();
    helper.SetPaymentGateway(gateway.Code);
    helper.setTestAccount(gateway.IsTestAccount);
    helper.setAccessCredentials(gateway.AccessTokenId, gateway.AccessPassword);
}

// Exits of other components are ignored. The dashboard is refreshed before the page changes, so
// the main page does not first appear with its state from before the administration work.
void MorvaneMainFrame::onExit(std::int64_t componentId) {
    if (componentId != adminPanel.getId()) return;
    if (frontScreen) frontScreen->refreshDashboard();
    showPage(kMainPage);
}

void MorvaneMainFrame::showAdminPanel(std::int64_t) {
    showPage(kAdminPage);
}

int MorvaneMainFrame::logout() {
    // The question comes before any change, so a refusal leaves the user fully logged in.
    if (!frontScreenAgrees()) return 0;
    loggedIn = 0;
    // Nobody stays logged in: no user, no status text, no rights, no password.
    getApplication().setCurrentUser(zekString(), zekString());
    statusBar.setRightText(zekString());
    clearCurrentUserPermissions();
    loginPanel.clearPassword();
    // The next login starts from the main location, as at start-up.
    if (zekDatabase* database = dynamic_cast<zekDatabase*>(getApplication().getDatabase()))
        database->selectBusinessLocation(u"1");
    showPage(kLoginPage);
    repaint();
    return 1;
}

// Ends the program by closing all windows, unless the front screen still holds work that must not
// be left.
void MorvaneMainFrame::exit() {
    if (frontScreenAgrees()) getApplication().closeAllWindows();
}
