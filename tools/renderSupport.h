#pragma once

#include <string>

class zekComponent;
class zekDialog;

// What the render tools share: each paints screens onto off-screen images, one PNG each, so
// that a person can look them over after a change.

// Switches the on-screen keyboard buttons off, as the running program's main frame does, and
// selects the colour theme of the second argument ("taupe" without one). Answers the output
// folder of the first argument, or defaultFolder when it is missing; false after the usage line
// when there is neither.
bool startRendering(int argc, char** argv, const char* usage, std::string& folder,
                    const char* defaultFolder = nullptr);

// Paints the component as a window of that size paints its content panel and writes the PNG.
// The first paint lays the cells out, the second draws what depends on their sizes.
bool renderToPng(zekComponent& component, int width, int height, const std::string& path);

// A dialog's content at the dialog's size; open builds it first, as its opener's modal loop does.
bool renderDialog(zekDialog& dialog, const std::string& path, bool open = true);
