#pragma once

#include "foundation/zekString.h"

#include <vector>

class Modifier;
class zekActionHandler;
class zekButtonGrid;
class zekButtonMenu;

// The selectable category list beside the modifier buttons (2 by 8 a page), both titled and
// reporting to the handler.
void setUpModifierPickers(zekActionHandler* handler, zekButtonMenu& list, const zekString& listTitle,
                          zekButtonGrid& grid, const zekString& gridTitle);
// The modifier categories as items of the list (caption the name, id the key, panel colours).
void loadModifierCategories(zekButtonMenu& list);
// The active modifiers of the category, newest first.
void loadCategoryModifiers(const zekString& categoryId, std::vector<Modifier>& modifiers);
