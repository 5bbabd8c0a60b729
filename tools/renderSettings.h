#pragma once

#include "tools/screenPainters.h"

// The settings and administration screens' painters (tools/render_settings_*.cpp).
inline bool addSettingsScreenPainter(const char* name, ScreenPainter painter) {
    return addScreenPainter(name, painter);
}
