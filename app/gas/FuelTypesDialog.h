#pragma once

#include "app/gas/FuelSetupListDialog.h"
#include "app/gas/FuelTypeDialog.h"
#include "records/operations/FuelType.h"

// "Fuel Types Setup".
class FuelTypesDialog : public FuelSetupList<FuelType, FuelTypeDialog> {
public:
    FuelTypesDialog();

protected:
    void toEntry(const FuelType& record, FuelTypeDialog& entry) override;
    void fromEntry(const FuelTypeDialog& entry, FuelType& record) override;
    zekString keyOf(const FuelTypeDialog& entry) override { return entry.Name; }
    int findByKey(FuelType& record, const zekString& key) override { return record.loadByName(key); }
    void writeCells(std::int64_t row, const FuelType& record) override;
    int deactivate(const zekString& itemId) override { return FuelType::deactivate(itemId); }
};
