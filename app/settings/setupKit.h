#pragma once

#include "foundation/zekString.h"

// Alignment codes of labels and grid columns on the settings screens.
inline constexpr int kSetupAlignLeft = 0;
inline constexpr int kSetupAlignRight = 2;
inline constexpr int kSetupAlignCentred = 4;

// The images folder's file of that name.
zekString setupImagePath(const zekString& fileName);

// The text without its leading and trailing blanks.
zekString trimmed(zekString text);
