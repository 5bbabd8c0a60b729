// The customer set-up with a stored card, the profile panel in the four editions that show it, a
// customer's full history and the marketing list, over customers seeded through the records.

#include "app/customers/App_CustomerHistoryReport.h"
#include "app/customers/App_CustomerProfilePanel.h"
#include "app/customers/App_MarketingDialog.h"
#include "app/customers/CustomerDialog.h"
#include "app/shell/App_Software.h"
#include "records/core/Customer.h"
#include "records/core/OrderHeader.h"
#include "records/core/OrderPayment.h"
#include "records/core/ProductPart.h"
#include "records/core/Refund.h"
#include "records/operations/RepairOrder.h"
#include "tools/renderCustomers.h"
#include "tools/renderProgram.h"
#include "tools/renderSupport.h"

#include <string>

namespace {

// customer is the zekuid of the first person saved, which the later records and the screens all
// refer to. ok stays false on each early return, so a half-filled seed is told from a complete
// one.
struct CustomerSeed {
    zekString customer;
    bool ok = false;
};

// Four customers, one of them out of marketing; the first with a card on file, two settled orders
// (one line still to ship, one returned), payments on account and on a layaway, a refund, open
// repairs and two discs out on rent.
CustomerSeed seed(RenderedProgram& program) {
    CustomerSeed s;
    zekString message;
    struct Person {
        const char16_t *first, *last, *town, *email;
        int marketing;
    };
    for (const Person& p : {Person{u"Margaret", u"Okafor", u"Springfield, IL", u"m.okafor@example.test", 1},
                            Person{u"Tomas", u"Lindqvist", u"Dayton, OH", u"tomas@example.test", 1},
                            Person{u"Priya", u"Raman", u"Madison, WI", u"", 1},
                            Person{u"Walter", u"Brandt", u"Peoria, IL", u"wbrandt@example.test", 0}}) {
        // A new record on each pass keeps one person's zekuid and fields from carrying over into
        // the next save.
        Customer c;
        c.FirstName = p.first;
        c.LastName = p.last;
        c.AddressLine1 = u"418 Maple Avenue";
        c.AddressLine2 = p.town;
        c.Telephone = u"2175550142";
        c.MobilePhone = u"2175550199";
        c.SMSNumber = u"2175550199";
        c.Email = p.email;
        c.IncludeInMarketing = p.marketing;
        c.MarketingMethod = u"EMAIL";
        c.CreditLimit = 500;
        c.CreditCardNumber = u"4111111111111111";
        c.CreditCardType = u"VISA";
        c.CreditCardExpiration = u"08/29";
        c.CreditCardOwnerName = zekString(p.first) + u" " + p.last;
        c.Note = u"Prefers a call before repairs are started.";
        c.EstablishedDate = u"20190312";
        c.DateOfBirth = u"19780521";
        if (!program.saved(c.save(message), message, "a customer")) return s;
        // Only the first pass finds this empty, so Margaret's zekuid is kept and the other three
        // customers are there just to fill out the data.
        if (s.customer.length() == 0) s.customer = c.zekuid;
    }
    // Both passes sell three cases. The update after the loop picks lines by Sku alone and so has
    // to follow both saves: each order then has 1 of 3 cases shipped and 2 to go.
    for (int order = 0; order < 2; ++order) {
        OrderHeader header;
        header.CustomerID = s.customer;
        header.OrderStatus = u"Settled";
        header.addLine(u"P-1", u"PH-GX5", u"", u"", u"Galaxy X5 handset", 1, 649, u"0", 8.25, 0, 0, 0, u"", 0,
                       0, u"", u"SALE");
        header.addLine(u"P-2", u"CASE-RUG", u"", u"", u"Rugged phone case", 3, 19.99, u"0", 8.25, 0, 0, 10,
                       u"", 0, 0, u"", u"SALE");
        // Only the second order carries the returned charger; its price of 24.99 is the amount
        // refunded further down.
        if (order == 1)
            header.addLine(u"P-3", u"CHG-30", u"", u"", u"Fast charger 30W", 1, 24.99, u"0", 8.25, 0, 0, 0,
                           u"", 0, 0, u"", u"RETURN");
        if (!program.saved(header.saveWithLines({}, 0, message), message, "an order")) return s;
    }
    // A line the fulfilment has only partly shipped.
    program.database().executeSql(u"UPDATE OrderDetail SET ShippedQuantity = 1 WHERE Sku = 'CASE-RUG'");
    struct Paid {
        double amount;
        const char16_t* date;
        const char16_t* layaway;
    };
    // An empty layaway leaves the payment on account: 300 + 150 + 45.50 puts 495.50 there, and the
    // remaining 60 goes to the layaway.
    for (const Paid& p : {Paid{300, u"20260104", u""}, Paid{150, u"20260111", u""},
                          Paid{45.5, u"20260118", u""}, Paid{60, u"20260120", u"layaway-1"}}) {
        OrderPayment payment;
        payment.CustomerID = s.customer;
        payment.PaymentType = u"Cash";
        payment.PaymentAmount = p.amount;
        payment.PaymentDate = p.date;
        payment.LayawayItemID = p.layaway;
        if (!program.saved(payment.save(message), message, "a payment")) return s;
    }
    Refund refund;
    refund.CustomerID = s.customer;
    refund.PaymentType = u"Cash";
    refund.RefundAmount = 24.99;
    refund.RefundDate = u"20260121";
    refund.Note = u"Charger returned unopened";
    if (!program.saved(refund.save(message), message, "a refund")) return s;
    // Each std::pair deduces to two plain character pointers whatever the length of the texts,
    // which gives the braced list the single element type the loop needs.
    for (const auto& [text, status] :
         {std::pair{u"Cracked screen", u"In Progress"}, std::pair{u"Battery swap", u"Not Started"}}) {
        RepairOrder repair;
        repair.CustomerID = s.customer;
        repair.EmployeeID = u"0";
        repair.CarrierID = u"carrier";
        repair.IMEI = u"356938035643809";
        repair.Telephone = u"2175550142";
        repair.Description = text;
        repair.RepairStatus = status;
        repair.EntryDate = u"20260115";
        if (!program.saved(repair.save(message), message, "a repair order")) return s;
    }
    // What ties a disc to the customer is RentedByCustomerID together with a rental start, here 19
    // January 2026 at 15:30:00.
    for (const char16_t* serial : {u"DVD-1042", u"DVD-2210"}) {
        ProductPart part;
        part.ProductID = u"P-1";
        part.SerialNumber = serial;
        part.RentalStartDateTime = u"20260119153000";
        part.RentedByCustomerID = s.customer;
        if (!program.saved(part.save(message), message, "a rented disc")) return s;
    }
    // Reached only when every save above succeeded; paintCustomers paints nothing without it.
    s.ok = true;
    return s;
}

// Seeds first, then paints from the stored records, so the program's database must be open with
// its schema built before this is called. Answers true only when the seed and all the images
// succeeded.
bool paintCustomers(RenderedProgram& program, const std::string& folder) {
    const CustomerSeed s = seed(program);
    if (!s.ok) return false;
    bool ok = true;
    CustomerDialog setup(1, 0, 0);
    // The customer is loaded before renderDialog, which opens the dialog and then paints it.
    setup.loadCustomer(s.customer);
    // The render call stands to the left of && here and below, so a failed image does not stop the
    // later ones from being painted, while ok still remembers the failure.
    ok = renderDialog(setup, folder + "/customer-setup.png") && ok;

    App_Software* software = App_Software::getInstance();
    for (const auto& [key, file] :
         {std::pair{u"QuvoRetail", "retail"}, std::pair{u"QuvoWholesale", "wholesale"},
          std::pair{u"QuvoJewelry", "jewelry"}, std::pair{u"QuvoRental", "rental"}}) {
        // The edition key is held by the shared App_Software object, so it is set before the panel
        // is constructed, and each edition gets a new panel rather than one built under the
        // previous key.
        software->setEditionKeyForTesting(key);
        App_CustomerProfilePanel panel;
        // renderToPng only sizes and paints a component and sends it no opening event, so the
        // panel is told its customer directly.
        panel.customerChanged(s.customer, zekString(), 0);
        ok = renderToPng(panel, 1260, 640, folder + "/customer-profile-" + file + ".png") && ok;
    }
    // Without this the history and marketing screens below would be painted under the rental key,
    // the last one the loop set.
    software->setEditionCellular();

    App_CustomerHistoryReport history(s.customer);
    ok = renderDialog(history, folder + "/customer-history.png") && ok;
    App_MarketingDialog marketing;
    ok = renderDialog(marketing, folder + "/marketing-campaign.png") && ok;
    return ok;
}

// Initialising this constant is what registers the painter. paintCustomers is local to this source
// file and nothing else here refers to it, so without the constant these screens would never be
// painted.
const bool customersAdded = addCustomersScreenPainter("customers", paintCustomers);

} // namespace
