/*
 * Pins down the number rounding, character classification, bounded string copies and integer
 * conversions of textRoutines. The tests are independent tables and calls on fixed values, with
 * nothing shared between them except the process locale, which one test changes and restores. Much
 * of the weight lies on edges: halves that binary cannot hold, full buffers, null text and the
 * smallest integers.
 */
#include "foundation/textRoutines.h"

#include <gtest/gtest.h>

#include <charconv>
#include <clocale>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

namespace {

TEST(textRoutinesTest, RoundToDecimalsHalfAwayFromZero) {
    struct Case {
        double value;
        int decimals;
        double expected;
    };
    // With zero or negative decimals the value comes back unchanged, so 2.5 stays 2.5. Elsewhere
    // halves move away from zero, for example -1.25 to -1.3.
    const std::vector<Case> cases = {
        {2.5, 0, 2.5},     {2.5, -1, 2.5},     {1.25, 1, 1.3},
        {-1.25, 1, -1.3},  {0.125, 2, 0.13},   {1.005, 2, 1.01},
        {2.345, 2, 2.35},  {-0.125, 2, -0.13}, {1.23456789, 9, 1.234567890},
        {1e300, 9, 1e300}, // scaling would overflow: nothing to round
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(roundToDecimals(c.value, c.decimals), c.expected) << c.value << " at " << c.decimals;

    // The sign bit is looked at separately because -0.0 == 0.0 is true, so the plain comparison
    // would accept a negative zero.
    const double zero = roundToDecimals(-0.004, 2);
    EXPECT_EQ(zero, 0.0);
    EXPECT_FALSE(std::signbit(zero));
    EXPECT_FALSE(std::signbit(roundToDecimals(-0.0, 2)));
}

// Halves that a double holds just below the half (1.275 is 1.27499...) still round up: money
// rounds on the digits that were keyed, not on the binary value.
TEST(textRoutinesTest, MoneyRoundsOnItsDecimalValue) {
    struct Case {
        double value;
        int decimals;
        const char* text;
    };
    // Two sources of digits meet in this table. 1.275 is rounded on its shortest decimal text and
    // gives 1.28, although the stored value lies below the half. 1234567890123456.25 is held
    // exactly, so two decimals show .25, but its shortest text ends in .2, so one decimal gives .2
    // and not .3.
    const std::vector<Case> cases = {
        {1.275, 2, "1.28"},
        {16.275, 2, "16.28"},
        {0.825, 2, "0.83"},
        {2.675, 2, "2.68"},
        {1.005, 2, "1.01"},
        {-1.275, 2, "-1.28"},
        {0.0049, 2, "0.00"},
        {0.005, 2, "0.01"},
        {9.995, 2, "10.00"},
        {15 * 8.5 / 100, 2, "1.28"},
        {1.0000005, 6, "1.000001"},
        {1e15 + 0.5, 2, "1000000000000000.50"}, // held exactly: kept
        {1e15 + 0.5, 0, "1000000000000001"},
        {1234567890123456.25, 2, "1234567890123456.25"}, // exact digits beat the shortest text
        {1234567890123456.25, 1, "1234567890123456.2"},  // the shortest text reads ...456.2
        {1e23, 0, "99999999999999991611392"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(decimalFixedText(c.value, c.decimals), c.text) << c.value << " at " << c.decimals;
        double expected = 0;
        std::from_chars(c.text, c.text + std::strlen(c.text), expected);
        // roundToDecimals has to return the very double nearest to the expected text, hence the
        // exact comparison. Rows with zero decimals are left out, because it returns those values
        // unrounded: 1e15 + 0.5 would not equal 1000000000000001.
        if (c.decimals > 0) {
            EXPECT_EQ(roundToDecimals(c.value, c.decimals), expected) << c.value << " at " << c.decimals;
        }
    }
    EXPECT_EQ(decimalFixedText(-0.0049, 2), "0.00") << "no minus on zero";
    EXPECT_FALSE(std::signbit(roundToDecimals(-0.0049, 2)));
}

TEST(textRoutinesTest, CharacterClasses) {
    for (int unit : std::vector<int>{'a', 'Z', '7', ' ', '~', '_', '!', '/', ':', '@', '[', '{', 0xE9, 0x416})
        EXPECT_TRUE(isTypableChar(unit)) << unit;
    // The backtick, 96, is refused although it is printable ASCII. 0x10041 guards against
    // narrowing: its low 16 bits are the letter A.
    for (int unit : std::vector<int>{0, 8, 9, 13, 27, 96, 127, 0x10041, -1})
        EXPECT_FALSE(isTypableChar(unit)) << unit;

    EXPECT_TRUE(isDigitChar('5'));
    EXPECT_FALSE(isDigitChar('x'));
    EXPECT_TRUE(isDigitChar(0x0663));  // Arabic-Indic three
    EXPECT_TRUE(isDigitChar(0xFF19));  // full-width nine
    EXPECT_FALSE(isDigitChar(0x00B2)); // superscript two is no decimal digit

    EXPECT_TRUE(isAlphaNumericChar(0x00E9));
    EXPECT_TRUE(isAlphaNumericChar(0x03B1));
    EXPECT_TRUE(isAlphaNumericChar(0x4E2D));
    EXPECT_TRUE(isAlphaNumericChar(0x0966));
    EXPECT_FALSE(isAlphaNumericChar(0x00A0));
    // A lone surrogate is half a character and so belongs to no letter class.
    EXPECT_FALSE(isAlphaNumericChar(0xD800));
    EXPECT_FALSE(isAlphaNumericChar('-'));

    EXPECT_TRUE(isPrintableChar(' '));
    EXPECT_TRUE(isPrintableChar('~'));
    EXPECT_TRUE(isPrintableChar(0x00E9));
    EXPECT_FALSE(isPrintableChar('\t'));
    EXPECT_FALSE(isPrintableChar(127));
    // 0x85 is a control character above the ASCII range.
    EXPECT_FALSE(isPrintableChar(0x85));
}

TEST(textRoutinesTest, CharacterClassesIgnoreProcessLocale) {
    // Under the plain "C" locale the C library knows no letters beyond ASCII.
    const std::string saved = std::setlocale(LC_ALL, nullptr);
    // The old locale name was copied into a string first, since a later setlocale call may
    // overwrite the text it returned.
    std::setlocale(LC_ALL, "C");
    EXPECT_TRUE(isAlphaNumericChar(0x00E9));
    EXPECT_TRUE(isTypableChar(0x0416));
    EXPECT_TRUE(isPrintableChar(0x4E2D));
    std::setlocale(LC_ALL, saved.c_str());
}

TEST(textRoutinesTest, WideCopiesAreBoundedAndTerminated) {
    char16_t buffer[8];
    std::fill(std::begin(buffer), std::end(buffer), u'#');
    // The capacity includes the terminator, so 4 leaves room for three characters.
    copyWideString(buffer, 4, u"abcdef");
    EXPECT_EQ(std::u16string(buffer), u"abc");
    EXPECT_EQ(buffer[4], u'#'); // nothing past the capacity

    copyWideString(buffer, 8, nullptr);
    EXPECT_EQ(buffer[0], 0);
    copyWideString(buffer, 8, u"ab");
    // For appending, the capacity is that of the whole buffer, not the space left: 6 units hold
    // "ab", three more characters and the terminator.
    appendWideString(buffer, 6, u"cdefgh");
    EXPECT_EQ(std::u16string(buffer), u"abcde");
    appendWideString(buffer, 6, u"x"); // already full
    EXPECT_EQ(std::u16string(buffer), u"abcde");
    copyWideString(buffer, 0, u"zz"); // no room at all: untouched
    EXPECT_EQ(std::u16string(buffer), u"abcde");

    EXPECT_EQ(compareWideNoCase(u"Apple", u"APPLE"), 0);
    // The underscore, 0x5F, sorts before letters only if they are folded to lower case, where a is
    // 0x61; upper case A is 0x41 and would reverse the result.
    EXPECT_LT(compareWideNoCase(u"_", u"A"), 0);
    EXPECT_LT(compareWideNoCase(u"ab", u"abc"), 0);
    EXPECT_GT(compareWideNoCase(u"b", u"A"), 0);
    // Folding covers ASCII only, so an accented capital differs from its small form.
    EXPECT_NE(compareWideNoCase(u"\u00C9", u"\u00E9"), 0);
    // A null pointer compares like empty text.
    EXPECT_EQ(compareWideNoCase(nullptr, u""), 0);
}

TEST(textRoutinesTest, NarrowCopies) {
    char buffer[8];
    std::memset(buffer, '#', sizeof buffer);
    copyNarrowString(buffer, 4, "abcdef");
    EXPECT_STREQ(buffer, "abc");
    appendNarrowString(buffer, 6, "xyz");
    EXPECT_STREQ(buffer, "abcxy");

    // Fixed-width fields: zero fill when short, no terminator when full.
    std::memset(buffer, '#', sizeof buffer);
    copyNarrowStringN(buffer, "ab", 4);
    // The length is given explicitly, because the expected text contains zero bytes that would
    // otherwise end it early.
    EXPECT_EQ(std::string(buffer, 5), std::string("ab\0\0#", 5));
    std::memset(buffer, '#', sizeof buffer);
    copyNarrowStringN(buffer, "abcdef", 4);
    EXPECT_EQ(std::string(buffer, 5), "abcd#");
}

TEST(textRoutinesTest, IntegersToWide) {
    // 21 units fit the longest result, the 20 characters of INT64_MIN, plus the terminator.
    char16_t buffer[21];
    // Written as a subtraction because 2147483648 does not fit an int literal.
    intToWide(-2147483647 - 1, buffer);
    EXPECT_EQ(std::u16string(buffer), u"-2147483648");
    longToWide(0, buffer);
    EXPECT_EQ(std::u16string(buffer), u"0");
    longToWide(2147483647, buffer);
    EXPECT_EQ(std::u16string(buffer), u"2147483647");
    int64ToWide(INT64_MIN, buffer);
    EXPECT_EQ(std::u16string(buffer), u"-9223372036854775808");
    int64ToWide(99999999999LL, buffer);
    EXPECT_EQ(std::u16string(buffer), u"99999999999");
}

} // namespace
