#pragma once

#include "foundation/zekString.h"

// One condition of a record set: column, operator and value, as its creator gave them.
class RecordsetFilter {
public:
    RecordsetFilter();
    RecordsetFilter(const zekString& columnName, const zekString& operatorText, const zekString& value,
                    int keep, int isNumeric);
    RecordsetFilter(const RecordsetFilter& other);
    RecordsetFilter& operator=(const RecordsetFilter& other);
    virtual ~RecordsetFilter();

    zekString columnName;
    // "=", "<>", "<", ">", "<=", ">=", or one of the LIKE words "contains", "startsWith",
    // "endsWith" and "%".
    zekString operatorText;
    zekString value;
    // Kept with the filter for its creator; no query reads it.
    int keep = 0;
    // The value is a number and is compared as one.
    int isNumeric = 0;
};

// "contains", "startsWith", "endsWith" or "%", compared without regard to case.
bool isFilterPatternOperator(const zekString& operatorText);

// One of the comparison operators a filter may carry: "=", "<>", "<", ">", "<=", ">=".
bool isFilterComparisonOperator(const zekString& operatorText);

// True for a pattern or comparison operator; anything else must never reach SQL.
bool isFilterOperator(const zekString& operatorText);

// The LIKE pattern of a pattern operator's value: "contains" puts it between "%" signs,
// "endsWith" puts one before it, "startsWith" and "%" one after it.
zekString filterLikePattern(const zekString& operatorText, const zekString& value);

// A decimal number (sign, digits, an optional fraction and exponent; blanks around allowed).
// The value of a numeric filter must be one before it reaches SQL.
bool isFilterNumberText(const zekString& text);

// The value as an SQL string literal: between single quotes, each embedded single quote
// doubled. Only for literal clause texts that callers hand over; values of our own statements
// are bound instead.
zekString sqlQuoted(const zekString& value);

// The text between the open and the close character, each close character inside doubled: the
// quoting of SQL literals, SQL identifiers and connection-string values.
zekString enclosedText(const zekString& text, char16_t open, char16_t close);
