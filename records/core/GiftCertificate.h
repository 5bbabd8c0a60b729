#pragma once

#include "records/core/recordSupport.h"

// A gift certificate sold to a customer: its number, the buyer, whom it was issued to, its dates,
// the price paid and the amount it is good for. It is spent through "GiftCard" order payments whose
// reference number is the certificate number.
class GiftCertificate {
public:
    GiftCertificate() { clear(); }

    static const RecordTable<GiftCertificate>& recordTable();
    static zekString tableName() { return recordTable().name; }
    static int createSchema(IDatabase* db) { return recordCreateSchema<GiftCertificate>(db); }

    int clear() {
        recordResetColumns(*this);
        return 1;
    }
    int loadFromRecordset(int handle) { return recordLoad(*this, handle); }
    int loadByZekuid(const zekString& id) { return recordFindBy(*this, {{u"zekuid", id}}); }
    int loadByNativeId(const zekString& nativeId) { return recordFindBy(*this, {{u"NativeID", nativeId}}); }
    int loadByCertificateNumber(const zekString& number) {
        return recordFindBy(*this, {{u"CertificateNumber", number}});
    }
    // Trims the number, checks, gives an empty Value the purchase value, then inserts or updates.
    int save(zekString& message);
    // Deletes a certificate that no gift-card payment has spent; 0 when it was spent or is unknown.
    static int deleteIfUnused(const zekString& id);
    // The same inside the caller's transaction, for a void: 0 only when the delete is refused, 1
    // when the certificate went or stays (unknown, spent, or its payments unreadable).
    static int takeBackIfUnused(const zekString& id);
    // Once a payment by the certificate of that number is deleted: a certificate sold on a sale
    // that was voided, sold on no sale that stands and spent by no other payment goes, as the void
    // would have taken it. Runs in the delete's transaction; 0 only when the look-ups or the delete
    // fail, 1 when it went or stays.
    static int deleteIfSaleVoided(const zekString& number);

    zekString getRecordZekuid() const { return zekuid; }
    zekString getRecordNativeId() const { return NativeID; }

    zekString zekuid;
    zekString NativeID;
    zekString CertificateNumber;
    zekString CustomerID;
    zekString IssuedToName;
    zekString ExpirationDate;
    zekString IssuedDate;
    zekString IssuedByEmployeeID;
    double PurchaseValue = 0;
    double Value = 0;
};
