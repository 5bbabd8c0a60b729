// Number texts, formatting, edit masks and UTF-8 for zekString. Nothing here reads the process
// locale: GTK sets it to the user's, and number texts must keep '.' as the decimal point.
#include "foundation/zekString.h"

#include "foundation/textRoutines.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>
#include <string_view>

namespace {

// Counted in char16_t units. formatValues tests it before each literal unit or directive, so one
// wide directive can overshoot it and the excess is cut off after the loop.
constexpr int kFormatLimit = 8095;

// The range from tab to carriage return also takes in line feed, vertical tab and form feed. Other
// Unicode spaces, such as the no-break space, do not count and end a number.
bool isSpaceUnit(char16_t unit) {
    return unit == u' ' || (unit >= u'\t' && unit <= u'\r');
}

// Limited to ASCII, so subtracting u'0' gives the digit's value and narrowing the unit to char
// loses nothing.
bool isAsciiDigit(char16_t unit) {
    return unit >= u'0' && unit <= u'9';
}

// Leading decimal integer (white space, sign, digits), saturated at the given limits.
std::int64_t parseInteger(std::u16string_view text, std::int64_t low, std::int64_t high) {
    std::size_t i = 0;
    while (i < text.size() && isSpaceUnit(text[i])) ++i;
    bool negative = false;
    // The index moves past either sign, but only '-' makes the flag true. A sign with no digits
    // after it leaves the value at 0.
    if (i < text.size() && (text[i] == u'+' || text[i] == u'-')) negative = text[i++] == u'-';
    // Accumulate toward the sign's limit so that the most negative value needs no special case.
    std::int64_t value = 0;
    for (; i < text.size() && isAsciiDigit(text[i]); ++i) {
        const int digit = text[i] - u'0';
        if (negative) {
            // Tested before multiplying, so the int64 limits cannot overflow either. With low =
            // -2147483648 and value = -214748364, the digit 8 gives the bound -214748364 and
            // passes, while 9 gives -214748363 and returns low.
            if (value < (low + digit) / 10) return low;
            value = value * 10 - digit;
            if (value < low) return low;
        } else {
            // The mirror case: with high = 2147483647 and value = 214748364, the digit 7 still
            // fits, while 8 lowers the bound to 214748363 and returns high. The remaining digits
            // are then not read.
            if (value > (high - digit) / 10) return high;
            value = value * 10 + digit;
            if (value > high) return high;
        }
    }
    return value;
}

// Leading floating-point number: sign, digits, '.', digits, exponent. 0 when there is none.
double parseDouble(std::u16string_view text) {
    std::size_t i = 0;
    while (i < text.size() && isSpaceUnit(text[i])) ++i;
    // A narrow copy of just the accepted characters. std::from_chars would also take words such as
    // "inf" and "nan", and this scan keeps them from reaching it.
    std::string number;
    if (i < text.size() && (text[i] == u'+' || text[i] == u'-')) {
        // A plus is skipped without being copied, because std::from_chars rejects a leading '+'.
        if (text[i] == u'-') number.push_back('-');
        ++i;
    }
    int mantissaDigits = 0;
    int leadingPlaces = 0; // decimal places before the point once a non-zero digit is seen
    bool seenNonZero = false;
    // Places the first significant digit of a number below one: "0.00012" counts 3. It is used
    // only when the conversion reports a result out of range.
    int zerosAfterPoint = 0;
    for (; i < text.size() && isAsciiDigit(text[i]); ++i, ++mantissaDigits) {
        number.push_back(static_cast<char>(text[i]));
        if (text[i] != u'0') seenNonZero = true;
        if (seenNonZero) ++leadingPlaces;
    }
    if (i < text.size() && text[i] == u'.') {
        number.push_back('.');
        for (++i; i < text.size() && isAsciiDigit(text[i]); ++i, ++mantissaDigits) {
            number.push_back(static_cast<char>(text[i]));
            if (!seenNonZero && text[i] == u'0') ++zerosAfterPoint;
            if (text[i] != u'0') seenNonZero = true;
        }
    }
    // At least one digit is needed on either side of the point, so ".5" and "5." are numbers while
    // "." and "-" give 0.
    if (mantissaDigits == 0) return 0.0;
    long long exponent = 0;
    if (i + 1 < text.size() && (text[i] == u'e' || text[i] == u'E')) {
        std::size_t j = i + 1;
        bool negativeExponent = false;
        if (text[j] == u'+' || text[j] == u'-') negativeExponent = text[j++] == u'-';
        // The 'e' is copied only once a digit is known to follow, so "1e" and "1e+" both read as
        // 1.
        if (j < text.size() && isAsciiDigit(text[j])) {
            number.push_back('e');
            if (negativeExponent) number.push_back('-');
            for (; j < text.size() && isAsciiDigit(text[j]); ++j) {
                number.push_back(static_cast<char>(text[j]));
                // The count stops growing at six digits so that a long exponent cannot overflow
                // it. The copied text keeps every digit; this value only tells overflow from
                // underflow.
                if (exponent < 100000) exponent = exponent * 10 + (text[j] - u'0');
            }
            if (negativeExponent) exponent = -exponent;
        }
    }
    double value = 0.0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
    (void)end;
    // std::from_chars reports both directions with the same error and leaves value alone, so the
    // decimal size is estimated here. "1e400" gives 1 + 400 and becomes infinity; "0.001e-400"
    // gives -2 - 400 and becomes zero.
    if (error == std::errc::result_out_of_range) {
        // Overflow reads as infinity, underflow as zero, as the C runtime does.
        const long long magnitude =
            seenNonZero ? (leadingPlaces > 0 ? leadingPlaces : -zerosAfterPoint) + exponent : 0;
        const bool negative = !number.empty() && number[0] == '-';
        value = magnitude > 0 ? std::numeric_limits<double>::infinity() : 0.0;
        if (negative) value = -value;
    } else if (error != std::errc()) {
        value = 0.0;
    }
    return value;
}

// Fixed notation with the given decimals, rounding halves away from zero; a result of zero
// carries no minus sign. std::to_chars rounds the exact value correctly, so only an exact tie
// (the value ends in a 5 just past the last decimal) needs rounding of our own.
std::string fixedText(double value, int decimals, bool upperCase = false) {
    if (std::isnan(value)) return upperCase ? "NAN" : "nan";
    if (std::isinf(value)) return value < 0 ? (upperCase ? "-INF" : "-inf") : (upperCase ? "INF" : "inf");
    const double magnitude = std::fabs(value);
    // A binary fraction that ends exactly one digit past the last decimal always ends in 5. For
    // 0.125 with two decimals, the text "0.125" is cut to "0.12" and rounded up to "0.13".
    const bool tie = exactFractionDigits(magnitude) == decimals + 1;
    // Enough for the largest double: 309 integer digits, the point and 1074 decimals make 1384
    // characters. Callers must therefore keep decimals at 1074 or below.
    char buffer[1600];
    std::string digits(buffer, std::to_chars(buffer, buffer + sizeof buffer, magnitude,
                                             std::chars_format::fixed, tie ? decimals + 1 : decimals)
                                   .ptr);
    if (tie) {
        // The last digit is the 5 of the tie: drop it and round the rest up.
        digits.pop_back();
        // With no decimals one digit was printed just to hold the tie, so 2.5 goes from "2.5" to
        // "2." to "2", and the carry then makes it "3".
        if (decimals == 0) digits.pop_back(); // the point
        std::string::size_type i = digits.size();
        while (i > 0) {
            --i;
            if (digits[i] == '.') continue;
            if (digits[i] != '9') {
                ++digits[i];
                break;
            }
            // A 9 turns to 0 and the carry moves left. When it runs off the front a new digit is
            // needed: 99.5 without decimals goes from "99" to "00" to "100".
            digits[i] = '0';
            if (i == 0) digits.insert(digits.begin(), '1');
        }
    }
    // Judged on the printed digits, not on the value, so -0.001 with two decimals gives "0.00".
    const bool zero = digits.find_first_not_of("0.") == std::string::npos;
    if (std::signbit(value) && !zero) digits.insert(digits.begin(), '-');
    return digits;
}

// Maps each char to one unit, which is right only for ASCII. Text that may hold other characters
// has to go through utf8ToWide.
std::u16string widen(std::string_view ascii) {
    return std::u16string(ascii.begin(), ascii.end());
}

std::u16string decimalText(std::int64_t value) {
    // The longest value, -9223372036854775808, takes 20 units and a terminator. The string is
    // built up to the zero unit, so int64ToWide has to leave one.
    char16_t buffer[24];
    int64ToWide(value, buffer);
    return buffer;
}

// One conversion specification of a format pattern.
struct Directive {
    bool left = false, plus = false, space = false, zero = false, alternate = false;
    int width = 0;
    // -1 means that none was given, which differs from 0: "%f" prints six decimals, "%.0f" none.
    int precision = -1;
    char16_t conversion = 0;
};

// Brings sign and body up to the field width and never cuts them. The sign comes separately, and
// may carry a "0x" prefix, so that zeros can go between it and the digits: "%05d" of -42 gives
// "-0042".
std::u16string padded(const Directive& d, std::u16string sign, std::u16string body, bool zeroPadAllowed) {
    const std::size_t total = sign.size() + body.size();
    const std::size_t width = static_cast<std::size_t>(std::max(d.width, 0));
    if (total >= width) return sign + body;
    const std::size_t fill = width - total;
    // Tested before the zero flag, so '-' wins when both are given; zeros on the right would
    // change the number.
    if (d.left) return sign + body + std::u16string(fill, u' ');
    if (d.zero && zeroPadAllowed) return sign + std::u16string(fill, u'0') + body;
    return std::u16string(fill, u' ') + sign + body;
}

std::u16string formatInteger(const Directive& d, const zekFormatArg& arg) {
    const char16_t c = d.conversion;
    const bool isSigned = c == u'd' || c == u'i';
    unsigned long long magnitude = 0;
    bool negative = false;
    if (isSigned) {
        const long long value = arg.asSigned();
        negative = value < 0;
        // Negated as unsigned, because the lowest long long has no positive counterpart. Here it
        // wraps to exactly 2^63.
        magnitude =
            negative ? 0ULL - static_cast<unsigned long long>(value) : static_cast<unsigned long long>(value);
    } else {
        magnitude = arg.asUnsigned();
        // A negative four-byte value arrives sign-extended to 64 bits. Without the mask "%x" of -1
        // would print sixteen f's instead of eight.
        if (arg.size() == 4) magnitude &= 0xFFFFFFFFULL;
    }
    const int base = c == u'x' || c == u'X' ? 16 : (c == u'o' ? 8 : 10);
    char buffer[32];
    std::string digits(buffer, std::to_chars(buffer, buffer + sizeof buffer, magnitude, base).ptr);
    if (c == u'X')
        std::transform(digits.begin(), digits.end(), digits.begin(),
                       [](char ch) { return std::toupper(ch); });
    if (d.precision >= 0) {
        // As in C, "%.0d" of zero prints no digits at all, though a sign asked for by a flag still
        // appears.
        if (d.precision == 0 && magnitude == 0) digits.clear();
        if (static_cast<int>(digits.size()) < d.precision)
            digits.insert(0, static_cast<std::size_t>(d.precision) - digits.size(), '0');
    }
    std::u16string sign;
    if (isSigned) sign = negative ? u"-" : (d.plus ? u"+" : (d.space ? u" " : u""));
    // The hex prefix joins the sign so that zero fill lands behind it: "%#06x" of 255 gives
    // "0x00ff". The octal zero is added only if precision has not already supplied one.
    if (d.alternate && magnitude != 0) {
        if (base == 16) sign += c == u'X' ? u"0X" : u"0x";
        if (base == 8 && (digits.empty() || digits[0] != '0')) digits.insert(digits.begin(), '0');
    }
    // A given precision turns zero fill off, so "%08.3d" of 5 gives five spaces and "005".
    return padded(d, sign, widen(digits), d.precision < 0);
}

std::u16string formatFloating(const Directive& d, double value) {
    const char16_t c = d.conversion;
    const bool upper = c == u'F' || c == u'E' || c == u'G';
    std::string text;
    const int precision = d.precision < 0 ? 6 : d.precision;
    // Infinity and NaN take this path whatever the conversion letter, since fixedText spells them
    // and follows the upper-case choice.
    if (c == u'f' || c == u'F' || !std::isfinite(value)) {
        // No double has more than 1074 fraction digits, so the cap loses only trailing zeros while
        // keeping the text within fixedText's buffer.
        text = fixedText(value, std::min(precision, 1074), upper);
        if (d.alternate && precision == 0 && std::isfinite(value)) text.push_back('.');
    } else {
        const auto format =
            (c == u'e' || c == u'E') ? std::chars_format::scientific : std::chars_format::general;
        char buffer[1600];
        const double magnitude = std::fabs(value);
        // In C a precision of 0 counts as 1 for g, which needs at least one significant digit.
        const int digits =
            std::min(format == std::chars_format::general && precision == 0 ? 1 : precision, 1074);
        text.assign(buffer, std::to_chars(buffer, buffer + sizeof buffer, magnitude, format, digits).ptr);
        if (upper)
            std::transform(text.begin(), text.end(), text.begin(), [](char ch) { return std::toupper(ch); });
        // Unlike fixed notation, e and g keep the minus on a zero: -0.0 with "%g" gives "-0".
        if (std::signbit(value)) text.insert(text.begin(), '-');
    }
    std::u16string sign;
    // The minus is moved out of the text so that padded can put zeros after it.
    if (!text.empty() && text[0] == '-') {
        sign = u"-";
        text.erase(0, 1);
    } else if (d.plus) {
        sign = u"+";
    } else if (d.space) {
        sign = u" ";
    }
    // Infinity and NaN are filled with spaces even under the zero flag: "%06f" of infinity gives "
    // inf".
    return padded(d, sign, widen(text), std::isfinite(value));
}

// Prints whatever kind of value it gets, so a number passed to "%s" comes out as its natural text.
// formatOne also sends texts here that were given to a numeric conversion.
std::u16string formatText(const Directive& d, const zekFormatArg& arg) {
    std::u16string body;
    if (arg.kind() == zekFormatArg::Kind::Text) {
        body = arg.text() == nullptr ? std::u16string(u"(null)") : std::u16string(arg.text());
    } else if (arg.kind() == zekFormatArg::Kind::Floating) {
        body = widen(fixedText(arg.asDouble(), 6));
    } else if (arg.kind() == zekFormatArg::Kind::Unsigned) {
        char buffer[32];
        body = widen(
            std::string_view(buffer, std::to_chars(buffer, buffer + sizeof buffer, arg.asUnsigned()).ptr));
    } else {
        body = decimalText(arg.asSigned());
    }
    // Precision limits the length for every kind, so "%.3s" of the number 12345 gives "123" and of
    // a null text "(nu".
    if (d.precision >= 0 && body.size() > static_cast<std::size_t>(d.precision))
        body.resize(static_cast<std::size_t>(d.precision));
    return padded(d, u"", body, false);
}

// The value's own kind decides how it is read and the letter decides only how it is shown. A
// mismatch thus converts instead of misreading memory: "%d" of 3.9 gives 3 and "%f" of 2 gives
// 2.000000.
std::u16string formatOne(const Directive& d, const zekFormatArg& arg) {
    switch (d.conversion) {
    case u'd':
    case u'i':
    case u'u':
    case u'x':
    case u'X':
    case u'o':
        if (arg.kind() == zekFormatArg::Kind::Text) return formatText(d, arg);
        return formatInteger(d, arg);
    case u'f':
    case u'F':
    case u'e':
    case u'E':
    case u'g':
    case u'G':
        if (arg.kind() == zekFormatArg::Kind::Text) return formatText(d, arg);
        return formatFloating(d, arg.asDouble());
    case u'c': {
        std::u16string body;
        // A text has no unit value here and counts as 0. The body is then empty, but a field width
        // still produces its spaces.
        const long long unit = arg.kind() == zekFormatArg::Kind::Text ? 0 : arg.asSigned();
        if (unit > 0 && unit <= 0xFFFF)
            body.push_back(static_cast<char16_t>(unit)); // a zero unit adds nothing
        return padded(d, u"", body, false);
    }
    default: // s, S
        return formatText(d, arg);
    }
}

} // namespace

