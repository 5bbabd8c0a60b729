/*
 * Keeps one factory shared by the whole program and, in each helper, at most one gateway made by
 * it, to which the payment calls are forwarded. SetPaymentGateway has to come first; the test
 * switch and the credentials go to the gateway of that moment, so they must be set again after it
 * is replaced. The forwarding calls get the gateway through gatewayOrWarn, which shows a box when
 * there is none, except cancelTransactionQuietly, which reports by text.
 */
#include "ui/windowing/zekPaymentGatewayHelper.h"

#include "ui/windowing/messageServices.h"

namespace {
// The static sits inside the function so that it is ready on first use, even when another file
// installs a factory during its own static initialisation.
PaymentGatewayFactory& installedFactory() {
    static PaymentGatewayFactory factory = nullptr;
    return factory;
}
} // namespace

zekPaymentGatewayHelper::zekPaymentGatewayHelper() = default;

zekPaymentGatewayHelper::~zekPaymentGatewayHelper() = default;

void zekPaymentGatewayHelper::setGatewayFactory(PaymentGatewayFactory factory) {
    installedFactory() = factory;
}

PaymentGatewayFactory zekPaymentGatewayHelper::getGatewayFactory() {
    return installedFactory();
}

void zekPaymentGatewayHelper::SetPaymentGateway(const zekString& code) {
    // Tested before anything is touched, so a wrong code leaves the present gateway and its
    // credentials working. "AUTHORIZE.NET" passes, "Authorize" does not.
    if (!code.equalsNoCase(authorizeNetCode())) {
        showErrorMessage(nullptr, u"Gateway Code: " + code, u"Invalid Payment Gateway Code");
        return;
    }
    // The old gateway goes before the factory is asked. With no factory, or one that answers null,
    // the helper therefore ends up without a gateway and hasGateway answers 0.
    m_gateway.reset();
    // Keeps the caller's letter case, while the factory below gets the fixed spelling and can
    // compare it exactly.
    m_gatewayCode = code;
    // A build without the sales layer has no gateway to make.
    if (PaymentGatewayFactory factory = installedFactory()) m_gateway = factory(authorizeNetCode());
}

PaymentGatewayBase* zekPaymentGatewayHelper::gatewayOrWarn() {
    if (!m_gateway)
        showErrorMessage(nullptr, u"Please call SetPaymentGateway in order to do that.",
                         u"Payment Gateway not currently set");
    return m_gateway.get();
}

void zekPaymentGatewayHelper::setTestAccount(int flag) {
    if (PaymentGatewayBase* gateway = gatewayOrWarn()) gateway->setTestMode(flag);
}

void zekPaymentGatewayHelper::setAccessCredentials(const zekString& accessTokenId,
                                                   const zekString& accessPassword) {
    if (PaymentGatewayBase* gateway = gatewayOrWarn()) gateway->setCredentials(accessTokenId, accessPassword);
}

zekString& zekPaymentGatewayHelper::getGatewayCode(zekString& out) {
    PaymentGatewayBase* gateway = gatewayOrWarn();
    // out is overwritten in both cases, so a text left from an earlier call does not survive a
    // missing gateway. The other two text getters do the same.
    out = gateway ? gateway->getGatewayCode() : zekString();
    return out;
}

int zekPaymentGatewayHelper::authorizeOnly(zekString& outAuthorizationCode, zekString& outTransactionId,
                                           const zekString& amount, const zekString& cardNumber,
                                           const zekString& expirationDate, const zekString& firstExtra,
                                           const zekString& secondExtra, const zekString& firstName,
                                           const zekString& lastName, const zekString& thirdExtra,
                                           const zekString& fourthExtra) {
    PaymentGatewayBase* gateway = gatewayOrWarn();
    // Both output texts stay as the caller passed them in this case.
    if (!gateway) return 0;
    return gateway->authorizeOnly(outAuthorizationCode, outTransactionId, amount, cardNumber, expirationDate,
                                  firstExtra, secondExtra, firstName, lastName, thirdExtra, fourthExtra);
}

int zekPaymentGatewayHelper::isApproved() {
    PaymentGatewayBase* gateway = gatewayOrWarn();
    return gateway ? gateway->isApproved() : 0;
}

zekString& zekPaymentGatewayHelper::getResponseCode(zekString& out) {
    PaymentGatewayBase* gateway = gatewayOrWarn();
    out = gateway ? gateway->getResponseCode() : zekString();
    return out;
}

zekString& zekPaymentGatewayHelper::getResponseReasonText(zekString& out) {
    PaymentGatewayBase* gateway = gatewayOrWarn();
    out = gateway ? gateway->getResponseReasonText() : zekString();
    return out;
}

int zekPaymentGatewayHelper::cancelTransaction(const zekString& authorizationCode,
                                               const zekString& transactionId,
                                               const zekString& authorizationType) {
    PaymentGatewayBase* gateway = gatewayOrWarn();
    if (!gateway) return 0;
    return gateway->cancelTransaction(authorizationCode, transactionId, authorizationType);
}

int zekPaymentGatewayHelper::cancelTransactionQuietly(const zekString& authorizationCode,
                                                      const zekString& transactionId,
                                                      const zekString& authorizationType,
                                                      zekString& failure) {
    // Cleared first, so that after a successful void the caller does not find an older text here.
    failure = zekString();
    // Tests the member directly, because gatewayOrWarn would open a box.
    if (!m_gateway) {
        failure = u"Payment Gateway not currently set";
        return 0;
    }
    // The gateway's box setting is saved, switched off for this one call and put back, so a later
    // cancelTransaction shows its boxes as before.
    const int boxes = m_gateway->getFailureBoxes();
    m_gateway->setFailureBoxes(0);
    const int sent = m_gateway->cancelTransaction(authorizationCode, transactionId, authorizationType);
    m_gateway->setFailureBoxes(boxes);
    if (!sent) failure = m_gateway->getFailureText();
    return sent;
}
