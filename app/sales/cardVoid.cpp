#include "app/sales/cardVoid.h"

#include "records/core/PaymentLine.h"

namespace {

CardVoidFunction& replacement() {
    static CardVoidFunction function;
    return function;
}

// The application's payment helper voids through its gateway; without one nothing can be
// voided, so the payment is kept.
int voidThroughHelper(const PaymentLine&, zekString& reason) {
    reason = u"Please call SetPaymentGateway in order to do that.";
    return 0;
}

} // namespace

int isAuthorizedCardPayment(const PaymentLine& payment) {
    return payment.PaymentType.equalsNoCase(u"CreditCard") && payment.GatewayTransactionID.length() > 0 ? 1
                                                                                                        : 0;
}

int voidCardAuthorization(const PaymentLine& payment, zekString& reason) {
    if (replacement()) return replacement()(payment, reason);
    return voidThroughHelper(payment, reason);
}

void setCardVoidFunction(CardVoidFunction function) {
    replacement() = std::move(function);
}
