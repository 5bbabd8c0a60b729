#pragma once

#include "foundation/zekString.h"

#include <initializer_list>

class zekActionHandler;
class zekButton;
class zekTablePanel;

// What the category, department, supplier and purchase order screens share in building themselves.

// A button with its caption and its image from the images folder.
struct PurchasingButton {
    zekButton* button;
    zekString caption;
    const char16_t* image;
};
void setUpPurchasingButtons(zekActionHandler* handler, std::initializer_list<PurchasingButton> buttons);

// Margins of 20 and the columns in pixels (zekTablePanel::FILL for the one that fills).
void layOutColumns(zekTablePanel* content, std::initializer_list<int> columns);
