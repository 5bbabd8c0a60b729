#pragma once

#include <string>

class RenderedProgram;

// The tools that paint a subsystem's screens (render-employees, render-sales) share one frame:
// each group of screens (tools/render_<tool>_*.cpp) adds its painter when the tool starts, and
// the tool runs them in name order, each over a fresh database of its own with the
// administrator logged in, failing when one does.
using ScreenPainter = bool (*)(RenderedProgram& program, const std::string& folder);
bool addScreenPainter(const char* name, ScreenPainter painter);

// The tool's main: the output folder and theme from the command line, then every painter.
int runScreenPainters(const char* tool, int argc, char** argv);
