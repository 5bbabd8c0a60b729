#pragma once

#include "foundation/zekObject.h"
#include "foundation/zekString.h"

#include <cstdint>

// The face every component, report column and printer setting starts with.
inline constexpr char16_t defaultFontName[] = u"Arial";
// Points.
inline constexpr int defaultFontSize = 10;

// A font description. The device context holds the real font; this is the record of it.
class zekFont : public zekObject {
public:
    zekFont() = default;
    zekFont(const zekString& faceName, std::int32_t pointSize, std::int32_t isBold = 0,
            std::int32_t isItalic = 0, std::int32_t isUnderline = 0);
    zekFont(const zekFont& other) = default;
    zekFont& operator=(const zekFont& other) = default;

    zekString name;
    // Typographic points (1/72 inch); scaled by the device's pixels per inch when selected.
    std::int32_t size = 0;
    std::int32_t bold = 0;
    std::int32_t italic = 0;
    std::int32_t underline = 0;
};
