#pragma once

#include "app/shell/imageButtons.h"
#include "foundation/zekString.h"

#include <initializer_list>

class zekActionHandler;
class zekButton;
class zekComponent;

// What the receiving, stock adjustment and sales cost screens share in building themselves.

inline constexpr int kReceivingLeft = 0;
inline constexpr int kReceivingRight = 2;
inline constexpr int kReceivingCentred = 4;

// 1 when the text is a plain decimal number ("12", "-3", "12.5", ".5"): no comma, no letters.
int isDecimalNumberText(const zekString& text);

// The quantity as a whole number of units, cut toward zero.
zekString wholeUnitsText(const zekString& text);

// Digits with at most one decimal point, blanks around them allowed: no sign, no exponent, no
// comma. 1 with its value.
int readPlainDecimal(const zekString& text, double& value);

// A received quantity as every receiving screen reads it: a plain decimal below 1,000,000,000, so
// that a scanned code typed into the prompt is refused rather than taken as units. The row keeps
// the value; the check, the stock and the order line take its whole units, cut toward zero.
struct ReceivedQuantity {
    double value = 0;
    int wholeUnits = 0;
};
int readReceivedQuantity(const zekString& text, ReceivedQuantity& quantity);
