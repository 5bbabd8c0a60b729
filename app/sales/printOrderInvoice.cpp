/*
 * Builds a receipt from a stored sale and prints it as an invoice. fillOrderInvoice loads the
 * order by its key and copies totals, cashier, lines with their add-ons, company header, footer
 * note and customer into the receipt, and printOrderInvoice prints it only when that succeeded.
 * The two refusals, an unknown sale and an empty one, come before the first call on the receipt,
 * so a refused sale leaves it untouched.
 */
#include "app/sales/printOrderInvoice.h"

#include "app/sales/salesScreenKit.h"
#include "app/shell/screenServices.h"
#include "output/zekRestaurantSalesReceipt.h"
#include "records/core/Customer.h"
#include "records/core/Employee.h"
#include "records/core/OrderHeader.h"
#include "records/core/Product.h"
#include "records/core/recordContext.h"
#include "records/operations/BusinessSettings.h"
#include "ui/windowing/messageServices.h"

#include <vector>

// Lowers the whole name before raising its first letter, so capitals further in are lost: "CORNER
// SHOP" becomes "Corner shop". An empty name is returned as it is.
zekString invoiceCompanyName(const zekString& name) {
    zekString text = name;
    text.toLowerCase();
    if (text.length() == 0) return text;
    zekString first = text.left(1);
    first.toUpperCase();
    return first + text.substring(1);
}

namespace {

// The invoice note's lines: CR LF ends a line, empty lines are dropped, a tab is four blanks.
std::vector<zekString> noteLines(const zekString& note) {
    std::vector<zekString> parts;
    note.splitBySeparator(u"\r\n", parts);
    std::vector<zekString> lines;
    for (zekString& part : parts) {
        if (part.length() == 0) continue;
        part.replaceAll(u"\t", u"    ");
        lines.push_back(part);
    }
    return lines;
}

} // namespace

int fillOrderInvoice(zekComponent* parent, const zekString& orderKey, zekRestaurantSalesReceipt& receipt) {
    OrderHeader order;
    if (!order.loadByZekuid(orderKey)) {
        showErrorMessage(parent, u"Error loading the sale " + orderKey + u" from the database",
                         u"Unable to load specified sale number");
        return 0;
    }
    double paid = 0;
    OrderHeader::sumPayments(order.zekuid, paid);
    if (order.getLineCount() == 0) {
        showErrorMessage(parent, u"Selected sale does not contain any items", u"Cannot print empty carts");
        return 0;
    }
    // These values stay when the order names no employee or that employee cannot be loaded, so the
    // invoice still shows a cashier.
    zekString cashierNumber = u"0";
    zekString cashierName = u"Administrator";
    Employee employee;
    if (order.EmployeeID.length() > 0 && employee.loadByZekuid(order.EmployeeID)) {
        cashierNumber = employee.NativeID;
        cashierName = employee.FirstName + u" " + employee.LastName;
    }

    receipt.setPaymentsTotal(zekString::fromDouble(paid, 2));
    // A percentage of at least 0.01 takes precedence over the fixed amount. The second argument
    // tells the receipt which of the two it is given: 1 for a percentage, 0 for an amount.
    if (order.GratuityPercent >= 0.01)
        receipt.setTip(order.GratuityPercent, 1, order.GratuityPaidToEmployeeNo);
    else
        receipt.setTip(order.GratuityAmount, 0, order.GratuityPaidToEmployeeNo);
    receipt.setSurcharge(order.SurchargeAmount);
    receipt.setCashier(cashierNumber, cashierName);

    for (const OrderDetail& line : order.lines) {
        const int index = receipt.addLine(line.ItemType, static_cast<int>(line.OrderQuantity), line.Name,
                                          line.UnitPrice, 1);
        // The setters below address the line by its index, so a line the receipt did not take is
        // passed over together with its add-ons.
        if (index < 0) continue;
        Product product;
        // A product that can no longer be loaded costs the line just its SKU and weight; name,
        // price and taxes come from the order line itself.
        if (product.loadByZekuid(line.ProductID)) {
            receipt.setSku(index, product.Sku);
            receipt.setWeight(index, product.Weight);
        }
        receipt.setSerialNumber(index, line.SerialNumber);
        receipt.setQuantityPrintedToKitchen(index, static_cast<int>(line.OrderQuantityPrintedToKitchen));
        receipt.setProductId(index, line.ProductID);
        receipt.setTaxes(index, line.IsTaxExempt, line.VATIncluded, line.VATAmountPerUnit, line.Tax1Rate,
                         line.Tax2Rate, line.Tax3Rate);
        receipt.setOrderDate(index, order.OrderDate);
        receipt.setDiscountRate(index, line.DiscountRate);
        // The add-ons print under their line, so that the invoice totals what was charged.
        const int parentId = receipt.getLineId(index);
        for (const OrderDetailAddOn& addOn : line.addOns)
            receipt.addAddOn(addOn.Description, zekString::fromDouble(addOn.Price, 2), parentId, 1, 0);
    }

    CompanyProfileBlock company;
    settingsScreens().loadCompanyProfile(getRecordDatabase(), company);
    const zekString companyName = invoiceCompanyName(company.companyname);
    receipt.setOrderNumber(order.NativeID);
    receipt.addHeaderLine(companyName, kAlignCentred);
    receipt.addHeaderLine(company.companyaddress, kAlignCentred);
    receipt.addHeaderLine(company.companyaddress2, kAlignCentred);

    BusinessSettings settings;
    settings.loadFirstActive();
    // The trimmed copy serves only to see whether the note has any text. The lines are cut from
    // the note as stored, so blanks at its start or end are kept.
    zekString trimmedNote = settings.InvoiceNote;
    trimmedNote.trim();
    if (trimmedNote.length() > 0) {
        const std::vector<zekString> lines = noteLines(settings.InvoiceNote);
        // The lines go in last first, with the blank one after them: a note of A, B and C is added
        // as C, B, A and then the blank. Changing the order of these calls changes the order in
        // the footer.
        for (auto it = lines.rbegin(); it != lines.rend(); ++it) receipt.addFooterLine(*it, kAlignCentred);
        receipt.addFooterLine(u" ", kAlignCentred);
    } else {
        receipt.addFooterLine(u"Thank you for shopping at " + companyName, kAlignCentred);
        receipt.addFooterLine(u"Please Keep Your Receipt", kAlignCentred);
    }

    // A sale without a customer, or with one that cannot be loaded, gets the fixed walk-in entry,
    // so the receipt has a customer in either case.
    Customer customer;
    if (order.CustomerID.length() > 0 && customer.loadByZekuid(order.CustomerID))
        receipt.setCustomer(customer.zekuid, customer.Name, customer.FirstName, customer.LastName,
                            customer.Telephone, customer.AddressLine1, customer.AddressLine2, zekString(),
                            zekString(), customer.Email);
    else
        receipt.setCustomer(u"99999999", u"Walk-in Customer", u"Walk-in", u"Customer", zekString(),
                            zekString(), zekString(), zekString(), zekString(), zekString());
    return 1;
}

void printOrderInvoice(zekComponent* parent, const zekString& orderKey) {
    zekRestaurantSalesReceipt receipt;
    // On 0 the user has already seen the message from fillOrderInvoice, so nothing more is shown
    // here.
    if (fillOrderInvoice(parent, orderKey, receipt)) receipt.printInvoice();
}
