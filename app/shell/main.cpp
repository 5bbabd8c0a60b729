// Start-up and shutdown of the cellular-store edition.
#include "app/customers/CustomerScreens.h"
#include "app/editions/EditionModuleScreens.h"
#include "app/employees/EmployeeScreens.h"
#include "app/gas/GasStationScreens.h"
#include "app/inventory/InventoryScreens.h"
#include "app/reports/ReportScreens.h"
#include "app/sales/SalesScreens.h"
#include "app/sales/zekAuthorizeNet.h"
#include "app/settings/SettingsScreens.h"
#include "app/shell/App_Software.h"
#include "app/shell/MorvaneMainFrame.h"
#include "app/shell/currentUserRights.h"
#include "app/shell/dashboards/App_CustomerDashboard.h"
#include "app/shell/startupSteps.h"
#include "app/shell/storedValueKey.h"
#include "database/IDatabase.h"
#include "foundation/cipher.h"
#include "foundation/themes.h"
#include "foundation/zekFile.h"
#include "output/genericReportServices.h"
#include "output/printerDeviceServices.h"
#include "output/zekPrinterRecordManager.h"
#include "records/operations/schemaBuilder.h"
#include "ui/dialogs/dialogProvider.h"
#include "ui/dialogs/zekDatabaseExportDialog.h"
#include "ui/dialogs/zekLanguageSettings.h"
#include "ui/windowing/Win32Window.h"
#include "ui/windowing/messageServices.h"
#include "ui/windowing/programDefaults.h"
#include "ui/windowing/startup.h"
#include "ui/windowing/zekApplication.h"

#include <cstdio>

int main(int argc, char** argv) {
    // The command line is ignored.
    holdTerminationSignals();
    App_Software* software = App_Software::getInstance();
    software->setApplicationName(u"QuvoPointOfSale");
    configureEdition();
    setProgramDefaultsFile(locateProgramDefaultsFile());

    zekApplication& application = getApplication();
    EditionRecordNames names;
    application.setEditionNames(&names);
    installFrameworkHooks(application);
    application.setPrinterServices(&printersFileServices());
    setPrinterDeviceProvider(&zekPrinterDevices());
    setGenericReportProvider(&zekGenericReports());
    // The keyboard, colour and other dialogs that the widgets and grids open.
    installDialogServices();
    installLanguageLabelServices();
    installDatabaseExportOpener();
    // The card gateway that the payment helper makes when the settings name it.
    installSalesPaymentGateways();

    if (!initNativeWindowing()) {
        std::fprintf(stderr, "QuvoPointOfSale: cannot open the display\n");
        return 1;
    }

    auto stop = [](const zekString& problem) {
        showErrorMessage(nullptr, problem, u"Start-up Error");
        return 1;
    };
    StartupPaths paths = formStartupPaths(software->getEdition());
    zekString problem;
    if (!prepareDataFolder(paths, problem)) return stop(problem);
    // Before anything is written: running without the key would store every enciphered value
    // as "" or under a new key.
    if (readStoredValueKey(paths.settingsPath, problem) == StoredValueKeyState::Failed)
        return stop(problem + u"\nThe program stops so that no enciphered value is lost.");
    loadThemeFile(themeFilePath(paths.dataFolder));

    application.createDatabase(paths.settingsPath);
    application.setFolders(paths.dataFolder, paths.imagesFolder, paths.settingsPath);
    configureRecordLayer();
    // The key is settled with the database before the build seeds any row.
    zekString keyProblem;
    auto build = [&](IDatabase& database) {
        if (!settleStoredValueKey(database, paths.settingsPath, keyProblem)) return 0;
        return buildDatabaseSchema(database);
    };
    // Before the first connection: the engine gives new side files the database file's mode.
    makeDatabaseFilePrivate(application, paths.settingsPath);
    problem = zekString();
    rebuildDatabaseWhenAsked(application, paths.settingsPath, build, &problem);
    if (problem.length() > 0) return stop(problem);
    if (!connectApplicationDatabase(application, paths.settingsPath)) return 1;
    if (!settleStoredValueKey(*application.getDatabase(), paths.settingsPath, problem)) {
        application.getDatabase()->close();
        return stop(problem);
    }
    // A file of this version made before the newer indexes gains them now (once; later starts
    // find them there).
    addMissingIndexes(application.getDatabase());
    // Captions and titles in the chosen language, from the database just connected.
    loadLanguageSettings();

    CurrentUserRightsCheck rights;
    application.setRightsServices(&rights);
    EmployeeScreens employeeScreenSet;
    setEmployeeScreens(&employeeScreenSet);
    SalesScreens salesScreenSet;
    setSalesScreens(&salesScreenSet);
    ReportScreens reportScreenSet;
    setReportScreens(&reportScreenSet);
    InventoryScreens inventoryScreenSet;
    setInventoryScreens(&inventoryScreenSet);
    EditionModuleScreens editionModuleScreenSet;
    setEditionModuleScreens(&editionModuleScreenSet);
    CustomerScreens customerScreenSet;
    setCustomerScreens(&customerScreenSet);
    SettingsScreens settingsScreenSet;
    setSettingsScreens(&settingsScreenSet);
    GasStationScreens gasStationScreenSet;
    setGasStationScreens(&gasStationScreenSet);
    int result = 0;
    {
        App_CustomerDashboard frontScreen;
        MorvaneMainFrame frame(&frontScreen);
        if (!frame.run()) result = 1;
        application.setMainFrame(nullptr);
    }
    setGasStationScreens(nullptr);
    setSettingsScreens(nullptr);
    setCustomerScreens(nullptr);
    setEditionModuleScreens(nullptr);
    setInventoryScreens(nullptr);
    setReportScreens(nullptr);
    setSalesScreens(nullptr);
    setEmployeeScreens(nullptr);
    application.setRightsServices(nullptr);
    // Only once the windows are gone, so that what their record sets hold is still written.
    closeApplicationDatabase(application);
    return result;
}
