/*
 * Notes payment calls as lines of text and answers them from one preset answer. Each sending
 * operation appends its line to calls and ends in reply(), which fills both the inherited result
 * fields and the caller's output strings. While a FakePaymentGatewayScope lives, the payment
 * helper's factory makes these gateways, and made() leads a test to the newest one, where it can
 * set the answer and read the calls. The answer stays in force until the test changes it.
 */
#pragma once

// A card gateway that sends nothing: it notes each call and answers as the test says. Install
// its factory on the payment helper (FakePaymentGatewayScope) to give a screen a gateway.

#include "ui/windowing/PaymentGatewayBase.h"
#include "ui/windowing/zekPaymentGatewayHelper.h"

#include <memory>
#include <string>
#include <vector>

class FakePaymentGateway : public PaymentGatewayBase {
public:
    // What the next sends answer.
    struct Answer {
        // With 0 the operation returns 0, the result fields are left cleared and the output
        // strings are not touched.
        int sent = 1;   // 0: the send failed
        int status = 1; // resultStatus of a read reply
        zekString reason = u"This transaction has been approved.";
        zekString authorization = u"AUTH42";
        zekString transaction = u"60000001";
    };

    int cancelByType(const zekString& authorizationCode, const zekString& transactionId,
                     const zekString& authorizationType) override {
        // The authorization code and type are ignored, so a cancel shows up in calls as a plain
        // VOID line.
        return voidTransaction(transactionId);
    }
    zekString getGatewayCode() override { return u"Authorize.Net"; }
    int authorizeOnly(zekString& outAuthorizationCode, zekString& outTransactionId, const zekString& amount,
                      const zekString& cardNumber, const zekString& expirationDate, const zekString& a,
                      const zekString& b, const zekString& firstName, const zekString& lastName,
                      const zekString& c, const zekString& d) override {
        // The six optional fields are joined without separators: a "1" and a first name "Ann" with
        // the rest empty give "[1Ann]".
        calls.push_back("AUTH_ONLY " + amount.toUtf8() + " " + cardNumber.toUtf8() + " " +
                        expirationDate.toUtf8() + " [" + (a + b + firstName + lastName + c + d).toUtf8() +
                        "]");
        return reply(outAuthorizationCode, outTransactionId);
    }
    int authorizeAndCapture(zekString& outAuthorizationCode, zekString& outTransactionId,
                            const zekString& amount, const zekString& cardNumber, const zekString&,
                            const zekString&, const zekString&, const zekString&, const zekString&,
                            const zekString&, const zekString&) override {
        // Only the amount and card number are noted here; the expiration date and the other fields
        // leave no trace.
        calls.push_back("AUTH_CAPTURE " + amount.toUtf8() + " " + cardNumber.toUtf8());
        return reply(outAuthorizationCode, outTransactionId);
    }
    int priorAuthCapture(zekString& outAuthorizationCode, zekString& outTransactionId,
                         const zekString& amount, const zekString& transactionIdIn) override {
        calls.push_back("PRIOR_AUTH_CAPTURE " + amount.toUtf8() + " " + transactionIdIn.toUtf8());
        return reply(outAuthorizationCode, outTransactionId);
    }
    int voidTransaction(const zekString& transactionIdIn) override {
        calls.push_back("VOID " + transactionIdIn.toUtf8());
        // reply() needs somewhere to put its codes. The caller of a void gets only the return
        // value, though the inherited fields are filled all the same.
        zekString code, id;
        return reply(code, id);
    }
    int creditTransaction(const zekString& amount, const zekString& transactionIdIn,
                          const zekString& cardNumber) override {
        calls.push_back("CREDIT " + amount.toUtf8() + " " + transactionIdIn.toUtf8());
        zekString code, id;
        return reply(code, id);
    }

    zekString login() const { return merchantLogin; }
    zekString key() const { return transactionKey; }

    Answer answer;
    std::vector<std::string> calls;

private:
    int reply(zekString& outAuthorizationCode, zekString& outTransactionId) {
        // Cleared before the sent check, so a failed send cannot show the result of the call
        // before it.
        clearResult();
        if (!answer.sent) return 0;
        resultStatus = answer.status;
        // Status 0 is reported as response code "3"; other values pass unchanged, so 1 gives "1"
        // and 2 gives "2".
        responseCode = zekString::fromInt(answer.status == 0 ? 3 : answer.status);
        responseReasonText = answer.reason;
        authorizationCode = answer.authorization;
        transactionId = answer.transaction;
        outAuthorizationCode = authorizationCode;
        outTransactionId = transactionId;
        return 1;
    }
};

// Installs a factory that makes FakePaymentGateways (the last one made is `made`), and restores
// the previous factory and an empty application helper at the end.
class FakePaymentGatewayScope {
public:
    FakePaymentGatewayScope() {
        // Kept for the destructor, so scopes can nest as long as they end in reverse order.
        previous = zekPaymentGatewayHelper::getGatewayFactory();
        zekPaymentGatewayHelper::setGatewayFactory(&FakePaymentGatewayScope::make);
    }
    ~FakePaymentGatewayScope() {
        zekPaymentGatewayHelper::setGatewayFactory(previous);
        // The pointer is static and shared by all scopes; clearing it keeps a later test from
        // reaching a gateway of this one.
        made() = nullptr;
    }
    FakePaymentGatewayScope(const FakePaymentGatewayScope&) = delete;
    FakePaymentGatewayScope& operator=(const FakePaymentGatewayScope&) = delete;

    // The gateway made last; owned by its helper.
    static FakePaymentGateway*& made() {
        // A static inside the function gives the header its storage without a source file, and
        // returning a reference lets make() assign to it.
        static FakePaymentGateway* gateway = nullptr;
        return gateway;
    }

private:
    static std::unique_ptr<PaymentGatewayBase> make(const zekString&) {
        auto gateway = std::make_unique<FakePaymentGateway>();
        // Taken before ownership passes to the caller. The pointer holds only while that gateway
        // lives, and the next one made replaces it.
        made() = gateway.get();
        return gateway;
    }
    PaymentGatewayFactory previous = nullptr;
};
