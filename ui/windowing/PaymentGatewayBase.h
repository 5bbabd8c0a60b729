#pragma once

#include "foundation/zekString.h"

// An online card gateway: the merchant's credentials, the test switch and the answer of the last
// reply. Each operation sends one request; 1 says that a reply was read (approved or not: ask
// isApproved), 0 that the send failed. Every send starts from empty result fields, so a failed
// one never leaves an earlier approval behind.
class PaymentGatewayBase {
public:
    PaymentGatewayBase() = default;
    PaymentGatewayBase(const PaymentGatewayBase&) = delete;
    PaymentGatewayBase& operator=(const PaymentGatewayBase&) = delete;

    // Voids an earlier authorisation of one of the three authorisation types.
    virtual int cancelByType(const zekString& authorizationCode, const zekString& transactionId,
                             const zekString& authorizationType) = 0;
    virtual ~PaymentGatewayBase();
    virtual zekString getGatewayCode() = 0;
    // The four texts around the names are passed by the helper and sent by no request.
    virtual int authorizeOnly(zekString& outAuthorizationCode, zekString& outTransactionId,
                              const zekString& amount, const zekString& cardNumber,
                              const zekString& expirationDate, const zekString& firstExtra,
                              const zekString& secondExtra, const zekString& firstName,
                              const zekString& lastName, const zekString& thirdExtra,
                              const zekString& fourthExtra) = 0;
    virtual int authorizeAndCapture(zekString& outAuthorizationCode, zekString& outTransactionId,
                                    const zekString& amount, const zekString& cardNumber,
                                    const zekString& expirationDate, const zekString& firstExtra,
                                    const zekString& secondExtra, const zekString& firstName,
                                    const zekString& lastName, const zekString& thirdExtra,
                                    const zekString& fourthExtra) = 0;
    virtual int priorAuthCapture(zekString& outAuthorizationCode, zekString& outTransactionId,
                                 const zekString& amount, const zekString& transactionId) = 0;
    virtual int voidTransaction(const zekString& transactionId) = 0;
    virtual int creditTransaction(const zekString& amount, const zekString& transactionId,
                                  const zekString& cardNumber) = 0;
    // Types other than the three authorisation types (a credit, none) have nothing to cancel: 1.
    virtual int cancelTransaction(const zekString& authorizationCode, const zekString& transactionId,
                                  const zekString& authorizationType);

    void setTestMode(int flag) { testMode = flag; }
    int getTestMode() const { return testMode; }
    void setCredentials(const zekString& login, const zekString& key) {
        merchantLogin = login;
        transactionKey = key;
    }
    void markApproved() { resultStatus = 1; }
    void markDeclined() { resultStatus = 2; }
    void markHeld() { resultStatus = 4; }
    void markError() { resultStatus = 0; }
    int isApproved() const { return resultStatus == 1 ? 1 : 0; }
    int getResultStatus() const { return resultStatus; }
    zekString getResponseCode() const { return responseCode; }
    zekString getResponseReasonText() const { return responseReasonText; }
    zekString getAuthorizationCode() const { return authorizationCode; }
    zekString getTransactionId() const { return transactionId; }
    // A failed send shows its text in an error box unless this is off: a caller that holds the
    // database's write lock takes the text (getFailureText) and shows it once the lock is gone.
    void setFailureBoxes(int flag) { failureBoxes = flag; }
    int getFailureBoxes() const { return failureBoxes; }
    // Why the last send failed; empty after a reply was read.
    zekString getFailureText() const { return failureText; }

    static zekString authOnlyTypeName() { return zekString(u"AUTH_ONLY"); }
    static zekString authCaptureTypeName() { return zekString(u"AUTH_CAPTURE"); }
    static zekString captureOnlyTypeName() { return zekString(u"CAPTURE_ONLY"); }
    // Whether the type is one of the three above, in any letter case.
    static int isAuthorizationType(const zekString& type);

protected:
    // Empties the status, the reply texts and the failure text before a send.
    void clearResult();
    // A send that failed: keeps the text and shows it in a box unless boxes are off.
    void reportFailure(const zekString& text);

    // Status of the last reply: 1 approved, 2 declined, 4 held for review, 0 anything else.
    int resultStatus = 0;
    // Non-zero sends to the test endpoint.
    int testMode = 0;
    // Sent with every request; never logged or shown.
    zekString merchantLogin;
    zekString transactionKey;
    // Written by the gateway from the last reply.
    zekString responseCode;
    zekString responseReasonText;
    zekString authorizationCode;
    zekString transactionId;
    // Written by reportFailure; the box switch by the caller.
    zekString failureText;
    int failureBoxes = 1;
};
