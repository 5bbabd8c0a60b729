/*
 * Keeps a grid of text message carriers in step with their stored records. The constructor loads
 * the list once; after that each add, edit or delete changes the store first and then just the row
 * concerned, so the list is never reloaded. Adding and editing share storeCarrier, which asks for
 * the values, saves and updates the grid. The record key in the itemid column ties a row to its
 * record.
 */
#include "app/settings/App_SMSCarrierSetupDialog.h"

#include "app/settings/settingsScreenKit.h"
#include "records/operations/SMSCarrier.h"
#include "ui/dialogs/zekMultipleInputDialog.h"
#include "ui/grids/zekGridType.h"
#include "ui/windowing/messageServices.h"

#include <vector>

namespace {

// The carrier form, for a new and an existing carrier alike; 1 after OK with valid values.
int askCarrier(zekComponent* owner, zekString& name, zekString& prefix, zekString& domain) {
    // The three strings are both the starting values and the results, so the caller passes copies
    // it can afford to lose. After a refusal they may already hold the new input.
    if (!zekMultipleInputDialog::getThreeValues(
            owner, u"Carrier Name: (ATT, Verizon, Sprint, T-mobile, etc)", name,
            u"Prefix: (In case the carrier requires a specific prefix to be pre-pended to the cell phone "
            u"number)",
            prefix, u"Email Domain: (txt.att.net, vtext.com, messaging.sprintpcs.com, tmomail.net, etc)",
            domain, u"New Carrier", 3, 2, 6, -1))
        return 0;
    // Name and domain are required, while an empty prefix is accepted because not every carrier
    // needs one.
    if (name.length() == 0) {
        showErrorMessage(owner, u"Invalid carrier name", u"");
        return 0;
    }
    if (domain.length() == 0) {
        showErrorMessage(owner, u"Invalid domain name", u"");
        return 0;
    }
    return 1;
}

} // namespace

App_SMSCarrierSetupDialog::App_SMSCarrierSetupDialog() {
    setTitle(u"SMS Carrier Setup");
    grid.setTitle(u"SMS Carriers");
    grid.setShowRowNumbers(0);
    grid.addColumn(u"CarrierName", u"Carrier Name", 30, kSettingsLeft, 0, zekGridType::Text);
    grid.addColumn(u"Prefix", u"Prefix", 20, kSettingsLeft, 0, zekGridType::Text);
    grid.addColumn(u"EmailDomain", u"Email Domain", 50, kSettingsLeft, 0, zekGridType::Text);
    // Editing and deleting read the key back from this column, so it has to stay even though it
    // means nothing to the user.
    grid.addColumn(u"itemid", u"itemid", 1, kSettingsLeft, 0, zekGridType::Text);
    loadCarriers();
}

App_SMSCarrierSetupDialog::~App_SMSCarrierSetupDialog() = default;

void App_SMSCarrierSetupDialog::onOpening(WindowEvent&) {
    buildList(700, 500);
}

void App_SMSCarrierSetupDialog::loadCarriers() {
    // The rows are cleared first, otherwise a second load would list each carrier twice.
    grid.deleteAllRows();
    std::vector<SMSCarrier> carriers;
    recordLoadList(carriers, {});
    for (const SMSCarrier& carrier : carriers) showCarrier(grid.addRow(0), carrier);
}

void App_SMSCarrierSetupDialog::showCarrier(std::int64_t row, const SMSCarrier& carrier) {
    // A negative number means no row, so a failed addRow writes nothing.
    if (row < 0) return;
    grid.setValue(row, u"itemid", carrier.zekuid);
    grid.setValue(row, u"CarrierName", carrier.CarrierName);
    grid.setValue(row, u"Prefix", carrier.Prefix);
    grid.setValue(row, u"EmailDomain", carrier.EmailDomain);
}

void App_SMSCarrierSetupDialog::storeCarrier(SMSCarrier& carrier, std::int64_t row) {
    // The form works on copies, so cancelling it or entering invalid values leaves the record as
    // it was.
    zekString name = carrier.CarrierName, prefix = carrier.Prefix, domain = carrier.EmailDomain;
    if (!askCarrier(this, name, prefix, domain)) return;
    carrier.CarrierName = name;
    carrier.Prefix = prefix;
    carrier.EmailDomain = domain;
    zekString message;
    if (!carrier.save(message)) {
        showErrorMessage(storeFailureText(message), u"");
        return;
    }
    // The new row is added only after the save, so a failed one leaves no row without a record. By
    // then the carrier also has the key that showCarrier puts into itemid.
    showCarrier(row < 0 ? grid.addRow(0) : row, carrier);
}

void App_SMSCarrierSetupDialog::addEntry() {
    SMSCarrier carrier;
    storeCarrier(carrier, -1);
}

void App_SMSCarrierSetupDialog::editEntry() {
    const std::int64_t row = selectedGridRow(grid);
    if (row < 0) {
        showErrorMessage(u"Please select a carrier", u"Nothing selected");
        return;
    }
    const zekString id = gridText(grid, row, u"itemid");
    SMSCarrier carrier;
    // The record is read again by its key, so the form starts from the stored values and not from
    // the grid's text.
    if (id.length() == 0 || !carrier.loadByZekuid(id)) {
        showErrorMessage(u"Error retrieving the selected carrier information", u"");
        return;
    }
    storeCarrier(carrier, row);
}

void App_SMSCarrierSetupDialog::deleteEntry() {
    const std::int64_t row = selectedGridRow(grid);
    if (row < 0) {
        showErrorMessage(u"Please select the carrier you wish to delete", u"Nothing selected");
        return;
    }
    const zekString id = gridText(grid, row, u"itemid");
    if (id.length() == 0) {
        showErrorMessage(u"Error deleting the selected carrier information", u"");
        return;
    }
    // The key is checked before asking, so the user is not made to confirm a deletion that cannot
    // be carried out.
    if (showQuestionMessage(u"Are you sure you wish to delete the selected record?", u"Confirm Deletion",
                            kQuestionYesNo) != kAnswerYes)
        return;
    if (!SMSCarrier::deactivate(id)) {
        showErrorMessage(u"Error deleting the selected carrier information", u"");
        return;
    }
    // Reached only after the store accepted the change; on failure the carrier stays listed.
    grid.deleteRow(row);
}
