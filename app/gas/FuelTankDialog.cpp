#include "app/gas/FuelTankDialog.h"

#include "ui/windowing/zekTablePanel.h"

namespace {

constexpr int kInventoryRow = 2;
constexpr int kFuelTypeRow = 3;

const char16_t* const kCaptions[16] = {u"Tank No: ",
                                       u"Description: ",
                                       u"Initial Inventory:",
                                       u"Fuel Type: ",
                                       u"Tank Type: ",
                                       u"Tank Volume: ",
                                       u"Dealer Daily Percentage: ",
                                       u"Dealer Daily Volume: ",
                                       u"Federal Daily Percentage: ",
                                       u"Local Daily Percentage: ",
                                       u"Local Daily Volume: ",
                                       u"Maximum Water: ",
                                       u"Oil Daily Percentage: ",
                                       u"Oil Daily Volume: ",
                                       u"Position: ",
                                       u"Depth: "};
const int kSpans[16] = {1, 4, 2, 3, 3, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};

} // namespace

FuelTankDialog::FuelTankDialog() : FuelSetupEntryDialog(u"Fuel Tank", 500, 550) {
    for (int row = 0; row < 16; ++row) captions[row].setText(kCaptions[row]);
    fillFuelTypeChoice(fuelType);
}

std::array<zekString*, 16> FuelTankDialog::textMembers() {
    return {&TankNo,
            &Description,
            nullptr,
            nullptr,
            &TankType,
            &TankVolume,
            &DealerDailyPercentage,
            &DealerDailyVolume,
            &FederalDailyPercentage,
            &LocalDailyPercentage,
            &LocalDailyVolume,
            &MaximumWater,
            &OilDailyPercentage,
            &OilDailyVolume,
            &Position,
            &Depth};
}

void FuelTankDialog::layOut(zekTablePanel& content) {
    for (int size : {180, 100, zekTablePanel::FILL, 100, 100}) content.addColumn(size, -1);
    for (int row = 0; row < 16; ++row) content.addRow(25, -1);
    content.addRow(20, -1);
    content.addRow(30, -1);
    for (int row = 0; row < 16; ++row) {
        content.add(&captions[row], 0, row, 1, 1);
        zekComponent* field = row == kFuelTypeRow ? static_cast<zekComponent*>(&fuelType) : &fields[row];
        content.add(field, 1, row, kSpans[row], 1);
    }
    placeButtons(content, 3, 4, 17);
}

void FuelTankDialog::showValues() {
    const std::array<zekString*, 16> members = textMembers();
    for (int row = 0; row < 16; ++row)
        if (members[row]) fields[row].setText(*members[row]);
    // Held as a whole number: a stored fraction is cut towards zero.
    fields[kInventoryRow].setText(zekString::fromLong(static_cast<long>(InitialInventory)));
    fuelType.selectValue(FuelTypeID);
}

void FuelTankDialog::opened() {
    if (fuelType.getItemCount() > 0) return;
    showErrorMessage(
        u"You have not setup the fuel types yet, please do so before attempting to setup the fuel tanks",
        zekString());
    cancelAction();
}

const char16_t* FuelTankDialog::check() {
    const std::array<zekString*, 16> members = textMembers();
    for (int row = 0; row < 16; ++row)
        if (members[row]) *members[row] = fields[row].getText();
    InitialInventory = leadingWholeNumber(fields[kInventoryRow].getText());
    fuelType.getSelectedValue(FuelTypeID);
    if (TankNo.length() == 0) return u"Please enter the tank number";
    if (FuelTypeID.length() == 0) return u"Please select the fuel type for this tank";
    return nullptr;
}
