#pragma once

#include "foundation/zekObject.h"

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

class zekString;

// One value of zekString::format: integers, floating-point numbers, UTF-16 texts.
// Narrow (char) texts are refused at compile time, since "%s" takes UTF-16 here.
class zekFormatArg {
public:
    enum class Kind { Signed, Unsigned, Floating, Text };

    template <typename T, std::enable_if_t<std::is_integral_v<T>, int> = 0>
    zekFormatArg(T value) // NOLINT(google-explicit-constructor)
        : m_kind(std::is_signed_v<T> ? Kind::Signed : Kind::Unsigned), m_size(sizeof(T) > 4 ? 8 : 4) {
        if constexpr (std::is_signed_v<T>)
            m_signed = static_cast<long long>(value);
        else
            m_unsigned = static_cast<unsigned long long>(value);
    }
    template <typename T, std::enable_if_t<std::is_floating_point_v<T>, int> = 0>
    zekFormatArg(T value) : m_kind(Kind::Floating), m_floating(static_cast<double>(value)) {} // NOLINT
    zekFormatArg(const char16_t* text) : m_kind(Kind::Text), m_text(text) {}                  // NOLINT
    zekFormatArg(const zekString& text);                                                      // NOLINT
    zekFormatArg(std::nullptr_t) : m_kind(Kind::Text), m_text(nullptr) {}                     // NOLINT
    zekFormatArg(const char*) = delete;
    zekFormatArg(char*) = delete;

    Kind kind() const { return m_kind; }
    int size() const { return m_size; }
    long long asSigned() const;
    unsigned long long asUnsigned() const;
    double asDouble() const;
    const char16_t* text() const { return m_text; }

private:
    Kind m_kind;
    int m_size = 4;
    union {
        long long m_signed;
        unsigned long long m_unsigned;
        double m_floating;
        const char16_t* m_text;
    };
};

// The system's text type: UTF-16 code units, every access bounds-checked.
class zekString : public zekObject {
public:
    // Construction, assignment and destruction
    zekString();
    zekString(const zekString& other);
    // Takes the other's units; the other is left empty and still usable.
    zekString(zekString&& other) noexcept;
    zekString(const char16_t* text); // NOLINT(google-explicit-constructor)
    explicit zekString(std::u16string_view text);
    ~zekString() override;

    static zekString fromChar(char16_t unit);
    zekString& operator=(const zekString& other);
    zekString& operator=(zekString&& other) noexcept;
    zekString& operator=(const char16_t* text);
    zekString& assign(const zekString& other);
    zekString& assign(const char16_t* text);
    zekString& assignChar(char16_t unit);
    zekString& fill(char16_t unit, int count);

    // Access
    int length() const;
    const char16_t* cStr() const;
    char16_t charAt(int index) const;
    int charCodeAt(int index) const;
    char16_t charUpperAt(int index) const;
    bool isAlphaNumericAt(int index) const;
    zekString& setCharAt(int index, char16_t unit);
    zekString& removeCharAt(int index);
    zekString& insertCharAt(int index, char16_t unit);

    // Comparison
    int compare(const char16_t* text) const;
    int compare(const zekString& text) const;
    int compareNoCase(const char16_t* text) const;
    int compareNoCase(const zekString& text) const;
    bool equalsNoCase(const char16_t* text) const;
    bool equalsNoCase(const zekString& text) const;

    // Search
    int indexOf(const char16_t* text, int start = 0, bool caseSensitive = true) const;
    int indexOf(const zekString& text, int start = 0, bool caseSensitive = true) const;
    bool startsWith(const char16_t* text, bool caseSensitive = true) const;
    bool endsWith(const char16_t* text, bool caseSensitive = true) const;
    bool contains(const char16_t* text, bool caseSensitive = true) const;
    int findAll(const char16_t* text, std::vector<int>& positions, bool caseSensitive = true) const;

    // Case
    zekString& toUpperCase();
    zekString& toLowerCase();
    zekString& capitalize();

    // Sub-texts, blanks and fill
    zekString left(int count) const;
    zekString right(int count) const;
    zekString substring(int start, int count = -1) const;
    zekString& trim();
    zekString& trimLeft();
    zekString& padLeft(int width, char16_t unit = u' ');
    zekString& padRight(int width, char16_t unit = u' ');
    zekString stripLeadingZeros();

    // In-place joins
    zekString& append(const zekString& text);
    zekString& append(const char16_t* text);
    zekString& appendChar(char16_t unit);

    // Replacement and splitting
    zekString& replaceAll(const char16_t* find, const char16_t* replacement);
    int split(const zekString& delimiters, std::vector<zekString>& items) const;
    int splitBySeparator(const zekString& separator, std::vector<zekString>& items) const;

    // Text to number ('.' decimal point whatever the locale)
    int toInt() const;
    long toLong() const; // 32-bit range and limits
    std::int64_t toInt64() const;
    double toDouble(int decimals = -1) const;
    // The digits the text starts with, nothing skipped: "2.50" is 2; "-3", " 4" and "" are 0.
    // Stops at the 32-bit limit. Quantities count in whole units this way.
    int leadingDigitsValue() const;

    // Number to text, in place
    zekString& setInt(int value, int width = -1, char16_t unit = u' ');
    zekString& setLong(long value, int width = -1, char16_t unit = u' ');
    zekString& setDouble(double value, int decimals, int width = -1, char16_t unit = u' ');

    // Number to text, as a new string
    static zekString fromInt(int value);
    static zekString fromLong(long value);
    static zekString fromInt64(std::int64_t value);
    static zekString fromDouble(double value, int decimals);

    // printf-style formatting of %d %i %u %x %X %o %c %s %f %e %g %% (with flags, width,
    // precision; length modifiers such as l, ll, I64 are accepted and ignored). "%s" takes a
    // UTF-16 text. Output is cut at 8,095 units; a null or empty pattern leaves result unchanged.
    template <typename... Args>
    static zekString& format(zekString& result, const char16_t* pattern, const Args&... values) {
        return formatValues(result, pattern, {zekFormatArg(values)...});
    }
    static zekString& formatValues(zekString& result, const char16_t* pattern,
                                   std::initializer_list<zekFormatArg> values);

    // Edit mask: '#' one digit, '*' any one unit, anything else a literal.
    zekString& applyMask(const zekString& mask);

    // UTF-8 (malformed input becomes U+FFFD)
    static zekString utf8ToWide(std::string_view bytes); // ends at the first zero byte
    static zekString utf8ToWide(const char* bytes);
    static std::string wideToUtf8(const zekString& text);
    static std::string wideToUtf8(const char16_t* text);
    zekString& assignUtf8(std::string_view bytes);
    zekString& assignUtf8(const char* bytes);
    std::string toUtf8() const;

    // For standard containers; consistent with compare.
    bool operator==(const zekString& other) const { return m_text == other.m_text; }
    bool operator<(const zekString& other) const { return compare(other) < 0; }

private:
    void setText(std::u16string_view text);

    std::u16string m_text;
};

zekString operator+(const zekString& left, const zekString& right);
zekString operator+(const zekString& left, char16_t right);
zekString operator+(const zekString& left, const char16_t* right);
zekString operator+(const char16_t* left, const zekString& right);
zekString operator+(char16_t left, const zekString& right);
