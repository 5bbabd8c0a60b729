#pragma once

#include "foundation/zekString.h"

#include <initializer_list>

class zekActionHandler;
class zekButton;

// One button of a screen: its caption and the image file of the images folder (null for none).
struct ImageButton {
    zekButton* button;
    const char16_t* text;
    const char16_t* image;
};

// Captions the buttons, gives them their images and the handler of their presses.
void setUpImageButtons(zekActionHandler* handler, std::initializer_list<ImageButton> buttons);