// ---------------------------------------------------------------------------------------------
// zekFormatArg

zekFormatArg::zekFormatArg(const zekString& text) : m_kind(Kind::Text), m_text(text.cStr()) {}

// Reads any kind as a signed integer. Fractions are cut toward zero, NaN and texts give 0, and an
// unsigned value above the signed range wraps to a negative one.
long long zekFormatArg::asSigned() const {
    switch (m_kind) {
    case Kind::Signed:
        return m_signed;
    case Kind::Unsigned:
        return static_cast<long long>(m_unsigned);
    case Kind::Floating:
        if (std::isnan(m_floating)) return 0;
        // Converting a double outside the target range is undefined in C++, so it is stopped
        // first. The bound lies a little below 2^63, about 9.223e18, so values in that gap
        // saturate too.
        if (m_floating >= 9.2e18) return std::numeric_limits<long long>::max();
        if (m_floating <= -9.2e18) return std::numeric_limits<long long>::min();
        return static_cast<long long>(m_floating);
    case Kind::Text:
        break;
    }
    return 0;
}

unsigned long long zekFormatArg::asUnsigned() const {
    // Only an unsigned value keeps the upper half of the range. The other kinds go through
    // asSigned, so -1 becomes 2^64 - 1 and a large double stops at the signed maximum.
    if (m_kind == Kind::Unsigned) return m_unsigned;
    return static_cast<unsigned long long>(asSigned());
}

