// Receiving, the received-inventory history, stock adjustments and the sales cost screen, each
// painted with a purchase order, its receipts and a few sold lines seeded through the records.
#include "app/inventory/App_InventoryAdjustmentsDialog.h"
#include "app/inventory/App_ReceivedInventoryDialog.h"
#include "app/inventory/App_ReceivedInventoryHistoryDialog.h"
#include "app/inventory/App_SalesCostDialog.h"
#include "records/core/Category.h"
#include "records/core/InventoryAdjustment.h"
#include "records/core/Product.h"
#include "records/core/ProductInventory.h"
#include "records/core/PurchaseOrderHeader.h"
#include "records/core/Supplier.h"
#include "tools/renderInventory.h"
#include "tools/renderProgram.h"
#include "tools/renderSupport.h"

#include <string>
#include <vector>

namespace {

// Seeds a small purchasing history and paints four stock screens from it, one PNG each. The seed
// function saves the category, products, supplier and order first, because the receipts,
// adjustments and sold lines that follow refer to their ids. What the screens need afterwards
// travels back in this struct: the product ids and the order's number. The painter stops if
// seeding fails, but once it has begun painting it goes through all four screens and returns false
// if one of them went wrong.
struct Seeded {
    // Ids in the order of the items table: 0 is the phone, 1 the case, 2 the charger. The order
    // lines, receipts, adjustments and sold lines pick products by these positions.
    std::vector<zekString> products;
    zekString orderNumber;
};

// On failure it returns at once and leaves out partly filled, so the caller may use out only after
// true.
bool seed(RenderedProgram& program, Seeded& out) {
    zekString message;
    Category category;
    category.Name = u"Phones";
    category.CategoryType = u"STOCK";
    if (!program.saved(category.save(message), message, "a category")) return false;
    const struct {
        const char16_t* sku;
        const char16_t* name;
    } items[] = {{u"GX-200", u"Galaxy X200 128GB"},
                 {u"CASE-200", u"X200 Rugged Case"},
                 {u"USB-C30", u"USB-C Charger 30W"}};
    for (const auto& item : items) {
        Product product;
        product.Sku = item.sku;
        product.Name = item.name;
        product.CategoryID = category.zekuid;
        product.Price = 29.99;
        if (!program.saved(product.save(message), message, "a product")) return false;
        out.products.push_back(product.zekuid);
    }
    Supplier supplier;
    supplier.Name = u"Northwind Mobile Supply";
    if (!program.saved(supplier.save(message), message, "a supplier")) return false;
    PurchaseOrderHeader order;
    order.SupplierID = supplier.zekuid;
    order.addLine(out.products[0], u"GX-200", u"NW-GX200", u"Galaxy X200 128GB", 10, 412.5);
    order.addLine(out.products[1], u"CASE-200", u"NW-C200", u"X200 Rugged Case", 24, 6.4);
    // A line whose SKU the shop does not use: it is mapped by its name at its first receipt.
    order.addLine(out.products[2], u"NW-CH30", u"NW-CH30", u"USB-C Charger 30W", 12, 8.75);
    if (!program.saved(order.save(message), message, "a purchase order")) return false;
    // The number is read after the save; the receiving screen looks the order up by it, not by
    // zekuid.
    out.orderNumber = order.NativeID;
    // Against the ordered 10, 24 and 12 this leaves 4 phones, no cases and 12 chargers
    // outstanding: one line partly received, one complete and one untouched.
    const double received[] = {6, 24, 0};
    // The index i selects the product, the quantity and the order line together, so the three must
    // stay in the same order. The loop stops at 2 because the charger gets no receipt.
    for (int i = 0; i < 2; ++i) {
        ProductInventory receipt;
        receipt.ProductID = out.products[static_cast<size_t>(i)];
        receipt.PurchaseOrderID = order.zekuid;
        receipt.SupplierID = supplier.zekuid;
        receipt.SupplierInvoiceNo = u"NW-55120";
        receipt.Quantity = received[i];
        // The same unit costs as on the order lines, so receipt and order agree.
        receipt.Cost = i == 0 ? 412.5 : 6.4;
        if (!program.saved(receipt.save(message), message, "a receipt")) return false;
        PurchaseOrderDetail line;
        // The received count is kept per order line, so the line is fetched for its own id and
        // raised by the quantity just receipted.
        order.getLine(i, line);
        PurchaseOrderDetail::addReceivedQuantity(line.zekuid, received[i]);
    }
    // The signs matter: -1 takes a phone off and 2 puts two on, a net change of +1.
    const struct {
        const char16_t* reason;
        double quantity;
    } adjustments[] = {{u"Damaged in the display case", -1}, {u"Found in the back room", 2}};
    for (const auto& a : adjustments) {
        InventoryAdjustment adjustment;
        adjustment.ProductID = out.products[0];
        adjustment.AdjustmentReason = a.reason;
        adjustment.AdjustmentQuantity = a.quantity;
        adjustment.EnteredBy = u"0";
        if (!program.saved(adjustment.save(message), message, "an adjustment")) return false;
    }
    // One phone per row, sold at two different costs: 405.00 once and 412.50 twice, 1230.00
    // together. The rows are written straight to the table, with no order header saved for them.
    for (double cost : {405.0, 412.5, 412.5}) {
        zekString id, nativeId;
        if (program.database().insertRow(u"OrderDetail",
                                         {{u"ProductID", out.products[0]},
                                          {u"Sku", u"GX-200"},
                                          {u"Name", u"Galaxy X200 128GB"},
                                          {u"OrderQuantity", u"1"},
                                          {u"ProductCost", zekString::fromDouble(cost, 2)}},
                                         id, nativeId) <= 0) {
            // A result of zero or less from insertRow counts as failure. The database's message is
            // fetched and passed to saved with a result of 0, so this failure goes through the
            // same call as the record saves.
            zekString error;
            program.database().getLastError(error);
            return program.saved(0, error, "a sold line");
        }
    }
    return true;
}

bool paintReceiving(RenderedProgram& program, const std::string& folder) {
    Seeded seeded;
    if (!seed(program, seeded)) return false;
    bool ok = true;
    {
        App_ReceivedInventoryDialog receiving;
        // A result other than 1 marks the run as failed, yet the dialog is still rendered.
        ok &= receiving.showPurchaseOrder(seeded.orderNumber) == 1;
        ok &= renderDialog(receiving, folder + "/receive-inventory.png");
    }
    {
        App_ReceivedInventoryHistoryDialog history;
        ok &= renderDialog(history, folder + "/received-inventory-history.png");
    }
    {
        App_InventoryAdjustmentsDialog adjustments;
        // Product 0 is the one that both adjustments were entered for.
        adjustments.getPanel().selectProduct(seeded.products[0], u"Galaxy X200 128GB");
        ok &= renderDialog(adjustments, folder + "/inventory-adjustments.png");
    }
    {
        App_SalesCostDialog salesCost;
        // The sold lines were all written for product 0, so the filter names that product.
        salesCost.setProductFilter(seeded.products[0], u"Galaxy X200 128GB");
        ok &= renderDialog(salesCost, folder + "/sales-cost.png");
    }
    return ok;
}

// The painter is registered as a side effect of initialising this constant.
const bool registered = addInventoryScreenPainter("receiving", paintReceiving);

} // namespace
