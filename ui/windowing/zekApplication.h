#pragma once

#include "foundation/zekColor.h"
#include "foundation/zekString.h"
#include "ui/windowing/printerServices.h"
#include "ui/windowing/rightsServices.h"
#include "ui/windowing/zekPaymentGatewayHelper.h"

#include <vector>

class IDatabase;
class zekFrame;

// The edition's names from which the program's files are named: the application name and the
// edition key. The application shell installs its edition record; until then both are empty.
class IEditionNames {
public:
    virtual ~IEditionNames() = default;
    virtual zekString getApplicationName() = 0;
    virtual zekString getEdition() = 0;
};

// The one application object of the process (getApplication): the main window, the database
// object, the payment helper, the data, images and settings paths, the logged-in user, the
// keyboard focus, the component id counter, the printer look-ups by role and the program log.
// User-interface thread only.
class zekApplication {
public:
    zekApplication();
    // Deletes the database object when it made it.
    virtual ~zekApplication();
    zekApplication(const zekApplication&) = delete;
    zekApplication& operator=(const zekApplication&) = delete;

    // ---- Main window (the frame registers itself) ----
    void setMainFrame(zekFrame* frame) { m_mainWindow = frame; }
    zekFrame* getMainWindow() const { return m_mainWindow; }
    // Closes every other window of the program through its own close path, then asks the main
    // window to close; nothing without a main window.
    void closeAllWindows();

    // ---- Components ----
    // Raises the counter and answers the new value: the first id is 1.
    int nextComponentId() { return ++m_componentCounter; }
    // The component that has the keyboard focus, -1 for none.
    int getFocusedComponentId() const { return m_focusedComponentId; }
    void setFocusedComponentId(int id) { m_focusedComponentId = id; }
    // Whether a clicked text field opens the on-screen keyboard; set until the frame clears it.
    void setOnScreenKeyboardEnabled(int flag) { m_onScreenKeyboard = flag; }
    int isOnScreenKeyboardEnabled() const { return m_onScreenKeyboard; }

    // ---- Database object and payment helper ----
    IDatabase* getDatabase() const { return m_database; }
    // Installs a database object that the application did not make: it is not deleted here.
    // An owned one that it replaces is deleted.
    void setDatabase(IDatabase* database);
    zekPaymentGatewayHelper& getPaymentGatewayHelper() { return m_paymentHelper; }

    // ---- Paths, without a final separator ----
    void getFolders(zekString& dataFolder, zekString& imagesFolder, zekString& settingsPath) const;
    zekString getDataFolder() const { return m_dataFolder; }
    zekString getImagesFolder() const { return m_imagesFolder; }
    zekString getSettingsPath() const { return m_settingsPath; }
    // The data folder, "/" and "zekPrinters.dat".
    zekString getPrintersFilePath() const;
    // The data folder, "/", the edition key and "Log.txt".
    zekString getLogFilePath() const;

    // ---- Logged-in user ("0" for the built-in administrator; both empty before a login) ----
    void setCurrentUser(const zekString& employeeId, const zekString& userName);
    zekString getCurrentUserId() const { return m_currentUserId; }
    zekString getCurrentUserName() const { return m_currentUserName; }
    // Installs the shell's rights provider (not owned); null restores the built-in one.
    void setRightsServices(IRightsServices* services) { m_rightsServices = services; }
    // Whether the logged-in user has the named right; false while nobody is logged in.
    bool hasRight(const zekString& right) const;

    // ---- Fixed presentation values ----
    // "MONTH", "DAY", "YEAR" (the process-wide date order of the date routines); 1.
    int getDateOrder(zekString& first, zekString& second, zekString& third) const;
    int getPhoneMask(zekString& mask) const;
    int getZipMask(zekString& mask) const;
    zekColor getPaleYellow() const { return zekColor(231, 231, 169); }
    // The walk-in customer's id "99999999".
    void getWalkInCustomerId(zekString& id) const { id = u"99999999"; }

    // An error box without owner window.
    void showError(const zekString& text, const zekString& caption);

    // ---- Printers ----
    // Installs the printing layer's provider (not owned); null restores "no printer".
    void setPrinterServices(IPrinterServices* services) { m_printerServices = services; }
    IPrinterServices& getPrinterServices() const;
    // Empties the list and fills it with the installed printers' names.
    void getPrinterNames(std::vector<zekString>& names);
    // The first configured printer of role 10, 11 or 12 in file order; false when there is none,
    // the record then holding the presets (margins 5, active, font "Arial" 10).
    bool getReportPrinter(PrinterRecord& printer) { return getPrinterByRole(kReportPrinterRole, printer); }
    bool getStationPrinter(PrinterRecord& printer) { return getPrinterByRole(kStationPrinterRole, printer); }
    bool getKitchenPrinter(PrinterRecord& printer) { return getPrinterByRole(kKitchenPrinterRole, printer); }

    // ---- Edition names (not owned; null: both empty) ----
    void setEditionNames(IEditionNames* names) { m_editionNames = names; }
    zekString getApplicationName() const;
    zekString getEdition() const;

    // ---- Settings file, database object and program log (startup.cpp) ----
    // Reads the connection values of the settings file into the outs; a file that cannot be
    // read leaves every out as given. Always 1.
    int readConnectionSettings(const zekString& settingsPath, zekString& databaseName, zekString& provider,
                               zekString& server, zekString& port, zekString& userName, zekString& password,
                               int& windowsAuthentication, zekString& sqlDialect, int& rebuildDatabase);
    // Sets CONNECTIONTYPE/RebuildDatabase to "Y" or "N" and saves the file in place; nothing
    // when the file cannot be read (a missing file is not made).
    // 1 when the settings file holds the flag afterwards.
    int writeRebuildDatabase(const zekString& settingsPath, int flag);
    // Replaces the database object by a new, unconnected one of the kind the settings name.
    void createDatabase(const zekString& settingsPath);
    // Stores the three paths and empties the program log.
    void setFolders(const zekString& dataFolder, const zekString& imagesFolder,
                    const zekString& settingsPath);
    // Appends one time-stamped line to the program log; an entry that is blank, or a log that
    // cannot be opened, writes nothing.
    void writeLog(const zekString& text);

private:
    bool getPrinterByRole(int role, PrinterRecord& printer);
    void deleteOwnedDatabase();

    zekFrame* m_mainWindow = nullptr;
    IDatabase* m_database = nullptr;
    bool m_ownsDatabase = false;
    zekPaymentGatewayHelper m_paymentHelper;
    zekString m_dataFolder;
    zekString m_imagesFolder;
    zekString m_settingsPath;
    zekString m_currentUserId;
    zekString m_currentUserName;
    int m_componentCounter = 0;
    int m_focusedComponentId = -1;
    int m_onScreenKeyboard = 1;
    IPrinterServices* m_printerServices = nullptr;
    IRightsServices* m_rightsServices = nullptr;
    IEditionNames* m_editionNames = nullptr;
};

// The application object of the process, made on first use and kept until the process ends.
zekApplication& getApplication();