// Integers beyond 2^53 may lose their low digits here, because a double holds 53 significant bits.
double zekFormatArg::asDouble() const {
    switch (m_kind) {
    case Kind::Signed:
        return static_cast<double>(m_signed);
    case Kind::Unsigned:
        return static_cast<double>(m_unsigned);
    case Kind::Floating:
        return m_floating;
    case Kind::Text:
        break;
    }
    return 0.0;
}

// ---------------------------------------------------------------------------------------------
// Text to number

int zekString::toInt() const {
    return static_cast<int>(parseInteger(m_text, std::numeric_limits<std::int32_t>::min(),
                                         std::numeric_limits<std::int32_t>::max()));
}

long zekString::toLong() const {
    // Held to 32 bits even where long has 64, so "3000000000" gives 2147483647 on every platform.
    // toInt64 reads the wider range.
    return static_cast<long>(parseInteger(m_text, std::numeric_limits<std::int32_t>::min(),
                                          std::numeric_limits<std::int32_t>::max()));
}

std::int64_t zekString::toInt64() const {
    return parseInteger(m_text, std::numeric_limits<std::int64_t>::min(),
                        std::numeric_limits<std::int64_t>::max());
}

int zekString::leadingDigitsValue() const {
    // Stricter than toInt: leading white space or a sign gives 0, so " 5" and "-5" are both 0
    // while "12ab" is 12. No minus can reach parseInteger, so the lower limit of 0 is never used.
    if (m_text.empty() || !isAsciiDigit(m_text[0])) return 0;
    return static_cast<int>(parseInteger(m_text, 0, std::numeric_limits<std::int32_t>::max()));
}

