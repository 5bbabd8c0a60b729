#pragma once

#include "foundation/zekObject.h"
#include "foundation/zekRect.h"
#include "foundation/zekString.h"

#include <cstdint>

// Item of lookup lists, option lists and labelled buttons.
class zekProperty : public zekObject {
public:
    zekProperty() = default;
    zekProperty(const zekProperty& other) = default;
    zekProperty& operator=(const zekProperty& other) = default;
    ~zekProperty() override = default;

    zekRect bounds; // where the item was last drawn
    zekString key;
    zekString label;
    double value = 0;
    std::int32_t firstInt = 0;
    std::int32_t secondInt = 0;
};
