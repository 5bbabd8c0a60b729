#pragma once

#include <vector>

// SQL literals of values of every stored kind, for tests that compare what is read of them with
// what their text gives: NULL and empty, texts with blanks, a zero unit, non-ASCII letters and
// number-like texts, a blob, whole numbers up to the limits and past what a double holds exactly,
// floating-point numbers with more digits than the engine's text shows, and their sums.
inline const std::vector<const char*>& storedValueLiterals() {
    static const std::vector<const char*> values = {"NULL",
                                                    "''",
                                                    "'  padded  '",
                                                    "' '",
                                                    "'007'",
                                                    "'caf\xc3\xa9 '",
                                                    "'a' || char(0) || 'b'",
                                                    "X'414243'",
                                                    "7",
                                                    "-3",
                                                    "9223372036854775807",
                                                    "-9223372036854775808",
                                                    "9007199254740993",
                                                    "12.5",
                                                    "0.1",
                                                    "0.1 + 0.2",
                                                    "1e20",
                                                    "1.5e-7",
                                                    "-0.0",
                                                    "19.99",
                                                    "123456789012.34",
                                                    "9.3e18",
                                                    "'12.50'",
                                                    "' 4 '",
                                                    "'abc'",
                                                    "2147483648",
                                                    "-2147483649",
                                                    "30.7",
                                                    "0.123456",
                                                    "1.0000001",
                                                    "'4x'"};
    return values;
}
