// Both purchase invoice dialogs, each with an invoice opened from the day's list, and the store
// item form.

#include "app/gas/App_FuelPurchasesDialog.h"
#include "app/gas/App_GasStationStorePurchasesDialog.h"
#include "app/gas/App_StorePurchaseFormDialog.h"
#include "records/core/Supplier.h"
#include "records/core/recordSupport.h"
#include "records/operations/FuelPurchase.h"
#include "records/operations/FuelType.h"
#include "records/operations/GasStationStorePurchase.h"
#include "tools/renderGas.h"
#include "tools/renderProgram.h"
#include "tools/renderSupport.h"

#include <string>
#include <tuple>

namespace {

// Stores a supplier, three fuel types, a fuel invoice of two lines and a store invoice of three
// items, then paints both invoice dialogs and the item form. Lines belong to an invoice through
// the supplier's id, the invoice number and this day, so the dialogs are opened with the same
// values. A failed save ends the work at once, whereas a failed painting is only remembered and
// the remaining dialogs are still painted.
const zekString kDay = u"20261215";

bool paintInvoices(RenderedProgram& program, const std::string& folder) {
    zekString message;
    Supplier vendor;
    vendor.Name = u"Harbour Fuels";
    // Has to come first: the invoice lines and both loadInvoice calls use the id of the saved
    // supplier.
    if (!program.saved(vendor.save(message), message, "a supplier")) return false;
    const char16_t* grades[][2] = {{u"Regular Unleaded", u"001"}, {u"Premium", u"003"}, {u"Diesel", u"004"}};
    for (const auto& grade : grades) {
        FuelType fuelType;
        fuelType.Name = grade[0];
        fuelType.FuelCategory = u"UNLEADED";
        fuelType.MappedFuelGradeID = grade[1];
        if (!program.saved(fuelType.save(message), message, "a fuel type")) return false;
    }
    for (const auto& [grade, volume, cost] :
         {std::tuple{u"001", 4200.0, 2.512}, std::tuple{u"003", 1800.0, 2.874}}) {
        FuelPurchase line;
        line.SupplierID = vendor.zekuid;
        line.InvoiceNo = u"HF-20931";
        line.InvoiceDate = kDay;
        // The line carries the mapped grade, such as "001", and not the zekuid of the fuel type
        // saved above.
        line.FuelTypeID = grade;
        line.GrossVolume = volume + 12;
        line.Volume = volume;
        line.CostPerGallon = cost;
        line.FederalExciseTax = 0.184;
        line.StateExciseTax = 0.2;
        line.OtherStateTax = 0.011;
        // Taxes are per gallon and add up to 0.395: 4200 gallons give 1659.00 in tax, and a cost
        // of 2.512 becomes 2.907 with tax. The three rates are repeated in these sums, so change
        // them together.
        line.TaxAmount = (0.184 + 0.2 + 0.011) * volume;
        line.TotalCostPerGallon = cost + 0.184 + 0.2 + 0.011;
        if (!program.saved(recordSave(line, message), message, "a fuel invoice line")) return false;
    }
    for (const auto& [code, text, quantity, amount] : {std::tuple{u"4900", u"Coffee cups 16oz", 500.0, 42.5},
                                                       std::tuple{u"4901", u"Spring water 24pk", 12.0, 54.0},
                                                       std::tuple{u"4902", u"Trail mix", 36.0, 61.2}}) {
        GasStationStorePurchase item;
        item.SupplierID = vendor.zekuid;
        item.InvoiceNo = u"HF-S-118";
        item.InvoiceDate = kDay;
        item.POSCode = code;
        item.Description = text;
        item.Quantity = quantity;
        item.Amount = amount;
        if (!program.saved(item.save(message), message, "a store invoice item")) return false;
    }
    bool ok = true;
    App_FuelPurchasesDialog fuel(kDay);
    // The number must match the one given to the lines above, or the dialog has no invoice to
    // show.
    fuel.loadInvoice(vendor.zekuid, u"HF-20931");
    ok = renderDialog(fuel, folder + "/fuel-purchase-invoice.png") && ok;
    App_GasStationStorePurchasesDialog store(kDay);
    store.loadInvoice(vendor.zekuid, u"HF-S-118");
    ok = renderDialog(store, folder + "/store-purchase-invoice.png") && ok;
    App_StorePurchaseFormDialog item;
    // Filled by hand and not stored; code 4903 isn't among the items saved above.
    item.posCode = u"4903";
    item.description = u"Energy drink 12pk";
    item.quantity = 4;
    item.amount = 58;
    ok = renderDialog(item, folder + "/store-purchase-item.png") && ok;
    return ok;
}

// The initialiser registers the painter during static initialisation, so no other code has to call
// paintInvoices by name.
const bool invoicesAdded = addGasScreenPainter("invoices", paintInvoices);

} // namespace
