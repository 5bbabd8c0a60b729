// The business settings on each tab, the database export form of each kind, the payment methods
// with their pictures and the printers setup.

#include "app/settings/App_ExportDatabaseDialog.h"
#include "app/settings/BusinessSettingsDialog.h"
#include "app/settings/PaymentMethodDialog.h"
#include "app/settings/PrintersSetupDialog.h"
#include "foundation/zekFile.h"
#include "records/core/PaymentMethod.h"
#include "tools/renderProgram.h"
#include "tools/renderSettings.h"
#include "tools/renderSupport.h"
#include "ui/windowing/events.h"
#include "ui/windowing/zekApplication.h"

#include <string>

namespace {

bool paintBusinessSettings(RenderedProgram&, const std::string& folder) {
    // The names follow the order of the dialog's tabs, since one index picks both: tab 1 is
    // written as business-settings-margins.png. A new tab needs a name here and a higher loop
    // limit.
    const char* files[] = {"hours", "margins", "formats", "invoice", "other"};
    bool ok = true;
    for (int tab = 0; tab < 5; ++tab) {
        // A new dialog for each tab means that no state carries over from the page before.
        BusinessSettingsDialog dialog;
        WindowEvent opening;
        dialog.onOpening(opening);
        // Tabs are selected by title, so the index is turned into one first.
        dialog.tabs.selectTab(dialog.tabs.getTabTitle(tab));
        ok = renderDialog(dialog, folder + "/business-settings-" + files[tab] + ".png", false) && ok;
    }
    return ok;
}

bool paintExport(RenderedProgram&, const std::string& folder) {
    // Kinds count from 1, so the empty first entry fills index 0 and is not used for a file; kind
    // 3 gives export-database-db2.png.
    const char* kinds[] = {"", "sqlserver", "mariadb", "db2", "sqlite"};
    bool ok = true;
    for (int kind = 1; kind <= 4; ++kind) {
        // The kind is fixed at construction, hence a dialog for each.
        App_ExportDatabaseDialog dialog(kind);
        WindowEvent opening;
        dialog.onOpening(opening);
        dialog.databaseField.setText(u"QuvoShop");
        ok = renderDialog(dialog, folder + "/export-database-" + kinds[kind] + ".png", false) && ok;
    }
    return ok;
}

bool paintPaymentMethods(RenderedProgram& program, const std::string& folder) {
    const zekString images = getApplication().getImagesFolder();
    // std::pair turns the literals, which differ in length, into plain pointers. That gives the
    // four pairs one type, which the braced list needs.
    for (const auto& [name, type] :
         {std::pair{u"Cash", u"Cash"}, std::pair{u"Visa", u"CreditCard"},
          std::pair{u"Gift Card", u"GiftCard"}, std::pair{u"House Account", u"Other"}}) {
        PaymentMethod method;
        method.Name = name;
        method.PaymentType = type;
        zekString message;
        if (!program.saved(method.validateAndSave(message), message, "a payment method")) return false;
    }
    // A picture of its own for one method; the others show what the images folder has.
    zekFile::copyFile(images + u"/ok.gif", images + u"/House Account.gif", true);
    // Made after the methods are saved and the picture is copied, so both are in place when the
    // dialog loads.
    PaymentMethodDialog dialog;
    return renderDialog(dialog, folder + "/payment-methods.png");
}

// Both images come from one dialog: the station fields are set and painted first, then the report
// tab is selected and painted.
bool paintPrinters(RenderedProgram&, const std::string& folder) {
    PrintersSetupDialog dialog;
    WindowEvent opening;
    dialog.onOpening(opening);
    dialog.station.portChoice.selectText(u"LPT1");
    dialog.station.receiptBox.setChecked(1);
    bool ok = renderDialog(dialog, folder + "/printers-station.png", false);
    dialog.tabs.selectTab(u"Report Printer");
    ok = renderDialog(dialog, folder + "/printers-report.png", false) && ok;
    return ok;
}

// These constants register the painters before main, in the order written here.
const bool businessAdded = addSettingsScreenPainter("business-settings", paintBusinessSettings);
const bool exportAdded = addSettingsScreenPainter("export-database", paintExport);
const bool methodsAdded = addSettingsScreenPainter("payment-methods", paintPaymentMethods);
const bool printersAdded = addSettingsScreenPainter("printers", paintPrinters);

} // namespace
