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
