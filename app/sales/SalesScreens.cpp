#include "app/sales/SalesScreens.h"

#include "app/sales/App_CashDrawerSetupDialog.h"
#include "app/sales/App_CashTipEntryDialog.h"
#include "app/sales/App_CashTipsDialog.h"
#include "app/sales/App_CloseCashierShiftDialog.h"
#include "app/sales/App_GiftCertificate.h"
#include "app/sales/App_LayawayDialog.h"
#include "app/sales/App_OpenOrdersDialog.h"
#include "app/sales/App_OrderFullfilmentDialog.h"
#include "app/sales/App_PaymentDialog.h"
#include "app/sales/App_PaymentHistoryDialog.h"
#include "app/sales/App_PromotionDialog.h"
#include "app/sales/App_QuoteDialog.h"
#include "app/sales/App_RefundEntryDialog.h"
#include "app/sales/App_RefundsDialog.h"
#include "app/sales/App_ReturnsHistoryDialog.h"
#include "app/sales/App_SaleDialog.h"
#include "app/sales/App_StartCashierShiftDialog.h"
#include "app/sales/cashDrawer.h"
#include "app/shell/currentUserRights.h"
#include "records/core/Refund.h"

int SalesScreens::showCashDrawerSetup(zekComponent* owner) {
    App_CashDrawerSetupDialog dialog;
    return dialog.showModal(owner);
}

int SalesScreens::showGiftCertificates(zekComponent* owner, int mode, const zekString& first,
                                       const zekString& second) {
    App_GiftCertificate dialog(mode, first, second);
    dialog.showModal(owner);
    return dialog.getResult();
}

int SalesScreens::showPromotions(zekComponent* owner, int mode, const zekString& text) {
    App_PromotionDialog dialog(mode, text);
    dialog.showModal(owner);
    return dialog.getResult();
}

int SalesScreens::showCashTips(zekComponent* owner) {
    App_CashTipsDialog dialog;
    return dialog.showModal(owner);
}

int SalesScreens::showStartCashierShift(zekComponent* owner) {
    App_StartCashierShiftDialog dialog;
    return dialog.showModal(owner);
}

int SalesScreens::showCloseCashierShift(zekComponent* owner) {
    App_CloseCashierShiftDialog dialog;
    return dialog.showModal(owner);
}

int SalesScreens::reportCashTip(zekComponent* owner, zekString& reportedDate, zekString& error) {
    return ::reportCashTip(owner, reportedDate, error);
}

int SalesScreens::openCashDrawer(const zekString& userName, const zekString& reason) {
    ::openCashDrawer(userName, reason);
    return 1;
}

int SalesScreens::showPaymentHistory(zekComponent* owner) {
    App_PaymentHistoryDialog dialog;
    return dialog.showModal(owner);
}

int SalesScreens::showReturnsHistory(zekComponent* owner) {
    App_ReturnsHistoryDialog dialog;
    return dialog.showModal(owner);
}

int SalesScreens::showOpenOrders(zekComponent* owner, int& picked, zekString& orderNumber) {
    App_OpenOrdersDialog dialog;
    const int shown = dialog.showModal(owner);
    picked = dialog.getPicked();
    orderNumber = dialog.getOrderNumber();
    return shown;
}

int SalesScreens::showQuotes(zekComponent* owner) {
    App_QuoteDialog dialog;
    return dialog.showModal(owner);
}

int SalesScreens::showLayaways(zekComponent* owner) {
    App_LayawayDialog dialog;
    return dialog.showModal(owner);
}

int SalesScreens::enterPayment(zekComponent* owner, double amountDue, OrderPayment& payment,
                               const zekString& presetType) {
    return App_PaymentDialog::enterPayment(owner, amountDue, payment, presetType);
}

int SalesScreens::showRefunds(zekComponent* owner) {
    App_RefundsDialog dialog;
    return dialog.showModal(owner);
}

int SalesScreens::enterRefund(zekComponent* owner, const zekString& customerId) {
    if (!requireRight(owner, u"EditRefunds")) return 0;
    Refund refund;
    return enterNewRefund(owner, customerId, refund);
}

int SalesScreens::showOrderFulfillment(zekComponent* owner) {
    App_OrderFullfilmentDialog dialog;
    return dialog.showModal(owner);
}

int SalesScreens::newOrder(zekComponent* owner, const zekString& orderType, zekString& orderId,
                           const zekString& customerId, const std::vector<zekString>& productIds,
                           const zekString& referenceId, const zekString& referenceType,
                           App_OrderSavelistener* listener) {
    App_SaleDialog dialog{zekString()};
    dialog.setOrderSaveListener(listener);
    return dialog.newOrder(owner, orderType, orderId, customerId, productIds, referenceId, referenceType);
}

int SalesScreens::newPickupOrder(zekComponent* owner, const zekString& customerId, zekString& orderId,
                                 const std::vector<zekString>& productIds, const zekString& referenceId,
                                 const zekString& referenceType, App_OrderSavelistener* listener) {
    App_SaleDialog dialog(customerId);
    dialog.setOrderSaveListener(listener);
    return dialog.newPickupOrder(owner, orderId, productIds, referenceId, referenceType);
}

int SalesScreens::openOrder(zekComponent* owner, const zekString& orderId, App_OrderSavelistener* listener) {
    App_SaleDialog dialog{zekString()};
    dialog.setOrderSaveListener(listener);
    return dialog.openOrder(owner, orderId);
}

int SalesScreens::openOrderByNumber(zekComponent* owner, const zekString& orderNumber,
                                    App_OrderSavelistener* listener) {
    App_SaleDialog dialog{zekString()};
    dialog.setOrderSaveListener(listener);
    return dialog.openOrderByNumber(owner, orderNumber);
}
