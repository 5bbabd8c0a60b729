#pragma once

#include "app/shell/screenServices.h"

// The inventory and purchasing screens that the shell opens. Start-up installs one instance.
class InventoryScreens : public IInventoryScreens {
public:
    // The product editor (value 1: selection mode); answers the result flag.
    int showProduct(zekComponent* owner, int value) override;
    // The supplier set-up in that mode; answers the result flag.
    int showSuppliers(zekComponent* owner, int mode) override;
    // The department set-up with its edit and select modes; answers the result flag.
    int showDepartments(zekComponent* owner, int editMode, int selectMode) override;
    // The category set-up of that type in edit mode or not; answers the result flag.
    int showCategories(zekComponent* owner, const zekString& categoryType, int editMode) override;
    int showPurchaseOrders(zekComponent* owner) override;
    // Mode 1: 1 when the form closed by saving, with that supplier. Mode 0: 1 with the supplier last
    // saved or found.
    int showSupplierForm(zekComponent* owner, int mode, zekString& id, zekString& name) override;
    int showCategoryForm(zekComponent* owner, const zekString& categoryType, zekString& id,
                         zekString& name) override;
    // Receiving, its history, the adjustments and the sales cost; each answers the result flag.
    int showReceiveInventory(zekComponent* owner) override;
    int showReceivedInventoryHistory(zekComponent* owner) override;
    int showInventoryAdjustments(zekComponent* owner) override;
    int showSalesCost(zekComponent* owner) override;
    // The add-on sets and their prices; answers the result flag.
    int showProductAddOns(zekComponent* owner) override;
    // The add-ons of the set chosen at sale time; 1 with them.
    int selectProductAddOns(zekComponent* owner, const zekString& setName,
                            std::vector<SelectedOption>& options) override;
};
