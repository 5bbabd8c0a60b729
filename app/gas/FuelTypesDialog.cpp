#include "app/gas/FuelTypesDialog.h"

FuelTypesDialog::FuelTypesDialog()
    : FuelSetupList(u"Fuel Types Setup", 600, 400, u"Fuel Types",
                    {{u"Name", u"Grade Name", 2}, {u"IsBlended", u"Blended", 1}},
                    {u"This fuel type already exists", u"Duplicate fuel type",
                     u"Another fuel type with the same name already exists", u"Duplicate fuel name",
                     u"Please select the fuel type you wish to edit",
                     u"Please select the fuel type you wish to delete",
                     u"Are you sure you want to delete the selected fuel type?"}) {
    fillGrid();
}

void FuelTypesDialog::toEntry(const FuelType& record, FuelTypeDialog& entry) {
    entry.Name = record.Name;
    entry.FuelCategory = record.FuelCategory;
    entry.IsBlended = record.IsBlended;
    entry.Blend1ID = record.Blend1ID;
    entry.Blend1Percent = record.Blend1Percent;
    entry.Blend2ID = record.Blend2ID;
    entry.Blend2Percent = record.Blend2Percent;
    entry.MappedFuelGradeID = record.MappedFuelGradeID;
}

void FuelTypesDialog::fromEntry(const FuelTypeDialog& entry, FuelType& record) {
    record.Name = entry.Name;
    record.Code = entry.Name;
    record.FuelCategory = entry.FuelCategory;
    record.IsBlended = entry.IsBlended;
    record.Blend1ID = entry.Blend1ID;
    record.Blend1Percent = entry.Blend1Percent;
    record.Blend2ID = entry.Blend2ID;
    record.Blend2Percent = entry.Blend2Percent;
    record.MappedFuelGradeID = entry.MappedFuelGradeID;
}

void FuelTypesDialog::writeCells(std::int64_t row, const FuelType& record) {
    grid.setValue(row, u"Name", record.Name);
    grid.setValue(row, u"IsBlended", record.IsBlended ? u"Y" : u"N");
    grid.setValue(row, u"itemid", record.zekuid);
}
