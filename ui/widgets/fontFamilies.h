#pragma once

#include "foundation/zekString.h"

#include <vector>

// The installed font names offered by the font dialog: sorted without regard to case, one entry
// per name whatever its case, without the vertical "@" variants. Filled on first use and kept for
// the life of the process (tried again while it is empty).
const std::vector<zekString>& getFontFamilies();

// Adds one reported name to a list kept in that order; empty, "@" and repeated names are left out.
void addFontFamilyName(std::vector<zekString>& names, const zekString& name);
