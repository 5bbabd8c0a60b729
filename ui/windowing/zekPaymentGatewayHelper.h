#pragma once

#include "foundation/zekString.h"
#include "ui/windowing/PaymentGatewayBase.h"

#include <memory>

// Makes the gateway of a known gateway code, or none. The sales layer installs the one that
// builds the real gateways; tests install fakes.
using PaymentGatewayFactory = std::unique_ptr<PaymentGatewayBase> (*)(const zekString& code);

// The application's front of the card gateway: it owns at most one gateway, made for the
// merchant account's gateway code at login, and forwards the payment screens' calls to it. Every
// call made while no gateway is set shows "Payment Gateway not currently set" and answers 0 or an
// empty text.
class zekPaymentGatewayHelper {
public:
    zekPaymentGatewayHelper();
    virtual ~zekPaymentGatewayHelper();
    zekPaymentGatewayHelper(const zekPaymentGatewayHelper&) = delete;
    zekPaymentGatewayHelper& operator=(const zekPaymentGatewayHelper&) = delete;

    // The only gateway code known, "Authorize.Net".
    static zekString authorizeNetCode() { return zekString(u"Authorize.Net"); }
    // Not owned; null leaves a known code without a gateway.
    static void setGatewayFactory(PaymentGatewayFactory factory);
    static PaymentGatewayFactory getGatewayFactory();

    int hasGateway() const { return m_gateway ? 1 : 0; }

    // A known code (any letter case) replaces the gateway by a new one without credentials and
    // with the test switch off; another code shows "Invalid Payment Gateway Code" and changes
    // nothing.
    void SetPaymentGateway(const zekString& code);
    void setTestAccount(int flag);
    void setAccessCredentials(const zekString& accessTokenId, const zekString& accessPassword);
    zekString& getGatewayCode(zekString& out);
    int authorizeOnly(zekString& outAuthorizationCode, zekString& outTransactionId, const zekString& amount,
                      const zekString& cardNumber, const zekString& expirationDate,
                      const zekString& firstExtra, const zekString& secondExtra, const zekString& firstName,
                      const zekString& lastName, const zekString& thirdExtra, const zekString& fourthExtra);
    int isApproved();
    zekString& getResponseCode(zekString& out);
    zekString& getResponseReasonText(zekString& out);
    // 1 when voided or nothing to cancel, 0 when the void could not be sent.
    int cancelTransaction(const zekString& authorizationCode, const zekString& transactionId,
                          const zekString& authorizationType);
    // The same without any box: a void that cannot be sent, or no gateway, gives its text in
    // failure, for a caller inside a write transaction that shows it once that is over.
    int cancelTransactionQuietly(const zekString& authorizationCode, const zekString& transactionId,
                                 const zekString& authorizationType, zekString& failure);

    // The gateway itself, for the tests; null while none is set.
    PaymentGatewayBase* getGateway() const { return m_gateway.get(); }

private:
    // The gateway, or the "not set" box and null.
    PaymentGatewayBase* gatewayOrWarn();

    std::unique_ptr<PaymentGatewayBase> m_gateway;
    // The code of the last gateway set; empty before.
    zekString m_gatewayCode;
};
