// The order payments screen of a sale part paid, the refund history and a refund being entered,
// and the fulfilment of an order part shipped, over customers, payment methods, an order and
// refunds saved through their records.
#include "app/sales/App_OrderFullfilmentDialog.h"
#include "app/sales/App_OrderPaymentsDialog.h"
#include "app/sales/App_RefundEntryDialog.h"
#include "app/sales/App_RefundsDialog.h"
#include "foundation/dates.h"
#include "records/core/Customer.h"
#include "records/core/OrderHeader.h"
#include "records/core/PaymentMethod.h"
#include "records/core/Product.h"
#include "records/core/Refund.h"
#include "tools/renderProgram.h"
#include "tools/renderSales.h"
#include "tools/renderSupport.h"

#include <string>
#include <vector>

namespace {

// The ids the painter needs after seeding. Customers stand in the order of the people table, so
// indexes 0 to 2 are valid, and orderId is filled only once the order has been saved.
struct Seeded {
    std::vector<zekString> customers;
    zekString orderId;
};

// Customers are saved first because the order and the refunds refer to them by id. Any failed save
// returns false at once, and the rows saved before it are not taken back here.
bool seed(RenderedProgram& program, Seeded& seeded) {
    zekString message;
    const char16_t* people[][5] = {
        {u"Dana", u"Whitfield", u"48 Harbour Road", u"Portland, ME 04101", u"207-555-0142"},
        {u"Luis", u"Ortega", u"9 Elm Street", u"Bangor, ME 04401", u"207-555-0178"},
        {u"Mei", u"Tanaka", u"310 Congress Street", u"Portland, ME 04101", u"207-555-0199"}};
    for (const auto& person : people) {
        Customer customer;
        customer.FirstName = person[0];
        customer.LastName = person[1];
        customer.AddressLine1 = person[2];
        customer.AddressLine2 = person[3];
        customer.Telephone = person[4];
        if (!program.saved(customer.save(message), message, "a customer")) return false;
        // The id is taken after the save has succeeded, so the list holds ids of stored customers
        // only.
        seeded.customers.push_back(customer.zekuid);
    }
    const char16_t* methods[][3] = {{u"CASH", u"Cash", u"Cash"},
                                    {u"VISA", u"Visa / MasterCard", u"CreditCard"},
                                    {u"CHK", u"Personal Check", u"Check"},
                                    {u"GIFT", u"Gift Certificate", u"GiftCard"}};
    for (const auto& m : methods) {
        PaymentMethod method;
        method.Code = m[0];
        method.Name = m[1];
        method.PaymentType = m[2];
        if (!program.saved(method.validateAndSave(message), message, "a payment method")) return false;
    }

    // An order taken while fulfilment is on, so that its lines ship one by one.
    setOrderFulfillmentEnabled(1);
    OrderHeader order;
    order.CustomerID = seeded.customers[0];
    const struct {
        const char16_t *sku, *name;
        double price, quantity;
    } items[] = {{u"PH-X12-128", u"Phone X12 128 GB", 699, 2},
                 {u"PH-X12-CASE", u"Phone X12 Leather Case", 39.95, 4},
                 {u"PH-CHG-30W", u"Phone Charger 30W", 24.5, 6}};
    // Each product is saved before its line is added, since the line carries the product's zekuid.
    // The lines come to 2 x 699 + 4 x 39.95 + 6 x 24.50 = 1704.80.
    for (const auto& item : items) {
        Product product;
        product.Sku = item.sku;
        product.Name = item.name;
        product.CategoryID = u"PHONES";
        product.Price = item.price;
        product.CurrentInventory = 40;
        if (!program.saved(product.save(message), message, "a product")) return false;
        order.addLine(product.zekuid, product.Sku, u"", product.CategoryID, product.Name, item.quantity,
                      item.price, u"", 0, 0, 0, 0, u"1", 0, 0, u"", u"SALE");
    }
    // The shipped quantity is set before saveWithLines, so that the order is stored as one already
    // part shipped.
    order.setShippedQuantity(1, 2, message);
    // The result is kept instead of being tested at once, so that the fulfilment setting is
    // switched off again whether or not this save worked.
    const bool orderSaved = program.saved(order.saveWithLines({}, 0, message), message, "an order");
    setOrderFulfillmentEnabled(0);
    if (!orderSaved) return false;
    seeded.orderId = order.zekuid;

    zekString today;
    todayYmd(today);
    // The customer member is an index into seeded.customers, not an id, so it must stay below the
    // three customers saved above.
    const struct {
        int customer;
        const char16_t* method;
        double amount;
        const char16_t* note;
    } refunds[] = {{0, u"Cash", 24.5, u"Charger returned unopened"},
                   {1, u"Check", 120, u"Overcharged on the March bill"},
                   {2, u"Cash", 14.99, u"Screen guard did not fit"}};
    for (const auto& r : refunds) {
        Refund refund;
        refund.CustomerID = seeded.customers[static_cast<size_t>(r.customer)];
        refund.RefundDate = today;
        refund.PaymentType = r.method;
        refund.RefundAmount = r.amount;
        refund.Note = r.note;
        if (!program.saved(refund.save(message), message, "a refund")) return false;
    }
    return true;
}

// With "ok &=" each render call is made whatever came before it, so one failed picture does not
// keep the later ones from being painted, yet the result stays false. Only a failed seed stops the
// painter before its first picture.
bool paintOrderPaymentsRefundsAndFulfilment(RenderedProgram& program, const std::string& folder) {
    Seeded seeded;
    if (!seed(program, seeded)) return false;
    bool ok = true;
    {
        // A sale of 812.45 on which 200 in cash and a cheque of 150 were taken earlier.
        PaymentLine cash, check;
        cash.PaymentType = u"Cash";
        cash.PaymentAmount = 200;
        check.PaymentType = u"Check";
        check.PaymentAmount = 150;
        check.PaymentReferenceNo = u"1042";
        // The two earlier payments are built in memory and handed over without being saved. They
        // add up to 350, which leaves 462.45 of the 812.45 still to pay.
        App_OrderPaymentsDialog dialog(812.45, {cash, check}, 1);
        ok &= renderDialog(dialog, folder + "/order-payments.png");
    }
    {
        App_RefundsDialog dialog;
        ok &= renderDialog(dialog, folder + "/refund-history.png");
    }
    {
        // This refund is only filled in on the dialog and never saved here. It also comes after
        // the history picture, which therefore shows the seeded refunds alone.
        App_RefundEntryDialog dialog(seeded.customers[1], 1, 1);
        dialog.refundMethod = u"Check";
        dialog.amount = 35;
        dialog.note = u"Price matched after the sale";
        ok &= renderDialog(dialog, folder + "/refund-entry.png");
    }
    {
        // A sale's change opened with "Edit Refund": its note is the order's, not to be typed over.
        App_RefundEntryDialog dialog(seeded.customers[1], 1, 1);
        dialog.refundMethod = u"Cash";
        dialog.amount = 5;
        // The text comes from Refund itself instead of being typed here, so the picture follows
        // the record class if the wording changes.
        dialog.note = Refund::changeNote();
        dialog.noteLocked = 1;
        ok &= renderDialog(dialog, folder + "/refund-entry-change.png");
    }
    {
        App_OrderFullfilmentDialog dialog;
        // The order has to be loaded before quantities are set, because the grid rows come from
        // it. With the rows in the order the lines were added, 1 of the 2 phones and all 6
        // chargers are marked to ship, while the cases in row 1 are left alone.
        dialog.getPanel().loadOrder(seeded.orderId);
        dialog.getPanel().grid.setValue(0, u"QuantityToShip", u"1");
        dialog.getPanel().grid.setValue(2, u"QuantityToShip", u"6");
        ok &= renderDialog(dialog, folder + "/order-fulfilment.png");
    }
    return ok;
}

// The initialiser runs during static initialisation. The language sets no order for this between
// source files, so nothing here may count on another file's painter having been added first.
const bool registered = addSalesScreenPainter("orderpayments", paintOrderPaymentsRefundsAndFulfilment);

} // namespace
