#include "foundation/zekString.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <limits>
#include <locale>
#include <string>
#include <utility>
#include <vector>

namespace {

std::u16string text(const zekString& s) {
    return std::u16string(s.cStr());
}

TEST(conversionsTest, TextToInteger) {
    struct Case {
        const char16_t* input;
        int asInt;
        std::int64_t asInt64;
    };
    const std::vector<Case> cases = {
        {u" 42abc", 42, 42},
        {u"abc", 0, 0},
        {u"", 0, 0},
        {u"99999999999", 2147483647, 99999999999LL},
        {u"-99999999999", -2147483647 - 1, -99999999999LL},
        {u"-2147483648", -2147483647 - 1, -2147483648LL},
        {u"\t\n+17", 17, 17},
        {u"- 5", 0, 0},
        {u"12.9", 12, 12},
        {u"99999999999999999999", 2147483647, INT64_MAX},
        {u"-9223372036854775808", -2147483647 - 1, INT64_MIN},
        {u"\u0663", 0, 0}, // only ASCII digits make a number
    };
    for (const Case& c : cases) {
        const zekString s(c.input);
        EXPECT_EQ(s.toInt(), c.asInt) << s.toUtf8();
        EXPECT_EQ(s.toLong(), c.asInt) << s.toUtf8();
        EXPECT_EQ(s.toInt64(), c.asInt64) << s.toUtf8();
    }
}

TEST(conversionsTest, LeadingDigitsTakeNoBlankNorSign) {
    const std::vector<std::pair<const char16_t*, int>> cases = {
        {u"2.50", 2},
        {u"0.50", 0},
        {u"12abc", 12},
        {u"", 0},
        {u"abc", 0},
        {u" 4", 0},
        {u"-3", 0},
        {u"+3", 0},
        {u"007", 7},
        {u"\u0663", 0},
        {u"2147483647", 2147483647},
        {u"99999999999", 2147483647},
    };
    for (const auto& [input, expected] : cases) {
        const zekString s(input);
        EXPECT_EQ(s.leadingDigitsValue(), expected) << s.toUtf8();
    }
}

TEST(conversionsTest, TextToDouble) {
    struct Case {
        const char16_t* input;
        int decimals;
        double expected;
    };
    const std::vector<Case> cases = {
        {u"3.14159", -1, 3.14159},
        {u"3.14159", 2, 3.14},
        {u"1.25", 1, 1.3},
        {u"-1.25", 1, -1.3},
        {u"", -1, 0.0},
        {u"abc", -1, 0.0},
        {u"  12.5xyz", -1, 12.5},
        {u"-.5", -1, -0.5},
        {u"1e3", -1, 1000.0},
        {u"2.5E-1", -1, 0.25},
        {u"7e", -1, 7.0},
        {u"7e+", -1, 7.0},
        {u"+4.", -1, 4.0},
        {u".", -1, 0.0},
        {u"12,5", -1, 12.0},
        {u"0.125", 2, 0.13},
        {u"2.5", 0, 3.0},
        {u"1.23456789", 9, 1.234568},
        {u"1e400", -1, HUGE_VAL},
        {u"-1e400", -1, -HUGE_VAL},
        {u"1e-400", -1, 0.0},
        {u"0x10", -1, 0.0},
    };
    for (const Case& c : cases) {
        EXPECT_DOUBLE_EQ(zekString(c.input).toDouble(c.decimals), c.expected)
            << zekString(c.input).toUtf8() << " at " << c.decimals;
    }
}

TEST(conversionsTest, FromDoubleRoundsHalfAwayFromZero) {
    struct Case {
        double value;
        int decimals;
        const char16_t* expected;
    };
    const std::vector<Case> cases = {
        {0.5, 0, u"1"},
        {-0.5, 0, u"-1"},
        {2.5, 0, u"3"},
        {-2.5, 0, u"-3"},
        {3.5, 0, u"4"},
        {0.49999999999999994, 0, u"0"},
        {1.25, 1, u"1.3"},
        {-1.25, 1, u"-1.3"},
        {0.125, 2, u"0.13"},
        {2.345, 2, u"2.35"},
        {1.005, 2, u"1.01"}, // on the decimal value, not the 1.00499... the double holds
        {16.275, 2, u"16.28"},
        {-2.675, 2, u"-2.68"},
        {1.0000005, -1, u"1.000001"},
        {12.5, 2, u"12.50"},
        {20, 2, u"20.00"},
        {0.004, 2, u"0.00"},
        {-0.004, 2, u"0.00"},
        {-0.4, 0, u"0"},
        {-0.0, 2, u"0.00"},
        {1.0, 9, u"1.000000"},
        {1.0, -1, u"1.000000"},
        {2.125, -1, u"2.125000"},
        {1200.5, -1, u"1200.500000"},
        {0.0078125, -1, u"0.007813"}, // an exact tie at the sixth decimal
        {999.995, 2, u"1000.00"},
        {-999.9999, 2, u"-1000.00"},
        {1e20, 2, u"100000000000000000000.00"},
        {123456789.125, 2, u"123456789.13"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(text(zekString::fromDouble(c.value, c.decimals)), c.expected)
            << c.value << " at " << c.decimals;
    }
    EXPECT_EQ(text(zekString::fromDouble(std::numeric_limits<double>::infinity(), 2)), u"inf");
    EXPECT_EQ(text(zekString::fromDouble(std::numeric_limits<double>::max(), 0)).size(), 309u);
}

TEST(conversionsTest, NumberToTextInPlace) {
    zekString s(u"old");
    EXPECT_EQ(text(s.setInt(7, 2, u'0')), u"07");
    EXPECT_EQ(text(s.setInt(123, 2, u'0')), u"123");
    EXPECT_EQ(text(s.setInt(-5, 3, u'0')), u"0-5"); // the fill goes in front of the sign
    EXPECT_EQ(text(s.setLong(-2147483647L - 1, -1, u'0')), u"-2147483648");
    EXPECT_EQ(text(s.setDouble(3.14159, 2, 8, u' ')), u"    3.14");
    EXPECT_EQ(text(zekString::fromInt(-42)), u"-42");
    EXPECT_EQ(text(zekString::fromLong(0)), u"0");
    EXPECT_EQ(text(zekString::fromInt64(99999999999LL)), u"99999999999");
    EXPECT_EQ(text(zekString::fromInt64(INT64_MIN)), u"-9223372036854775808");
}

TEST(conversionsTest, NumbersIgnoreDecimalCommaLocale) {
    const std::string savedC = std::setlocale(LC_ALL, nullptr);
    const std::locale savedCpp;
    ASSERT_NE(std::setlocale(LC_ALL, "de_DE.UTF-8"), nullptr) << "de_DE.UTF-8 locale missing";
    std::locale::global(std::locale("de_DE.UTF-8"));

    const double value = zekString(u"12.5").toDouble();
    const zekString written = zekString::fromDouble(12.5, 2);
    zekString formatted;
    zekString::format(formatted, u"%0.02f|%f|%d", 12.5, 0.25, 1234567);

    std::locale::global(savedCpp);
    std::setlocale(LC_ALL, savedC.c_str());
    EXPECT_EQ(value, 12.5);
    EXPECT_EQ(text(written), u"12.50");
    EXPECT_EQ(text(formatted), u"12.50|0.250000|1234567");
}

TEST(conversionsTest, Format) {
    zekString r;
    struct Case {
        zekString result;
        const char16_t* expected;
    };
    const zekString name(u"Ren\u00E9");
    const std::vector<Case> cases = {
        {zekString::format(r, u"%04d%02d%02d", 2017, 9, 5), u"20170905"},
        {zekString::format(r, u"%d items at %0.02f", 3, 2.005),
         u"3 items at 2.00"}, // the double lies below 2.005
        {zekString::format(r, u"%0.02f", 0.125), u"0.13"},
        {zekString::format(r, u"%.0f %.0f %.0f", 0.5, 2.5, -2.5), u"1 3 -3"},
        {zekString::format(r, u"[%s] [%s]", u"caf\u00E9", name), u"[caf\u00E9] [Ren\u00E9]"},
        {zekString::format(r, u"%c%c", u'\u00E9', 'x'), u"\u00E9x"},
        {zekString::format(r, u"100%%"), u"100%"},
        {zekString::format(r, u"%ld/%lld/%I64d", 7L, 8LL, 9999999999LL), u"7/8/9999999999"},
        {zekString::format(r, u"%5d|%-5d|%+d|% d", 42, 42, 42, 42), u"   42|42   |+42| 42"},
        {zekString::format(r, u"%05d|%.3d|%x|%X|%u", -42, 7, 255, 255, -1), u"-0042|007|ff|FF|4294967295"},
        {zekString::format(r, u"%8.3f|%-8.1f|%08.2f", 3.14159, 2.25, -1.5), u"   3.142|2.3     |-0001.50"},
        {zekString::format(r, u"%.2s|%5s|%-5s|", u"abcdef", u"ab", u"ab"), u"ab|   ab|ab   |"},
        {zekString::format(r, u"%*d|%.*f", 4, 7, 1, 0.25), u"   7|0.3"},
        {zekString::format(r, u"%s", nullptr), u"(null)"},
        {zekString::format(r, u"%d %d", 1), u"1 "}, // a missing value prints nothing
        {zekString::format(r, u"%e|%g", 12345.678, 0.0001), u"1.234568e+04|0.0001"},
        {zekString::format(r, u"%y|%5k|50%", 1), u"%y|%5k|50%"}, // unknown or unfinished: as written
    };
    for (std::size_t i = 0; i < cases.size(); ++i)
        EXPECT_EQ(text(cases[i].result), cases[i].expected) << "case " << i;

    zekString kept(u"kept");
    EXPECT_EQ(text(zekString::format(kept, u"")), u"kept");
    EXPECT_EQ(text(zekString::format(kept, nullptr, 5)), u"kept");
    EXPECT_EQ(&zekString::format(kept, u"x"), &kept);
}

TEST(conversionsTest, FormatCutsLongOutput) {
    const zekString longText = zekString().fill(u'a', 9000);
    zekString r;
    zekString::format(r, u"%s%s", longText.cStr(), u"tail");
    EXPECT_EQ(r.length(), 8095);
    zekString::format(r, u"%9000d", 1);
    EXPECT_EQ(r.length(), 8095);
    EXPECT_EQ(r.charAt(8094), u' ');
}

TEST(conversionsTest, ApplyMask) {
    struct Case {
        const char16_t* input;
        const char16_t* mask;
        const char16_t* expected;
    };
    const std::vector<Case> cases = {
        {u"555", u"(###) ###-####", u"(555)    -    "},
        {u"5551234567", u"(###) ###-####", u"(555) 123-4567"},
        {u"(555) 123-4567", u"(###) ###-####", u"(555) 123-4567"},
        {u"555123456789", u"(###) ###-####", u"(555) 123-4567"},
        {u"ab12c3", u"###-##", u"123-  "},
        {u"", u"###-##", u"   -  "},
        {u"abcd", u"**-**", u"ab-cd"},
        {u"abc", u"", u""},
    };
    for (const Case& c : cases) {
        zekString s(c.input);
        EXPECT_EQ(text(s.applyMask(zekString(c.mask))), c.expected) << s.toUtf8();
    }
}

TEST(conversionsTest, Utf8RoundTrip) {
    EXPECT_EQ(zekString(u"\u00E9").toUtf8(), "\xC3\xA9");
    EXPECT_EQ(text(zekString::utf8ToWide("\xC3\xA9")), u"\u00E9");
    EXPECT_EQ(zekString().toUtf8(), "");

    const std::u16string samples[] = {u"plain ASCII", u"\u20AC 12.50", u"\u4E2D\u6587", u"\U0001F600 smile",
                                      u"\u07FF\u0800\uFFFF\U00010000\U0010FFFF"};
    for (const std::u16string& sample : samples) {
        const zekString wide{std::u16string_view(sample)};
        EXPECT_EQ(text(zekString::utf8ToWide(wide.toUtf8())), sample);
        EXPECT_EQ(zekString::wideToUtf8(wide), wide.toUtf8());
    }
    EXPECT_EQ(zekString(u"\U0001F600").toUtf8(), "\xF0\x9F\x98\x80");

    zekString s(u"old");
    EXPECT_EQ(text(s.assignUtf8("caf\xC3\xA9")), u"caf\u00E9");
    EXPECT_EQ(text(s.assignUtf8(static_cast<const char*>(nullptr))), u"");
    EXPECT_EQ(text(s.assignUtf8(std::string("ab\0cd", 5))), u"ab"); // ends at the first zero byte
}

TEST(conversionsTest, MalformedUtf8BecomesReplacementCharacters) {
    struct Case {
        std::string bytes;
        std::u16string expected;
    };
    const std::vector<Case> cases = {
        {"a\x80z", u"a\uFFFDz"},                           // lone continuation byte
        {"\xC3", u"\uFFFD"},                               // truncated at the end
        {"\xE2\x82z", u"\uFFFDz"},                         // truncated three-byte form: one U+FFFD
        {"\xC0\xAF", u"\uFFFD\uFFFD"},                     // overlong lead bytes are never valid
        {"\xE0\x80\x80", u"\uFFFD\uFFFD\uFFFD"},           // overlong three-byte form
        {"\xED\xA0\x80", u"\uFFFD\uFFFD\uFFFD"},           // encoded surrogate
        {"\xF4\x90\x80\x80", u"\uFFFD\uFFFD\uFFFD\uFFFD"}, // above U+10FFFF
        {"\xF0\x9F\x98", u"\uFFFD"},
        {"\xFF\xFEx", u"\uFFFD\uFFFDx"},
        {std::string("\xE2\x82\0\xAC", 4), u"\uFFFD"}, // the zero byte ends the text
    };
    for (const Case& c : cases) EXPECT_EQ(text(zekString::utf8ToWide(c.bytes)), c.expected);

    // Unpaired surrogates encode as U+FFFD.
    const char16_t lone[] = {u'a', 0xD800, u'b', 0xDC00, 0};
    EXPECT_EQ(zekString(lone).toUtf8(), "a\xEF\xBF\xBD"
                                        "b\xEF\xBF\xBD");
    const char16_t highAtEnd[] = {0xD83D, 0};
    EXPECT_EQ(zekString::wideToUtf8(highAtEnd), "\xEF\xBF\xBD");
}

} // namespace
