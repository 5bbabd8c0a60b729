// Start-up and shutdown of the cellular-store edition.
#include "app/shell/App_Software.h"
#include "app/shell/MorvaneMainFrame.h"
#include "app/shell/startupSteps.h"
#include "database/IDatabase.h"
#include "foundation/cipher.h"
#include "foundation/themes.h"
#include "foundation/zekFile.h"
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
    App_Software* software = App_Software::getInstance();
    software->setApplicationName(u"QuvoPointOfSale");
    configureEdition();
    setProgramDefaultsFile(locateProgramDefaultsFile());

    zekApplication& application = getApplication();
    EditionRecordNames names;
    application.setEditionNames(&names);
    installFrameworkHooks(application);
    installLanguageLabelServices();
    installDatabaseExportOpener();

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
    loadLanguageSettings();

    int result = 0;
    {
        // The pages (login, front screen, administration) are the shell's next step; until then
        // the frame shows its empty content panel. It checks the database's version once it is up.
        MorvaneMainFrame frame;
        frame.setTitle(software->getEditionName());
        if (!frame.run()) result = 1;
        application.getDatabase()->close();
        application.setMainFrame(nullptr);
    }
    return result;
}
