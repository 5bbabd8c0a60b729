#include "records/core/Customer.h"

#include "foundation/textRoutines.h"

#include <cmath>
#include <vector>

const RecordTable<Customer>& Customer::recordTable() {
    using C = Customer;
    static const RecordTable<C> table{
        u"Customer",
        {
            recordColumn(u"Name", 80, &C::Name),
            recordColumn(u"FirstName", 40, &C::FirstName),
            recordColumn(u"LastName", 40, &C::LastName),
            recordColumn(u"MiddleName", 30, &C::MiddleName),
            recordColumn(u"DateOfBirth", 10, &C::DateOfBirth),
            recordColumn(u"AnniversaryDate", 10, &C::AnniversaryDate),
            recordColumn(u"AddressLine1", 70, &C::AddressLine1),
            recordColumn(u"AddressLine2", 70, &C::AddressLine2),
            recordColumn(u"ShipToAddressLine1", 70, &C::ShipToAddressLine1),
            recordColumn(u"ShipToAddressLine2", 70, &C::ShipToAddressLine2),
            recordColumn(u"Telephone", 20, &C::Telephone),
            recordColumn(u"MobilePhone", 20, &C::MobilePhone),
            recordColumn(u"SMSNumber", 20, &C::SMSNumber),
            recordColumn(u"SMSCarrierID", 40, &C::SMSCarrierID),
            recordColumn(u"Email", 60, &C::Email),
            recordColumn(u"Website", 100, &C::Website),
            recordColumn(u"Balance", &C::Balance),
            recordColumn(u"CreditLimit", &C::CreditLimit),
            // Wide enough for the enciphered form of a card number.
            recordColumn(u"CreditCardNumber", 64, &C::CreditCardNumber).enciphered(),
            recordColumn(u"CreditCardType", 20, &C::CreditCardType),
            recordColumn(u"CreditCardExpiration", 10, &C::CreditCardExpiration),
            recordColumn(u"CreditCardOwnerName", 40, &C::CreditCardOwnerName),
            recordColumn(u"Note", 255, &C::Note),
            recordColumn(u"IncludeInMarketing", 1, &C::IncludeInMarketing),
            recordColumn(u"ChargeWholesalePrices", 1, &C::ChargeWholesalePrices),
            recordColumn(u"MarketingMethod", 20, &C::MarketingMethod),
            recordColumn(u"EstablishedDate", 10, &C::EstablishedDate),
            recordColumn(u"LastActivityDate", 10, &C::LastActivityDate),
            recordColumn(u"Picture", 40, &C::Picture),
            recordColumn(u"Active", 1, &C::Active),
        },
        {u"Name", u"FirstName", u"LastName", u"DateOfBirth", u"Telephone", u"Email"}};
    return table;
}

int Customer::clear() {
    recordResetColumns(*this);
    loadedBalance = 0;
    return 1;
}

int Customer::loadFromRecordset(int handle) {
    recordLoad(*this, handle);
    loadedBalance = Balance;
    return 1;
}

int Customer::loadByName(const zekString& name, std::int64_t& count) {
    zekString trimmed = name;
    trimmed.trim();
    return recordFindBy(*this, {{u"Name", trimmed}}, &count);
}

int Customer::save(zekString& message) {
    Name.trim();
    if (Name.length() == 0) {
        Name = FirstName + u" " + LastName;
    } else if (FirstName.length() == 0 || LastName.length() == 0) {
        std::vector<zekString> parts;
        Name.split(u" ", parts);
        if (FirstName.length() == 0 && !parts.empty()) FirstName = parts[0];
        if (LastName.length() == 0 && parts.size() > 1) {
            zekString rest = parts[1];
            for (size_t i = 2; i < parts.size(); ++i) rest = rest + u" " + parts[i];
            LastName = rest;
        }
    }
    if (FirstName.length() == 0) {
        message = u"First name is not set";
        return 0;
    }
    if (LastName.length() == 0) {
        message = u"Last name is not set";
        return 0;
    }

    std::vector<ColumnValuePair> values = recordRowValues(*this);
    if (zekuid.length() == 0) {
        if (recordRefuseDuplicate(*this, {u"FirstName", u"LastName", u"AddressLine1"},
                                  {FirstName, LastName, AddressLine1}, message))
            return 0;
        if (!recordWrite(*this, values, message)) return 0;
        loadedBalance = Balance;
        return 1;
    }

    // An existing row keeps its stored balance; only this record's own change is added to it.
    removeRowValue(values, u"Balance");
    if (!recordWrite(*this, values, message)) return 0;
    double change = Balance - loadedBalance;
    if (std::fabs(change) >= 0.005 &&
        !recordAddToColumn(tableName(), u"Balance", zekuid, roundToDecimals(change, 2)))
        return recordFailWithLastError(message);
    loadedBalance = Balance;
    return 1;
}
