// A product's stock entries, ingredients, combo items and consignment, and the add-on sets, over
// a seeded phone case, its suppliers and a set of its own.

#include "app/inventory/ProductAddOnSetupDialog.h"
#include "app/inventory/ProductAddOnsDialog.h"
#include "app/inventory/ProductComboItemsDialog.h"
#include "app/inventory/ProductConsignmentDialog.h"
#include "app/inventory/ProductCostingDialog.h"
#include "app/inventory/ProductInventoryDialog.h"
#include "app/inventory/ProductInventoryItemDialog.h"
#include "app/inventory/TextFieldCheckBoxDialog.h"
#include "records/core/Product.h"
#include "records/core/ProductComboItem.h"
#include "records/core/ProductCosting.h"
#include "records/core/ProductInventory.h"
#include "records/core/Supplier.h"
#include "records/core/recordSupport.h"
#include "records/operations/ProductAddOn.h"
#include "tools/renderInventory.h"
#include "tools/renderProgram.h"
#include "tools/renderSupport.h"
#include "ui/windowing/events.h"

#include <string>
#include <tuple>

namespace {

// Paints a product's stock, costing, combo and consignment dialogs and the add-on dialogs, over
// one shared seed. The seed saves a bundle and its two component products first, then the
// suppliers, stock entries, ingredients, combo rows and add-on rows. Its result carries the bundle
// and supplier ids, plus a flag that both painters check before they build a dialog. Each painter
// runs the whole seed for itself and then renders its own set of pictures, returning true only if
// every one succeeded.
struct StockSeed {
    zekString bundle;
    // Overwritten for each supplier saved, so it ends as the id of the last one, Northline
    // Accessories.
    zekString supplier;
    // Becomes true on the last step of seed, so an early return of the struct reads as failure.
    bool ok = false;
};

// Returns the new product's id, or an empty string if the save failed; callers test the length.
zekString saveProduct(RenderedProgram& program, const char16_t* name, const char16_t* sku, double price) {
    Product product;
    product.Name = name;
    product.Sku = sku;
    product.CategoryID = u"accessories";
    product.Price = price;
    zekString message;
    if (!program.saved(product.save(message), message, "a product")) return zekString();
    return product.zekuid;
}

// A bundle of a phone case and a charger, two suppliers' deliveries of it, its ingredients, and a
// burger add-on set.
StockSeed seed(RenderedProgram& program) {
    StockSeed s;
    zekString message;
    s.bundle = saveProduct(program, u"Starter bundle", u"BUNDLE-1", 39.99);
    const zekString caseId = saveProduct(program, u"Rugged phone case", u"CASE-RUG", 19.99);
    const zekString charger = saveProduct(program, u"Fast charger 30W", u"CHG-30", 24.99);
    // The three saves are all attempted before this check, so one failed product does not keep the
    // others from being tried.
    if (s.bundle.length() == 0 || caseId.length() == 0 || charger.length() == 0) return s;
    for (const char16_t* name : {u"Harbour Wholesale", u"Northline Accessories"}) {
        Supplier supplier;
        supplier.Name = name;
        if (!program.saved(supplier.save(message), message, "a supplier")) return s;
        s.supplier = supplier.zekuid;
    }
    // The entries add up to 38.5 units and 204.00 + 105.00 + 22.50 = 331.50 in cost, with one
    // fractional quantity among them. Whole numbers are written as 24.0 because the list needs one
    // pair type throughout; a plain 24 would deduce an int and not compile.
    for (const auto& [quantity, cost] : {std::pair{24.0, 8.5}, std::pair{12.0, 8.75}, std::pair{2.5, 9.0}}) {
        ProductInventory entry;
        entry.ProductID = s.bundle;
        entry.SupplierID = s.supplier;
        entry.Quantity = quantity;
        entry.Cost = cost;
        if (!program.saved(entry.save(message), message, "a stock entry")) return s;
    }
    // Quantity times cost gives 0.65 + 0.10 + 0.1375 = 0.8875 for one bundle, a total with
    // fractions of a cent.
    for (const auto& [text, quantity, cost] :
         {std::tuple{u"Retail box", 1.0, 0.65}, std::tuple{u"Quick start leaflet", 1.0, 0.1},
          std::tuple{u"Shrink wrap", 2.75, 0.05}}) {
        ProductCosting ingredient;
        ingredient.ProductID = s.bundle;
        ingredient.Description = text;
        ingredient.Quantity = quantity;
        ingredient.Cost = cost;
        if (!program.saved(ingredient.validateAndSave(message), message, "an ingredient")) return s;
    }
    // The bundle holds one case and two chargers, 19.99 + 2 × 24.99 = 69.97 at their own prices
    // against 39.99 for the bundle. Quantities are text here because the row is written as column
    // and value pairs.
    for (const auto& [item, quantity] : {std::pair{caseId, u"1.00"}, std::pair{charger, u"2.00"}}) {
        // Declared inside the loop so that the ids from the first row cannot carry over into the
        // second write.
        zekString id, nativeId;
        if (!program.saved(
                recordWriteRow(ProductComboItem::tableName(), id, nativeId,
                               {{u"ProductID", s.bundle}, {u"SubProductID", item}, {u"Quantity", quantity}},
                               message),
                message, "a combo item"))
            return s;
    }
    struct Choice {
        const char16_t* group;
        const char16_t* name;
        // The flag belongs to the group but is stored on every row, so rows of one group carry the
        // same value: 0 for both cheeses, 1 for both sauces.
        int multiple;
        int isDefault;
        double price;
    };
    for (const Choice& c :
         {Choice{u"Cheese", u"Cheddar", 0, 1, 0.75}, Choice{u"Cheese", u"Swiss", 0, 0, 0.95},
          Choice{u"Sauces", u"Ketchup", 1, 1, 0}, Choice{u"Sauces", u"Chipotle mayo", 1, 0, 0.5},
          Choice{u"Extras", u"Bacon", 1, 0, 1.5}}) {
        ProductAddOn row;
        // No separate record is saved for the set: it is the five rows that share this name, and
        // the add-on dialogs below ask for it by the same text.
        row.ProductAddOnName = u"Burger";
        row.GroupName = c.group;
        row.AddOnName = c.name;
        row.AddOnDescription = c.name;
        row.IsMultiSelect = c.multiple;
        row.IsDefaultSelection = c.isDefault;
        row.AddOnPrice = c.price;
        if (!program.saved(row.save(message), message, "an add-on")) return s;
    }
    s.ok = true;
    return s;
}

bool paintStock(RenderedProgram& program, const std::string& folder) {
    const StockSeed s = seed(program);
    if (!s.ok) return false;
    bool ok = true;
    ProductInventoryDialog inventory(s.bundle);
    // The render call stands to the left of &&, so it runs even when ok is already false. With the
    // operands swapped, one failure would skip the remaining pictures.
    ok = renderDialog(inventory, folder + "/product-inventory.png") && ok;
    ProductInventoryItemDialog entry;
    // Filled by hand to match the third seeded stock entry, 2.5 units at 9.00; the amounts are
    // given as text.
    entry.supplierId = s.supplier;
    entry.quantityText = u"2.50";
    entry.costText = u"9.00";
    ok = renderDialog(entry, folder + "/product-inventory-item.png") && ok;
    ProductCostingDialog costing(s.bundle);
    ok = renderDialog(costing, folder + "/product-costing.png") && ok;
    ProductComboItemsDialog combo(s.bundle, u"Starter bundle");
    ok = renderDialog(combo, folder + "/combo-items.png") && ok;
    // The seed saves no consignment, so the dialog's values are all set here.
    ProductConsignmentDialog consignment;
    consignment.setTitle(u"Product Consignment Detail");
    consignment.consignmentMark = 1;
    consignment.ownerName = u"Nadia Farouk";
    consignment.ownerIdentification = u"DL 4471-220";
    consignment.minimumSellingPrice = 12.5;
    ok = renderDialog(consignment, folder + "/product-consignment.png") && ok;
    return ok;
}

bool paintAddOns(RenderedProgram& program, const std::string& folder) {
    if (!seed(program).ok) return false;
    bool ok = true;
    ProductAddOnsDialog selection(u"Burger");
    ok = renderDialog(selection, folder + "/add-on-selection.png") && ok;
    ProductAddOnSetupDialog setup;
    WindowEvent opening;
    setup.onOpening(opening);
    // Chosen after onOpening, so opening the dialog cannot reset the choice. The render call then
    // gets false because the dialog has been opened already.
    setup.getSetChoice().selectText(u"Burger");
    ok = renderDialog(setup, folder + "/add-on-setup.png", false) && ok;
    TextFieldCheckBoxDialog group;
    group.labelText = u"Add-on Group Name";
    group.checkBoxCaption = u"Multi-Selection";
    // Name and flag agree with the seeded Sauces rows, which are marked as multi-selection.
    group.value = u"Sauces";
    group.checkValue = 1;
    ok = renderDialog(group, folder + "/add-on-group.png") && ok;
    return ok;
}

// Initialising these two constants registers the painters, in the order they are written.
const bool stockAdded = addInventoryScreenPainter("product-stock", paintStock);
const bool addOnsAdded = addInventoryScreenPainter("product-add-ons", paintAddOns);

} // namespace
