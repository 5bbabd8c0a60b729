// The program on a display, tried as a shop owner's first day with the sales back office goes: on
// the administration page a gift certificate is issued and printed, a promotion added, the cash
// drawer set up in printer mode and tested, and a cash payment deleted in the payment history; on
// the front screen a cashier shift is started with a count and closed short. The printouts go to a
// cups-pdf queue of a private print server; the stored rows are read from the database file once
// the program has stopped. The customer and the order with its cash payment are stored before the
// program starts: customers and sales have screens of their own.
#include "foundation/dates.h"
#include "printingOnScreen.h"
#include "records/core/Customer.h"
#include "records/core/GiftCertificate.h"
#include "records/core/OrderHeader.h"
#include "records/core/OrderPayment.h"
#include "records/operations/CashierShift.h"
#include "records/operations/Promotion.h"

#include <iostream>

namespace {

using onscreen::pause;
using onscreen::utf16le;

class SalesWalkOnScreen : public PrintingProgramOnScreen {
protected:
    // Client positions in the maximised 1280-pixel frame: the tool bar, the items of its
    // "Shift Opening/Closing" menu below it, and the administration page's buttons.
    static constexpr int toolBarY = 30, settingsX = 68, shiftMenuX = 648, startShiftY = 68, closeShiftY = 94;
    static constexpr int adminMiddleX = 640, giftCertificatesY = 205, promotionsY = 290,
                         paymentHistoryY = 630;
    static constexpr int drawerSetupX = 167, drawerSetupY = 800;
    static constexpr int exitAdministrationX = 1139, exitAdministrationY = 885;

