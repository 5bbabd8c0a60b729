#pragma once

#include "foundation/zekColor.h"
#include "foundation/zekString.h"

// The colour theme of the process: one of six built-in palettes chosen by name, or a palette
// derived from one "r,g,b" base colour. Every default colour of the framework comes from here;
// each getter returns a fresh value, so a theme change shows in every colour asked for later.
// Used on the user-interface thread only.

// Built-in names ("taupe", "silver", "white", "green", "blue", "flat", any letter case) choose
// their palette; any other text is tried as an "r,g,b" base colour; anything else gives taupe.
void setColorTheme(const zekString& name);
// Derives and stores a custom palette from an "r,g,b" text; false, and nothing changed, when the
// text is not such a colour. Does not switch to the custom palette by itself.
bool buildCustomPalette(const zekString& text);

// The theme name is only stored and read back (the theme selector preselects it); the colours
// follow the theme chosen by setColorTheme.
void setThemeName(const zekString& name);
zekString getThemeName();

// 1 taupe, 2 silver, 3 white, 5 green, 6 blue, 7 flat, -1 custom.
int colorThemeNumber();
bool hasCustomPalette();
bool isFlatTheme();

// White on a dark colour, black on a light one.
zekColor contrastTextColor(int red, int green, int blue);

zekColor paletteFaceColor();
zekColor paletteTextColor();
zekColor paletteControlBackgroundColor();
zekColor paletteControlTextColor();
zekColor palettePanelColor();
zekColor palettePanelTextColor();
zekColor paletteHighlightColor();
zekColor paletteHighlightTextColor();
zekColor paletteLightFaceColor();
zekColor paletteGrayColor();
zekColor paletteCaptionColor();
zekColor paletteCaptionTextColor();
zekColor paletteHeaderColor();
zekColor themeEditTextColor();
zekColor paletteButtonTextColor();
zekColor paletteAltFaceColor();
zekColor paletteFieldBackgroundColor(bool enabled);
zekColor paletteEnabledTextColor(bool enabled);

// The theme file "AppTheme.ini" in the data folder: section "Theme" with "DefaultColor" (the
// theme applied at start-up) and "AvailableColors" (the choices offered, never read back).
zekString themeFilePath(const zekString& dataFolder);
// Start-up: applies the file's "DefaultColor" (an empty name when the key is missing, which
// gives taupe). A file that cannot be read is written anew with the two default keys and the
// colours are left as they are. Either way the name ("taupe" for a new file) becomes the theme
// name and is returned.
zekString loadThemeFile(const zekString& path);
// Rewrites the file with exactly the two keys, "DefaultColor" being the given name; true when
// written. The caller applies the theme.
bool saveThemeFile(const zekString& path, const zekString& defaultColor);
