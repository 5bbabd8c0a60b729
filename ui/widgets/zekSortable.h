#pragma once

class zekObject;

// Something that orders its own items (the list box, the data table).
class zekSortable {
public:
    virtual ~zekSortable() = default;
    // Negative, 0 or positive for the order of the two items; 0 when either is missing.
    virtual int compare(const zekObject* first, const zekObject* second) = 0;
};
