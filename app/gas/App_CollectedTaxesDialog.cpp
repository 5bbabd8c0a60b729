#include "app/gas/App_CollectedTaxesDialog.h"

#include "app/gas/App_CollectedTaxesFormDialog.h"
#include "foundation/dates.h"
#include "records/operations/CollectedTax.h"

namespace {
constexpr int kRight = 2;
constexpr int kCentred = 4;
} // namespace

App_CollectedTaxesDialog::App_CollectedTaxesDialog(const zekString& d, const zekString& k)
    : DayLedgerListDialog(d, k, u"Collected Taxes", 900, 500) {
    setUpGrid(u"Collected Taxes on " + formatDateForDisplay(day),
              {{u"TaxID", u"TAX ID", 1, kCentred, 0},
               {u"TaxableAmount", u"Taxable<br>Amount", 1, kRight, 1},
               {u"CollectedTaxAmount", u"Collected<br>Tax Amount", 1, kRight, 1}},
              {u"itemid", u"TransactionID"});
    loadDayRows();
}

void App_CollectedTaxesDialog::loadDayRows() {
    loadRows<CollectedTax>(u"TaxID", key,
                           [this](std::int64_t row, const CollectedTax& tax) { writeCells(row, tax); });
}

void App_CollectedTaxesDialog::writeCells(std::int64_t row, const CollectedTax& tax) {
    grid.setValue(row, u"TaxID", tax.TaxID);
    grid.setValue(row, u"TaxableAmount", zekString::fromDouble(tax.TaxableAmount, 2));
    grid.setValue(row, u"CollectedTaxAmount", zekString::fromDouble(tax.CollectedTaxAmount, 2));
    grid.setValue(row, u"itemid", tax.zekuid);
    grid.setValue(row, u"TransactionID", tax.TransactionID);
}

int App_CollectedTaxesDialog::editRow(std::int64_t row, const zekString& itemId) {
    return editInForm<CollectedTax, App_CollectedTaxesFormDialog>(
        row, itemId, [this](std::int64_t r, const CollectedTax& tax) { writeCells(r, tax); });
}

int App_CollectedTaxesDialog::deleteRecord(const zekString& itemId) {
    return CollectedTax::deleteRow(itemId);
}
