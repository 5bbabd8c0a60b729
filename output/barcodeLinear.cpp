#include "output/barcodeLinear.h"

#include "ui/windowing/zekDrawable.h"

#include <cstring>
#include <string>
#include <vector>

namespace {

// Bar and space widths of the Code 128 values 0 to 106 (106 is the stop, with its final bar).
const char* const kCode128[] = {
    "212222", "222122", "222221", "121223", "121322", "131222", "122213", "122312", "132212", "221213",
    "221312", "231212", "112232", "122132", "122231", "113222", "123122", "123221", "223211", "221132",
    "221231", "213212", "223112", "312131", "311222", "321122", "321221", "312212", "322112", "322211",
    "212123", "212321", "232121", "111323", "131123", "131321", "112313", "132113", "132311", "211313",
    "231113", "231311", "112133", "112331", "132131", "113123", "113321", "133121", "313121", "211331",
    "231131", "213113", "213311", "213131", "311123", "311321", "331121", "312113", "312311", "332111",
    "314111", "221411", "431111", "111224", "111422", "121124", "121421", "141122", "141221", "112214",
    "112412", "122114", "122411", "142112", "142211", "241211", "221114", "413111", "241112", "134111",
    "111242", "121142", "121241", "114212", "124112", "124211", "411212", "421112", "421211", "212141",
    "214121", "412121", "111143", "111341", "131141", "114113", "114311", "411113", "411311", "113141",
    "114131", "311141", "411131", "211412", "211214", "211232", "2331112"};

constexpr int kStartA = 103;
constexpr int kStartB = 104;
constexpr int kStartC = 105;
constexpr int kStop = 106;
constexpr int kCodeA = 101;
constexpr int kCodeB = 100;
constexpr int kCodeC = 99;
constexpr int kShift = 98;

// Code 39: which of the nine elements (bar first) are wide.
const char kCode39Chars[] = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ-. $/+%*";
const char* const kCode39Wide[] = {
    "000110100", "100100001", "001100001", "101100000", "000110001", "100110000", "001110000", "000100101",
    "100100100", "001100100", "100001001", "001001001", "101001000", "000011001", "100011000", "001011000",
    "000001101", "100001100", "001001100", "000011100", "100000011", "001000011", "101000010", "000010011",
    "100010010", "001010010", "000000111", "100000110", "001000110", "000010110", "110000001", "011000001",
    "111000000", "010010001", "110010000", "011010000", "010000101", "110000100", "011000100", "010101000",
    "010100010", "010001010", "000101010", "010010100"};

// Code 93: the 47 values and the start/stop character (index 47).
const char kCode93Chars[] = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ-. $/+%";
const char* const kCode93[] = {
    "131112", "111213", "111312", "111411", "121113", "121212", "121311", "111114", "131211", "141111",
    "211113", "211212", "211311", "221112", "221211", "231111", "112113", "112212", "112311", "122112",
    "132111", "111123", "111222", "111321", "121122", "131121", "212112", "212211", "211122", "211221",
    "221121", "222111", "112122", "112221", "122121", "123111", "121131", "311112", "311211", "321111",
    "112131", "113121", "211131", "121221", "312111", "311121", "122211", "111141"};
constexpr int kC93Dollar = 43;
constexpr int kC93Percent = 44;
constexpr int kC93Slash = 45;
constexpr int kC93Plus = 46;

// Codabar: which of the seven elements are wide; T, N, * and E share the patterns of A to D.
const char kCodabarChars[] = "0123456789-$:/.+ABCDTN*E";
const char* const kCodabarWide[] = {"0000011", "0000110", "0001001", "1100000", "0010010",
                                    "1000010", "0100001", "0100100", "0110000", "1001000",
                                    "0001100", "0011000", "1000101", "1010001", "1010100",
                                    "0010101", "0011010", "0101001", "0001011", "0001110"};

// Interleaved 2 of 5: the five widths of each digit.
const char* const kI25Wide[] = {"00110", "10001", "01001", "11000", "00101",
                                "10100", "01100", "00011", "10010", "01010"};

int indexIn(const char* set, char c) {
    const char* p = std::strchr(set, c);
    return (p && c != '\0') ? static_cast<int>(p - set) : -1;
}

char upper(char c) {
    return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

void appendWide(std::string& out, const char* wideFlags) {
    for (const char* p = wideFlags; *p; ++p) out += (*p == '1') ? '3' : '1';
}

void finish(const std::string& bytes, zekString& pattern) {
    pattern = zekString::utf8ToWide(bytes);
}

int code128Pattern(const std::vector<int>& values, zekString& pattern) {
    std::string out = "0";
    for (int v : values) out += kCode128[v];
    finish(out, pattern);
    return 1;
}

void appendCheckAndStop(std::vector<int>& values) {
    long sum = values[0];
    for (std::size_t i = 1; i < values.size(); ++i) sum += static_cast<long>(i) * values[i];
    values.push_back(static_cast<int>(sum % 103));
    values.push_back(kStop);
}

// A or B: what the data from position i needs first; 0 when neither.
char code128SetNeeded(const unsigned char* data, std::size_t i) {
    for (; data[i]; ++i) {
        if (data[i] < 32) return 'A';
        if (data[i] >= 96) return 'B';
    }
    return 0;
}

int code128CharValue(unsigned char c, char set) {
    if (c < 32) return set == 'A' ? c + 64 : -1;
    if (c < 96) return c - 32;
    return set == 'B' ? c - 32 : -1;
}

int digitRun(const unsigned char* data, std::size_t i) {
    int n = 0;
    while (data[i + n] >= '0' && data[i + n] <= '9') ++n;
    return n;
}

bool autoValues(const char* text, std::vector<int>& values) {
    const auto* data = reinterpret_cast<const unsigned char*>(text);
    std::size_t length = std::strlen(text);
    for (std::size_t i = 0; i < length; ++i)
        if (data[i] >= 128) return false;
    char set;
    if ((length == 2 && digitRun(data, 0) == 2) || digitRun(data, 0) >= 4) {
        set = 'C';
        values.push_back(kStartC);
    } else {
        set = code128SetNeeded(data, 0) == 'A' ? 'A' : 'B';
        values.push_back(set == 'A' ? kStartA : kStartB);
    }
    std::size_t i = 0;
    while (i < length) {
        unsigned char c = data[i];
        if (set == 'C') {
            if (i + 1 < length && isDigit(static_cast<char>(c)) && isDigit(static_cast<char>(data[i + 1]))) {
                values.push_back((c - '0') * 10 + (data[i + 1] - '0'));
                i += 2;
                continue;
            }
            set = code128SetNeeded(data, i) == 'A' ? 'A' : 'B';
            values.push_back(set == 'A' ? kCodeA : kCodeB);
            continue;
        }
        if (isDigit(static_cast<char>(c))) {
            int run = digitRun(data, i);
            if (run >= 4) {
                if (run % 2 == 1) values.push_back(code128CharValue(data[i++], set));
                values.push_back(kCodeC);
                set = 'C';
                continue;
            }
        }
        if (set == 'A' && c >= 96) {
            if (code128SetNeeded(data, i + 1) == 'B') {
                values.push_back(kCodeB);
                set = 'B';
                continue;
            }
            values.push_back(kShift);
            values.push_back(code128CharValue(c, 'B'));
            ++i;
            continue;
        }
        if (set == 'B' && c < 32) {
            if (code128SetNeeded(data, i + 1) == 'A') {
                values.push_back(kCodeA);
                set = 'A';
                continue;
            }
            values.push_back(kShift);
            values.push_back(code128CharValue(c, 'A'));
            ++i;
            continue;
        }
        values.push_back(code128CharValue(c, set));
        ++i;
    }
    appendCheckAndStop(values);
    return true;
}

// The Code 93 values of one byte: one value of the set, or a shift and a value.
bool code93Values(unsigned char c, std::vector<int>& out) {
    auto pair = [&](int shift, char letter) {
        out.push_back(shift);
        out.push_back(indexIn(kCode93Chars, letter));
    };
    if (c >= 128) return false;
    int direct = indexIn(kCode93Chars, static_cast<char>(c));
    if (direct >= 0) {
        out.push_back(direct);
    } else if (c == 0) {
        pair(kC93Percent, 'U');
    } else if (c <= 26) {
        pair(kC93Dollar, static_cast<char>('A' + c - 1));
    } else if (c <= 31) {
        pair(kC93Percent, static_cast<char>('A' + c - 27));
    } else if (c <= 44) {
        pair(kC93Slash, static_cast<char>('A' + c - 33));
    } else if (c == ':') {
        pair(kC93Slash, 'Z');
    } else if (c >= ';' && c <= '?') {
        pair(kC93Percent, static_cast<char>('F' + c - ';'));
    } else if (c == '@') {
        pair(kC93Percent, 'V');
    } else if (c >= '[' && c <= '_') {
        pair(kC93Percent, static_cast<char>('K' + c - '['));
    } else if (c == '`') {
        pair(kC93Percent, 'W');
    } else if (c >= 'a' && c <= 'z') {
        pair(kC93Plus, static_cast<char>('A' + c - 'a'));
    } else {
        pair(kC93Percent, static_cast<char>('P' + c - '{'));
    }
    return true;
}

int code93Check(const std::vector<int>& values, int wrap) {
    long sum = 0;
    int weight = 1;
    for (auto it = values.rbegin(); it != values.rend(); ++it) {
        sum += static_cast<long>(weight) * *it;
        weight = weight == wrap ? 1 : weight + 1;
    }
    return static_cast<int>(sum % 47);
}

void appendBits(std::string& out, int value, int bits, bool leastFirst) {
    for (int b = 0; b < bits; ++b) {
        int shift = leastFirst ? b : bits - 1 - b;
        out += ((value >> shift) & 1) ? "31" : "13";
    }
}

} // namespace

int barElementWidth(char16_t element) {
    if (element >= u'0' && element <= u'9') return element - u'0';
    if (element >= u'a' && element <= u'z') return element - u'a' + 1;
    if (element >= u'A' && element <= u'Z') return element - u'A' + 1;
    return 0;
}

int barPatternModules(const zekString& pattern) {
    int total = 0;
    for (int i = 1; i < pattern.length(); ++i) total += barElementWidth(pattern.charAt(i));
    return total;
}

int code128AutoValues(const char* data, int* values, int capacity, int& count) {
    std::vector<int> list;
    if (!data || !autoValues(data, list) || static_cast<int>(list.size()) > capacity) return 0;
    for (std::size_t i = 0; i < list.size(); ++i) values[i] = list[i];
    count = static_cast<int>(list.size());
    return 1;
}

int encodeCode128Auto(const char* data, zekString& pattern) {
    std::vector<int> values;
    if (!data || !autoValues(data, values)) return 0;
    return code128Pattern(values, pattern);
}

int encodeCode128B(const char* data, zekString& pattern) {
    if (!data) return 0;
    std::vector<int> values{kStartB};
    for (const auto* p = reinterpret_cast<const unsigned char*>(data); *p; ++p) {
        if (*p < 32 || *p >= 128) return 0;
        values.push_back(*p - 32);
    }
    appendCheckAndStop(values);
    return code128Pattern(values, pattern);
}

int encodeCode128C(const char* data, zekString& pattern) {
    if (!data) return 0;
    std::size_t length = std::strlen(data);
    if (length % 2 != 0) return 0;
    std::vector<int> values{kStartC};
    for (std::size_t i = 0; i < length; i += 2) {
        if (!isDigit(data[i]) || !isDigit(data[i + 1])) return 0;
        values.push_back((data[i] - '0') * 10 + (data[i + 1] - '0'));
    }
    appendCheckAndStop(values);
    return code128Pattern(values, pattern);
}

int encodeCode39(const char* data, zekString& pattern, int withCheck) {
    if (!data) return 0;
    const int star = indexIn(kCode39Chars, '*');
    std::vector<int> chars;
    int sum = 0;
    for (const char* p = data; *p; ++p) {
        int index = indexIn(kCode39Chars, upper(*p));
        if (index < 0) return 0;
        chars.push_back(index);
        if (index != star) sum += index;
    }
    if (withCheck) chars.push_back(sum % 43);
    std::string out = "0";
    appendWide(out, kCode39Wide[star]);
    for (int index : chars) {
        out += '1';
        appendWide(out, kCode39Wide[index]);
    }
    out += '1';
    appendWide(out, kCode39Wide[star]);
    finish(out, pattern);
    return 1;
}

int encodeCode93(const char* data, zekString& pattern, int withCheck) {
    if (!data) return 0;
    std::vector<int> values;
    for (const auto* p = reinterpret_cast<const unsigned char*>(data); *p; ++p)
        if (!code93Values(*p, values)) return 0;
    if (withCheck) {
        values.push_back(code93Check(values, 20));
        values.push_back(code93Check(values, 15));
    }
    std::string out = "0";
    out += kCode93[47];
    for (int v : values) out += kCode93[v];
    out += kCode93[47];
    out += '1';
    finish(out, pattern);
    return 1;
}

int encodeCodabar(const char* data, zekString& pattern, int withCheck) {
    if (!data) return 0;
    std::vector<int> chars;
    for (const char* p = data; *p; ++p) {
        int index = indexIn(kCodabarChars, upper(*p));
        if (index < 0) return 0;
        chars.push_back(index);
    }
    const bool ownGuards = !chars.empty() && chars.front() >= 16;
    if (!ownGuards) {
        chars.insert(chars.begin(), 16);
        chars.push_back(20);
    }
    if (withCheck) {
        int sum = 0;
        for (int c : chars) sum += c >= 20 ? c - 4 : c;
        int check = (16 - sum % 16) % 16;
        chars.insert(chars.end() - 1, check);
    }
    std::string out;
    for (std::size_t i = 0; i < chars.size(); ++i) {
        out += i == 0 ? '0' : '1';
        int index = chars[i] >= 20 ? chars[i] - 4 : chars[i];
        appendWide(out, kCodabarWide[index]);
    }
    finish(out, pattern);
    return 1;
}

int encodeInterleaved2of5(const char* data, zekString& pattern, int withCheck) {
    if (!data) return 0;
    std::string digits;
    for (const char* p = data; *p; ++p) {
        if (!isDigit(*p)) return 0;
        digits += *p;
    }
    if ((digits.size() + (withCheck ? 1 : 0)) % 2 != 0) digits.insert(digits.begin(), '0');
    if (withCheck) {
        int sum = 0;
        for (std::size_t i = 0; i < digits.size(); ++i) sum += (digits[i] - '0') * (i % 2 == 0 ? 3 : 1);
        digits += static_cast<char>('0' + (10 - sum % 10) % 10);
    }
    std::string out = "01111";
    for (std::size_t i = 0; i < digits.size(); i += 2) {
        const char* bars = kI25Wide[digits[i] - '0'];
        const char* spaces = kI25Wide[digits[i + 1] - '0'];
        for (int k = 0; k < 5; ++k) {
            out += bars[k] == '1' ? '3' : '1';
            out += spaces[k] == '1' ? '3' : '1';
        }
    }
    out += "311";
    finish(out, pattern);
    return 1;
}

int encodeMsi(const char* data, zekString& pattern, int withCheck) {
    if (!data) return 0;
    std::string digits;
    for (const char* p = data; *p; ++p) {
        if (!isDigit(*p)) return 0;
        digits += *p;
    }
    if (withCheck) {
        int sum = 0;
        bool doubled = true;
        for (auto it = digits.rbegin(); it != digits.rend(); ++it, doubled = !doubled) {
            int d = (*it - '0') * (doubled ? 2 : 1);
            sum += d / 10 + d % 10;
        }
        digits += static_cast<char>('0' + (10 - sum % 10) % 10);
    }
    std::string out = "031";
    for (char d : digits) appendBits(out, d - '0', 4, false);
    out += "131";
    finish(out, pattern);
    return 1;
}

int encodePlessey(const char* data, zekString& pattern) {
    if (!data) return 0;
    std::vector<int> bits;
    for (const char* p = data; *p; ++p) {
        int value = indexIn("0123456789ABCDEF", upper(*p));
        if (value < 0) return 0;
        for (int b = 0; b < 4; ++b) bits.push_back((value >> b) & 1);
    }
    const int generator[9] = {1, 1, 1, 1, 0, 1, 0, 0, 1};
    std::vector<int> work = bits;
    work.resize(bits.size() + 8, 0);
    for (std::size_t i = 0; i < bits.size(); ++i)
        if (work[i])
            for (int k = 0; k < 9; ++k) work[i + k] ^= generator[k];
    std::string out = "0";
    for (int bit : {1, 1, 0, 1}) out += bit ? "31" : "13";
    for (int bit : bits) out += bit ? "31" : "13";
    for (std::size_t i = bits.size(); i < work.size(); ++i) out += work[i] ? "31" : "13";
    out += "331311313";
    finish(out, pattern);
    return 1;
}

int encodeLinear(LinearSymbology symbology, const char* data, zekString& pattern, int withCheck) {
    switch (symbology) {
    case LinearSymbology::Code128Auto:
        return encodeCode128Auto(data, pattern);
    case LinearSymbology::Code128B:
        return encodeCode128B(data, pattern);
    case LinearSymbology::Code128C:
        return encodeCode128C(data, pattern);
    case LinearSymbology::Code39:
        return encodeCode39(data, pattern, withCheck);
    case LinearSymbology::Code93:
        return encodeCode93(data, pattern, withCheck);
    case LinearSymbology::Codabar:
        return encodeCodabar(data, pattern, withCheck);
    case LinearSymbology::Interleaved2of5:
        return encodeInterleaved2of5(data, pattern, withCheck);
    case LinearSymbology::Msi:
        return encodeMsi(data, pattern, withCheck);
    case LinearSymbology::Plessey:
        return encodePlessey(data, pattern);
    }
    return 0;
}

void drawBarPatternAt(zekDrawable& target, int left, int top, int bottom, const zekString& pattern,
                      zekRect& extent, int tallLetters) {
    extent.set(left, top, 0, bottom - top + 1);
    const zekColor black(0, 0, 0);
    const zekColor white(255, 255, 255);
    const int shortBottom = top + (bottom - top) * 3 / 4;
    int x = left;
    for (int i = 1; i < pattern.length(); ++i) {
        const char16_t element = pattern.charAt(i);
        const int width = barElementWidth(element);
        const bool bar = i % 2 == 1;
        int end = bottom;
        if (tallLetters && !(element >= u'a' && element <= u'z') && !(element >= u'A' && element <= u'Z'))
            end = shortBottom;
        for (int k = 0; k < width; ++k, ++x) {
            target.drawLineColored(x, top, x, end, bar ? black : white);
            extent.width = x - left + 1;
        }
    }
}

int drawBarPattern(zekDrawable& target, int left, int top, int bottom, LinearSymbology symbology,
                   const char* data, zekRect& extent, int withCheck) {
    extent.set(left, top, 0, bottom - top + 1);
    zekString pattern;
    if (!encodeLinear(symbology, data, pattern, withCheck)) return 0;
    drawBarPatternAt(target, left, top, bottom, pattern, extent, 0);
    return 1;
}
