#pragma once

#include "foundation/zekString.h"
#include "records/core/PaymentLine.h"

#include <cstddef>
#include <vector>

// What is left on a gift certificate (by its NativeID) at the current business location: its
// Value less the gift-card payments made with its number. 0 with a balance of 0 when there is no
// active gift-card payment method, no such certificate, or the sum cannot be read.
int getGiftCertificateBalance(const zekString& certificateNativeId, double& balance);

// The refusal of a tender whose number names no certificate.
zekString unknownGiftCertificateMessage();
// The refusal of a tender that the certificate's remaining balance does not cover.
zekString insufficientGiftCertificateMessage(double balance);
// Run once a sale's tenders are written, inside the same transaction: 1 when every certificate they
// spend is still there and none is left below -0.01, else 0 with the payment entry's refusal (for
// a balance, the one it had before them) and the positions of the tenders of that certificate. Two
// tills, or two tenders of one number, may each have passed the entry's check.
int checkGiftCertificateTenders(const std::vector<PaymentLine>& tenders, zekString& refusal,
                                std::vector<std::size_t>& refused);
// 1 when no tender spends one of the certificates (by key), else 0 with the refusal naming it and
// the positions of its tenders: a certificate sold on a sale is not paid for until the sale is, so
// it cannot pay for that sale.
int refuseTendersOfCertificates(const std::vector<PaymentLine>& tenders,
                                const std::vector<zekString>& certificateKeys, zekString& refusal,
                                std::vector<std::size_t>& refused);
