#include "app/settings/DataImportDialog.h"
#include "app/settings/SettingsScreens.h"

int SettingsScreens::showDataImport(zekComponent* owner) {
    DataImportDialog dialog;
    dialog.showModal(owner);
    return 1;
}
