#pragma once

#include "foundation/zekString.h"

#include <functional>

class PaymentLine;

// Whether the tender is a card payment that the gateway authorised, so that taking it back
// means voiding the authorisation first.
int isAuthorizedCardPayment(const PaymentLine& payment);

// Voids the payment's authorisation at the card gateway: 1 when the gateway approved the void,
// 0 with its reason (possibly empty) otherwise. A payment that is kept or deleted follows it.
int voidCardAuthorization(const PaymentLine& payment, zekString& reason);

// The void itself through the application's payment helper, by the stored gateway fields: 1 when
// approved (or when the type authorised nothing), 0 with the gateway's reason, empty without a
// gateway.
int voidAtGateway(const zekString& authorizationCode, const zekString& transactionId,
                  const zekString& authorizationType, zekString& reason);

// Replaces the gateway call (tests); an empty function restores it.
using CardVoidFunction = std::function<int(const PaymentLine& payment, zekString& reason)>;
void setCardVoidFunction(CardVoidFunction function);
