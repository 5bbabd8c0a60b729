#pragma once

// The payment and history screens over the shell's fixture (schema-built SQLite file, fake native
// layer, recorded boxes), with customers, orders and payments made through their records.

#include "app/employees/scheduleFixture.h"
#include "foundation/cipher.h"
#include "foundation/dates.h"
#include "records/core/Customer.h"
#include "records/core/OrderHeader.h"
#include "records/core/OrderPayment.h"
#include "ui/dialogs/zekGetDateRangeDialog.h"

#include <string>

namespace paymentstest {

using shelltest::utf8;

class PaymentsTest : public scheduletest::ScheduleTest {
protected:
    zekString addCustomer(const zekString& name) {
        Customer customer;
        customer.Name = name;
        zekString message;
        EXPECT_EQ(customer.save(message), 1) << utf8(message);
        return customer.zekuid;
    }
    zekString addOrder(const zekString& customerId, const zekString& status = u"New") {
        OrderHeader order;
        order.CustomerID = customerId;
        order.OrderStatus = status;
        zekString message;
        EXPECT_EQ(order.saveWithLines({}, 0, message), 1) << utf8(message);
        return order.zekuid;
    }
    struct Payment {
        zekString customerId;
        zekString orderId;
        zekString layawayItemId;
        zekString type = u"Cash";
        double amount = 10;
        zekString date = u"20260105";
        zekString authorizationType;
        zekString transactionId;
        zekString authorizationCode;
    };
    // Saved as the payment screens save one; the order's paid total follows.
    zekString addPayment(const Payment& p) {
        OrderPayment payment;
        payment.CustomerID = p.customerId;
        payment.OrderID = p.orderId;
        payment.LayawayItemID = p.layawayItemId;
        payment.PaymentType = p.type;
        payment.PaymentAmount = p.amount;
        payment.PaymentDate = p.date;
        payment.GatewayAuthorizationType = p.authorizationType;
        payment.GatewayTransactionID = p.transactionId;
        payment.GatewayAuthorizationCode = p.authorizationCode;
        zekString message;
        EXPECT_EQ(payment.save(message), 1) << utf8(message);
        if (p.orderId.length() > 0) EXPECT_EQ(OrderHeader::updatePaymentsTotal(p.orderId), 1);
        return payment.zekuid;
    }

    // The record pickers share one search dialog with the key in "zekuid".
    void thenPickRecord(const zekString& id) { thenPickEmployee(id); }
    // The next step confirms this range in the date range dialog the step before opened.
    void thenPickDates(int fromYear, int fromMonth, int fromDay, int toYear, int toMonth, int toDay) {
        then([=, this] {
            auto* range = top<zekGetDateRangeDialog>();
            ASSERT_NE(range, nullptr) << "the date range dialog is open";
            range->getStartCalendar().setSelectedYmd(fromYear, fromMonth, fromDay);
            range->getEndCalendar().setSelectedYmd(toYear, toMonth, toDay);
            range->defaultAction();
        });
    }
};

} // namespace paymentstest
