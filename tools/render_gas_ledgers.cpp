// The day ledger lists and their entry forms over one day's sales, taxes and tenders.

#include "app/gas/App_CollectedTaxesDialog.h"
#include "app/gas/App_CollectedTaxesFormDialog.h"
#include "app/gas/App_FuelSalesDialog.h"
#include "app/gas/App_FuelSalesFormDialog.h"
#include "app/gas/App_StoreSalesDialog.h"
#include "app/gas/App_StoreSalesFormDialog.h"
#include "app/gas/App_TenderInfoDialog.h"
#include "app/gas/App_TenderInfoFormDialog.h"
#include "records/core/Product.h"
#include "records/operations/CollectedTax.h"
#include "records/operations/FuelSale.h"
#include "records/operations/FuelType.h"
#include "records/operations/GasStationStoreSale.h"
#include "records/operations/TenderInfo.h"
#include "tools/renderGas.h"
#include "tools/renderProgram.h"
#include "tools/renderSupport.h"

#include <string>

namespace {

// Stores five sales spread over one morning, each as a fuel row, an item row, a tender row and a
// tax row, and then paints four ledger lists and four entry forms. The lists read what was stored,
// so seeding has to be finished before the first dialog is built. The forms are filled by hand and
// don't depend on the rows. This date is stamped on each row and passed to each list, which keeps
// the two in step.
const zekString kDay = u"20261215";

// Works for the four ledger record types because they share the date and time fields and
// saveImported. The record is taken by value, so the stamps go on a copy and the caller's record
// stays as it was.
template <class Record> bool store(RenderedProgram& program, Record record, const zekString& time) {
    record.EntryDate = kDay;
    record.EventDate = kDay;
    record.EventTime = time;
    zekString message;
    int existed = 0;
    return program.saved(record.saveImported(message, existed), message, "a ledger row");
}

bool paintLedgers(RenderedProgram& program, const std::string& folder) {
    FuelType regular;
    regular.Name = u"Regular Unleaded";
    regular.FuelCategory = u"UNLEADED";
    regular.MappedFuelGradeID = u"001";
    zekString message;
    if (!program.saved(regular.save(message), message, "a fuel type")) return false;
    Product product;
    product.Name = u"Coffee 16oz";
    product.Sku = u"4900";
    product.CategoryID = u"drinks";
    if (!program.saved(product.save(message), message, "a product")) return false;
    for (int n = 0; n < 5; ++n) {
        // Hours, minutes and seconds as one number, seven minutes apart: n = 4 gives 82800, or
        // 8:28. The minutes don't carry into the hour, so from n = 9 on, 86300, the result would
        // no longer be a time.
        const zekString time = zekString::fromLong(80000 + n * 700);
        FuelSale fuel;
        fuel.FuelTypeID = u"001";
        fuel.PositionID = zekString::fromLong(1 + n);
        fuel.Gallons = 8 + n * 2.5;
        fuel.Amount = fuel.Gallons * 3.459;
        GasStationStoreSale item;
        item.POSCode = u"4900";
        item.TransactionID = zekString::fromLong(700 + n);
        item.Description = u"Coffee 16oz";
        item.RegularPrice = 1.99;
        // Odd rows are sold at a reduced price. For n = 1 the quantity is 2, the amount 2 * 1.49 =
        // 2.98 and the adjustment 2 * (1.49 - 1.99) = -1.00; even rows have an adjustment of 0.
        item.SalePrice = n % 2 ? 1.49 : 1.99;
        item.Quantity = 1 + n % 3;
        item.Amount = item.SalePrice * item.Quantity;
        item.AdjustmentAmount = item.Quantity * (item.SalePrice - item.RegularPrice);
        TenderInfo tender;
        tender.TenderName = u"cash";
        // The item, tender and tax rows of one sale share this number; the fuel row is given none.
        tender.TransactionID = item.TransactionID;
        // One payment covers fuel and item: for n = 1 that is 10.5 * 3.459 + 2.98 = 39.2995, left
        // unrounded.
        tender.Amount = fuel.Amount + item.Amount;
        CollectedTax tax;
        tax.TaxID = u"ST";
        tax.TransactionID = item.TransactionID;
        tax.TaxableAmount = item.Amount;
        tax.CollectedTaxAmount = item.Amount * 0.0825;
        if (!store(program, fuel, time) || !store(program, item, time) || !store(program, tender, time) ||
            !store(program, tax, time))
            return false;
    }
    bool ok = true;
    // "ST" here, and "cash" and "4900" below, must be the values the rows were seeded with, or the
    // lists come up without them.
    App_CollectedTaxesDialog taxes(kDay, u"ST");
    ok = renderDialog(taxes, folder + "/collected-taxes.png") && ok;
    App_TenderInfoDialog tenders(kDay, u"cash");
    ok = renderDialog(tenders, folder + "/tenders.png") && ok;
    // Opened with the fuel type's record id, while the sales rows carry its mapped grade, "001".
    App_FuelSalesDialog fuel(kDay, regular.zekuid);
    ok = renderDialog(fuel, folder + "/fuel-sales.png") && ok;
    // From here on this name hides the store() template, so any further seeding has to go above
    // this line.
    App_StoreSalesDialog store(kDay, u"4900");
    ok = renderDialog(store, folder + "/store-sales.png") && ok;

    // The sums agree among themselves, not with the stored row 702: 4.47 * 0.0825 is 0.3688, shown
    // as 0.37.
    App_CollectedTaxesFormDialog taxForm;
    taxForm.TransactionID = u"702";
    taxForm.TaxID = u"ST";
    taxForm.TaxableAmount = 4.47;
    taxForm.CollectedTaxAmount = 0.37;
    ok = renderDialog(taxForm, folder + "/collected-tax-form.png") && ok;
    // A card payment, so that the card fields have content; the seeded tenders are all cash.
    App_TenderInfoFormDialog tenderForm;
    tenderForm.TenderName = u"credit";
    tenderForm.Amount = 42.1;
    tenderForm.CardType = u"VISA";
    tenderForm.AccountNumber = u"************1111";
    tenderForm.AccountFirstName = u"Dana";
    tenderForm.AccountLastName = u"Whitcombe";
    ok = renderDialog(tenderForm, folder + "/tender-form.png") && ok;
    App_FuelSalesFormDialog fuelForm;
    fuelForm.PositionID = u"3";
    fuelForm.FuelTypeID = u"001";
    fuelForm.Gallons = 12.5;
    // 12.5 gallons at 3.459, the same price as in the seeded rows.
    fuelForm.Amount = 43.2375;
    ok = renderDialog(fuelForm, folder + "/fuel-sale-form.png") && ok;
    App_StoreSalesFormDialog storeForm;
    storeForm.TransactionID = u"703";
    storeForm.POSCode = u"4900";
    storeForm.POSCodeFormat = u"upcA";
    storeForm.Description = u"Coffee 16oz";
    storeForm.RegularPrice = 1.99;
    storeForm.SalePrice = 1.49;
    storeForm.Quantity = 2;
    storeForm.Amount = 2.98;
    ok = renderDialog(storeForm, folder + "/store-sale-form.png") && ok;
    return ok;
}

// Registers the painter under this name during static initialisation; the constant itself is not
// read here.
const bool ledgersAdded = addGasScreenPainter("ledgers", paintLedgers);

} // namespace
