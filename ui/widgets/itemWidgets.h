#pragma once

#include "foundation/zekColor.h"
#include "foundation/zekRect.h"
#include "foundation/zekString.h"

class zekComponent;
class zekDrawable;

// Pieces shared by the item widgets (button menu, button grid, icon grid, fulfilment queue).

// Nearly equal back and text colours would make a caption unreadable: the theme's panel colours
// take their place.
void pickItemColors(const zekColor& back, const zekColor& text, zekColor& outBack, zekColor& outText);

// The path when the file exists, else empty: items keep only pictures that are there.
zekString existingFile(const zekString& path);

// The strip above the items: T high with a title, 1 pixel without one.
zekRect titleStripRect(const zekRect& area, const zekString& title, int stripHeight);
// Caption fill, the title centred in the caption text colour and a grey line along the bottom edge.
void drawTitleStrip(zekDrawable* drawable, const zekRect& strip, const zekString& title);

// The click of a menu or grid item: id the item id read as a number (0 when it is none), first
// own text the item id, the event text the caption. Id and caption are copies: the handler may
// change or remove the items.
void fireItemAction(zekComponent& source, zekString itemId, zekString caption);
