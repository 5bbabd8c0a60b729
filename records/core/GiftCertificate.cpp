#include "records/core/GiftCertificate.h"

#include "records/core/OrderPayment.h"
#include "records/core/PaymentMethod.h"

const RecordTable<GiftCertificate>& GiftCertificate::recordTable() {
    using G = GiftCertificate;
    static const RecordTable<G> table{u"GiftCertificate",
                                      {
                                          recordColumn(u"CertificateNumber", 40, &G::CertificateNumber),
                                          recordColumn(u"CustomerID", 40, &G::CustomerID),
                                          recordColumn(u"IssuedToName", 50, &G::IssuedToName),
                                          recordColumn(u"ExpirationDate", 10, &G::ExpirationDate),
                                          recordColumn(u"IssuedDate", 10, &G::IssuedDate),
                                          recordColumn(u"IssuedByEmployeeID", 40, &G::IssuedByEmployeeID),
                                          recordColumn(u"PurchaseValue", &G::PurchaseValue),
                                          recordColumn(u"Value", &G::Value),
                                      },
                                      {u"CustomerID"}};
    return table;
}

int GiftCertificate::save(zekString& message) {
    CertificateNumber.trim();
    if (CertificateNumber.length() == 0) {
        message = u"Certificate Number cannot be null or blank";
        return 0;
    }
    if (CustomerID.length() == 0) {
        message = u"Customer ID is not set";
        return 0;
    }
    if (IssuedToName.length() == 0) {
        message = u"Issued-To Name is not set";
        return 0;
    }
    if (PurchaseValue <= 0) {
        message = u"Purchase Value is not set";
        return 0;
    }
    if (Value <= 0) Value = PurchaseValue;
    return recordSave(*this, message);
}

int GiftCertificate::deleteIfUnused(const zekString& id) {
    if (id.length() == 0) return 0;
    GiftCertificate certificate;
    if (!certificate.loadByZekuid(id)) return 0;

    // Payments keep the number enciphered; the cipher gives equal texts equal cipher texts.
    // Without the key the look-up would match payments of no number, so nothing is deleted.
    zekString storedNumber;
    if (!encipherForStorage(certificate.CertificateNumber, storedNumber)) return 0;
    int handle = recordOpen(OrderPayment::tableName(), {{u"PaymentType", PaymentMethod::giftCardTypeName()},
                                                        {u"PaymentReferenceNo", storedNumber}});
    // Without the look-up nothing shows the certificate unspent, so it stays.
    if (!handle) return 0;
    const int spent = getRecordDatabase()->RecordsetMoveFirst(handle);
    recordClose(handle);
    if (spent) return 0;
    return recordDeleteRow(tableName(), certificate.zekuid);
}
