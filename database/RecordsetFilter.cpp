/*
 * Sorts the operators of record set conditions into LIKE words and comparison signs, and shapes
 * values for SQL text. A LIKE word's value gets its "%" signs, a literal is quoted by doubling its
 * closing character, and a numeric value is checked by one scan from left to right. The free
 * functions share no state and leave their arguments unchanged.
 */
#include "database/RecordsetFilter.h"

RecordsetFilter::RecordsetFilter() = default;

RecordsetFilter::RecordsetFilter(const zekString& columnName, const zekString& operatorText,
                                 const zekString& value, int keep, int isNumeric)
    : columnName(columnName), operatorText(operatorText), value(value), keep(keep), isNumeric(isNumeric) {}

RecordsetFilter::RecordsetFilter(const RecordsetFilter& other) = default;

RecordsetFilter& RecordsetFilter::operator=(const RecordsetFilter& other) = default;

RecordsetFilter::~RecordsetFilter() = default;

bool isFilterPatternOperator(const zekString& operatorText) {
    return operatorText.equalsNoCase(u"contains") || operatorText.equalsNoCase(u"startsWith") ||
           operatorText.equalsNoCase(u"endsWith") || operatorText.equalsNoCase(u"%");
}

bool isFilterComparisonOperator(const zekString& operatorText) {
    static const char16_t* const operators[] = {u"=", u"<>", u"<", u">", u"<=", u">="};
    for (const char16_t* op : operators)
        if (operatorText.compare(op) == 0) return true;
    return false;
}

bool isFilterOperator(const zekString& operatorText) {
    return isFilterPatternOperator(operatorText) || isFilterComparisonOperator(operatorText);
}

zekString filterLikePattern(const zekString& operatorText, const zekString& value) {
    if (operatorText.equalsNoCase(u"contains")) return zekString(u"%") + value + u"%";
    if (operatorText.equalsNoCase(u"endsWith")) return zekString(u"%") + value;
    // Every operator but "contains" and "endsWith" ends here, even an unknown one, so the caller
    // tests it first; "ab" gives "ab%".
    return value + u"%";
}

zekString enclosedText(const zekString& text, char16_t open, char16_t close) {
    zekString quoted = zekString::fromChar(open);
    for (int i = 0; i < text.length(); ++i) {
        char16_t unit = text.charAt(i);
        quoted.appendChar(unit);
        // An open character that differs from the close one stays single: a[b]c between [ and ]
        // becomes [a[b]]c].
        if (unit == close) quoted.appendChar(close);
    }
    quoted.appendChar(close);
    return quoted;
}

zekString sqlQuoted(const zekString& value) {
    return enclosedText(value, u'\'', u'\'');
}

bool isFilterNumberText(const zekString& text) {
    zekString value(text);
    value.trim();
    int n = value.length();
    int i = 0;
    auto isDigit = [&](int at) { return at < n && value.charAt(at) >= u'0' && value.charAt(at) <= u'9'; };
    if (i < n && (value.charAt(i) == u'-' || value.charAt(i) == u'+')) ++i;
    int digits = 0;
    while (isDigit(i)) ++i, ++digits;
    if (i < n && value.charAt(i) == u'.') {
        ++i;
        while (isDigit(i)) ++i, ++digits;
    }
    // The count spans both sides of the point, so "5." and ".5" pass, while "", "-" and "." fail.
    if (digits == 0) return false;
    if (i < n && (value.charAt(i) == u'e' || value.charAt(i) == u'E')) {
        ++i;
        if (i < n && (value.charAt(i) == u'-' || value.charAt(i) == u'+')) ++i;
        int exponentDigits = 0;
        while (isDigit(i)) ++i, ++exponentDigits;
        if (exponentDigits == 0) return false;
    }
    // Leftover text fails: "12a" stops at 2 of 3 units, "1 2" at its inner blank.
    return i == n;
}
