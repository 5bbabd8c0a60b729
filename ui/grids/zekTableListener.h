#pragma once

#include "foundation/zekString.h"

#include <cstdint>

class zekTable;

// What a screen hears from its data table. The table calls only buttonCellPressed; the other three
// are kept for screens that share one listener with other tables.
class zekTableListener {
public:
    virtual ~zekTableListener() = default;
    virtual void tableNotification(zekTable* table) {}
    virtual void rowNotification(zekTable* table, std::int64_t row) {}
    virtual void secondRowNotification(zekTable* table, std::int64_t row) {}
    // A cell of a button column was pressed; row is the pressed row, columnName the button column's.
    virtual void buttonCellPressed(zekTable* table, std::int64_t row, const zekString& columnName) {}
};
