#pragma once

#include "app/gas/DayLedgerFormDialog.h"
#include "records/operations/FuelSale.h"

// "Fuel Sale": the fuel sold at one position. The fuel type list offers the active fuel types
// by the grade id that imported sales carry.
class App_FuelSalesFormDialog : public DayLedgerFormDialog {
public:
    App_FuelSalesFormDialog();

    // The stored row in the fields, and the fields back into it.
    void loadFrom(const FuelSale& record);
    void storeInto(FuelSale& record) const;

    zekComboBox& getFuelTypeList() { return fuelTypes; }

    zekString PositionID;
    zekString FuelTypeID;
    double Gallons = 0;
    double Amount = 0;

protected:
    int refuse(zekString& text, zekString& caption) override;

private:
    zekComboBox fuelTypes;
};
