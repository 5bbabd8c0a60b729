#include "output/barcodeEanUpc.h"

#include "output/barcodeLinear.h"
#include "ui/windowing/zekDrawable.h"

#include <cstring>

namespace {

const char* const kLCode[] = {"0001101", "0011001", "0010011", "0111101", "0100011",
                              "0110001", "0101111", "0111011", "0110111", "0001011"};
const char* const kGCode[] = {"0100111", "0110011", "0011011", "0100001", "0011101",
                              "0111001", "0000101", "0010001", "0001001", "0010111"};
const char* const kRCode[] = {"1110010", "1100110", "1101100", "1000010", "1011100",
                              "1001110", "1010000", "1000100", "1001000", "1110100"};
// Parity of digits 2 to 7 by the first digit ('G' even).
const char* const kEan13Parity[] = {"LLLLLL", "LLGLGG", "LLGGLG", "LLGGGL", "LGLLGG",
                                    "LGGLLG", "LGGGLL", "LGLGLG", "LGLGGL", "LGGLGL"};
// UPC-E parity by check digit, number system 0 ('E' even).
const char* const kUpcEParity[] = {"EEEOOO", "EEOEOO", "EEOOEO", "EEOOOE", "EOEEOO",
                                   "EOOEEO", "EOOOEE", "EOEOEO", "EOEOOE", "EOOEOE"};

bool allDigits(const char* data, std::size_t length) {
    for (std::size_t i = 0; i < length; ++i)
        if (data[i] < '0' || data[i] > '9') return false;
    return true;
}

// Weighted modulo-10 check: weights from the left start with first, alternating with 4 - first.
char weightedCheck(const char* digits, int count, int first) {
    int sum = 0;
    for (int i = 0; i < count; ++i) sum += (digits[i] - '0') * (i % 2 == 0 ? first : 4 - first);
    return static_cast<char>('0' + (10 - sum % 10) % 10);
}

// A number of body digits, optionally followed by its check digit; returns the body or "".
std::string validNumber(const char* data, std::size_t body, char (*check)(const char*)) {
    if (!data) return {};
    std::size_t length = std::strlen(data);
    if ((length != body && length != body + 1) || !allDigits(data, length)) return {};
    std::string digits(data, body);
    if (length == body + 1 && data[body] != check(digits.c_str())) return {};
    return digits;
}

char ean8Check(const char* d) {
    return weightedCheck(d, 7, 3);
}
char ean13Check(const char* d) {
    return weightedCheck(d, 12, 1);
}
char upcACheck(const char* d) {
    return weightedCheck(d, 11, 3);
}

} // namespace

void BarcodeEan13::clear() {
    std::memset(m_modules, 0, sizeof(m_modules));
    m_count = 0;
    m_first[0] = m_left[0] = m_right[0] = '\0';
}

void BarcodeEan13::put(const char* bits, unsigned char guard) {
    for (const char* p = bits; *p; ++p)
        m_modules[m_count++] = static_cast<unsigned char>((*p == '1') | guard);
}

char BarcodeEan13::checkDigit(const char* twelveDigits) {
    return ean13Check(twelveDigits);
}
char BarcodeEan13::ean8CheckDigit(const char* sevenDigits) {
    return ean8Check(sevenDigits);
}

int BarcodeEan13::setData(const char* data) {
    clear();
    std::string digits = validNumber(data, 12, ean13Check);
    if (digits.empty()) return 0;
    digits += ean13Check(digits.c_str());
    const char* parity = kEan13Parity[digits[0] - '0'];
    put("101", 4);
    for (int i = 1; i <= 6; ++i)
        put(parity[i - 1] == 'G' ? kGCode[digits[i] - '0'] : kLCode[digits[i] - '0'], 0);
    put("01010", 4);
    for (int i = 7; i <= 12; ++i) put(kRCode[digits[i] - '0'], 0);
    put("101", 4);
    m_first[0] = digits[0];
    m_first[1] = '\0';
    std::memcpy(m_left, digits.data() + 1, 6);
    std::memcpy(m_right, digits.data() + 7, 6);
    m_left[6] = m_right[6] = '\0';
    return 1;
}

int BarcodeEan13::setEan8Data(const char* data) {
    clear();
    std::string digits = validNumber(data, 7, ean8Check);
    if (digits.empty()) return 0;
    digits += ean8Check(digits.c_str());
    put("101", 4);
    for (int i = 0; i < 4; ++i) put(kLCode[digits[i] - '0'], 0);
    put("01010", 4);
    for (int i = 4; i < 8; ++i) put(kRCode[digits[i] - '0'], 0);
    put("101", 4);
    std::memcpy(m_left, digits.data(), 4);
    std::memcpy(m_right, digits.data() + 4, 4);
    m_left[4] = m_right[4] = '\0';
    return 1;
}

