// The payment history, the returns history, the open orders and the over-payment allocation,
// over a few customers with orders, payments and returned items saved through their records.
#include "app/sales/App_OpenOrdersDialog.h"
#include "app/sales/App_OverPaymentAllocationDialog.h"
#include "app/sales/App_PaymentHistoryDialog.h"
#include "app/sales/App_ReturnsHistoryDialog.h"
#include "foundation/dates.h"
#include "records/core/Customer.h"
#include "records/core/Employee.h"
#include "records/core/OrderHeader.h"
#include "records/core/OrderPayment.h"
#include "records/core/PaymentMethod.h"
#include "records/core/Product.h"
#include "records/core/Returns.h"
#include "records/core/recordSupport.h"
#include "tools/renderProgram.h"
#include "tools/renderSales.h"
#include "tools/renderSupport.h"

#include <string>
#include <vector>

namespace {

// Works from the current day, so the seeded payments keep the same age whenever the tool is run.
// Passing 0 gives today.
zekString daysAgo(int days) {
    zekString date;
    todayYmd(date);
    subtractDaysFromYmd(date, days);
    return date;
}

// Builds the rows in the order they depend on each other: customers before orders, each order
// before its payment, and the product before the returns. The first save that fails ends it with
// false.
bool seed(RenderedProgram& program) {
    zekString message;
    std::vector<zekString> customers;
    for (const char16_t* name : {u"Dana Whitfield", u"Luis Ortega", u"Mei Tanaka"}) {
        Customer customer;
        customer.Name = name;
        if (!program.saved(customer.save(message), message, "a customer")) return false;
        customers.push_back(customer.zekuid);
    }
    // A shop sets up its methods before it takes payments; they name the payments in the list.
    const char16_t* methods[][3] = {{u"CASH", u"Cash", u"Cash"},
                                    {u"VISA", u"Visa / MasterCard", u"CreditCard"},
                                    {u"CHK", u"Personal Check", u"Check"}};
    for (const auto& m : methods) {
        PaymentMethod method;
        method.Code = m[0];
        method.Name = m[1];
        method.PaymentType = m[2];
        if (!program.saved(method.validateAndSave(message), message, "a payment method")) return false;
    }
    const char16_t* staff[][2] = {{u"Ann", u"Lee"}, {u"Marco", u"Diaz"}};
    for (const auto& person : staff) {
        Employee employee;
        employee.FirstName = person[0];
        employee.LastName = person[1];
        // The first name is made a zekString so that + joins text; two plain character pointers
        // cannot be added.
        employee.UserName = zekString(person[0]) + person[1];
        employee.Password = u"render-1";
        employee.LocationNumber = u"1";
        if (!program.saved(employee.save(message), message, "an employee")) return false;
    }
    // Picked in turn by n++ % 4 below, so the six orders become DineIn, Delivery, Pickup, DineIn,
    // DineIn and Delivery. The 4 must match the length of this array.
    const char16_t* types[] = {u"DineIn", u"Delivery", u"Pickup", u"DineIn"};
    const struct {
        int customer;
        const char16_t* type;
        double amount;
        int daysBack;
    } payments[] = {{0, u"Cash", 48.5, 1},        {1, u"CreditCard", 129.99, 2}, {2, u"Check", 60, 4},
                    {0, u"CreditCard", 22.75, 6}, {1, u"Cash", 15, 9},           {2, u"Cash", 310.4, 12}};
    int n = 0;
    // Each payment gets an order of its own, saved without lines. The order goes first because the
    // payment stores its zekuid as OrderID.
    for (const auto& p : payments) {
        OrderHeader order;
        order.CustomerID = customers[static_cast<size_t>(p.customer)];
        order.OrderType = types[n++ % 4];
        if (!program.saved(order.saveWithLines({}, 0, message), message, "an order")) return false;
        OrderPayment payment;
        payment.CustomerID = order.CustomerID;
        payment.OrderID = order.zekuid;
        payment.PaymentType = p.type;
        payment.PaymentAmount = p.amount;
        payment.PaymentDate = daysAgo(p.daysBack);
        if (!program.saved(payment.save(message), message, "a payment")) return false;
        // Called after the payment is stored, so that the total worked out for the order can take
        // it in. It needs only the order's id, not the object above.
        OrderHeader::updatePaymentsTotal(order.zekuid);
    }
    zekString productId, nativeId;
    // Written as a bare row of columns instead of through a Product object. The id variables start
    // out empty, and productId is what ties the three returns below to this product, so this write
    // has to come first.
    if (!program.saved(recordWriteRow(Product::tableName(), productId, nativeId,
                                      {ColumnValuePair(u"Name", u"Clear Phone Case"),
                                       ColumnValuePair(u"Sku", u"CPC-01")},
                                      message),
                       message, "a product"))
        return false;
    // One return for each customer: invoice items 1040, 1041 and 1042, with quantities 1, 2 and 1
    // from 1 + i % 2. The bound of 3 must not pass the number of customers seeded.
    for (int i = 0; i < 3; ++i) {
        // Declared inside the loop so that every return starts with empty ids and does not carry
        // over those of the row before.
        zekString id, native;
        if (!program.saved(recordWriteRow(Returns::tableName(), id, native,
                                          {ColumnValuePair(u"CustomerID", customers[static_cast<size_t>(i)]),
                                           ColumnValuePair(u"ProductID", productId),
                                           ColumnValuePair(u"InvoiceItemID", zekString::fromInt(1040 + i)),
                                           ColumnValuePair(u"Quantity", zekString::fromInt(1 + i % 2)),
                                           ColumnValuePair(u"UnitPrice", u"14.99")},
                                          message),
                           message, "a return"))
            return false;
    }
    return true;
}

// The four dialogs share the rows of one seeding, and none of the steps here changes those rows. A
// picture that fails is remembered in ok while the rest are still painted.
bool paintPayments(RenderedProgram& program, const std::string& folder) {
    if (!seed(program)) return false;
    bool ok = true;
    {
        App_PaymentHistoryDialog history;
        // The range runs from ten days back to today, so the payments made 1, 2, 4, 6 and 9 days
        // ago fall inside it and the 310.40 of twelve days ago falls outside. Moving daysBack or
        // this range changes which rows the picture shows.
        history.setDateFilter(daysAgo(10), daysAgo(0));
        ok &= renderDialog(history, folder + "/payment-history.png");
    }
    {
        App_ReturnsHistoryDialog returns;
        // The seeded returns are given no date, so the filters are emptied before the list is
        // painted.
        returns.clearFilters();
        ok &= renderDialog(returns, folder + "/returns-history.png");
    }
    {
        // Nothing is set on this dialog: what it lists has to come from the six orders saved in
        // seed, none of which was given a status there.
        App_OpenOrdersDialog orders;
        ok &= renderDialog(orders, folder + "/open-orders.png");
    }
    {
        // The two amounts lie 10 apart, and the 4.00 tip and 6.00 refund typed below use up
        // exactly that difference. Change one figure and the others need changing with it.
        App_OverPaymentAllocationDialog allocation(50, 60);
        allocation.getTipField().setText(u"4.00");
        allocation.getRefundField().setText(u"6.00");
        ok &= renderDialog(allocation, folder + "/overpayment-allocation.png");
    }
    return ok;
}

// Holding the result in a constant is what gives the call a place to run outside any function.
const bool registered = addSalesScreenPainter("payments", paintPayments);

} // namespace
