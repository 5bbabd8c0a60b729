#include "ui/windowing/zekApplication.h"

#include "database/IDatabase.h"
#include "foundation/dates.h"
#include "ui/windowing/INativeWindow.h"
#include "ui/windowing/messageServices.h"
#include "ui/windowing/zekFrame.h"

zekApplication::zekApplication() = default;

zekApplication::~zekApplication() {
    deleteOwnedDatabase();
}

void zekApplication::deleteOwnedDatabase() {
    if (m_ownsDatabase) delete m_database; // the virtual destructor closes it
    m_database = nullptr;
    m_ownsDatabase = false;
}

void zekApplication::setDatabase(IDatabase* database) {
    if (database == m_database) return;
    deleteOwnedDatabase();
    m_database = database;
}

void zekApplication::getFolders(zekString& dataFolder, zekString& imagesFolder,
                                zekString& settingsPath) const {
    dataFolder = m_dataFolder;
    imagesFolder = m_imagesFolder;
    settingsPath = m_settingsPath;
}

zekString zekApplication::getPrintersFilePath() const {
    return m_dataFolder + u"/zekPrinters.dat";
}

zekString zekApplication::getLogFilePath() const {
    return m_dataFolder + u"/" + getEdition() + u"Log.txt";
}

void zekApplication::setCurrentUser(const zekString& employeeId, const zekString& userName) {
    m_currentUserId = employeeId;
    m_currentUserName = userName;
}

int zekApplication::getDateOrder(zekString& first, zekString& second, zekString& third) const {
    return ::getDateOrder(first, second, third);
}

int zekApplication::getPhoneMask(zekString& mask) const {
    mask = u"(###) ###-####";
    return 1;
}

int zekApplication::getZipMask(zekString& mask) const {
    mask = u"99999999";
    return 1;
}

void zekApplication::showError(const zekString& text, const zekString& caption) {
    showErrorMessage(nullptr, text, caption);
}

bool zekApplication::hasRight(const zekString& right) const {
    if (m_currentUserId.length() == 0) return false;
    IRightsServices& rights = m_rightsServices ? *m_rightsServices : builtInAdministratorRights();
    return rights.hasRight(m_currentUserId, m_currentUserName, right);
}

IPrinterServices& zekApplication::getPrinterServices() const {
    return m_printerServices ? *m_printerServices : noPrinterServices();
}

void zekApplication::getPrinterNames(std::vector<zekString>& names) {
    names.clear();
    getPrinterServices().listInstalledPrinters(names);
}

bool zekApplication::getPrinterByRole(int role, PrinterRecord& printer) {
    std::vector<PrinterRecord> printers;
    getPrinterServices().loadPrinters(getPrintersFilePath(), printers);
    printer.marginLeft = printer.marginTop = printer.marginRight = printer.marginBottom = 5;
    printer.isActive = 1;
    printer.isReceiptPrinter = 0;
    printer.thirdFlag = 0;
    printer.fontName = u"Arial";
    printer.fontSize = 10;
    for (const PrinterRecord& candidate : printers) {
        if (candidate.printerType != role) continue;
        printer = candidate;
        return true;
    }
    return false;
}

zekString zekApplication::getApplicationName() const {
    return m_editionNames ? m_editionNames->getApplicationName() : zekString();
}

zekString zekApplication::getEdition() const {
    return m_editionNames ? m_editionNames->getEdition() : zekString();
}

void zekApplication::closeAllWindows() {
    if (!m_mainWindow) return;
    // The others close now, each through its own close path; the frame's close is posted so
    // that it comes last, from the loop, after whatever handler called this has returned.
    closeAllTopLevelWindows(&m_mainWindow->getNativeWindow());
}

zekApplication& getApplication() {
    // Made on first use, so that components built during static initialisation find it.
    static zekApplication application;
    return application;
}
