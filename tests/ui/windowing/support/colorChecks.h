#pragma once

#include "foundation/zekColor.h"

#include <string>

// Colours compared part by part (zekColor has no equality) and shown in failure messages.
inline bool sameColor(const zekColor& a, const zekColor& b) {
    return a.red == b.red && a.green == b.green && a.blue == b.blue;
}

inline std::string colorText(const zekColor& c) {
    return std::to_string(c.red) + "," + std::to_string(c.green) + "," + std::to_string(c.blue);
}
