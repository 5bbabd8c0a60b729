#pragma once

#include "app/shell/screenServices.h"

// The sales screens that the shell opens. Start-up installs one instance.
class SalesScreens : public ISalesScreens {
public:
    int showCashDrawerSetup(zekComponent* owner) override;
    // Mode 1 finds, shows and deletes stored certificates; the texts are a certificate's NativeID
    // and a customer id.
    int showGiftCertificates(zekComponent* owner, int mode, const zekString& first,
                             const zekString& second) override;
    // The text is a promotion's NativeID.
    int showPromotions(zekComponent* owner, int mode, const zekString& text) override;
    int showCashTips(zekComponent* owner) override;
    int showStartCashierShift(zekComponent* owner) override;
    int showCloseCashierShift(zekComponent* owner) override;
    int reportCashTip(zekComponent* owner, zekString& reportedDate, zekString& error) override;
    int openCashDrawer(const zekString& userName, const zekString& reason) override;
    int showPaymentHistory(zekComponent* owner) override;
    int showReturnsHistory(zekComponent* owner) override;
    int showOpenOrders(zekComponent* owner, int& picked, zekString& orderNumber) override;
    int showQuotes(zekComponent* owner) override;
    int showLayaways(zekComponent* owner) override;
    int enterPayment(zekComponent* owner, double amountDue, OrderPayment& payment,
                     const zekString& presetType) override;
    int showRefunds(zekComponent* owner) override;
    // Refused with "Unauthorized" without the right to edit refunds.
    int enterRefund(zekComponent* owner, const zekString& customerId) override;
    int showOrderFulfillment(zekComponent* owner) override;
    int newOrder(zekComponent* owner, const zekString& orderType, zekString& orderId,
                 const zekString& customerId, const std::vector<zekString>& productIds,
                 const zekString& referenceId, const zekString& referenceType,
                 App_OrderSavelistener* listener) override;
    int newPickupOrder(zekComponent* owner, const zekString& customerId, zekString& orderId,
                       const std::vector<zekString>& productIds, const zekString& referenceId,
                       const zekString& referenceType, App_OrderSavelistener* listener) override;
    int openOrder(zekComponent* owner, const zekString& orderId, App_OrderSavelistener* listener) override;
    int openOrderByNumber(zekComponent* owner, const zekString& orderNumber,
                          App_OrderSavelistener* listener) override;
};
