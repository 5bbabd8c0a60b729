#pragma once

#include "foundation/zekRect.h"

// The inclusive right and bottom edges as the bars lay out with them: unlike zekRect::right and
// bottom, not held at the origin, so an empty rectangle's edge lies just before it.
inline int rightOf(const zekRect& r) {
    return r.x + r.width - 1;
}

inline int bottomOf(const zekRect& r) {
    return r.y + r.height - 1;
}
