#pragma once

#include "foundation/zekObject.h"
#include "foundation/zekString.h"

#include <cstdint>

// RGB colour; stored as "red,green,blue" in the database and in settings files.
class zekColor : public zekObject {
public:
    zekColor() = default;
    // Each part is held within 0 to 255.
    zekColor(std::int32_t r, std::int32_t g, std::int32_t b);
    // Copies the parts as they are (a colour read from text may lie outside 0 to 255).
    zekColor(const zekColor& other) = default;
    // Three comma-separated numbers taken as they are; any other count of items gives black.
    explicit zekColor(const zekString& text);

    // Assignment holds each part within 0 to 255.
    zekColor& operator=(const zekColor& other);
    zekColor& assign(const zekColor& other);

    std::int32_t red = 0;
    std::int32_t green = 0;
    std::int32_t blue = 0;
};

zekString colorToText(const zekColor& color);
// Exactly three trimmed items within 0 to 255; otherwise false and the colour is left as it was.
bool parseColorText(const zekString& text, zekColor& color);
// Every part differs by less than 5.
bool colorsNearlyEqual(const zekColor& a, const zekColor& b);
