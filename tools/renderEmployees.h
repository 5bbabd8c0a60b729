#pragma once

#include <string>

class RenderedProgram;

// Each group of the employee screens (tools/render_employees_*.cpp) adds its painter when the
// program starts; render-employees runs them in name order, each over the same fresh database
// with the administrator logged in, and fails when one does.
using EmployeeScreenPainter = bool (*)(RenderedProgram& program, const std::string& folder);
bool addEmployeeScreenPainter(const char* name, EmployeeScreenPainter painter);
