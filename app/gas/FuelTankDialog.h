#pragma once

#include "app/gas/FuelSetupEntryDialog.h"
#include "ui/widgets/zekTextField.h"

#include <array>

// "Fuel Tank": one storage tank and the fuel type it holds. Its figures are free text.
class FuelTankDialog : public FuelSetupEntryDialog {
public:
    FuelTankDialog();

    zekString TankNo;
    zekString Description;
    double InitialInventory = 0;
    zekString FuelTypeID;
    zekString TankType;
    zekString TankVolume;
    zekString DealerDailyPercentage;
    zekString DealerDailyVolume;
    zekString FederalDailyPercentage;
    zekString LocalDailyPercentage;
    zekString LocalDailyVolume;
    zekString MaximumWater;
    zekString OilDailyPercentage;
    zekString OilDailyVolume;
    zekString Position;
    zekString Depth;

    // The text field of a row (the fuel type choice, row 3, has none).
    zekTextField& getField(int row) { return fields[row]; }
    zekComboBox& getFuelTypeChoice() { return fuelType; }

protected:
    void layOut(zekTablePanel& content) override;
    void showValues() override;
    const char16_t* check() override;
    void opened() override;

private:
    // The text members in row order; row 3 (the fuel type) is none.
    std::array<zekString*, 16> textMembers();
    std::array<zekLabel, 16> captions;
    std::array<zekTextField, 16> fields;
    zekComboBox fuelType;
};
