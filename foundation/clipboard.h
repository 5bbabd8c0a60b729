#pragma once

#include "foundation/zekString.h"

// Text exchange with the desktop clipboard (defined in GtkClipboard.cpp, library
// zek_foundation_gtk; GTK must have been initialised).

// 0 without touching the clipboard when the text is empty or there is no display; else 1 once
// the clipboard holds the text.
int copyToClipboard(const zekString& text);
// 1 and the clipboard's text in result; 0 with result unchanged when the clipboard offers no text.
int pasteFromClipboard(zekString& result);