void BarcodeEan13::draw(zekDrawable& target, int left, int top, int shortBottom, int guardBottom,
                        const zekColor& bar, const zekColor& space, zekRect& extent) {
    extent.set(left, top, 0, guardBottom - top + 1);
    if (m_count == 0) return;
    const zekString first = zekString::utf8ToWide(m_first);
    const int textWidth = target.getTextWidth(first);
    if (m_first[0])
        target.drawText(first, zekRect(left, shortBottom + 1, textWidth + 5, guardBottom - shortBottom), 4, 1,
                        1);
    const zekString groups[2] = {zekString::utf8ToWide(m_left), zekString::utf8ToWide(m_right)};
    int group = 0;
    int runStart = -1;
    int x = left + textWidth + 6;
    for (int i = 0; i < m_count; ++i, ++x) {
        const bool guard = (m_modules[i] & 4) != 0;
        if (guard && runStart >= 0) {
            if (group < 2)
                target.drawText(groups[group++],
                                zekRect(runStart, shortBottom + 1, x - runStart, guardBottom - shortBottom),
                                4, 1, 1);
            runStart = -1;
        } else if (!guard && runStart < 0) {
            runStart = x;
        }
        target.drawLineColored(x, top, x, guard ? guardBottom : shortBottom,
                               (m_modules[i] & 1) ? bar : space);
        extent.width = x - left + 1;
    }
}

char upcACheckDigit(const char* elevenDigits) {
    return upcACheck(elevenDigits);
}

std::string upcAModules(const char* data) {
    std::string digits = validNumber(data, 11, upcACheck);
    if (digits.empty()) return {};
    digits += upcACheck(digits.c_str());
    std::string modules(13, '0');
    modules += "101";
    for (int i = 0; i < 6; ++i) modules += kLCode[digits[i] - '0'];
    modules += "01010";
    for (int i = 6; i < 12; ++i) modules += kRCode[digits[i] - '0'];
    modules += "101";
    modules += std::string(13, '0');
    return modules;
}

int drawUpcA(zekDrawable& target, int left, int top, int bottom, const char* data, zekRect& extent) {
    extent.set(left, top, 0, bottom - top + 1);
    const std::string modules = upcAModules(data);
    if (modules.empty()) return 0;
    const zekColor black(0, 0, 0);
    const zekColor white(255, 255, 255);
    const std::size_t digitsStart = 16;
    const std::size_t centreStart = digitsStart + 42;
    const std::size_t rightStart = centreStart + 5;
    const std::size_t rightEnd = rightStart + 42;
    for (std::size_t i = 0; i < modules.size(); ++i) {
        const bool digit = (i >= digitsStart && i < centreStart) || (i >= rightStart && i < rightEnd);
        const int x = left + static_cast<int>(i);
        target.drawLineColored(x, top, x, digit ? bottom - 6 : bottom, modules[i] == '1' ? black : white);
        extent.width = x - left + 1;
    }
    return 1;
}

std::string expandUpcE(char numberSystem, const char* d) {
    std::string out(1, numberSystem);
    switch (d[5]) {
    case '0':
    case '1':
    case '2':
        out += std::string{d[0], d[1], d[5]} + "0000" + std::string{d[2], d[3], d[4]};
        break;
    case '3':
        out += std::string{d[0], d[1], d[2]} + "00000" + std::string{d[3], d[4]};
        break;
    case '4':
        out += std::string{d[0], d[1], d[2], d[3]} + "00000" + std::string{d[4]};
        break;
    default:
        out += std::string{d[0], d[1], d[2], d[3], d[4]} + "0000" + std::string{d[5]};
        break;
    }
    return out;
}

int encodeUpcE(const char* data, zekString& pattern) {
    if (!data) return 0;
    std::string number(data);
    const std::size_t blank = number.find(' ');
    if (blank != std::string::npos) {
        const std::size_t addOn = number.size() - blank - 1;
        if (addOn != 2 && addOn != 5) return 0;
        number.resize(blank);
    }
    if (!allDigits(number.c_str(), number.size())) return 0;
    char system = '0';
    std::string six;
    char given = 0;
    if (number.size() == 6) {
        six = number;
    } else if (number.size() == 7 && (number[0] == '0' || number[0] == '1')) {
        system = number[0];
        six = number.substr(1);
    } else if (number.size() == 7) {
        six = number.substr(0, 6);
        given = number[6];
    } else if (number.size() == 8 && (number[0] == '0' || number[0] == '1')) {
        system = number[0];
        six = number.substr(1, 6);
        given = number[7];
    } else {
        return 0;
    }
    const std::string expanded = expandUpcE(system, six.c_str());
    const char check = upcACheck(expanded.c_str());
    if (given && given != check) return 0;
    const char* parity = kUpcEParity[check - '0'];
    // Guard bars are letters (drawn tall); every space, guard spaces included, is a figure.
    std::string out = "0a1a";
    for (int i = 0; i < 6; ++i) {
        bool even = parity[i] == 'E';
        if (system == '1') even = !even;
        // Run lengths of the L code, reversed for even parity.
        const char* bits = kLCode[six[i] - '0'];
        std::string widths;
        for (int k = 0; k < 7;) {
            int run = 1;
            while (k + run < 7 && bits[k + run] == bits[k]) ++run;
            widths += static_cast<char>('0' + run);
            k += run;
        }
        if (even) widths = std::string(widths.rbegin(), widths.rend());
        out += widths;
    }
    out += "1a1a1a";
    pattern = zekString::utf8ToWide(out);
    return 1;
}

int drawUpcEPattern(zekDrawable& target, int left, int top, int bottom, const char* data, zekRect& extent) {
    extent.set(left, top, 0, bottom - top + 1);
    zekString pattern;
    if (!encodeUpcE(data, pattern)) return 0;
    drawBarPatternAt(target, left, top, bottom, pattern, extent, 1);
    return 1;
}
