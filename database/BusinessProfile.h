#pragma once

#include "foundation/zekString.h"

// The company profile. The company-profile screen hands it over enciphered field by field and
// deciphers what it gets back; the database object stores the texts as they come.
class BusinessProfile {
public:
    virtual ~BusinessProfile() = default;

    zekString locationNumber;
    zekString companyName;
    zekString companyAddress;
    zekString companyAddress2;
    zekString city;
    zekString state;
    zekString zipCode;
    zekString telephone;
    zekString fax;
    zekString email;
    zekString webSite;
};
