#pragma once

#include "foundation/zekString.h"

// What is left on a gift certificate (by its NativeID) at the current business location: its
// Value less the gift-card payments made with its number. 0 with a balance of 0 when there is no
// active gift-card payment method, no such certificate, or the sum cannot be read.
int getGiftCertificateBalance(const zekString& certificateNativeId, double& balance);
