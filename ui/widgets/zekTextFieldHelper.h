#pragma once

#include "foundation/zekPoint.h"
#include "foundation/zekRect.h"
#include "foundation/zekString.h"

class zekComponent;
class zekDrawable;

// The one-line editing engine of inputs that keep their own text (the masked field, the cell
// editor of the editable list): caret, selection, horizontal scroll, input kind with its mask
// and decimal places, keys, mouse and painting. The host passes its text to every call. Each
// handler answers 1 when the host must repaint (and, after an edit, report the change), 0 when
// nothing happened. Shift, Ctrl and the left button are read from the platform at the moment of
// the call, not from the event. User-interface thread only.
class zekTextFieldHelper {
public:
    // Input kinds; the on-screen keyboard uses the same numbers as its modes.
    static constexpr int kTextKind = 1;
    static constexpr int kMaskKind = 3;
    static constexpr int kDecimalKind = 6;
    static constexpr int kEmailKind = 14;
    static constexpr int kTelephoneKind = 16;

    // Commands of the right-button menu.
    static constexpr int kCopyCommand = 2024;
    static constexpr int kCutCommand = 2025;
    static constexpr int kPasteCommand = 2026;

    zekTextFieldHelper();
    virtual ~zekTextFieldHelper();

    // ---- Kind ----
    void setTextKind();
    void setMask(const zekString& mask);
    // The application's telephone mask.
    void setTelephoneKind();
    void setDecimalPlaces(int places);
    void setEmailKind();
    int getKind() const { return kind; }
    // Mask and telephone kinds.
    bool isMaskKind() const { return kind == kMaskKind || kind == kTelephoneKind; }
    bool isDecimalKind() const { return kind == kDecimalKind; }
    bool isTelephoneKind() const { return kind == kTelephoneKind; }
    bool isEmailKind() const { return kind == kEmailKind; }
    zekString getMask() const { return mask; }
    int getDecimalPlaces() const { return decimalPlaces; }
    // The largest value the on-screen keyboard accepts for a decimal field.
    double getMaximumValue() const { return 99999999; }

    // ---- Focus ----
    void onFocusGained();
    void onFocusLost();

    // ---- Keys ----
    int onLeft(zekString& text);
    int onRight(zekString& text);
    int onHome(zekString& text);
    int onEnd(zekString& text);
    int onBackspace(zekString& text);
    int onDelete(zekString& text);
    // Ctrl copies the whole text, Shift pastes.
    int onInsert(zekString& text);
    int onChar(zekString& text, char16_t unit);
    int paste(zekString& text);
    void deleteSelection(zekString& text);

    // ---- Mouse ----
    int onMousePressed(const zekPoint& point, zekString& text, zekComponent* host);
    int onMouseMoved(const zekPoint& point, zekString& text, zekComponent* host);
    int onMouseReleased();
    // The Copy / Paste / Cut menu at the screen point over the main window.
    int onRightPressed(const zekPoint& screenPoint, zekString& text, zekComponent* host);

    // The text without the mask's literals; in the masked kinds the host's text is reduced to it.
    zekString getValue(zekString& text);

    // ---- Painting ----
    void paint(zekDrawable* drawable, const zekRect& rect, zekString& text, int focused, zekComponent* host);
    // Brings the text of the masked kinds into the mask's layout.
    void layoutForDisplay(zekString& text);
    int caretIndexAt(zekDrawable* drawable, int clickX, int areaX, const zekString& text);
    int scrollStartForCaret(zekDrawable* drawable, const zekRect& area, const zekString& text);
    int paintFocused(zekDrawable* drawable, const zekRect& area, const zekString& text, int focused,
                     zekComponent* host);

    // ---- State, for hosts and tests ----
    int getCaret() const { return caret; }
    void setCaret(int position) { caret = position; }
    int getScrollStart() const { return scrollStart; }
    int getLastVisible() const { return lastVisible; }
    int getSelectionStart() const { return selectionStart; }
    int getSelectionEnd() const { return selectionEnd; }
    int isSelectionActive() const { return selectionActive; }
    int isSelectAll() const { return selectAll; }
    void select(int start, int end);
    const zekRect& getTextRect() const { return textRect; }

private:
    static bool shiftDown();
    static bool ctrlDown();
    static bool leftButtonDown();
    void clampCaret(const zekString& text);
    void clearSelection();
    void selectAnchorToCaret();
    void insertAtCaret(zekString& text, char16_t unit);
    // The decimal and e-mail rules for a character typed at the position; other kinds take it.
    bool typingAccepts(const zekString& text, int at, char16_t unit) const;
    // Whether typing the pasted text at the position would take every character of it: in the
    // decimal and e-mail kinds a paste goes in whole or not at all.
    bool typingWouldInsert(zekString text, int at, const zekString& pasted) const;
    // Where a click at the index puts the caret in the masked kinds: the nearest digit or
    // character position at or before it, never past the first one still free.
    int maskPositionAtOrBefore(const zekString& text, int index) const;
    void extendToMask(zekString& text) const;
    zekString emptyLayout() const;
    zekString valueCharacters(const zekString& text) const;
    bool isValueChar(int unit) const;

    zekPoint clickPoint;
    zekRect textRect;
    int scrollNeeded = 0;
    int locate = 0;
    int selectionActive = 0;
    int selectAll = 0;
    int caret = 0;
    int scrollStart = 0;
    int lastVisible = 0;
    int selectionStart = 0;
    int selectionEnd = -1;
    int anchor = 0;
    int kind = kTextKind;
    zekString mask;
    int decimalPlaces = 20;
};
