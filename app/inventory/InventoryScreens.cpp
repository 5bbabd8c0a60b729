#include "app/inventory/InventoryScreens.h"

#include "app/inventory/App_InventoryAdjustmentsDialog.h"
#include "app/inventory/App_PurchaseOrderDialog.h"
#include "app/inventory/App_ReceivedInventoryDialog.h"
#include "app/inventory/App_ReceivedInventoryHistoryDialog.h"
#include "app/inventory/App_SalesCostDialog.h"
#include "app/inventory/CategoryDialog.h"
#include "app/inventory/DepartmentDialog.h"
#include "app/inventory/ProductAddOnSetupDialog.h"
#include "app/inventory/ProductAddOnsDialog.h"
#include "app/inventory/ProductDialog.h"
#include "app/inventory/SupplierDialog.h"

int InventoryScreens::showSuppliers(zekComponent* owner, int mode) {
    SupplierDialog dialog(mode);
    dialog.showModal(owner);
    return dialog.result;
}

int InventoryScreens::showDepartments(zekComponent* owner, int editMode, int selectMode) {
    DepartmentDialog dialog(editMode, selectMode);
    dialog.showModal(owner);
    return dialog.result;
}

int InventoryScreens::showCategories(zekComponent* owner, const zekString& categoryType, int editMode) {
    CategoryDialog dialog(categoryType, editMode, 0);
    dialog.showModal(owner);
    return dialog.result;
}

int InventoryScreens::showPurchaseOrders(zekComponent* owner) {
    App_PurchaseOrderDialog dialog;
    dialog.showModal(owner);
    return dialog.result;
}

int InventoryScreens::showSupplierForm(zekComponent* owner, int mode, zekString& id, zekString& name) {
    SupplierDialog dialog(mode);
    dialog.showModal(owner);
    if (mode == 1 && !dialog.result) return 0;
    return dialog.getSelectedSupplier(id, name);
}

int InventoryScreens::showCategoryForm(zekComponent* owner, const zekString& categoryType, zekString& id,
                                       zekString& name) {
    CategoryDialog dialog(categoryType, 0, 0);
    dialog.resultId = id;
    dialog.resultName = name;
    dialog.showModal(owner);
    if (!dialog.result) return 0;
    id = dialog.resultId;
    name = dialog.resultName;
    return 1;
}

int InventoryScreens::showProductAddOns(zekComponent* owner) {
    ProductAddOnSetupDialog dialog;
    dialog.showModal(owner);
    return dialog.getResult();
}

int InventoryScreens::selectProductAddOns(zekComponent* owner, const zekString& setName,
                                          std::vector<SelectedOption>& options) {
    ProductAddOnsDialog dialog(setName);
    dialog.showModal(owner);
    if (dialog.getResult()) options = dialog.getSelectedAddOns();
    return dialog.getResult();
}

int InventoryScreens::showReceiveInventory(zekComponent* owner) {
    App_ReceivedInventoryDialog dialog;
    dialog.showModal(owner);
    return dialog.getResult();
}

int InventoryScreens::showReceivedInventoryHistory(zekComponent* owner) {
    App_ReceivedInventoryHistoryDialog dialog;
    dialog.showModal(owner);
    return dialog.getResult();
}

int InventoryScreens::showInventoryAdjustments(zekComponent* owner) {
    App_InventoryAdjustmentsDialog dialog;
    dialog.showModal(owner);
    return dialog.getResult();
}

int InventoryScreens::showSalesCost(zekComponent* owner) {
    App_SalesCostDialog dialog;
    dialog.showModal(owner);
    return dialog.getResult();
}

int InventoryScreens::showProduct(zekComponent* owner, int value) {
    ProductDialog dialog(value);
    dialog.showModal(owner);
    return dialog.result;
}
