// The program on a display, tried as a cashier's first sale goes: logged in, "Sale" on the front
// screen, the walk-in customer, a SKU typed with Enter as a scanner types it, "Pay and Finalize",
// a double click on Cash, more than is due, the change allocated and the receipt printed to a
// cups-pdf queue of a private print server. The stored rows are read from the database file once
// the program has stopped.
#include "foundation/dates.h"
#include "printingOnScreen.h"
#include "records/core/OrderHeader.h"
#include "records/core/OrderPayment.h"
#include "records/core/PaymentMethod.h"
#include "records/core/Product.h"
#include "records/core/Refund.h"

#include <iostream>

namespace {

using onscreen::pause;

class SaleWalkOnScreen : public PrintingProgramOnScreen {
protected:
    // Client positions: "Sale" on the cellular front screen's tool bar; on the full-screen sale
    // screen (1280 x 1024) the walk-in button of the customer row and "Pay and Finalize", the
    // seventh of the ten commands in the right-hand column; the payments screen's first row and
    // Save; the payment entry's amount and Save.
    static constexpr int saleX = 300, saleY = 931;
    static constexpr int walkInX = 640, walkInY = 37;
    static constexpr int payX = 1170, payY = 553;
    static constexpr int firstTenderX = 150, firstTenderY = 145, savePaymentsX = 330, savePaymentsY = 465;
    static constexpr int amountX = 280, amountY = 82, saveTenderX = 280, saveTenderY = 270;
};

TEST_F(SaleWalkOnScreen, ACashSaleWithChangeAndItsReceipt) {
    firstStart();
    zekString product;
    withDatabase([&] {
        Product radio;
        radio.Sku = u"RADIO-7";
        radio.Name = u"Pocket radio";
        radio.Price = 15.50;
        radio.IsTaxExempt = 1;
        radio.CategoryID = u"CAT-1";
        radio.CurrentInventory = 4;
        zekString message;
        ASSERT_EQ(radio.save(message), 1) << message.toUtf8();
        product = radio.zekuid;
        // Cash alone, so that it is the payments screen's first row.
        std::vector<PaymentMethod> methods;
        PaymentMethod::loadAllActive(methods);
        for (const PaymentMethod& method : methods) ASSERT_EQ(PaymentMethod::deactivate(method.zekuid), 1);
        PaymentMethod cash;
        cash.Name = u"Cash";
        cash.PaymentType = u"Cash";
        ASSERT_EQ(cash.validateAndSave(message), 1) << message.toUtf8();
    });
    usePdfPrinters();

    std::string window;
    startAndLogIn(window, "TOLVE", "TOLVE");
    if (HasFatalFailure()) return;
    screenshot("sale-walk-front", window);
    click(window, saleX, saleY);
    const std::string sale = opened("New Order");
    ASSERT_FALSE(sale.empty()) << "\"Sale\" opened no sale screen";
    click(sale, walkInX, walkInY);
    // The SKU field has the focus: a scanner types the code and Enter.
    focus(sale);
    type("RADIO-7");
    key("Return");
    pause(700);
    screenshot("sale-walk-cart", sale);

    click(sale, payX, payY);
    EXPECT_TRUE(answerBox("Settle order\\?", "sale-walk-settle")); // Return answers "Yes"
    const std::string payments = opened("Payments");
    ASSERT_FALSE(payments.empty()) << "\"Pay and Finalize\" opened no payments screen";
    onscreen::run("xdotool mousemove --window " + payments + " " + std::to_string(firstTenderX) + " " +
                  std::to_string(firstTenderY) + " click --repeat 2 --delay 80 1");
    const std::string entry = opened("Payment");
    ASSERT_FALSE(entry.empty()) << "the double click on Cash opened no payment entry";
    typeInto(entry, amountX, amountY, "20");
    screenshot("sale-walk-tender", entry);
    click(entry, saveTenderX, saveTenderY);
    EXPECT_TRUE(windowGone("Payment"));
    pause(500);
    screenshot("sale-walk-payments", payments);
    click(payments, savePaymentsX, savePaymentsY);
    // The whole excess goes back as change: Return takes the allocation as it stands.
    EXPECT_TRUE(answerBox("Overpayment Allocation", "sale-walk-allocation"));
    EXPECT_TRUE(answerBox("Amount to refund to customer", "sale-walk-change"));
    EXPECT_TRUE(answerBox("Confirm printing", "sale-walk-print"));
    const std::string receipt = nextPrintout();
    EXPECT_TRUE(windowGone("New Order")) << "the sale screen stayed open after the settle";
    EXPECT_EQ(stop(SIGTERM), 0);

    withDatabase([&] {
        std::vector<OrderHeader> orders;
        ASSERT_TRUE(recordLoadList(orders, {}));
        ASSERT_EQ(orders.size(), 1u);
        OrderHeader order;
        ASSERT_TRUE(order.loadByZekuid(orders[0].zekuid));
        EXPECT_EQ(order.OrderStatus.toUtf8(), "Settled");
        EXPECT_EQ(order.CustomerID.toUtf8(), "99999999");
        ASSERT_EQ(order.getLineCount(), 1);
        EXPECT_EQ(order.lines[0].Name.toUtf8(), "Pocket radio");
        std::vector<OrderPayment> paid;
        OrderPayment::loadForOrder(order.zekuid, paid);
        ASSERT_EQ(paid.size(), 1u);
        EXPECT_DOUBLE_EQ(paid[0].PaymentAmount, 20);
        zekString today;
        todayYmd(today);
        EXPECT_EQ(paid[0].PaymentDate.toUtf8(), today.toUtf8());
        std::vector<Refund> refunds;
        ASSERT_TRUE(recordLoadList(refunds, {}));
        ASSERT_EQ(refunds.size(), 1u);
        EXPECT_DOUBLE_EQ(refunds[0].RefundAmount, 4.50);
        EXPECT_EQ(refunds[0].Note.toUtf8(), "Change Amount");
        EXPECT_EQ(refunds[0].OrderID.toUtf8(), order.zekuid.toUtf8());
        Product radio;
        ASSERT_TRUE(radio.loadByZekuid(product));
        EXPECT_DOUBLE_EQ(radio.CurrentInventory, 3) << "the sold radio left the stock";
    });

    if (!printFailure.empty()) {
        std::cerr << "no print server, the receipt is not read back: " << printFailure << "\n";
    } else {
        for (const char* part : {"Pocket radio", "15.50", "Total:", "20.00", "Thank you for shopping at",
                                 "Please Keep Your Receipt"})
            EXPECT_NE(receipt.find(part), std::string::npos) << part << "\n" << receipt;
    }
    EXPECT_EQ(errors().find("CRITICAL"), std::string::npos) << errors();
}

} // namespace
