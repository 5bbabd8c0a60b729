#include "app/gas/App_FuelSalesDialog.h"

#include "app/gas/App_FuelSalesFormDialog.h"
#include "app/gas/gasScreenKit.h"
#include "foundation/dates.h"
#include "records/operations/FuelSale.h"
#include "records/operations/FuelType.h"

namespace {
constexpr int kRight = 2;
constexpr int kCentred = 4;
} // namespace

App_FuelSalesDialog::App_FuelSalesDialog(const zekString& d, const zekString& k)
    : DayLedgerListDialog(d, k, u"Fuel Sales", 600, 500), gradeId(k) {
    FuelType fuelType;
    if (key.length() > 0 && fuelType.loadByZekuid(key)) {
        name = fuelType.Name;
        gradeId = fuelGradeIdOf(fuelType);
    }
    setUpGrid(u"Sales of " + name + u" on " + formatDateForDisplay(day),
              {{u"PositionID", u"Position ID/Pump Number", 2, kCentred, 0},
               {u"Gallons", u"Gallons", 1, kRight, 1},
               {u"Amount", u"Amount", 1, kRight, 1}},
              {u"itemid", u"fueltypeid"});
    loadDayRows();
}

void App_FuelSalesDialog::loadDayRows() {
    loadRows<FuelSale>(u"FuelTypeID", gradeId,
                       [this](std::int64_t row, const FuelSale& sale) { writeCells(row, sale); });
}

void App_FuelSalesDialog::writeCells(std::int64_t row, const FuelSale& sale) {
    grid.setValue(row, u"PositionID", sale.PositionID);
    grid.setValue(row, u"Gallons", zekString::fromDouble(sale.Gallons, 2));
    grid.setValue(row, u"Amount", zekString::fromDouble(sale.Amount, 2));
    grid.setValue(row, u"itemid", sale.zekuid);
    grid.setValue(row, u"fueltypeid", key);
}

int App_FuelSalesDialog::editRow(std::int64_t row, const zekString& itemId) {
    return editInForm<FuelSale, App_FuelSalesFormDialog>(
        row, itemId, [this](std::int64_t r, const FuelSale& sale) { writeCells(r, sale); });
}

int App_FuelSalesDialog::deleteRecord(const zekString& itemId) {
    return FuelSale::deleteRow(itemId);
}
