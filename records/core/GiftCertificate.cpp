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

namespace {

// Whether a gift-card payment spends the certificate; 0 when that cannot be told.
int readSpent(const GiftCertificate& certificate, int& spent) {
    spent = 1;
    // Payments keep the number enciphered; the cipher gives equal texts equal cipher texts.
    // Without the key the look-up would match payments of no number.
    zekString storedNumber;
    if (!encipherForStorage(certificate.CertificateNumber, storedNumber)) return 0;
    int handle = recordOpen(OrderPayment::tableName(), {{u"PaymentType", PaymentMethod::giftCardTypeName()},
                                                        {u"PaymentReferenceNo", storedNumber}});
    if (!handle) return 0;
    spent = getRecordDatabase()->RecordsetMoveFirst(handle) ? 1 : 0;
    recordClose(handle);
    return 1;
}

// 1 when the certificate went, 0 when it stays (unknown, spent or its payments unreadable), -1 when
// its delete was refused.
int deleteUnspent(const zekString& id) {
    if (id.length() == 0) return 0;
    GiftCertificate certificate;
    if (!certificate.loadByZekuid(id)) return 0;
    // Without the look-up nothing shows the certificate unspent, so it stays.
    int spent = 1;
    if (!readSpent(certificate, spent) || spent) return 0;
    return recordDeleteRow(GiftCertificate::tableName(), certificate.zekuid) ? 1 : -1;
}

} // namespace

int GiftCertificate::deleteIfUnused(const zekString& id) {
    return deleteUnspent(id) == 1 ? 1 : 0;
}

int GiftCertificate::takeBackIfUnused(const zekString& id) {
    return deleteUnspent(id) < 0 ? 0 : 1;
}

int GiftCertificate::deleteIfSaleVoided(const zekString& number) {
    GiftCertificate certificate;
    if (number.length() == 0 || !certificate.loadByCertificateNumber(number)) return 1;
    // One issued on the certificates screen has no sale line; one whose sale stands stays with it.
    SqlStatement sales(u"SELECT COUNT(CASE WHEN UPPER(COALESCE(h.OrderStatus, '')) = 'VOIDED' THEN 1 END), "
                       u"COUNT(CASE WHEN UPPER(COALESCE(h.OrderStatus, '')) <> 'VOIDED' THEN 1 END) "
                       u"FROM OrderDetail d INNER JOIN OrderHeader h ON h.zekuid = d.OrderID "
                       u"WHERE UPPER(COALESCE(d.Sku, '')) = 'GIFTCARD' AND d.GiftCertificateID = ?");
    sales.values = {SqlValue::ofText(certificate.zekuid)};
    std::int64_t voided = 0, standing = 0;
    if (!recordReadRows(sales, [&](ReadOnlyCursor& row) {
            voided = row.getFieldValueAt(0).toLong();
            standing = row.getFieldValueAt(1).toLong();
        }))
        return 0;
    if (voided == 0 || standing > 0) return 1;
    int spent = 1;
    if (!readSpent(certificate, spent)) return 0;
    if (spent) return 1;
    return recordDeleteRow(tableName(), certificate.zekuid);
}
