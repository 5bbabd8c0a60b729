// The category, department and supplier set-ups and the purchase order screen, each with a
// record of a small phone shop in it.
#include "app/inventory/App_PurchaseOrderDialog.h"
#include "app/inventory/CategoryDialog.h"
#include "app/inventory/DepartmentDialog.h"
#include "app/inventory/SupplierDialog.h"
#include "records/core/Category.h"
#include "records/core/Product.h"
#include "records/core/Supplier.h"
#include "tools/renderInventory.h"
#include "tools/renderProgram.h"
#include "tools/renderSupport.h"
#include "ui/windowing/events.h"

#include <string>

namespace {

// Paints the set-up dialogs and a purchase order to PNG files in the given folder, after saving
// the records they refer to. The work is split between two painters, which are registered by the
// constants at the end of the namespace. A painter returns false at the first record that fails to
// save, and otherwise reports whether its pictures were rendered. Dialogs whose fields or panel
// are filled by hand go through open first and are then rendered with false as the last argument.
// The category dialogs take their values from the constructor and plain members, and skip both
// steps.
void open(zekDialog& dialog) {
    WindowEvent opening;
    dialog.onOpening(opening);
}

bool paintSetups(RenderedProgram& program, const std::string& folder) {
    Category category;
    category.Name = u"Phone Accessories";
    category.SortOrder = 3;
    zekString message;
    if (!program.saved(category.save(message), message, "a category")) return false;
    bool ok = true;
    {
        CategoryDialog dialog(u"STOCK", 1, 0);
        // The &= operator does not short-circuit, so after a failed picture the later ones are
        // still painted while ok stays false.
        ok &= renderDialog(dialog, folder + "/category-setup.png");
    }
    {
        // As the modifier set-up opens it to rename a category.
        CategoryDialog dialog(u"STOCK", 0, 0);
        // Id and name come from the record saved above, so the form shows a category that really
        // exists.
        dialog.resultId = category.zekuid;
        dialog.resultName = category.Name;
        ok &= renderDialog(dialog, folder + "/category-form.png");
    }
    {
        DepartmentDialog dialog(1, 1);
        open(dialog);
        // Set after opening, so nothing that opening writes to the fields can replace these
        // values.
        dialog.nameField.setText(u"Repairs");
        dialog.locationField.setText(u"Back counter");
        ok &= renderDialog(dialog, folder + "/department-setup.png", false);
    }
    {
        SupplierDialog dialog(0);
        open(dialog);
        dialog.nameField.setText(u"Volta Wireless Supply");
        dialog.telephoneField.setValue(u"5551234567");
        dialog.contactNameField.setText(u"Dana Orr");
        dialog.address1Field.setText(u"14 Harbour Road");
        dialog.address2Field.setText(u"Unit 6");
        dialog.websiteField.setText(u"volta.example.com");
        dialog.contactEmailField.setText(u"orders@volta.example.com");
        dialog.paymentTermCombo.selectValue(u"NET-30");
        dialog.accountNumberField.setText(u"QV-20931");
        ok &= renderDialog(dialog, folder + "/supplier-setup.png", false);
    }
    return ok;
}

bool paintPurchaseOrder(RenderedProgram& program, const std::string& folder) {
    zekString message;
    Category category;
    category.Name = u"Accessories";
    if (!program.saved(category.save(message), message, "a category")) return false;
    Supplier supplier;
    supplier.Name = u"Volta Wireless Supply";
    supplier.ContactEmail = u"orders@volta.example.com";
    if (!program.saved(supplier.save(message), message, "a supplier")) return false;
    PurchaseOrderHeader order;
    order.SupplierID = supplier.zekuid;
    // Quantity times cost over the four rows is 51.60 + 72.00 + 78.00 + 58.50 = 260.10.
    const struct {
        const char16_t *sku, *makerSku, *name;
        double quantity, cost;
    } lines[] = {{u"USB-C-1M", u"VW-3301", u"USB-C Cable 1m", 24, 2.15},
                 {u"SG-IP15", u"VW-8810", u"Screen Guard iPhone 15", 40, 1.8},
                 {u"CHG-20W", u"VW-1207", u"20W Wall Charger", 12, 6.5},
                 {u"CASE-S24", u"", u"Clear Case Galaxy S24", 18, 3.25}};
    for (const auto& line : lines) {
        Product product;
        product.Sku = line.sku;
        product.ManufacturerSku = line.makerSku;
        product.Name = line.name;
        product.CategoryID = category.zekuid;
        if (!program.saved(product.save(message), message, "a product")) return false;
        // A product with an empty maker's SKU is ordered under the shop's own SKU. The cable's
        // VW-3301 is not empty, so that is what its line carries.
        order.addLine(product.zekuid, product.Sku, *line.makerSku ? line.makerSku : line.sku, product.Name,
                      line.quantity, line.cost);
    }
    // Saved once, after the loop, so the lines are on the order first; loadOrder below then needs
    // the saved order's id.
    if (!program.saved(order.save(message), message, "a purchase order")) return false;
    App_PurchaseOrderDialog dialog;
    open(dialog);
    dialog.panel.loadOrder(order.zekuid);
    return renderDialog(dialog, folder + "/purchase-order.png", false);
}

// Initialising the constant makes the call, so the painter is registered during static
// initialisation.
const bool setups = addInventoryScreenPainter("purchasing setups", paintSetups);
const bool orders = addInventoryScreenPainter("purchase order", paintPurchaseOrder);

} // namespace
