#pragma once

#include "tools/screenPainters.h"

// The gas station screens' painters (tools/render_gas_*.cpp).
inline bool addGasScreenPainter(const char* name, ScreenPainter painter) {
    return addScreenPainter(name, painter);
}
