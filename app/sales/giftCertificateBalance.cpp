#include "app/sales/giftCertificateBalance.h"

#include "database/ReadOnlyCursor.h"
#include "database/zekDatabase.h"
#include "foundation/cipher.h"
#include "records/core/GiftCertificate.h"
#include "records/core/PaymentMethod.h"
#include "records/core/recordContext.h"
#include "records/core/recordSupport.h"

int getGiftCertificateBalance(const zekString& certificateNativeId, double& balance) {
    balance = 0;
    PaymentMethod giftCard;
    if (!PaymentMethod::loadGiftCardMethod(giftCard) || giftCard.PaymentType.length() == 0) return 0;
    GiftCertificate certificate;
    if (certificateNativeId.length() == 0 || !certificate.loadByNativeId(certificateNativeId)) return 0;
    auto* db = dynamic_cast<zekDatabase*>(getRecordDatabase());
    NativeConnection* connection = recordNativeConnection();
    if (!db || !connection) return 0;
    // Payments keep their reference numbers enciphered; equal texts give equal cipher texts.
    zekString storedNumber;
    if (!encipherForStorage(certificate.CertificateNumber, storedNumber)) return 0;
    SqlStatement query(u"SELECT SUM(PaymentAmount) AS amountUsed FROM OrderPayment WHERE PaymentType = ? AND "
                       u"PaymentReferenceNo = ? AND locationid = ?");
    query.values = sqlTextValues({giftCard.PaymentType, storedNumber, db->getLocationId()});
    ReadOnlyCursor cursor;
    if (!cursor.open(connection, db->GetConnectionType(), query)) return 0;
    double used = 0;
    if (cursor.moveNext()) used = cursor.getFieldValue(u"amountUsed").toDouble();
    if (cursor.failed()) return 0;
    cursor.close();
    balance = certificate.Value - used;
    return 1;
}
