#include "foundation/textRoutines.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <locale.h>
#include <string>
#include <wctype.h>

namespace {

// Character classes come from the built-in "C.UTF-8" locale, never from the process locale
// (GTK sets that to the user's).
locale_t unicodeLocale() {
    static const locale_t locale = newlocale(LC_CTYPE_MASK, "C.UTF-8", static_cast<locale_t>(nullptr));
    return locale;
}

bool isAsciiLetter(int unit) {
    return (unit >= 'a' && unit <= 'z') || (unit >= 'A' && unit <= 'Z');
}

bool isAsciiDigit(int unit) {
    return unit >= '0' && unit <= '9';
}

// First units of the runs of ten decimal digits (general category Nd) in the Basic Multilingual Plane.
constexpr int kDigitRunStarts[] = {
    0x0030, 0x0660, 0x06F0, 0x07C0, 0x0966, 0x09E6, 0x0A66, 0x0AE6, 0x0B66, 0x0BE6, 0x0C66, 0x0CE6, 0x0D66,
    0x0DE6, 0x0E50, 0x0ED0, 0x0F20, 0x1040, 0x1090, 0x17E0, 0x1810, 0x1946, 0x19D0, 0x1A80, 0x1A90, 0x1B50,
    0x1BB0, 0x1C40, 0x1C50, 0xA620, 0xA8D0, 0xA900, 0xA9D0, 0xA9F0, 0xAA50, 0xABF0, 0xFF10};

} // namespace

int exactFractionDigits(double value) {
    if (value == 0.0 || !std::isfinite(value)) return 0;
    int exponent = 0;
    const double mantissa = std::frexp(value, &exponent);
    const auto bits = static_cast<std::uint64_t>(std::ldexp(std::fabs(mantissa), 53));
    const int lowestBit = exponent - 53 + std::countr_zero(bits);
    return lowestBit < 0 ? -lowestBit : 0;
}

std::string decimalFixedText(double value, int decimals) {
    if (std::isnan(value)) return "nan";
    if (std::isinf(value)) return value < 0 ? "-inf" : "inf";
    // Every double's exact value has at most 1074 fractional digits.
    decimals = std::clamp(decimals, 0, 1074);
    const double magnitude = std::fabs(value);
    std::string text;
    if (exactFractionDigits(magnitude) <= decimals) {
        // The decimals hold the exact value: nothing to round, and large whole numbers keep all
        // their digits.
        char buffer[1400];
        text.assign(
            buffer,
            std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::fixed, decimals).ptr);
    } else {
        // The shortest digits that read back as the value: what was keyed or stored, so that 1.275
        // (held as 1.27499...) rounds as 1.275. value = 0.digits x 10^point.
        char buffer[64];
        const std::string shortest(
            buffer,
            std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::scientific).ptr);
        const std::size_t e = shortest.find('e');
        std::string digits = shortest.substr(0, 1) + (e > 2 ? shortest.substr(2, e - 2) : std::string());
        int point = std::atoi(shortest.c_str() + e + 1) + 1;
        const int keep = point + decimals;
        if (keep < 0) {
            digits.clear();
        } else if (keep < static_cast<int>(digits.size())) {
            const bool up = digits[static_cast<std::size_t>(keep)] >= '5';
            digits.resize(static_cast<std::size_t>(keep));
            if (up) {
                std::size_t i = digits.size();
                while (i > 0 && digits[i - 1] == '9') digits[--i] = '0';
                if (i > 0) {
                    ++digits[i - 1];
                } else {
                    digits.insert(digits.begin(), '1');
                    ++point;
                }
            }
        }
        auto digitAt = [&](int index) {
            return index >= 0 && index < static_cast<int>(digits.size())
                       ? digits[static_cast<std::size_t>(index)]
                       : '0';
        };
        if (point <= 0) text.push_back('0');
        for (int i = 0; i < point; ++i) text.push_back(digitAt(i));
        if (decimals > 0) text.push_back('.');
        for (int i = 0; i < decimals; ++i) text.push_back(digitAt(point + i));
    }
    const bool zero = text.find_first_not_of("0.") == std::string::npos;
    if (std::signbit(value) && !zero) text.insert(text.begin(), '-');
    return text;
}

