#include "app/settings/App_ExportDatabaseDialog.h"
#include "app/settings/BusinessSettingsDialog.h"
#include "app/settings/DataImportDialog.h"
#include "app/settings/PaymentMethodDialog.h"
#include "app/settings/PrintersSetupDialog.h"
#include "app/settings/SettingsScreens.h"

int SettingsScreens::showDataImport(zekComponent* owner) {
    DataImportDialog dialog;
    dialog.showModal(owner);
    return 1;
}

int SettingsScreens::showPrintersSetup(zekComponent* owner) {
    PrintersSetupDialog dialog;
    dialog.showModal(owner);
    return dialog.result;
}

int SettingsScreens::showPaymentMethods(zekComponent* owner) {
    PaymentMethodDialog dialog;
    dialog.showModal(owner);
    return dialog.result;
}

int SettingsScreens::showBusinessSettings(zekComponent* owner) {
    BusinessSettingsDialog dialog;
    dialog.showModal(owner);
    return dialog.saved;
}

int SettingsScreens::showExportDatabase(zekComponent* owner, int targetKind) {
    App_ExportDatabaseDialog dialog(targetKind);
    dialog.showModal(owner);
    return dialog.saved;
}
