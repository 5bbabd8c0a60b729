#pragma once

#include "ui/windowing/PaymentGatewayBase.h"

#include <memory>
#include <string>
#include <vector>

// The Authorize.Net card gateway: each operation posts its "x_" fields, form-encoded, to
// "/gateway/transact.dll" on the live host, or the test host in test mode, over HTTPS with the
// certificate and the host name checked, and reads the "|"-delimited reply. The hosts are the
// settings file's Gateway/LiveHost and Gateway/TestHost (else the defaults file's), the trusted
// certificates its Gateway/CaFile (empty: the system's store).
//
// A send fails (0, with an error box that holds no request field, or only the failure text when
// boxes are off) when the transport fails, the status is not 2xx, or the reply lacks the
// transaction id field: the result fields are then empty, never an earlier reply's.
class zekAuthorizeNet : public PaymentGatewayBase {
public:
    zekAuthorizeNet();
    ~zekAuthorizeNet() override;

    static zekString gatewayCode() { return zekString(u"Authorize.Net"); }
    static zekString invalidReplyText() { return zekString(u"The card gateway returned an invalid reply"); }

    int cancelByType(const zekString& authorizationCode, const zekString& transactionId,
                     const zekString& authorizationType) override;
    zekString getGatewayCode() override { return gatewayCode(); }
    int authorizeOnly(zekString& outAuthorizationCode, zekString& outTransactionId, const zekString& amount,
                      const zekString& cardNumber, const zekString& expirationDate,
                      const zekString& firstExtra, const zekString& secondExtra, const zekString& firstName,
                      const zekString& lastName, const zekString& thirdExtra,
                      const zekString& fourthExtra) override;
    int authorizeAndCapture(zekString& outAuthorizationCode, zekString& outTransactionId,
                            const zekString& amount, const zekString& cardNumber,
                            const zekString& expirationDate, const zekString& firstExtra,
                            const zekString& secondExtra, const zekString& firstName,
                            const zekString& lastName, const zekString& thirdExtra,
                            const zekString& fourthExtra) override;
    int priorAuthCapture(zekString& outAuthorizationCode, zekString& outTransactionId,
                         const zekString& amount, const zekString& transactionId) override;
    int voidTransaction(const zekString& transactionId) override;
    int creditTransaction(const zekString& amount, const zekString& transactionId,
                          const zekString& cardNumber) override;

private:
    // The common fields, then the operation's "&x_..." fields.
    std::string commonFields() const;
    int authorize(const char* type, zekString& outAuthorizationCode, zekString& outTransactionId,
                  const zekString& amount, const zekString& cardNumber, const zekString& expirationDate,
                  const zekString& firstName, const zekString& lastName);
    // Posts the form and stores the reply's fields; 1 when a valid reply was read.
    int submitRequest(const std::string& form);
};

// The gateway factory of the payment helper: a zekAuthorizeNet for "Authorize.Net".
std::unique_ptr<PaymentGatewayBase> makeSalesPaymentGateway(const zekString& code);
// Installs it; start-up calls this once.
void installSalesPaymentGateways();

// A request value as a form field value: unreserved bytes as they stand, every other UTF-8 byte
// as %XX, so that "&" or "=" cannot add or replace a field.
std::string encodeFormValue(const zekString& value);
// The reply split at every "|"; an empty reply gives no fields, one ending in "|" an empty last.
void splitGatewayReply(const std::string& reply, std::vector<zekString>& fields);
