#pragma once

#include "tools/screenPainters.h"

// The employee, time clock and payroll screens' painters (tools/render_employees_*.cpp).
using EmployeeScreenPainter = ScreenPainter;
inline bool addEmployeeScreenPainter(const char* name, EmployeeScreenPainter painter) {
    return addScreenPainter(name, painter);
}
