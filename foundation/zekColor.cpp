/*
 * Builds, copies, parses and compares RGB colours. The three-number constructor and assignment
 * clamp each part to 0 to 255, while the copy and text constructors do not, so code that reads the
 * public parts can meet values outside that range. parseColorText is the strict way in from text,
 * and colorToText writes the same comma-separated form.
 */
#include "foundation/zekColor.h"

#include <algorithm>
#include <vector>

namespace {

std::int32_t clampPart(std::int32_t value) {
    return std::clamp<std::int32_t>(value, 0, 255);
}

} // namespace

zekColor::zekColor(std::int32_t r, std::int32_t g, std::int32_t b)
    : red(clampPart(r)), green(clampPart(g)), blue(clampPart(b)) {}

zekColor::zekColor(const zekString& text) {
    std::vector<zekString> items;
    text.split(zekString(u","), items);
    if (items.size() != 3) return;
    red = std::int32_t(items[0].toLong());
    green = std::int32_t(items[1].toLong());
    blue = std::int32_t(items[2].toLong());
}

// A colour constructed from the text "300,10,10" keeps its 300 until it is assigned, when the
// target gets 255.
zekColor& zekColor::operator=(const zekColor& other) {
    zekObject::operator=(other);
    red = clampPart(other.red);
    green = clampPart(other.green);
    blue = clampPart(other.blue);
    return *this;
}

zekColor& zekColor::assign(const zekColor& other) {
    return *this = other;
}

zekString colorToText(const zekColor& color) {
    return zekString::fromInt(color.red) + u"," + zekString::fromInt(color.green) + u"," +
           zekString::fromInt(color.blue);
}

bool parseColorText(const zekString& text, zekColor& color) {
    std::vector<zekString> items;
    text.split(zekString(u","), items);
    if (items.size() != 3) return false;
    std::int32_t parts[3];
    for (int i = 0; i < 3; ++i) {
        zekString item = items[i];
        item.trim();
        const long value = item.toLong();
        if (value < 0 || value > 255) return false;
        parts[i] = std::int32_t(value);
    }
    // Written only after all three items have passed, so a bad third item cannot leave a
    // half-changed colour.
    color.red = parts[0];
    color.green = parts[1];
    color.blue = parts[2];
    return true;
}

bool colorsNearlyEqual(const zekColor& a, const zekColor& b) {
    // The 64-bit parameters keep the subtraction from overflowing, as unclamped parts can be any
    // 32-bit value. 250 and 254 are near, 250 and 255 are not.
    auto near = [](std::int64_t p, std::int64_t q) { return (p > q ? p - q : q - p) < 5; };
    return near(a.red, b.red) && near(a.green, b.green) && near(a.blue, b.blue);
}