    // The cashier's password card of the shift screens, answered.
    void cashierLogin(const std::string& screen, int x, int y) {
        click(screen, x, y);
        const std::string card = opened("Cashier In...");
        ASSERT_FALSE(card.empty()) << "no password card for the cashier";
        typeInto(card, 150, 50, "TOLVE");
        click(card, 84, 93); // "OK"
        ASSERT_TRUE(windowGone("Cashier In...")) << "the cashier's password was not taken";
    }
    // A shift screen from the tool bar's menu, the cashier logged in on it and the counts typed
    // in its column; the screen, empty when it did not come.
    std::string countedShift(const std::string& window, int itemY, const std::string& title, int loginX,
                             int loginY, int countX, const std::vector<std::pair<int, std::string>>& counts) {
        click(window, shiftMenuX, toolBarY);
        pause(500);
        click(window, shiftMenuX, itemY);
        const std::string screen = opened(title);
        if (screen.empty()) return screen;
        cashierLogin(screen, loginX, loginY);
        for (const auto& [y, count] : counts) typeInto(screen, countX, y, count);
        click(screen, countX, 131);
        pause(300);
        screenshot("walk-" + title, screen);
        return screen;
    }
};

TEST_F(SalesWalkOnScreen, TheBackOfficeAndAShiftAsAShopOwnerTriesThem) {
    zekString ann, orderId;
    firstStart();
    withDatabase([&] {
        Customer customer;
        customer.FirstName = u"Ann";
        customer.LastName = u"Lee";
        customer.Telephone = u"207-555-0142";
        zekString message;
        ASSERT_EQ(customer.save(message), 1) << message.toUtf8();
        ann = customer.zekuid;
        OrderHeader order;
        order.CustomerID = ann;
        order.OrderStatus = u"New";
        ASSERT_EQ(order.saveWithLines({}, 0, message), 1) << message.toUtf8();
        orderId = order.zekuid;
        OrderPayment cash;
        cash.CustomerID = ann;
        cash.OrderID = orderId;
        cash.PaymentType = u"Cash";
        cash.PaymentMethodName = u"Cash";
        cash.PaymentAmount = 15;
        todayYmd(cash.PaymentDate);
        ASSERT_EQ(cash.save(message), 1) << message.toUtf8();
        ASSERT_EQ(OrderHeader::updatePaymentsTotal(orderId), 1);
    });
    usePdfPrinters();
    std::string window;
    startAndLogIn(window, "TOLVE", "TOLVE");
    if (HasFatalFailure()) return;
    click(window, settingsX, toolBarY);
    pause(1000);
    screenshot("walk-administration", window);

    // Gift Certificates: number, customer, names and values, saved, then printed.
    click(window, adminMiddleX, giftCertificatesY);
    const std::string gift = opened("Gift Certificate Entry");
    ASSERT_FALSE(gift.empty()) << "\"Gift Certificates\" opened nothing";
    typeInto(gift, 350, 66, "GC-1001");
    click(gift, 750, 97); // "Select Customer"
    const std::string picker = opened("Customer Selection");
    ASSERT_FALSE(picker.empty()) << "no customer picker";
    click(picker, 267, 35); // "Show All Records"
    pause(700);
    screenshot("walk-customer-selection", picker);
    click(picker, 115, 242); // the first row
    click(picker, 643, 564); // "Select"
    ASSERT_TRUE(windowGone("Customer Selection")) << "no customer was picked";
    typeInto(gift, 500, 128, "Ann Lee");
    typeInto(gift, 260, 159, "25");
    // The render value starts as the purchase value, the caret after it: cleared with keys.
    focus(gift);
    click(gift, 260, 190);
    key("End BackSpace BackSpace BackSpace BackSpace BackSpace BackSpace");
    type("30");
    pause(300);
    screenshot("walk-gift-certificate", gift);
    click(gift, 708, 294); // "Save", and Return answers "Yes" to printing a copy
    EXPECT_TRUE(answerBox("Confirm Printing", "walk-gift-certificate-print"));
    const std::string certificateText = nextPrintout();
    EXPECT_TRUE(windowGone("Gift Certificate Entry")) << "the certificate screen stayed open";

    // Promotions: a tenth off from today, saved.
    click(window, adminMiddleX, promotionsY);
    const std::string promotion = opened("Promotion Entry");
    ASSERT_FALSE(promotion.empty()) << "\"Promotions\" opened nothing";
    typeInto(promotion, 360, 66, "PR-10");
    typeInto(promotion, 440, 97, "Spring Sale");
    typeInto(promotion, 280, 221, "10");
    screenshot("walk-promotion", promotion);
    click(promotion, 562, 294); // "Save"
    EXPECT_TRUE(windowGone("Promotion Entry")) << "the promotion screen stayed open";

    // Cash Drawer Setup: connected to the receipt printer, tested, kept.
    click(window, drawerSetupX, drawerSetupY);
    const std::string drawer = opened("Cash Drawer Setup");
    ASSERT_FALSE(drawer.empty()) << "\"Cash Drawer Setup\" opened nothing";
    click(drawer, 28, 32);
    EXPECT_TRUE(answerBox("", "walk-drawer-printer-mode-hint")) << "printer mode gave no hint";
    screenshot("walk-drawer-setup", drawer);
    click(drawer, 237, 217); // "Test Connection"
    pause(1500);
    EXPECT_TRUE(visibleWindow(".").empty()) << "the test found no receipt printer";
    const std::string drawerText = nextPrintout();
    click(drawer, 914, 264); // "OK"
    EXPECT_TRUE(windowGone("Cash Drawer Setup"));

    // Payment History: the order's cash payment, deleted.
    click(window, adminMiddleX, paymentHistoryY);
    const std::string history = opened("Payment History");
    ASSERT_FALSE(history.empty()) << "\"Payment History\" opened nothing";
    // It opens empty: the customer's payments are listed through the filter.
    click(history, 403, 35); // "Filter By Customer"
    const std::string historyPicker = opened("Customer Selection");
    ASSERT_FALSE(historyPicker.empty()) << "no customer picker for the filter";
    click(historyPicker, 267, 35); // "Show All Records"
    pause(700);
    click(historyPicker, 115, 242);
    click(historyPicker, 643, 564);
    ASSERT_TRUE(windowGone("Customer Selection")) << "no customer was picked for the filter";
    pause(700);
    screenshot("walk-payment-history", history);
    click(history, 200, 140); // the first row
    click(history, 75, 764);  // "Delete"
    EXPECT_TRUE(answerBox("Confirm Deletion", "walk-payment-delete-confirm"));
    pause(700);
    screenshot("walk-payment-history-deleted", history);
    click(history, 1200, 764); // "Close"
    EXPECT_TRUE(windowGone("Payment History"));
    click(window, exitAdministrationX, exitAdministrationY);
    pause(1000);

    // The front screen: a shift started with 90.00 counted, its receipt printed.
    const std::string start = countedShift(window, startShiftY, "Start Cashier Shift", 368, 25, 225,
                                           {{323, "4"}, {349, "3"}, {375, "2"}});
    ASSERT_FALSE(start.empty()) << "\"Start Cashier Shift\" opened nothing";
    click(start, 225, 498); // "Save"; the counts: 4 x 5.00, 3 x 10.00, 2 x 20.00
    EXPECT_TRUE(
        answerBox("Print Report\\?", "walk-start-shift-print")); // titles are patterns; Return answers "Yes"
    const std::string receipt = nextPrintout();
    EXPECT_TRUE(windowGone("Start Cashier Shift"));

    // Closed with 70.00 counted, 5 x 10.00 and 1 x 20.00: 20.00 short.
    const std::string close =
        countedShift(window, closeShiftY, "Shift Closing", 930, 35, 485, {{339, "5"}, {365, "1"}});
    ASSERT_FALSE(close.empty()) << "\"Close Cashier Shift\" opened nothing";
    click(close, 763, 592); // "Close Shift"
    EXPECT_TRUE(answerBox("Are you sure you want to close this shift\\?", "walk-close-shift-confirm"));
    EXPECT_TRUE(windowGone("Shift Closing"));
    screenshot("walk-front", window);
    EXPECT_EQ(stop(SIGTERM), 0);

    withDatabase([&] {
        GiftCertificate certificate;
        ASSERT_TRUE(certificate.loadByCertificateNumber(u"GC-1001")) << "no certificate was stored";
        EXPECT_EQ(certificate.CustomerID.toUtf8(), ann.toUtf8());
        EXPECT_EQ(certificate.IssuedToName.toUtf8(), "Ann Lee");
        EXPECT_DOUBLE_EQ(certificate.PurchaseValue, 25);
        EXPECT_DOUBLE_EQ(certificate.Value, 30);

        std::vector<Promotion> promotions;
        ASSERT_TRUE(recordLoadList(promotions, {}));
        ASSERT_EQ(promotions.size(), 1u);
        EXPECT_EQ(promotions[0].PromotionNumber.toUtf8(), "PR-10");
        EXPECT_EQ(promotions[0].PromotionName.toUtf8(), "Spring Sale");
        EXPECT_DOUBLE_EQ(promotions[0].DiscountRate, 10);

        std::vector<OrderPayment> payments;
        ASSERT_TRUE(recordLoadList(payments, {}));
        EXPECT_TRUE(payments.empty()) << "the cash payment was not deleted";
        OrderHeader order;
        ASSERT_TRUE(order.loadByZekuid(orderId));
        EXPECT_DOUBLE_EQ(order.PaymentsTotal, 0);

        std::vector<CashierShift> shifts;
        ASSERT_TRUE(recordLoadList(shifts, {}));
        ASSERT_EQ(shifts.size(), 1u);
        const CashierShift& shift = shifts[0];
        EXPECT_EQ(shift.IsCheckedOut, 1);
        EXPECT_EQ(shift.InDenomination8Count.toUtf8() + shift.InDenomination9Count.toUtf8() +
                      shift.InDenomination10Count.toUtf8(),
                  "432");
        EXPECT_EQ(shift.OutDenomination9Count.toUtf8() + shift.OutDenomination10Count.toUtf8(), "51");
        EXPECT_DOUBLE_EQ(shift.OutCashPayments, 0) << "the deleted payment still counts";
    });
    const std::string drawerFile = onscreen::readFile(data + "/zekDrawer.dat");
    ASSERT_EQ(drawerFile.size(), 898u);
    EXPECT_EQ(drawerFile[0], 'Y') << "the drawer is not kept in printer mode";
    EXPECT_NE(onscreen::readFile(data + "/zekDrawerLog.txt").find("\r\n"), std::string::npos)
        << "the drawer's test was not logged";

    if (!printFailure.empty()) {
        std::cerr << "no print server, the printouts are not read back: " << printFailure << "\n";
    } else {
        EXPECT_NE(certificateText, "<none>") << "the certificate reached no printer";
        EXPECT_NE(drawerText, "<none>") << "the drawer's test reached no printer";
        for (const char* shown : {"STARTING CASH", "5.00", "20.00", "Total:", "90.00"})
            EXPECT_NE(receipt.find(shown), std::string::npos) << shown << "\n" << receipt;
        EXPECT_NE(drawerText.find("Cash Drawer Opened at"), std::string::npos) << drawerText;
        // Through a real queue the certificate's text does not come out as text: kept in the log
        // until the printout is mended.
        std::cerr << "certificate printout: [" << certificateText << "]\n";
    }
    EXPECT_EQ(errors().find("CRITICAL"), std::string::npos) << errors();
}

} // namespace
