#pragma once

#include "app/gas/FuelSetupListDialog.h"
#include "app/gas/FuelTankDialog.h"
#include "records/operations/FuelTank.h"

// "Fuel Tanks Setup".
class FuelTanksDialog : public FuelSetupList<FuelTank, FuelTankDialog> {
public:
    FuelTanksDialog();

protected:
    void toEntry(const FuelTank& record, FuelTankDialog& entry) override;
    void fromEntry(const FuelTankDialog& entry, FuelTank& record) override;
    zekString keyOf(const FuelTankDialog& entry) override { return entry.TankNo; }
    int findByKey(FuelTank& record, const zekString& key) override { return record.loadByTankNo(key); }
    void writeCells(std::int64_t row, const FuelTank& record) override;
    int deactivate(const zekString& itemId) override { return FuelTank::deactivate(itemId); }
};
