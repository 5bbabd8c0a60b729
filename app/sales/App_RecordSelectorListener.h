#pragma once

#include "foundation/zekString.h"

class zekComponent;

// Told by a picking panel what the user did: picked a value, or cancelled.
class App_RecordSelectorListener {
public:
    virtual ~App_RecordSelectorListener() = default;
    virtual void selectionCancelled(zekComponent* source, const zekString& extra) = 0;
    virtual void recordSelected(zekComponent* source, const zekString& value, const zekString& extra) = 0;
};