double zekString::toDouble(int decimals) const {
    if (m_text.empty()) return 0.0;
    const double value = parseDouble(m_text);
    if (decimals < 0) return value;
    // Rounds by printing and reading back, so the result equals the number the user would see. It
    // also inherits setDouble's limit of six decimals.
    return parseDouble(fromDouble(value, decimals).m_text);
}

// ---------------------------------------------------------------------------------------------
// Number to text

zekString& zekString::setInt(int value, int width, char16_t unit) {
    m_text = decimalText(value);
    return padLeft(width, unit);
}

zekString& zekString::setLong(long value, int width, char16_t unit) {
    m_text = decimalText(value);
    return padLeft(width, unit);
}

zekString& zekString::setDouble(double value, int decimals, int width, char16_t unit) {
    // Printed with at most six decimals; six when none are asked for. A longer count rounds the
    // value there first; the printing rounds halves away from zero on the decimal value.
    const int printed = decimals < 0 ? 6 : std::min(decimals, 6);
    // The two roundings can add up: 1.23456749 with seven decimals first becomes 1.2345675 and
    // then prints as 1.234568, where printing it directly would give 1.234567.
    if (decimals > 6) value = roundToDecimals(value, decimals);
    m_text = widen(decimalFixedText(value, printed));
    return padLeft(width, unit);
}

