#pragma once

#include "foundation/zekRect.h"
#include "foundation/zekString.h"

// A captioned entry with a value and the rectangle it was last painted in, for hit testing: the
// buttons of the button selector and the entries of the rearranger.
struct LabelledRectItem {
    zekString text;
    zekString value;
    zekRect rect;
};
