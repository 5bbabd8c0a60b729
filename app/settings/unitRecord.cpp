#include "app/settings/unitRecord.h"

char16_t UnitRecord::unitAt(std::size_t unit) const {
    if (2 * unit + 1 >= bytes.size()) return 0;
    return static_cast<char16_t>(bytes[2 * unit] | (bytes[2 * unit + 1] << 8));
}

void UnitRecord::putUnit(std::size_t unit, char16_t value) {
    if (2 * unit + 1 >= bytes.size()) return;
    bytes[2 * unit] = static_cast<unsigned char>(value & 0xFF);
    bytes[2 * unit + 1] = static_cast<unsigned char>(value >> 8);
}

zekString UnitRecord::textAt(std::size_t unit, std::size_t width) const {
    std::u16string units;
    for (std::size_t i = 0; i < width; ++i) {
        const char16_t value = unitAt(unit + i);
        if (value == 0) break;
        units.push_back(value);
    }
    return zekString(units);
}

int UnitRecord::putText(std::size_t unit, std::size_t width, const zekString& text) {
    const std::size_t count = static_cast<std::size_t>(text.length());
    if (count + 1 > width || 2 * (unit + width) > bytes.size()) return 0;
    for (std::size_t i = 0; i < width; ++i)
        putUnit(unit + i, i < count ? text.charAt(static_cast<int>(i)) : 0);
    return 1;
}
