#pragma once

#include "tools/screenPainters.h"

// The sales and payment screens' painters (tools/render_sales_*.cpp).
inline bool addSalesScreenPainter(const char* name, ScreenPainter painter) {
    return addScreenPainter(name, painter);
}
