/*
 * Declares the screen calls that the shell makes through IGasStationScreens, so that it need not
 * know the dialog classes. The class has no data members: what a call needs comes in as arguments,
 * and answers leave through the int and, for the four form methods, through the values reference.
 */
#pragma once

#include "app/shell/screenServices.h"

// The gas station back office behind the shell's interface.
class GasStationScreens : public IGasStationScreens {
public:
    int showGasStationSettings(zekComponent* owner) override;
    int showFuelTypes(zekComponent* owner) override;
    int showFuelTanks(zekComponent* owner) override;
    int showFuelPumps(zekComponent* owner) override;
    int showFuelSaleForm(zekComponent* owner, FuelSaleFormValues& values) override;
    int showStoreSaleForm(zekComponent* owner, StoreSaleFormValues& values) override;
    int showTenderForm(zekComponent* owner, TenderFormValues& values) override;
    int showCollectedTaxForm(zekComponent* owner, CollectedTaxFormValues& values) override;
    int showFuelSales(zekComponent* owner, const zekString& day, const zekString& fuelTypeId) override;
    int showFuelPurchases(zekComponent* owner, const zekString& day) override;
    int showStoreSales(zekComponent* owner, const zekString& day, const zekString& posCode) override;
    // Answers whether items were stored while the dialog was open, whereas showStoreSales() and
    // showTenders() answer 1 in any case.
    int showStorePurchases(zekComponent* owner, const zekString& day) override;
    int showTenders(zekComponent* owner, const zekString& day, const zekString& tenderName) override;
    int showCollectedTaxes(zekComponent* owner, const zekString& day, const zekString& taxId) override;
    int showPollingMonitor(zekComponent* owner, const GasStationPollingSettings& settings) override;
};
