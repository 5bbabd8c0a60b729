/*
 * Opens the restaurant screens on behalf of callers that know only the interface. The dialogs are
 * local objects: each is shown modally, and its outcome is read before it goes out of scope. The
 * table selector is instead created on the heap and handed out as a plain component.
 */
#include "app/editions/EditionModuleScreens.h"

#include "app/editions/App_KitchenMonitorDialog.h"
#include "app/editions/App_ModifierSelectionDialog.h"
#include "app/editions/App_ModifierSetupDialog.h"
#include "app/editions/App_ReservationsDialog.h"
#include "app/editions/App_RestaurantLayoutDialog.h"
#include "app/editions/App_TableSelectorPanel.h"

int EditionModuleScreens::showRestaurantLayout(zekComponent* owner) {
    App_RestaurantLayoutDialog dialog;
    dialog.showModal(owner);
    return dialog.result;
}

int EditionModuleScreens::showModifierSetup(zekComponent* owner) {
    App_ModifierSetupDialog dialog;
    // Returns what showModal returns, not a result member as the neighbouring methods do.
    return dialog.showModal(owner);
}

int EditionModuleScreens::showKitchenMonitor(zekComponent* owner) {
    App_KitchenMonitorDialog dialog;
    dialog.showModal(owner);
    return dialog.result;
}

int EditionModuleScreens::showReservations(zekComponent* owner) {
    App_ReservationsDialog dialog;
    dialog.showModal(owner);
    return dialog.result;
}

zekComponent* EditionModuleScreens::createTableSelectorPanel(const zekString& frameTitle) {
    // Nothing here keeps or deletes the panel; the caller gets the only pointer.
    auto* panel = new App_TableSelectorPanel();
    panel->setTitle(frameTitle);
    return panel;
}

void EditionModuleScreens::reloadFloorLayout(zekComponent* tableSelector) {
    // The cast gives null for a null pointer or another kind of component, and the call then does
    // nothing.
    if (auto* panel = dynamic_cast<App_TableSelectorPanel*>(tableSelector)) panel->reloadFloorLayout();
}

int EditionModuleScreens::selectModifiers(zekComponent* owner, std::vector<ChosenModifier>& chosen) {
    App_ModifierSelectionDialog dialog;
    dialog.showModal(owner);
    // On a cancel the caller's list stays as it was; it is replaced as a whole only after a
    // confirmed selection.
    if (!dialog.result) return 0;
    chosen = dialog.selected;
    return 1;
}
