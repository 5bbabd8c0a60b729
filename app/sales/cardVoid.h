#pragma once

#include "foundation/zekString.h"

#include <functional>

class PaymentLine;
class zekComponent;

// Whether the tender is a card payment that the gateway authorised, so that taking it back
// means voiding the authorisation first.
int isAuthorizedCardPayment(const PaymentLine& payment);

// How a void that could not be sent is told: in the gateway's own error box, or only in the
// reason, for a caller inside a write transaction that shows it once the transaction is over
// (a box up meanwhile would keep every other till from saving).
enum class SendFailure { Box, Reason };

// Voids the payment's authorisation at the card gateway: 1 when the gateway approved the void,
// 0 with its reason (possibly empty) otherwise. A payment that is kept or deleted follows it.
int voidCardAuthorization(const PaymentLine& payment, zekString& reason,
                          SendFailure failure = SendFailure::Box);

// The same, a refused void told over the owner as a payments screen tells a gateway's refusal: its
// reason in a "Payment Processing Error" box (none when the reason is empty: the gateway's own box
// said it).
int voidCardAuthorizationOrShowReason(zekComponent* owner, const PaymentLine& payment);

// The void itself through the application's payment helper, by the stored gateway fields: 1 when
// approved (or when the type authorised nothing), 0 with the gateway's reason, empty without a
// gateway. A send that failed gives its text as the reason when told by SendFailure::Reason,
// else an empty one after its box.
int voidAtGateway(const zekString& authorizationCode, const zekString& transactionId,
                  const zekString& authorizationType, zekString& reason,
                  SendFailure failure = SendFailure::Box);

// Replaces the gateway call (tests); an empty function restores it.
using CardVoidFunction = std::function<int(const PaymentLine& payment, zekString& reason)>;
void setCardVoidFunction(CardVoidFunction function);
