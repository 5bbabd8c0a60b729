// The GDK side of the window procedure's tables: key values, modifier bits and scroll directions.
// Only constants of GDK's headers are used, so the tables work without a display.
#include "ui/windowing/windowProc.h"

#include <gdk/gdk.h>

int keyCodeFromKeyval(unsigned keyval) {
    if (keyval >= GDK_KEY_a && keyval <= GDK_KEY_z) return static_cast<int>(keyval - GDK_KEY_a) + 'A';
    if (keyval >= GDK_KEY_A && keyval <= GDK_KEY_Z) return static_cast<int>(keyval - GDK_KEY_A) + 'A';
    if (keyval >= GDK_KEY_0 && keyval <= GDK_KEY_9) return static_cast<int>(keyval - GDK_KEY_0) + '0';
    if (keyval >= GDK_KEY_F1 && keyval <= GDK_KEY_F12)
        return static_cast<int>(keyval - GDK_KEY_F1) + zekKey::F1;
    switch (keyval) {
    case GDK_KEY_BackSpace:
        return zekKey::Backspace;
    case GDK_KEY_Tab:
    case GDK_KEY_ISO_Left_Tab: // Shift+Tab
    case GDK_KEY_KP_Tab:
        return zekKey::Tab;
    case GDK_KEY_Return:
    case GDK_KEY_KP_Enter:
    case GDK_KEY_ISO_Enter:
        return zekKey::Enter;
    case GDK_KEY_Escape:
        return zekKey::Escape;
    case GDK_KEY_Page_Up:
    case GDK_KEY_KP_Page_Up:
        return zekKey::PageUp;
    case GDK_KEY_Page_Down:
    case GDK_KEY_KP_Page_Down:
        return zekKey::PageDown;
    case GDK_KEY_End:
    case GDK_KEY_KP_End:
        return zekKey::End;
    case GDK_KEY_Home:
    case GDK_KEY_KP_Home:
        return zekKey::Home;
    case GDK_KEY_Left:
    case GDK_KEY_KP_Left:
        return zekKey::Left;
    case GDK_KEY_Up:
    case GDK_KEY_KP_Up:
        return zekKey::Up;
    case GDK_KEY_Right:
    case GDK_KEY_KP_Right:
        return zekKey::Right;
    case GDK_KEY_Down:
    case GDK_KEY_KP_Down:
        return zekKey::Down;
    case GDK_KEY_Insert:
    case GDK_KEY_KP_Insert:
        return zekKey::Insert;
    case GDK_KEY_Delete:
    case GDK_KEY_KP_Delete:
        return zekKey::Delete;
    default:
        return 0;
    }
}

NativeModifiers modifiersFromState(unsigned state) {
    NativeModifiers modifiers;
    modifiers.ctrl = (state & GDK_CONTROL_MASK) != 0;
    modifiers.shift = (state & GDK_SHIFT_MASK) != 0;
    modifiers.alt = (state & GDK_MOD1_MASK) != 0;
    modifiers.leftButton = (state & GDK_BUTTON1_MASK) != 0;
    modifiers.rightButton = (state & GDK_BUTTON3_MASK) != 0;
    return modifiers;
}

int controlCharForKey(int keyCode, bool ctrl) {
    if (ctrl && keyCode >= 'A' && keyCode <= 'Z') return keyCode - 64;
    switch (keyCode) {
    case zekKey::Backspace:
        return ctrl ? 127 : 8;
    case zekKey::Tab:
        return ctrl ? 0 : 9;
    case zekKey::Enter:
        return ctrl ? 10 : 13;
    case zekKey::Escape:
        return 27;
    default:
        return 0;
    }
}

int wheelDeltaFromScrollDirection(int direction) {
    switch (direction) {
    case GDK_SCROLL_UP:
        return 120;
    case GDK_SCROLL_DOWN:
        return -120;
    default:
        return 0;
    }
}
