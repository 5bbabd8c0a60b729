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

// Replaces the gateway call (tests); an empty function restores it.
using CardVoidFunction = std::function<int(const PaymentLine& payment, zekString& reason)>;
void setCardVoidFunction(CardVoidFunction function);