double roundToDecimals(double value, int decimals) {
    if (decimals < 1 || !std::isfinite(value)) return value;
    if (value == 0) return 0.0;
    if (exactFractionDigits(value) <= decimals) return value;
    const std::string text = decimalFixedText(value, decimals);
    double result = 0;
    std::from_chars(text.data(), text.data() + text.size(), result);
    return result == 0 ? 0.0 : result;
}

bool isDigitChar(int unit) {
    if (unit < 0x80) return isAsciiDigit(unit);
    if (unit > 0xFFFF) return false;
    for (int start : kDigitRunStarts)
        if (unit >= start && unit < start + 10) return true;
    return false;
}

bool isAlphaNumericChar(int unit) {
    if (unit < 0x80) return isAsciiLetter(unit) || isAsciiDigit(unit);
    if (unit > 0xFFFF || (unit >= 0xD800 && unit <= 0xDFFF)) return false;
    if (isDigitChar(unit)) return true;
    const locale_t locale = unicodeLocale();
    return locale != nullptr && iswalnum_l(static_cast<wint_t>(unit), locale) != 0;
}

bool isPrintableChar(int unit) {
    if (unit < 0x80) return unit >= 32 && unit <= 126;
    if (unit > 0xFFFF || (unit >= 0xD800 && unit <= 0xDFFF)) return false;
    const locale_t locale = unicodeLocale();
    return locale != nullptr && iswprint_l(static_cast<wint_t>(unit), locale) != 0;
}

bool isTypableChar(int unit) {
    if (isAlphaNumericChar(unit)) return true;
    return (unit >= 32 && unit <= 47) || (unit >= 58 && unit <= 64) || (unit >= 91 && unit <= 95) ||
           (unit >= 123 && unit <= 126);
}

void copyWideString(char16_t* destination, int capacity, const char16_t* source) {
    if (destination == nullptr || capacity < 1) return;
    int i = 0;
    if (source != nullptr)
        for (; i < capacity - 1 && source[i] != 0; ++i) destination[i] = source[i];
    destination[i] = 0;
}

void appendWideString(char16_t* destination, int capacity, const char16_t* source) {
    if (destination == nullptr || capacity < 1) return;
    int end = 0;
    while (end < capacity - 1 && destination[end] != 0) ++end;
    copyWideString(destination + end, capacity - end, source);
}

int compareWideNoCase(const char16_t* a, const char16_t* b) {
    static const char16_t empty[] = {0};
    if (a == nullptr) a = empty;
    if (b == nullptr) b = empty;
    auto fold = [](char16_t unit) -> int { return unit >= u'A' && unit <= u'Z' ? unit + 32 : unit; };
    for (;; ++a, ++b) {
        const int difference = fold(*a) - fold(*b);
        if (difference != 0 || *a == 0) return difference;
    }
}

void copyNarrowString(char* destination, int capacity, const char* source) {
    if (destination == nullptr || capacity < 1) return;
    int i = 0;
    if (source != nullptr)
        for (; i < capacity - 1 && source[i] != 0; ++i) destination[i] = source[i];
    destination[i] = 0;
}

void copyNarrowStringN(char* destination, const char* source, int count) {
    if (destination == nullptr) return;
    int i = 0;
    if (source != nullptr)
        for (; i < count && source[i] != 0; ++i) destination[i] = source[i];
    for (; i < count; ++i) destination[i] = 0;
}

void appendNarrowString(char* destination, int capacity, const char* source) {
    if (destination == nullptr || capacity < 1) return;
    int end = 0;
    while (end < capacity - 1 && destination[end] != 0) ++end;
    copyNarrowString(destination + end, capacity - end, source);
}

void int64ToWide(std::int64_t value, char16_t* buffer) {
    if (buffer == nullptr) return;
    // Work on the magnitude as unsigned so that the most negative value has one too.
    std::uint64_t magnitude =
        value < 0 ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
    char16_t digits[20];
    int count = 0;
    do {
        digits[count++] = static_cast<char16_t>(u'0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude != 0);
    int out = 0;
    if (value < 0) buffer[out++] = u'-';
    while (count > 0) buffer[out++] = digits[--count];
    buffer[out] = 0;
}

void intToWide(int value, char16_t* buffer) {
    int64ToWide(value, buffer);
}

void longToWide(std::int32_t value, char16_t* buffer) {
    int64ToWide(value, buffer);
}
