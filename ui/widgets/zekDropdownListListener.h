#pragma once

#include "foundation/zekString.h"

// What the combo box's list tells its owner: a pick, or a close without one.
class zekDropdownListListener {
public:
    virtual ~zekDropdownListListener() = default;
    virtual void onItemSelected(int index, const zekString& displayText, const zekString& value) = 0;
    virtual void onCancelled() = 0;
};
