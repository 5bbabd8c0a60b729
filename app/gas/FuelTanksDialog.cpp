#include "app/gas/FuelTanksDialog.h"

FuelTanksDialog::FuelTanksDialog()
    : FuelSetupList(u"Fuel Tanks Setup", 600, 400, u"Fuel Tanks",
                    {{u"TankNo", u"Tank Number", 1}, {u"Description", u"Description", 2}},
                    {u"This fuel tank already exists", u"Duplicate fuel tank",
                     u"Another fuel tank with the same tank number already exists", u"Duplicate fuel tank",
                     u"Please select the fuel tank you wish to edit",
                     u"Please select the fuel tank you wish to delete",
                     u"Are you sure you want to delete the selected fuel tank?"}) {
    fillGrid();
}

// The tank's columns, the one the form does not show (FederalDailyVolume) kept as stored.
void FuelTanksDialog::toEntry(const FuelTank& r, FuelTankDialog& e) {
    e.TankNo = r.TankNo;
    e.Description = r.Description;
    e.InitialInventory = r.InitialInventory;
    e.FuelTypeID = r.FuelTypeID;
    e.TankType = r.TankType;
    e.TankVolume = r.TankVolume;
    e.DealerDailyPercentage = r.DealerDailyPercentage;
    e.DealerDailyVolume = r.DealerDailyVolume;
    e.FederalDailyPercentage = r.FederalDailyPercentage;
    e.LocalDailyPercentage = r.LocalDailyPercentage;
    e.LocalDailyVolume = r.LocalDailyVolume;
    e.MaximumWater = r.MaximumWater;
    e.OilDailyPercentage = r.OilDailyPercentage;
    e.OilDailyVolume = r.OilDailyVolume;
    e.Position = r.Position;
    e.Depth = r.Depth;
}

void FuelTanksDialog::fromEntry(const FuelTankDialog& e, FuelTank& r) {
    r.TankNo = e.TankNo;
    r.Description = e.Description;
    r.InitialInventory = e.InitialInventory;
    r.FuelTypeID = e.FuelTypeID;
    r.TankType = e.TankType;
    r.TankVolume = e.TankVolume;
    r.DealerDailyPercentage = e.DealerDailyPercentage;
    r.DealerDailyVolume = e.DealerDailyVolume;
    r.FederalDailyPercentage = e.FederalDailyPercentage;
    r.LocalDailyPercentage = e.LocalDailyPercentage;
    r.LocalDailyVolume = e.LocalDailyVolume;
    r.MaximumWater = e.MaximumWater;
    r.OilDailyPercentage = e.OilDailyPercentage;
    r.OilDailyVolume = e.OilDailyVolume;
    r.Position = e.Position;
    r.Depth = e.Depth;
}

void FuelTanksDialog::writeCells(std::int64_t row, const FuelTank& record) {
    grid.setValue(row, u"TankNo", record.TankNo);
    grid.setValue(row, u"Description", record.Description);
    grid.setValue(row, u"itemid", record.zekuid);
}
