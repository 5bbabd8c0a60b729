#include "app/gas/FuelPumpDialog.h"

#include "ui/windowing/zekTablePanel.h"

FuelPumpDialog::FuelPumpDialog() : FuelSetupEntryDialog(u"Fuel Pump", 500, 210) {
    pumpNoCaption.setText(u"Pump No:");
    descriptionCaption.setText(u"Description:");
    locationCaption.setText(u"Location:");
}

void FuelPumpDialog::layOut(zekTablePanel& content) {
    for (int size : {120, 100, zekTablePanel::FILL, 100, 100}) content.addColumn(size, -1);
    for (int size : {25, 25, 25, 20, 30}) content.addRow(size, -1);
    content.add(&pumpNoCaption, 0, 0, 1, 1);
    content.add(&pumpNo, 1, 0, 1, 1);
    content.add(&descriptionCaption, 0, 1, 1, 1);
    content.add(&description, 1, 1, 4, 1);
    content.add(&locationCaption, 0, 2, 1, 1);
    content.add(&location, 1, 2, 3, 1);
    placeButtons(content, 3, 4, 4);
}

void FuelPumpDialog::showValues() {
    pumpNo.setText(PumpNo);
    description.setText(Description);
    location.setText(Location);
}

const char16_t* FuelPumpDialog::check() {
    PumpNo = pumpNo.getText();
    PumpNo.trim();
    Description = description.getText();
    Location = location.getText();
    if (PumpNo.length() == 0) return u"Please enter the pump number";
    return nullptr;
}
