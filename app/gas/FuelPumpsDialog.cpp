#include "app/gas/FuelPumpsDialog.h"

FuelPumpsDialog::FuelPumpsDialog()
    : FuelSetupList(u"Fuel Pumps Setup", 600, 350, u"Fuel Pumps",
                    {{u"PumpNo", u"PumpNo", 1}, {u"Description", u"Description", 2}},
                    {u"This fuel pump already exists", u"Duplicate fuel pump",
                     u"Another fuel pump with the same number already exists", u"Duplicate pump number",
                     u"Please select the fuel pump you wish to edit",
                     u"Please select the fuel pump you wish to delete",
                     u"Are you sure you want to delete the selected fuel pump?"}) {
    fillGrid();
}

void FuelPumpsDialog::toEntry(const FuelPump& record, FuelPumpDialog& entry) {
    entry.PumpNo = record.PumpNo;
    entry.Description = record.Description;
    entry.Location = record.Location;
}

void FuelPumpsDialog::fromEntry(const FuelPumpDialog& entry, FuelPump& record) {
    record.PumpNo = entry.PumpNo;
    record.Description = entry.Description;
    record.Location = entry.Location;
}

void FuelPumpsDialog::writeCells(std::int64_t row, const FuelPump& record) {
    grid.setValue(row, u"PumpNo", record.PumpNo);
    grid.setValue(row, u"Description", record.Description);
    grid.setValue(row, u"itemid", record.zekuid);
}
