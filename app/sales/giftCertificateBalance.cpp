/*
 * Works out what is left on gift certificates and refuses sale tenders that may not spend them.
 * getGiftCertificateBalance takes the payments stored under a certificate's number from its value,
 * and checkGiftCertificateTenders relies on that sum already containing the sale's own tenders, so
 * it has to run after they are written. refuseTendersOfCertificates needs no balance and only
 * compares numbers. Both checks find the tenders to report through tendersOf and answer 1 when
 * nothing stands against the sale.
 */
#include "app/sales/giftCertificateBalance.h"

#include "database/ReadOnlyCursor.h"
#include "database/zekDatabase.h"
#include "foundation/cipher.h"
#include "foundation/textRoutines.h"
#include "records/core/GiftCertificate.h"
#include "records/core/PaymentMethod.h"
#include "records/core/recordContext.h"
#include "records/core/recordSupport.h"

#include <algorithm>

int getGiftCertificateBalance(const zekString& certificateNativeId, double& balance) {
    balance = 0;
    PaymentMethod giftCard;
    if (!PaymentMethod::loadGiftCardMethod(giftCard) || giftCard.PaymentType.length() == 0) return 0;
    GiftCertificate certificate;
    if (certificateNativeId.length() == 0 || !certificate.loadByNativeId(certificateNativeId)) return 0;
    // A dynamic_cast of a null pointer gives null, so the one test below covers a missing database
    // as well as one of another kind.
    auto* db = dynamic_cast<zekDatabase*>(getRecordDatabase());
    NativeConnection* connection = recordNativeConnection();
    if (!db || !connection) return 0;
    // Payments keep their reference numbers enciphered; equal texts give equal cipher texts.
    zekString storedNumber;
    // The comparison runs in the database on the stored form, so the number has to be enciphered
    // before it is bound; the plain number would match no enciphered payment.
    if (!encipherForStorage(certificate.CertificateNumber, storedNumber)) return 0;
    SqlStatement query(u"SELECT SUM(PaymentAmount) AS amountUsed FROM OrderPayment WHERE PaymentType = ? AND "
                       u"PaymentReferenceNo = ? AND locationid = ?");
    // The values must stand in the order of the question marks: type, number, location.
    query.values = sqlTextValues({giftCard.PaymentType, storedNumber, db->getLocationId()});
    ReadOnlyCursor cursor;
    if (!cursor.open(connection, db->GetConnectionType(), query)) return 0;
    double used = 0;
    if (cursor.moveNext()) used = cursor.getFieldValue(u"amountUsed").toDouble();
    // Tells a read error from a plain end of rows; without it an error would pass for a
    // certificate nobody has spent.
    if (cursor.failed()) return 0;
    cursor.close();
    balance = certificate.Value - used;
    return 1;
}

zekString unknownGiftCertificateMessage() {
    return u"The gift certificate number you have entered is invalid";
}

zekString insufficientGiftCertificateMessage(double balance) {
    return u"The gift certificate you have entered has a remaining balance of " +
           zekString::fromDouble(balance, 2) +
           u", which is insufficient for the payment amount you have specified.";
}

namespace {

// The positions of the tenders that spend the certificate of that number.
std::vector<std::size_t> tendersOf(const std::vector<PaymentLine>& tenders, const zekString& giftCardType,
                                   const zekString& number) {
    // Holds indexes into the caller's vector, which stay meaningful only while that vector keeps
    // its order.
    std::vector<std::size_t> positions;
    for (std::size_t index = 0; index < tenders.size(); ++index)
        if (tenders[index].PaymentType.equalsNoCase(giftCardType) &&
            tenders[index].PaymentReferenceNo.equalsNoCase(number))
            positions.push_back(index);
    return positions;
}

} // namespace

int checkGiftCertificateTenders(const std::vector<PaymentLine>& tenders, zekString& refusal,
                                std::vector<std::size_t>& refused) {
    PaymentMethod giftCard;
    // Without a gift-card method no tender can be told to be one, so there is nothing to refuse.
    if (!PaymentMethod::loadGiftCardMethod(giftCard) || giftCard.PaymentType.length() == 0) return 1;
    std::vector<zekString> checked;
    for (const PaymentLine& line : tenders) {
        if (!line.PaymentType.equalsNoCase(giftCard.PaymentType)) continue;
        GiftCertificate certificate;
        // A void at another till deletes a certificate nobody has spent yet.
        if (!certificate.loadByCertificateNumber(line.PaymentReferenceNo)) {
            refusal = unknownGiftCertificateMessage();
            refused = tendersOf(tenders, giftCard.PaymentType, line.PaymentReferenceNo);
            return 0;
        }
        // Keyed by the certificate's own key. One pass already weighs all tenders of its number
        // together, so a second tender of it needs no further query.
        if (std::find(checked.begin(), checked.end(), certificate.zekuid) != checked.end()) continue;
        checked.push_back(certificate.zekuid);
        double balance = 0;
        if (!getGiftCertificateBalance(certificate.NativeID, balance)) continue;
        // What the stored tenders of this sale took, to name the balance left before them.
        const std::vector<std::size_t> spending =
            tendersOf(tenders, giftCard.PaymentType, certificate.CertificateNumber);
        double spentHere = 0;
        // The stored sum already includes these amounts, so adding them back gives the balance
        // before this sale. With a value of 50, 30 used earlier and two tenders of 15, the balance
        // is -10 and the message names 20.00.
        for (const std::size_t index : spending) spentHere += tenders[index].PaymentAmount;
        // Rounded to cents first, so that tiny floating-point remainders of the sum do not refuse
        // a certificate spent to exactly zero.
        if (roundToDecimals(balance, 2) < -0.01) {
            refusal = insufficientGiftCertificateMessage(balance + spentHere);
            refused = spending;
            return 0;
        }
    }
    return 1;
}

int refuseTendersOfCertificates(const std::vector<PaymentLine>& tenders,
                                const std::vector<zekString>& certificateKeys, zekString& refusal,
                                std::vector<std::size_t>& refused) {
    PaymentMethod giftCard;
    if (certificateKeys.empty() || !PaymentMethod::loadGiftCardMethod(giftCard) ||
        giftCard.PaymentType.length() == 0)
        return 1;
    for (const zekString& key : certificateKeys) {
        GiftCertificate certificate;
        // A key that loads no certificate has no number to compare with the tenders, so it is
        // passed over.
        if (!certificate.loadByZekuid(key)) continue;
        refused = tendersOf(tenders, giftCard.PaymentType, certificate.CertificateNumber);
        // The result vector is filled anew for each key, so on a return of 1 it holds no positions
        // from an earlier certificate.
        if (refused.empty()) continue;
        refusal = u"Gift certificate " + certificate.CertificateNumber +
                  u" is sold on this sale and cannot be used to pay for it";
        return 0;
    }
    return 1;
}
