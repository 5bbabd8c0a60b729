#pragma once

#include "foundation/zekString.h"

#include <initializer_list>

class zekActionHandler;
class zekButton;

// One button of a screen: its caption and the image file of the images folder (null for none).
// Every screen subsystem builds its buttons through this.
struct ImageButton {
    zekButton* button;
    zekString text;
    const char16_t* image;
};

// Captions the buttons, gives them their images and the handler of their presses.
void setUpImageButtons(zekActionHandler* handler, std::initializer_list<ImageButton> buttons);
