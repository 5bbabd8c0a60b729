// The product editor on each of its pages over a stored phone, a service on its price page, the
// parts of a serialized phone and the custom fields.

#include "app/inventory/ProductCustomDataDialog.h"
#include "app/inventory/ProductDialog.h"
#include "app/inventory/ProductPartsDialog.h"
#include "records/core/Category.h"
#include "records/core/Department.h"
#include "records/core/Product.h"
#include "records/core/ProductPart.h"
#include "tools/renderInventory.h"
#include "tools/renderProgram.h"
#include "tools/renderSupport.h"
#include "ui/windowing/events.h"

#include <string>

namespace {

// Carries the ids of the two stored products from the seeding to the painting. seedProducts stores
// the categories, department, phone, units and service, and paintProductEditor stops if any of
// that fails. It then paints the editor once for each phone page, once for the service and once
// empty, followed by the parts and the custom fields. Each page gets a new dialog that loads the
// product by id, so no state carries over from one picture to the next.
struct Seeded {
    zekString phone, service;
};

// Two categories, a department, a serialized phone with three units and a repair service.
bool seedProducts(RenderedProgram& program, Seeded& seeded) {
    zekString message;
    zekString phones;
    for (const char16_t* name : {u"Phones", u"Accessories", u"Repairs"}) {
        Category category;
        category.Name = name;
        category.CategoryType = u"STOCK";
        if (!program.saved(category.save(message), message, "a category")) return false;
        // Keeps the id of the first category only, because phones is no longer empty after that.
        // "Phones" must therefore stay first in the list.
        if (phones.length() == 0) phones = category.zekuid;
    }
    Department department;
    department.Name = u"Handsets";
    if (!program.saved(department.validateAndSave(message), message, "a department")) return false;

    Product phone;
    phone.Name = u"Nimbus X2 128GB";
    phone.Sku = u"NX2-128-BLK";
    phone.SkuType = u"EAN13";
    phone.ManufacturerSku = u"NB-X2-128";
    phone.CategoryID = phones;
    phone.DepartmentID = department.zekuid;
    phone.IsSerialized = 1;
    phone.Price = 649.00;
    phone.ProductCost = 512.40;
    phone.WholesalePrice = 590.00;
    phone.ReturnPrice = 480.00;
    phone.CommissionRate = 4.5;
    phone.VATAmount = 0;
    phone.MinimumInventory = 2;
    phone.MaximumInventory = 20;
    phone.ReorderLevel = 4;
    phone.Size = u"6.1 in";
    phone.Color = u"Black";
    phone.Make = u"Nimbus";
    phone.Weight = u"172 g";
    phone.Style = u"Slate";
    phone.ReleaseDate = u"2026-03-14";
    phone.CustomField1Label = u"Carrier";
    phone.CustomField1Value = u"Unlocked";
    phone.CustomField2Label = u"Warranty";
    phone.CustomField2Value = u"24 months";
    // Saved before the units, which refer to the phone by its id.
    if (!program.saved(phone.save(message), message, "the phone")) return false;
    for (const char16_t* serial : {u"356938035643809", u"356938035643817", u"356938035643825"}) {
        ProductPart part;
        part.ProductID = phone.zekuid;
        part.SerialNumber = serial;
        if (!program.saved(part.save(message), message, "a unit")) return false;
    }

    Product service;
    service.Name = u"Screen replacement";
    service.Sku = u"SRV-SCREEN";
    service.CategoryID = phones;
    // Marks the product as a service, with a duration, and it gets no units, unlike the phone.
    service.IsServiceProduct = 1;
    service.ServiceDuration = 45;
    service.Price = 89.00;
    service.ProductCost = 35.00;
    if (!program.saved(service.save(message), message, "the service")) return false;
    // Set only once everything is stored; after a failure the caller's ids stay empty.
    seeded = {phone.zekuid, service.zekuid};
    return true;
}

// The editor opened on the product, as "Edit Product" leaves it, on the given page.
bool paintEditorPage(const zekString& id, const zekString& tab, const std::string& path) {
    // The order matters: the product is loaded after the opening, loadForm then fills the fields
    // from it, and the status text needs its name. The page is chosen last, so that it is the one
    // in the picture.
    ProductDialog dialog;
    WindowEvent opening;
    dialog.onOpening(opening);
    dialog.product.loadByZekuid(id);
    dialog.loadForm();
    dialog.statusLabel.setText(u"Editing Product: " + dialog.product.Name);
    // Has to be the name of a page as the editor knows it, which is why the callers pass strings
    // such as "Style and Dimensions".
    dialog.tabs.selectTab(tab);
    // False because onOpening has already been called above; dialogs not opened by hand leave this
    // argument out.
    return renderDialog(dialog, path, false);
}

bool paintProductEditor(RenderedProgram& program, const std::string& folder) {
    Seeded seeded;
    if (!seedProducts(program, seeded)) return false;
    bool ok = true;
    // Pairs a page name with its file name. The call stands before "&& ok", so one failed page
    // doesn't keep the others from being painted.
    for (const auto& [tab, file] : {std::pair{u"Price", "product-editor-price.png"},
                                    std::pair{u"Taxation", "product-editor-taxation.png"},
                                    std::pair{u"Inventory Counts", "product-editor-inventory.png"},
                                    std::pair{u"Style and Dimensions", "product-editor-style.png"},
                                    std::pair{u"Product Image", "product-editor-image.png"}})
        ok = paintEditorPage(seeded.phone, tab, folder + "/" + file) && ok;
    ok = paintEditorPage(seeded.service, u"Price", folder + "/product-editor-service.png") && ok;
    // Given no product, so it shows the editor as it is for a new one.
    ProductDialog fresh;
    ok = renderDialog(fresh, folder + "/product-editor-new.png") && ok;

    ProductPartsDialog parts(seeded.phone);
    ok = renderDialog(parts, folder + "/product-parts.png") && ok;

    // Seeding hands back only ids, so the phone is read again for its custom fields.
    Product phone;
    phone.loadByZekuid(seeded.phone);
    ProductCustomDataDialog fields;
    // Filled by position, label and value in turn, for four fields. The phone uses two of them and
    // the last four texts stay empty.
    fields.texts = {phone.CustomField1Label,
                    phone.CustomField1Value,
                    phone.CustomField2Label,
                    phone.CustomField2Value,
                    zekString(),
                    zekString(),
                    zekString(),
                    zekString()};
    ok = renderDialog(fields, folder + "/product-custom-fields.png") && ok;
    return ok;
}

// Registers the painter for the inventory screens during static initialisation, under the name
// "product-editor".
const bool editorAdded = addInventoryScreenPainter("product-editor", paintProductEditor);

} // namespace
