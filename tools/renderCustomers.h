#pragma once

#include "tools/screenPainters.h"

// The customer screens' painters (tools/render_customers_*.cpp).
inline bool addCustomersScreenPainter(const char* name, ScreenPainter painter) {
    return addScreenPainter(name, painter);
}
