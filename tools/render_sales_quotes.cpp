// The customer quote with lines, a discount and a surcharge; the layaway screen of a customer
// with items part paid; and the payments of one of those items.
#include "app/sales/App_LayawayDialog.h"
#include "app/sales/App_LayawayPanelPaymentsDialog.h"
#include "app/sales/App_QuoteDialog.h"
#include "foundation/dates.h"
#include "records/core/Customer.h"
#include "records/core/Layaway.h"
#include "records/core/OrderPayment.h"
#include "records/core/Product.h"
#include "records/core/QuoteHeader.h"
#include "tools/renderProgram.h"
#include "tools/renderSales.h"
#include "tools/renderSupport.h"

#include <vector>

namespace {

// Whole product records are kept, not just ids, because the quote and the layaway items copy the
// SKU, name, category and price from them. The painter picks them by position, so the order of the
// items table matters.
struct Seeded {
    zekString customerId;
    std::vector<Product> products;
};

bool seed(RenderedProgram& program, Seeded& seeded) {
    zekString message;
    Customer customer;
    customer.FirstName = u"Nora";
    customer.LastName = u"Whitfield";
    customer.AddressLine1 = u"48 Harbour Road";
    customer.AddressLine2 = u"Portland, ME 04101";
    customer.Telephone = u"207-555-0142";
    customer.Email = u"nora.whitfield@example.com";
    customer.Note = u"Pays every second Friday. Call before the last instalment.";
    if (!program.saved(customer.save(message), message, "a customer")) return false;
    seeded.customerId = customer.zekuid;
    const struct {
        const char16_t *sku, *name;
        double price;
    } items[] = {
        {u"PH-X12-128", u"Phone X12 128 GB", 699},      {u"PH-X12-CASE", u"Phone X12 Leather Case", 39.95},
        {u"PH-CHG-30W", u"Phone Charger 30W", 24.5},    {u"TAB-S9", u"Tablet S9 Wi-Fi", 449},
        {u"EAR-PRO2", u"Wireless Earbuds Pro", 179.99}, {u"SCR-X12", u"Screen Guard X12", 14.99}};
    for (const auto& item : items) {
        Product product;
        product.Sku = item.sku;
        product.Name = item.name;
        product.CategoryID = u"PHONES";
        product.Price = item.price;
        if (!program.saved(product.save(message), message, "a product")) return false;
        // Copied only after the save, since the painter later reads zekuid from this copy.
        seeded.products.push_back(product);
    }
    return true;
}

// Saves the quote and the layaway items with their payments before any dialog is built, because
// the dialogs are given only ids and must find the rows stored. A failed save returns false before
// the first picture.
bool paintQuotesAndLayaways(RenderedProgram& program, const std::string& folder) {
    Seeded seeded;
    if (!seed(program, seeded)) return false;
    zekString message;
    QuoteHeader quote;
    quote.CustomerID = seeded.customerId;
    quote.SurchargeAmount = 15;
    quote.setDiscountPercent(5);
    // One quantity for each of the first four products, matching the loop's bound of 4. The lines
    // come to 1398 + 79.90 + 24.50 + 1347 = 2849.40 before the discount and the surcharge.
    const double quantities[] = {2, 2, 1, 3};
    for (int i = 0; i < 4; ++i) {
        const Product& p = seeded.products[static_cast<size_t>(i)];
        quote.addLine(p.zekuid, p.Sku, p.CategoryID, p.Name, quantities[i], p.Price, u"0");
    }
    if (!program.saved(quote.saveWithLines(message), message, "a quote")) return false;

    std::vector<zekString> items;
    // One row for each layaway item, with the cash amount first and the card amount second; 0
    // means no such payment. The phone at 699 has 350 paid and 349 left, the tablet at 449 is paid
    // in full, and the earbuds have nothing paid.
    const double paid[][2] = {{200, 150}, {449, 0}, {0, 0}};
    for (int i = 0; i < 3; ++i) {
        // Maps the items 0, 1 and 2 to the products at 0, 3 and 4, which are the phone, the tablet
        // and the earbuds.
        const Product& p = seeded.products[static_cast<size_t>(i == 0 ? 0 : i == 1 ? 3 : 4)];
        Layaway item;
        item.CustomerID = seeded.customerId;
        item.ProductID = p.zekuid;
        item.Sku = p.Sku;
        item.Name = p.Name;
        item.CategoryID = p.CategoryID;
        item.OrderQuantity = 1;
        item.UnitPrice = p.Price;
        // This first save comes before the payments because each of them stores the item's zekuid.
        if (!program.saved(item.save(message), message, "a layaway item")) return false;
        items.push_back(item.zekuid);
        double total = 0;
        for (int k = 0; k < 2; ++k) {
            // A zero amount is skipped, so no empty payment is stored: the tablet gets one row and
            // the earbuds none.
            if (paid[i][k] <= 0) continue;
            OrderPayment payment;
            payment.LayawayItemID = item.zekuid;
            payment.CustomerID = seeded.customerId;
            payment.PaymentType = k == 0 ? u"Cash" : u"CreditCard";
            payment.PaymentReferenceNo = k == 0 ? u"" : u"4111111111111111";
            payment.PaymentAmount = paid[i][k];
            todayYmd(payment.PaymentDate);
            if (!program.saved(payment.save(message), message, "a layaway payment")) return false;
            total += paid[i][k];
        }
        // The sum is known only after the payments are stored, so the item is saved a second time
        // to keep PaymentsTotal in step with them. Without that save the stored item would lack
        // the amounts paid.
        item.PaymentsTotal = total;
        if (!program.saved(item.save(message), message, "a layaway item")) return false;
    }

    bool ok = true;
    {
        App_QuoteDialog dialog;
        // The stored quote is loaded first, then the product search is run beside it. Three of the
        // seeded SKUs begin with PH.
        dialog.getPanel().loadQuote(quote.zekuid);
        dialog.getPanel().getSkuField().setText(u"PH");
        dialog.getPanel().searchProducts();
        ok &= renderDialog(dialog, folder + "/customer-quote.png");
    }
    {
        // A second dialog, given no quote to load, so nothing from the first one carries over into
        // the picture of a new quote.
        App_QuoteDialog dialog;
        ok &= renderDialog(dialog, folder + "/customer-quote-new.png");
    }
    {
        App_LayawayDialog dialog;
        dialog.getPanel().chooseCustomer(seeded.customerId);
        // The field has to be filled before findProducts is called. Three seeded product names
        // begin with this word.
        dialog.getPanel().getNameField().setText(u"Phone");
        dialog.getPanel().findProducts();
        ok &= renderDialog(dialog, folder + "/layaway-entry.png");
    }
    {
        // The first item is the phone, the only one with both a cash and a card payment.
        App_LayawayPanelPaymentsDialog dialog(items[0]);
        ok &= renderDialog(dialog, folder + "/layaway-item-payments.png");
    }
    return ok;
}

// The name given here stands for all four pictures, since one painter makes them from a single
// seeding.
const bool registered = addSalesScreenPainter("quotes", paintQuotesAndLayaways);

} // namespace
