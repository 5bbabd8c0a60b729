#pragma once

#include "app/gas/FuelPumpDialog.h"
#include "app/gas/FuelSetupListDialog.h"
#include "records/operations/FuelPump.h"

// "Fuel Pumps Setup".
class FuelPumpsDialog : public FuelSetupList<FuelPump, FuelPumpDialog> {
public:
    FuelPumpsDialog();

protected:
    void toEntry(const FuelPump& record, FuelPumpDialog& entry) override;
    void fromEntry(const FuelPumpDialog& entry, FuelPump& record) override;
    zekString keyOf(const FuelPumpDialog& entry) override { return entry.PumpNo; }
    int findByKey(FuelPump& record, const zekString& key) override { return record.loadByPumpNo(key); }
    void writeCells(std::int64_t row, const FuelPump& record) override;
    int deactivate(const zekString& itemId) override { return FuelPump::deactivate(itemId); }
};
