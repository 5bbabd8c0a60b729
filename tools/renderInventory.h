#pragma once

#include "tools/screenPainters.h"

// The inventory and purchasing screens' painters (tools/render_inventory_*.cpp).
inline bool addInventoryScreenPainter(const char* name, ScreenPainter painter) {
    return addScreenPainter(name, painter);
}
