/*
 * Holds two 32-bit coordinates, zero by default and open to direct writes.
 */
#pragma once

#include "foundation/zekObject.h"

#include <cstdint>

class zekPoint : public zekObject {
public:
    zekPoint() = default;
    zekPoint(std::int32_t px, std::int32_t py) : x(px), y(py) {}

    std::int32_t x = 0;
    std::int32_t y = 0;
};
