#include "app/gas/App_StoreSalesDialog.h"

#include "app/gas/App_StoreSalesFormDialog.h"
#include "foundation/dates.h"
#include "records/core/Product.h"
#include "records/operations/GasStationStoreSale.h"

namespace {
constexpr int kRight = 2;
constexpr int kCentred = 4;

zekString amount(double value) {
    return zekString::fromDouble(value, 2);
}
} // namespace

App_StoreSalesDialog::App_StoreSalesDialog(const zekString& d, const zekString& k)
    : DayLedgerListDialog(d, k, u"Store Sales", 900, 500) {
    // The register sells a product under its SKU: the POS code is one.
    Product product;
    if (key.length() > 0 && product.loadBySku(key)) name = product.Name;
    setUpGrid(u"Sales of " + name + u" on " + formatDateForDisplay(day),
              {{u"POSCode", u"Product<br>Code", 2, kCentred, 0},
               {u"RegularPrice", u"Regular<br>Price", 1, kRight, 1},
               {u"SalePrice", u"Sale<br>Price", 1, kRight, 1},
               {u"Quantity", u"Quantity", 1, kRight, 1},
               {u"Amount", u"Amount", 1, kRight, 1},
               {u"AdjustmentAmount", u"Adjustment<br>Amount", 1, kRight, 1}},
              {u"itemid", u"TransactionID"});
    loadDayRows();
}

void App_StoreSalesDialog::loadDayRows() {
    loadRows<GasStationStoreSale>(u"POSCode", key, [this](std::int64_t row, const GasStationStoreSale& sale) {
        writeCells(row, sale);
    });
}

void App_StoreSalesDialog::writeCells(std::int64_t row, const GasStationStoreSale& sale) {
    grid.setValue(row, u"POSCode", sale.POSCode);
    grid.setValue(row, u"RegularPrice", amount(sale.RegularPrice));
    grid.setValue(row, u"SalePrice", amount(sale.SalePrice));
    grid.setValue(row, u"Quantity", amount(sale.Quantity));
    grid.setValue(row, u"Amount", amount(sale.Amount));
    grid.setValue(row, u"AdjustmentAmount", amount(sale.AdjustmentAmount));
    grid.setValue(row, u"itemid", sale.zekuid);
    grid.setValue(row, u"TransactionID", sale.TransactionID);
}

int App_StoreSalesDialog::editRow(std::int64_t row, const zekString& itemId) {
    return editInForm<GasStationStoreSale, App_StoreSalesFormDialog>(
        row, itemId, [this](std::int64_t r, const GasStationStoreSale& sale) { writeCells(r, sale); });
}

int App_StoreSalesDialog::deleteRecord(const zekString& itemId) {
    return GasStationStoreSale::deleteRow(itemId);
}
