/*
 * Shares the outcome handling of card gateways: a derived class clears the last result, sends,
 * then stores the reply or reports a failure, and a cancellation reaches it only for an
 * authorisation type.
 */
#include "ui/windowing/PaymentGatewayBase.h"

#include "ui/windowing/messageServices.h"

PaymentGatewayBase::~PaymentGatewayBase() = default;

int PaymentGatewayBase::isAuthorizationType(const zekString& type) {
    return type.equalsNoCase(authOnlyTypeName()) || type.equalsNoCase(authCaptureTypeName()) ||
                   type.equalsNoCase(captureOnlyTypeName())
               ? 1
               : 0;
}

int PaymentGatewayBase::cancelTransaction(const zekString& authorizationCode, const zekString& transactionId,
                                          const zekString& authorizationType) {
    if (!isAuthorizationType(authorizationType)) return 1;
    return cancelByType(authorizationCode, transactionId, authorizationType);
}

void PaymentGatewayBase::clearResult() {
    // Zero makes isApproved answer 0 until a reply is marked approved.
    resultStatus = 0;
    responseCode = zekString();
    responseReasonText = zekString();
    authorizationCode = zekString();
    transactionId = zekString();
    failureText = zekString();
}

void PaymentGatewayBase::reportFailure(const zekString& text) {
    failureText = text;
    // An empty text is stored but opens no box.
    if (failureBoxes && text.length() > 0) showErrorMessage(nullptr, text, zekString());
}
