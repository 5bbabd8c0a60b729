#pragma once

#include "app/gas/FuelSetupEntryDialog.h"
#include "ui/widgets/zekTextField.h"

// "Fuel Pump": one pump of the station.
class FuelPumpDialog : public FuelSetupEntryDialog {
public:
    FuelPumpDialog();

    zekString PumpNo;
    zekString Description;
    zekString Location;

    zekTextField& getPumpNoField() { return pumpNo; }
    zekTextField& getDescriptionField() { return description; }
    zekTextField& getLocationField() { return location; }

protected:
    void layOut(zekTablePanel& content) override;
    void showValues() override;
    const char16_t* check() override;

private:
    zekLabel pumpNoCaption, descriptionCaption, locationCaption;
    zekTextField pumpNo, description, location;
};