zekString zekString::fromInt(int value) {
    zekString result;
    result.setInt(value);
    return result;
}

zekString zekString::fromLong(long value) {
    zekString result;
    result.setLong(value);
    return result;
}

zekString zekString::fromInt64(std::int64_t value) {
    zekString result;
    // Writes the text itself, because setInt and setLong take types that may be narrower than 64
    // bits.
    result.m_text = decimalText(value);
    return result;
}

zekString zekString::fromDouble(double value, int decimals) {
    zekString result;
    result.setDouble(value, decimals);
    return result;
}

// ---------------------------------------------------------------------------------------------
// Formatting

zekString& zekString::formatValues(zekString& result, const char16_t* pattern,
                                   std::initializer_list<zekFormatArg> values) {
    // A null or empty pattern leaves result as it was; it is not cleared.
    if (pattern == nullptr || pattern[0] == 0) return result;
    const std::u16string_view p(pattern);
    // Built apart from result, because a text value holds only a pointer and may point into
    // result's own text. That text must stay intact until the last value is printed.
    std::u16string out;
    const zekFormatArg* next = values.begin();
    // Serves the '*' of width and precision. Clamping comes before the narrowing to int and also
    // makes the later negation of a width harmless. With no value left the target keeps what it
    // had.
    auto takeInt = [&](int& target) {
        if (next != values.end())
            target = static_cast<int>(std::clamp<long long>((next++)->asSigned(), -100000, 100000));
    };
    std::size_t i = 0;
    while (i < p.size() && out.size() <= static_cast<std::size_t>(kFormatLimit)) {
        if (p[i] != u'%') {
            out.push_back(p[i++]);
            continue;
        }
        const std::size_t start = i++;
        Directive d;
        // Flags may come in any order and may repeat. A leading 0 is always taken here as the
        // flag, so the width starts at the first other digit: "%05d" has width 5.
        for (; i < p.size(); ++i) {
            const char16_t f = p[i];
            if (f == u'-')
                d.left = true;
            else if (f == u'+')
                d.plus = true;
            else if (f == u' ')
                d.space = true;
            else if (f == u'0')
                d.zero = true;
            else if (f == u'#')
                d.alternate = true;
            else
                break;
        }
        if (i < p.size() && p[i] == u'*') {
            ++i;
            takeInt(d.width);
            // A negative width from '*' means left alignment, as in C, so -8 acts like "%-8".
            if (d.width < 0) {
                d.left = true;
                d.width = -d.width;
            }
        } else {
            for (; i < p.size() && isAsciiDigit(p[i]); ++i)
                d.width = std::min(d.width * 10 + (p[i] - u'0'), 100000);
        }
        if (i < p.size() && p[i] == u'.') {
            ++i;
            // A point with nothing after it means precision 0, so "%.f" prints no decimals.
            d.precision = 0;
            if (i < p.size() && p[i] == u'*') {
                ++i;
                takeInt(d.precision);
                // A negative precision from '*' counts as not given, which brings back the default
                // of six for floating conversions.
                if (d.precision < 0) d.precision = -1;
            } else {
                for (; i < p.size() && isAsciiDigit(p[i]); ++i)
                    d.precision = std::min(d.precision * 10 + (p[i] - u'0'), 100000);
            }
        }
        // Length modifiers: every value carries its own type, so they are read and ignored.
        while (i < p.size()) {
            // Tested before the single letters, since 'I' is one of them. Taken alone it would
            // leave "64" behind, and the 6 would be read as the conversion.
            if (p.substr(i, 3) == u"I64" || p.substr(i, 3) == u"I32")
                i += 3;
            else if (std::u16string_view(u"hlLqjztwI").find(p[i]) != std::u16string_view::npos)
                ++i;
            else
                break;
        }
        // The pattern ended inside a directive, so it is shown as written from its percent sign
        // on: "50%" stays "50%".
        if (i >= p.size()) {
            out.append(p.substr(start));
            break;
        }
        d.conversion = p[i++];
        // Any flags or width before the second percent sign are dropped, and no value is used up.
        if (d.conversion == u'%') {
            out.push_back(u'%');
            continue;
        }
        // The next value stays in place for the following directive, since nothing was printed
        // with it.
        if (std::u16string_view(u"diuxXocsSfFeEgG").find(d.conversion) == std::u16string_view::npos) {
            out.append(p.substr(start, i - start)); // not a conversion we know: shown as written
            continue;
        }
        if (next == values.end()) continue; // a missing value prints nothing
        out.append(formatOne(d, *next++));
    }
    if (out.size() > static_cast<std::size_t>(kFormatLimit)) out.resize(kFormatLimit);
    result.setText(out); // the output ends at a zero unit of a text value, as the buffer did
    return result;
}

