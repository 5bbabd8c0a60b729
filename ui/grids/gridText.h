#pragma once

#include "foundation/zekString.h"

// Grid texts keep off the edge they are aligned to: a blank in front of left-aligned (0) and
// behind right-aligned (2) texts; other alignments as given.
inline zekString padForAlignment(const zekString& text, int alignment) {
    if (alignment == 2) return text + u" ";
    if (alignment == 0) return zekString(u" ") + text;
    return text;
}
