#pragma once

#include "ui/windowing/INativeWindow.h"

#include <cstdint>

class zekWindow;

// The one window procedure of frames and dialogs: finds the zekWindow of the native window (its
// user data) and turns the message into a call of a fixed operation of that window. Answers true
// when the message was handled; false lets the native layer apply its default (a key the table
// does not name reaches the platform's own handling).
bool windowProcedure(INativeWindow& native, const NativeMessage& message);

// ---- Framework key codes ----
namespace zekKey {
inline constexpr int Backspace = 8;
inline constexpr int Tab = 9;
inline constexpr int Enter = 13;
inline constexpr int Escape = 27;
inline constexpr int PageUp = 33;
inline constexpr int PageDown = 34;
inline constexpr int End = 35;
inline constexpr int Home = 36;
inline constexpr int Left = 37;
inline constexpr int Up = 38;
inline constexpr int Right = 39;
inline constexpr int Down = 40;
inline constexpr int Insert = 45;
inline constexpr int Delete = 46;
inline constexpr int F1 = 112;
inline constexpr int F12 = 123;
} // namespace zekKey

// ---- Translation tables of the native layer (pure; no display needed) ----

// The framework key code of a GDK key value: the keys of the key table, letters and digits as
// their upper-case codes; 0 for any other key.
int keyCodeFromKeyval(unsigned keyval);

struct NativeModifiers {
    bool ctrl = false;
    bool shift = false;
    bool alt = false;
    bool leftButton = false;
    bool rightButton = false;
};
// The modifiers and held buttons of a GDK event state.
NativeModifiers modifiersFromState(unsigned state);

// The character unit that a key produces besides what the input method commits: the control
// units of Backspace, Tab, Enter and Escape, and the unit of Ctrl+letter (Ctrl+A is 1). 0 when
// the key gives none.
int controlCharForKey(int keyCode, bool ctrl);

// The wheel delta of one GDK scroll step by direction (0 up, 1 down); 0 for sideways.
int wheelDeltaFromScrollDirection(int direction);

// The cursor name (CSS names, as GDK knows them) of a cursor kind.
const char* cursorNameForKind(int kind);

// Turns GDK's presses into the order the framework expects for a double click: down, up,
// double click, up. GDK reports the second press of a double click as a press and then a
// double-press as well; the sequencer decides at each press with the same time and distance
// rule, so that GDK's own double-press events can simply be dropped.
class ClickSequencer {
public:
    enum class Click { Press, DoubleClick };

    void setLimits(int doubleClickTimeMs, int doubleClickDistance);
    Click press(int button, std::uint32_t timeMs, int px, int py);
    // Forgets the last press: the next one is a plain press.
    void reset();

private:
    int m_time = 400;
    int m_distance = 5;
    bool m_armed = false;
    int m_button = 0;
    std::uint32_t m_lastTime = 0;
    int m_lastX = 0;
    int m_lastY = 0;
};

// ---- Global shortcuts ----

// Ctrl+Shift+F12 opens the database export dialog owned by the window that received the key.
// The dialogs layer installs the opener; without one the shortcut does nothing.
using DatabaseExportOpener = void (*)(zekWindow* owner);
void setDatabaseExportOpener(DatabaseExportOpener opener);

// The text of the about box (Ctrl+Shift+H), titled "Dravix".
zekString aboutBoxText();
