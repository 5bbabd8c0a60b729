#pragma once

#include "records/core/recordSupport.h"

#include <cstdint>

// A customer of the business. Balance is what the customer owes.
class Customer {
public:
    Customer() { clear(); }

    static const RecordTable<Customer>& recordTable();
    static zekString tableName() { return recordTable().name; }
    static int createSchema(IDatabase* db) { return recordCreateSchema<Customer>(db); }

    int clear();
    int loadFromRecordset(int handle);
    int loadByZekuid(const zekString& id) { return recordFindBy(*this, {{u"zekuid", id}}); }
    // The most recently updated active customer of that (trimmed) name; count gives how many share it.
    int loadByName(const zekString& name, std::int64_t& count);
    // Completes the name from its parts (or the parts from the name), checks, then inserts or updates.
    int save(zekString& message);

    zekString getRecordZekuid() const { return zekuid; }
    zekString getRecordNativeId() const { return NativeID; }

    zekString zekuid;
    zekString NativeID;
    zekString Name;
    zekString FirstName;
    zekString LastName;
    zekString MiddleName;
    zekString DateOfBirth;
    zekString AnniversaryDate;
    zekString AddressLine1;
    zekString AddressLine2;
    zekString ShipToAddressLine1;
    zekString ShipToAddressLine2;
    zekString Telephone;
    zekString MobilePhone;
    zekString SMSNumber;
    zekString SMSCarrierID;
    zekString Email;
    zekString Website;
    double CreditLimit = 0;
    // Kept enciphered in the table.
    zekString CreditCardNumber;
    zekString CreditCardType;
    zekString CreditCardExpiration;
    zekString CreditCardOwnerName;
    double Balance = 0;
    int IncludeInMarketing = 0;
    int ChargeWholesalePrices = 0;
    zekString MarketingMethod;
    zekString Note;
    zekString EstablishedDate;
    zekString LastActivityDate;
    zekString Picture;
    zekString Active;

    // Balance as the row held it when loaded (or last saved). Sales, payments and refunds move the
    // stored balance while a record may be open on a screen, so a save only moves the stored figure
    // by what was changed in this record, never back to a stale value.
    double loadedBalance = 0;
};
