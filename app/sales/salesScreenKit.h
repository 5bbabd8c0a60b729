#pragma once

#include "app/shell/imageButtons.h"
#include "foundation/zekString.h"

#include <initializer_list>

class zekActionHandler;
class zekButton;
class zekButtonMenu;
class zekComponent;
class zekDialog;

// What the sales screens share in building themselves.

// Alignment codes of labels, fields and drawn text.
inline constexpr int kAlignLeft = 0;
inline constexpr int kAlignRight = 2;
inline constexpr int kAlignCentred = 4;
inline constexpr int kArrowCursor = 0;
inline constexpr int kWaitCursor = 4;

// A file of the images folder.
zekString salesImagePath(const zekString& file);

// A dialog whose body fills the window above a "Close" button at the bottom right (margins 20).
void layOutBodyAndClose(zekDialog& dialog, zekComponent& body, zekButton& closeButton);

// One item of a side command menu; a null caption is a separator.
struct CommandMenuItem {
    int id;
    const char16_t* caption;
};

// A side command menu: items 40 high in the theme's panel colours, reporting to the handler.
void fillCommandMenu(zekButtonMenu& menu, zekActionHandler* handler,
                     std::initializer_list<CommandMenuItem> items);
