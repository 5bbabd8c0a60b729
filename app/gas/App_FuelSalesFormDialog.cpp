#include "app/gas/App_FuelSalesFormDialog.h"

#include "app/gas/gasScreenKit.h"
#include "records/operations/FuelType.h"

#include <vector>

App_FuelSalesFormDialog::App_FuelSalesFormDialog() : DayLedgerFormDialog(u"Fuel Sale", 500, 300) {
    addText(u"Position ID:", PositionID);
    addList(u"Fuel Type:", fuelTypes, FuelTypeID);
    addAmount(u"Gallons:", Gallons);
    addAmount(u"Amount:", Amount, 6);
    setCaptionsRightAligned();
    fuelTypes.removeAllItems();
    std::vector<FuelType> grades;
    if (recordLoadList(grades, {{u"IsActive", zekString(u"N"), u"<>"}}))
        for (const FuelType& grade : grades) fuelTypes.addItem(grade.Name, fuelGradeIdOf(grade), 1);
}

int App_FuelSalesFormDialog::refuse(zekString& text, zekString& caption) {
    caption = u"Missing selection";
    if (isEmpty(field(1)))
        text = u"Fuel Type not selected";
    else if (!wholeAboveZero(field(2)))
        text = u"Gallons must be greater than zero";
    else if (!amountAboveZero(field(3)))
        text = u"Amount must be greater than zero";
    else
        return 0;
    return 1;
}

void App_FuelSalesFormDialog::loadFrom(const FuelSale& record) {
    PositionID = record.PositionID;
    FuelTypeID = record.FuelTypeID;
    Gallons = record.Gallons;
    Amount = record.Amount;
}

void App_FuelSalesFormDialog::storeInto(FuelSale& record) const {
    record.PositionID = PositionID;
    record.FuelTypeID = FuelTypeID;
    record.Gallons = Gallons;
    record.Amount = Amount;
}
