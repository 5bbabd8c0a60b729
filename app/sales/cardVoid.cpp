/*
 * Voids a stored card authorization at the payment gateway and answers 1 when the payment may go,
 * 0 when it has to stay. A void runs from voidCardAuthorization to the function set by
 * setCardVoidFunction if there is one, otherwise through voidThroughHelper to voidAtGateway, which
 * works on the application's payment helper. The reason text travels back along the same calls,
 * and voidCardAuthorizationOrShowReason turns it into an error box.
 */
#include "app/sales/cardVoid.h"

#include "records/core/PaymentLine.h"
#include "ui/windowing/PaymentGatewayBase.h"
#include "ui/windowing/messageServices.h"
#include "ui/windowing/zekApplication.h"
#include "ui/windowing/zekPaymentGatewayHelper.h"

namespace {

// The function-local static is built on first use, so the slot can be read or set at any point of
// program start. Returning a reference lets setCardVoidFunction assign to the very object the void
// reads.
CardVoidFunction& replacement() {
    static CardVoidFunction function;
    return function;
}

// Without a gateway nothing can be voided, so the payment is kept.
int voidThroughHelper(const PaymentLine& payment, zekString& reason, SendFailure failure) {
    if (voidAtGateway(payment.GatewayAuthorizationCode, payment.GatewayTransactionID,
                      payment.GatewayAuthorizationType, reason, failure))
        return 1;
    if (!getApplication().getPaymentGatewayHelper().hasGateway())
        reason = u"Please call SetPaymentGateway in order to do that.";
    return 0;
}

} // namespace

int isAuthorizedCardPayment(const PaymentLine& payment) {
    return payment.PaymentType.equalsNoCase(u"CreditCard") && payment.GatewayTransactionID.length() > 0 ? 1
                                                                                                        : 0;
}

int voidCardAuthorization(const PaymentLine& payment, zekString& reason, SendFailure failure) {
    // An empty std::function tests as false. A set function is not given the SendFailure, so the
    // caller's choice of box or reason has no effect on it.
    if (replacement()) return replacement()(payment, reason);
    return voidThroughHelper(payment, reason, failure);
}

int voidCardAuthorizationOrShowReason(zekComponent* owner, const PaymentLine& payment) {
    zekString reason;
    if (voidCardAuthorization(payment, reason)) return 1;
    if (reason.length() > 0) showErrorMessage(owner, reason, u"Payment Processing Error");
    return 0;
}

int voidAtGateway(const zekString& authorizationCode, const zekString& transactionId,
                  const zekString& authorizationType, zekString& reason, SendFailure failure) {
    // Cleared first, so that a text left by an earlier call cannot pass for this void's refusal.
    reason = zekString();
    zekPaymentGatewayHelper& helper = getApplication().getPaymentGatewayHelper();
    if (!helper.hasGateway()) return 0;
    if (failure == SendFailure::Reason) {
        if (!helper.cancelTransactionQuietly(authorizationCode, transactionId, authorizationType, reason)) {
            // The payment stays; the cashier must hear why.
            if (reason.length() == 0) reason = u"The card gateway could not be reached";
            return 0;
        }
    } else if (!helper.cancelTransaction(authorizationCode, transactionId, authorizationType)) {
        helper.getResponseReasonText(reason);
        return 0;
    }
    // A type that authorised nothing has nothing to void; a sent void must be approved.
    if (!PaymentGatewayBase::isAuthorizationType(authorizationType) || helper.isApproved()) return 1;
    // The void was sent and answered, but not approved.
    helper.getResponseReasonText(reason);
    return 0;
}

void setCardVoidFunction(CardVoidFunction function) {
    replacement() = std::move(function);
}
