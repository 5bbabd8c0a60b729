// Start-up and shutdown of the cellular-store edition.
#include "app/shell/App_Software.h"
#include "app/shell/MorvaneMainFrame.h"
#include "app/shell/currentUserRights.h"
#include "app/shell/startupSteps.h"
#include "database/IDatabase.h"
#include "foundation/cipher.h"
#include "foundation/themes.h"
#include "foundation/zekFile.h"
#include "output/printerDeviceServices.h"
#include "output/zekPrinterRecordManager.h"
#include "ui/windowing/Win32Window.h"
#include "ui/windowing/messageServices.h"
#include "ui/windowing/programDefaults.h"
#include "ui/windowing/startup.h"
#include "ui/windowing/zekApplication.h"

#include <cstdio>

int main(int argc, char** argv) {
    // The command line is ignored.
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

    if (!initNativeWindowing()) {
        std::fprintf(stderr, "QuvoPointOfSale: cannot open the display\n");
        return 1;
    }

    StartupPaths paths = formStartupPaths(software->getEdition());
    if (!prepareDataFolder(paths)) {
        showWarningMessage(nullptr, u"The data folder " + paths.dataFolder + u" cannot be created",
                           u"Start-up Error");
        return 1;
    }
    loadStoredValueKey(paths.settingsPath);
    loadThemeFile(themeFilePath(paths.dataFolder));

    application.createDatabase(paths.settingsPath);
    application.setFolders(paths.dataFolder, paths.imagesFolder, paths.settingsPath);
    configureRecordLayer();
    rebuildDatabaseWhenAsked(application, paths.settingsPath, &buildDatabaseSchema);
    if (!connectApplicationDatabase(application, paths.settingsPath)) return 1;
    // The interface language (loadLanguageSettings) loads here once the dialogs layer's label
    // provider is part of the program.

    CurrentUserRightsCheck rights;
    application.setRightsCheck(&rights);
    int result = 0;
    {
        // The front screen takes the page "Main" when it is part of the program.
        MorvaneMainFrame frame;
        if (!frame.run()) result = 1;
        application.setMainFrame(nullptr);
    }
    application.setRightsCheck(nullptr);
    // Only once the windows are gone, so that what their record sets hold is still written.
    closeApplicationDatabase(application);
    return result;
}
