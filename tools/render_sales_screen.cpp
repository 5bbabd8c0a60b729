// The sale screen with a cart as a cashier builds one: a phone with add-ons, a charger, a case
// taken back, a discount over the sold lines, for a customer whose earlier sales fill the history
// grids. Seeded through the records.
#include "app/sales/App_SaleDialog.h"
#include "records/core/Customer.h"
#include "records/core/OrderHeader.h"
#include "records/core/Product.h"
#include "tools/renderProgram.h"
#include "tools/renderSales.h"
#include "tools/renderSupport.h"

#include <string>
#include <vector>

namespace {

struct Seeded {
    zekString customer;
    std::vector<zekString> products; // phone, charger, case, screen repair
};

bool seed(RenderedProgram& program, Seeded& out) {
    zekString message;
    Customer customer;
    customer.FirstName = u"Dana";
    customer.LastName = u"Whitfield";
    customer.Name = u"Dana Whitfield";
    customer.Telephone = u"207-555-0188";
    customer.AddressLine1 = u"48 Fore Street";
    if (!program.saved(customer.save(message), message, "a customer")) return false;
    out.customer = customer.zekuid;
    const struct {
        const char16_t* sku;
        const char16_t* name;
        double price;
        int service;
    } products[] = {{u"PH-A52", u"Galaxy A52 128GB", 349.00, 0},
                    {u"CHG-USBC", u"USB-C Fast Charger", 24.99, 0},
                    {u"CASE-CLR", u"Clear Phone Case", 14.99, 0},
                    {u"SRV-SCR", u"Screen Repair", 89.00, 1}};
    for (const auto& p : products) {
        Product product;
        product.Sku = p.sku;
        product.Name = p.name;
        product.Price = p.price;
        product.ReturnPrice = p.price;
        product.CategoryID = u"CAT-1";
        product.IsServiceProduct = p.service;
        product.CurrentInventory = 20;
        if (!program.saved(product.save(message), message, "a product")) return false;
        out.products.push_back(product.zekuid);
    }
    // Earlier settled sales: a charger twice, a case and a screen repair.
    const int history[] = {1, 2, 1, 3};
    for (int index : history) {
        const zekString& id = out.products[static_cast<size_t>(index)];
        Product product;
        product.loadByZekuid(id);
        OrderHeader order;
        order.CustomerID = out.customer;
        order.OrderStatus = u"Settled";
        order.addLine(id, product.Sku, u"", u"", product.Name, 1, product.Price, u"", 0, 0, 0, 0, u"1", 0, 0,
                      u"", u"SALE");
        if (!program.saved(order.saveWithLines({}, 0, message), message, "an earlier sale")) return false;
    }
    return true;
}

bool paintSaleScreen(RenderedProgram& program, const std::string& folder) {
    Seeded seeded;
    if (!seed(program, seeded)) return false;
    App_SaleDialog sale{zekString()};
    WindowEvent opening;
    sale.onOpening(opening);
    sale.setSize(1280, 1024);
    if (!sale.prepareNewOrder({seeded.products[0], seeded.products[1]}, u"Pickup", seeded.customer,
                              zekString(), zekString()))
        return false;
    zekRestaurantSalesReceipt& cart = sale.getCart();
    // The phone's add-ons as the add-on choice hands them over.
    const int phone = cart.getLineId(0);
    cart.addAddOn(u"Tempered glass screen guard", u"12.50", phone, 1, 0);
    cart.addAddOn(u"Data transfer", u"15.00", phone, 1, 0);
    Product returned;
    returned.loadByZekuid(seeded.products[2]);
    sale.addReturnLine(returned, 1);
    cart.setDiscountRateForAllLines(10);
    sale.refreshBalance();
    return renderDialog(sale, folder + "/sale-screen.png", false);
}

const bool registered = addSalesScreenPainter("sale-screen", paintSaleScreen);

} // namespace