// ---------------------------------------------------------------------------------------------
// Edit mask

zekString& zekString::applyMask(const zekString& mask) {
    // Starts from the mask with its places blanked, so literals show even when the text runs out:
    // "2412" in "##.##.####" gives "24.12." and four spaces.
    std::u16string result = mask.m_text;
    for (char16_t& unit : result)
        if (unit == u'#' || unit == u'*') unit = u' ';
    std::size_t i = 0, j = 0;
    while (i < mask.m_text.size() && j < m_text.size()) {
        const char16_t place = mask.m_text[i];
        if (place == u'#') {
            // Text that is not a digit is skipped while the place waits for the next one. In
            // "##.##" both "2412" and "24-12" give "24.12".
            if (isDigitChar(m_text[j])) result[i++] = m_text[j];
            ++j;
        } else if (place == u'*') {
            result[i++] = m_text[j++];
        } else {
            // A literal uses up no text. If the text holds the same separator, a following '#'
            // skips it, while a '*' would take it as content.
            ++i;
        }
    }
    // Assigned only at the end, so an object can even serve as its own mask: until then the loop
    // reads both texts unchanged.
    m_text = result;
    return *this;
}

// ---------------------------------------------------------------------------------------------
// UTF-8

zekString zekString::utf8ToWide(std::string_view bytes) {
    zekString result;
    std::u16string& out = result.m_text;
    // No sequence yields more units than it has bytes; four bytes give two units at most. One
    // reservation is therefore enough.
    out.reserve(bytes.size());
    const std::size_t n = bytes.size();
    std::size_t i = 0;
    while (i < n) {
        const auto lead = static_cast<unsigned char>(bytes[i]);
        // A zero byte ends the text even when the view goes on, matching the zero-terminated form
        // used by wideToUtf8.
        if (lead == 0) break;
        if (lead < 0x80) {
            out.push_back(lead);
            ++i;
            continue;
        }
        int need = 0;
        unsigned char low = 0x80, high = 0xBF; // bounds of the first continuation byte
        char32_t code = 0;
        // 0xC0 and 0xC1 are left out because they could only begin overlong forms of ASCII. They
        // share the last branch with stray continuation bytes and with leads above 0xF4.
        if (lead >= 0xC2 && lead <= 0xDF) {
            need = 1;
            code = lead & 0x1F;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            need = 2;
            code = lead & 0x0F;
            if (lead == 0xE0) low = 0xA0;  // no overlong forms
            if (lead == 0xED) high = 0x9F; // no surrogates
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            need = 3;
            code = lead & 0x07;
            // A lower second byte would encode a value below U+10000, which has a shorter form.
            if (lead == 0xF0) low = 0x90;
            if (lead == 0xF4) high = 0x8F; // nothing above U+10FFFF
        } else {
            out.push_back(0xFFFD);
            ++i;
            continue;
        }
        std::size_t j = i + 1;
        bool complete = true;
        for (int k = 0; k < need; ++k, ++j) {
            const auto byte = j < n ? static_cast<unsigned char>(bytes[j]) : 0;
            if (j >= n || byte < low || byte > high) {
                complete = false;
                break;
            }
            code = (code << 6) | (byte & 0x3F);
            // Only the first continuation byte has narrowed bounds; the ones after it may be
            // anything from 0x80 to 0xBF.
            low = 0x80;
            high = 0xBF;
        }
        // A broken sequence becomes one U+FFFD for the bytes that could still have begun it.
        if (!complete) {
            out.push_back(0xFFFD);
        } else if (code >= 0x10000) {
            // Splits the 20 bits left after the subtraction: U+1F600 gives 0xF600, hence 0xD83D
            // and 0xDE00.
            code -= 0x10000;
            out.push_back(static_cast<char16_t>(0xD800 + (code >> 10)));
            out.push_back(static_cast<char16_t>(0xDC00 + (code & 0x3FF)));
        } else {
            out.push_back(static_cast<char16_t>(code));
        }
        // On a broken sequence j stands at the byte that did not fit, which is then read as a new
        // lead: E2 82 41 gives U+FFFD and 'A'. Since j is at least i + 1, the loop always
        // advances.
        i = j;
    }
    return result;
}

