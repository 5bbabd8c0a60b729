#pragma once

#include "app/shell/imageButtons.h"
#include "foundation/zekString.h"

#include <initializer_list>

class zekActionHandler;
class zekButton;
class zekTablePanel;

// What the category, department, supplier and purchase order screens share in building themselves.

// Margins of 20 and the columns in pixels (zekTablePanel::FILL for the one that fills).
void layOutColumns(zekTablePanel* content, std::initializer_list<int> columns);
