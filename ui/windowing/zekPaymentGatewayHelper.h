#pragma once

#include "foundation/zekString.h"

// The application's front of the card gateway. The sales layer gives it its gateway; until then
// it has none and no card can be authorised.
class zekPaymentGatewayHelper {
public:
    zekPaymentGatewayHelper();
    virtual ~zekPaymentGatewayHelper();
    zekPaymentGatewayHelper(const zekPaymentGatewayHelper&) = delete;
    zekPaymentGatewayHelper& operator=(const zekPaymentGatewayHelper&) = delete;

    // The gateway code of the merchant account; empty while no gateway is set.
    zekString getGatewayCode() const { return m_gatewayCode; }
    int hasGateway() const { return 0; }

    // The merchant account's set-up at login. The sales layer makes them real; until then they
    // set nothing.
    void SetPaymentGateway(const zekString& code) {}
    void setTestAccount(int flag) {}
    void setAccessCredentials(const zekString& accessTokenId, const zekString& accessPassword) {}

private:
    zekString m_gatewayCode;
};