zekString zekString::utf8ToWide(const char* bytes) {
    return bytes == nullptr ? zekString() : utf8ToWide(std::string_view(bytes));
}

std::string zekString::wideToUtf8(const char16_t* text) {
    std::string out;
    if (text == nullptr) return out;
    for (std::size_t i = 0; text[i] != 0; ++i) {
        char32_t code = text[i];
        // Looking one unit ahead stays within the text: at the last unit it meets the terminating
        // zero, which is no low surrogate.
        if (code >= 0xD800 && code <= 0xDBFF && text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF) {
            code = 0x10000 + ((code - 0xD800) << 10) + (text[i + 1] - 0xDC00);
            ++i;
        } else if (code >= 0xD800 && code <= 0xDFFF) {
            // A surrogate has no valid UTF-8 form, so the replacement keeps the output
            // well-formed.
            code = 0xFFFD; // unpaired surrogate
        }
        // The forms hold 7, 11, 16 and 21 bits, and the shortest that fits is used. U+20AC falls
        // in the third and gives E2 82 AC.
        if (code < 0x80) {
            out.push_back(static_cast<char>(code));
        } else if (code < 0x800) {
            out.push_back(static_cast<char>(0xC0 | (code >> 6)));
            out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
        } else if (code < 0x10000) {
            out.push_back(static_cast<char>(0xE0 | (code >> 12)));
            out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
        } else {
            out.push_back(static_cast<char>(0xF0 | (code >> 18)));
            out.push_back(static_cast<char>(0x80 | ((code >> 12) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
        }
    }
    return out;
}

std::string zekString::wideToUtf8(const zekString& text) {
    // Passes on the zero-terminated form, so a zero unit inside the text ends the result there.
    return wideToUtf8(text.cStr());
}

zekString& zekString::assignUtf8(std::string_view bytes) {
    m_text = utf8ToWide(bytes).m_text;
    return *this;
}

zekString& zekString::assignUtf8(const char* bytes) {
    // A null pointer empties the text rather than leaving the old one.
    m_text = utf8ToWide(bytes).m_text;
    return *this;
}

std::string zekString::toUtf8() const {
    return wideToUtf8(cStr());
}
