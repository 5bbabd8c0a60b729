#pragma once

#include "foundation/zekString.h"

// One tender of a payment as the payment screens fill it and hand it back: what it pays, who pays
// and who takes it, the method, the amount, the reference, the card data needed for an
// authorisation and the card gateway's answer. The texts are named after the OrderPayment
// columns that the record layer writes them to; the three card fields are never stored.
class PaymentLine {
public:
    PaymentLine() = default;
    bool operator==(const PaymentLine& other) const = default;

    zekString OrderID;
    zekString LayawayItemID;
    zekString CustomerID;
    zekString EmployeeID;
    zekString PaymentType;
    zekString PaymentMethodName;
    zekString PaymentReferenceNo;
    zekString PaymentDate;
    zekString CardExpirationDate;
    zekString CardSecurityCode;
    zekString CardHolderName;
    zekString GatewayTransactionID;
    zekString GatewayAuthorizationCode;
    zekString GatewayCancelAuthorizationCode;
    zekString GatewayStatusCode;
    zekString GatewayErrorText;
    zekString GatewayAuthorizationType;
    zekString GatewayID;
    double PaymentAmount = 0;
};
