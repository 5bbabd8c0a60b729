// The shell's sales operations open their screens over the owner and close with them.
#include "app/sales/App_CashDrawerSetupDialog.h"
#include "app/sales/App_CashTipsDialog.h"
#include "app/sales/App_CloseCashierShiftDialog.h"
#include "app/sales/App_LayawayDialog.h"
#include "app/sales/App_OpenOrdersDialog.h"
#include "app/sales/App_OrderFullfilmentDialog.h"
#include "app/sales/App_PaymentDialog.h"
#include "app/sales/App_PaymentHistoryDialog.h"
#include "app/sales/App_QuoteDialog.h"
#include "app/sales/App_RefundEntryDialog.h"
#include "app/sales/App_RefundsDialog.h"
#include "app/sales/App_ReturnsHistoryDialog.h"
#include "app/sales/App_StartCashierShiftDialog.h"
#include "app/sales/SalesScreens.h"
#include "app/shell/support/openedScreens.h"
#include "records/core/OrderPayment.h"
#include "shiftsFixture.h"

#include <functional>
#include <vector>

namespace {

// Opens the sales operations through the registered SalesScreens over the owner window and checks
// that the expected dialog type comes on top. The fixture registers its own screens object once
// the base set-up is done and unregisters it before the base tear-down, so salesScreens() answers
// with it only while a test runs. The test keeps a table of name, opening call and check, and
// hands it to shelltest::expectEachOpens with a way to queue steps and to find the top dialog.
class SalesScreensTest : public shiftstest::ShiftsTest {
protected:
    void SetUp() override {
        ShiftsTest::SetUp();
        setSalesScreens(&screens);
    }
    void TearDown() override {
        // Unregistered while screens still exists: the member is destroyed after TearDown, and a
        // pointer left registered would then dangle.
        setSalesScreens(nullptr);
        ShiftsTest::TearDown();
    }
    template <class T> std::function<bool()> shows() {
        // The look-up is put off until the returned function is called, since no dialog is open
        // while the table is being built.
        return [this] { return top<T>() != nullptr; };
    }
    SalesScreens screens;
};

TEST_F(SalesScreensTest, EveryOperationOpensItsScreen) {
    logInAdministrator();
    // Starts at a value other than 0, so the 0 checked at the end shows that showOpenOrders wrote
    // to it.
    int picked = 7;
    OrderPayment payment;
    // 3 differs from the 12.5 passed to enterPayment, so an amount written into the record on
    // closing would show.
    payment.PaymentAmount = 3;
    zekString number = u"left";
    const std::vector<shelltest::OpenedScreen> cases = {
        {"cash drawer setup", [&] { return salesScreens().showCashDrawerSetup(&owner); },
         shows<App_CashDrawerSetupDialog>()},
        {"cash tips", [&] { return salesScreens().showCashTips(&owner); }, shows<App_CashTipsDialog>()},
        {"start shift", [&] { return salesScreens().showStartCashierShift(&owner); },
         shows<App_StartCashierShiftDialog>()},
        {"close shift", [&] { return salesScreens().showCloseCashierShift(&owner); },
         shows<App_CloseCashierShiftDialog>()},
        {"payment history", [&] { return salesScreens().showPaymentHistory(&owner); },
         shows<App_PaymentHistoryDialog>()},
        {"returns history", [&] { return salesScreens().showReturnsHistory(&owner); },
         shows<App_ReturnsHistoryDialog>()},
        {"open orders", [&] { return salesScreens().showOpenOrders(&owner, picked, number); },
         shows<App_OpenOrdersDialog>()},
        {"quotes", [&] { return salesScreens().showQuotes(&owner); }, shows<App_QuoteDialog>()},
        {"layaways", [&] { return salesScreens().showLayaways(&owner); }, shows<App_LayawayDialog>()},
        {"payment entry", [&] { return salesScreens().enterPayment(&owner, 12.5, payment, u""); },
         shows<App_PaymentDialog>()},
        {"refund history", [&] { return salesScreens().showRefunds(&owner); }, shows<App_RefundsDialog>(),
         "Refund History"},
        {"refund entry", [&] { return salesScreens().enterRefund(&owner, u"99999999"); },
         shows<App_RefundEntryDialog>(), "Refund Entry"},
        {"order fulfilment", [&] { return salesScreens().showOrderFulfillment(&owner); },
         shows<App_OrderFullfilmentDialog>(), "Order Fullfilment"},
    };
    shelltest::expectEachOpens(
        cases, [&](std::function<void()> step) { then(std::move(step)); }, [&] { return top<zekDialog>(); });
    // Closed without a pick, the open orders say so; a closed payment entry leaves the record.
    EXPECT_EQ(picked, 0);
    EXPECT_EQ(payment.PaymentAmount, 3);
}

} // namespace
