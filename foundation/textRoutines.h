#pragma once

#include <cstdint>
#include <string>

// Money rounds on its decimal value: the shortest text that reads back as the same double, rounded
// half away from zero on its digits, so that 1.275 (held as 1.27499...) gives 1.28.
// Decimals below 1 return the value unchanged. Never returns -0.
double roundToDecimals(double value, int decimals);
// The value in fixed notation with the given decimals (0 or more), rounded as roundToDecimals
// does; a value the decimals hold exactly prints its exact digits. No minus sign on a zero result;
// "nan", "inf" and "-inf" for the others.
std::string decimalFixedText(double value, int decimals);
// Number of fractional decimal digits of a finite double's exact value.
int exactFractionDigits(double value);

// Character classes of one UTF-16 unit (values outside 0..65535 are in no class).
// Non-ASCII units follow Unicode, never the process locale.
bool isAlphaNumericChar(int unit);
bool isDigitChar(int unit);
bool isPrintableChar(int unit);
// The gate of typed input: letters, digits, the blank and ASCII punctuation except '`'.
bool isTypableChar(int unit);

// Bounded copies and appends: at most capacity - 1 units, always zero-terminated.
// A null source counts as empty; a null destination or a capacity below 1 does nothing.
void copyWideString(char16_t* destination, int capacity, const char16_t* source);
void appendWideString(char16_t* destination, int capacity, const char16_t* source);
// Unit by unit after folding ASCII letters to lower case; the difference of the first differing units.
int compareWideNoCase(const char16_t* a, const char16_t* b);
void copyNarrowString(char* destination, int capacity, const char* source);
// Copies at most count bytes, zero-filling the rest; adds no terminator when the source is long enough.
void copyNarrowStringN(char* destination, const char* source, int count);
void appendNarrowString(char* destination, int capacity, const char* source);

// Decimal text into a buffer of at least 12 units (21 for the 64-bit form).
void intToWide(int value, char16_t* buffer);
void longToWide(std::int32_t value, char16_t* buffer);
void int64ToWide(std::int64_t value, char16_t* buffer);
