#pragma once

#include "tools/screenPainters.h"

// The restaurant, salon, cellular and rental screens' painters (tools/render_modules_*.cpp).
inline bool addModulesScreenPainter(const char* name, ScreenPainter painter) {
    return addScreenPainter(name, painter);
}
