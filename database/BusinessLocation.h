#pragma once

#include "foundation/zekString.h"

// One business location, in plain text. Location "1" is the company itself.
class BusinessLocation {
public:
    virtual ~BusinessLocation() = default;

    zekString locationNumber;
    zekString name;
    zekString address;
    zekString address2;
    zekString telephone;
    zekString fax;
    zekString email;
};
