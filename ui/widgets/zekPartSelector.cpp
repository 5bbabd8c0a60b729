/*
 * Paints three equal parts with their arrow buttons and turns mouse, wheel and key input into
 * changePart calls. What a part shows and how it changes is left to the subclass through partText
 * and changePart. Painting also records the rectangles of parts and arrows, and the mouse handlers
 * test against these, so a hit refers to the last layout painted. Presses, keys and focus share
 * selectedPart, while the wheel acts on the part under the pointer and leaves the selection alone.
 */
#include "ui/widgets/zekPartSelector.h"

#include "ui/windowing/zekDrawable.h"

#include <algorithm>

zekPartSelector::zekPartSelector() = default;

zekPartSelector::~zekPartSelector() = default;

void zekPartSelector::paint(zekDrawable* drawable, const zekRect& rect) {
    if (drawable == nullptr || !isRepaintEnabled()) return;
    drawable->fillFace(rect);
    if (!isVisible() || rect.width == 0 || rect.height == 0) return;

    // For a picker of 100 by 21 at 0,0 a part is 33 wide and the last pixel column stays plain
    // background. The arrows of part 0 take the columns 20 to 32, the up arrow the rows 0 to 9 and
    // the down arrow 11 to 20. Parts narrower than 13 give their whole width to the arrows.
    const int partWidth = rect.width / 3;
    const int half = rect.height / 2;
    for (int i = 0; i < 3; ++i) {
        areas[i] = zekRect(rect.x + i * partWidth, rect.y, partWidth, rect.height);
        const int arrowWidth = partWidth < 13 ? partWidth : 13;
        const int arrowX = areas[i].right() - arrowWidth + 1;
        ups[i] = zekRect(arrowX, rect.y, arrowWidth, half);
        downs[i] = zekRect(arrowX, areas[i].bottom() - half + 1, arrowWidth, half);
    }

    const zekColor background = getBackgroundColor();
    const zekColor foreground = getForegroundColor();
    drawable->fillRect(rect, background);
    drawable->setTextColor(foreground);
    const bool focused = hasFocus();
    for (int i = 0; i < 3; ++i) {
        if (focused && i == selectedPart) {
            drawable->fillGradient(areas[i], themeHighlightColor(), themeHighlightColor());
            drawable->setTextColor(themeHighlightTextColor());
        } else {
            drawable->fillGradient(areas[i], background, background);
            drawable->setTextColor(foreground);
        }
        drawable->drawText(u" " + partText(i), areas[i], 0, 1, 1);
        if (i < 2) drawable->drawLine(areas[i].right(), areas[i].y, areas[i].right(), areas[i].bottom() + 1);
    }
    for (int i = 0; i < 3; ++i) {
        drawable->drawUpArrowButton(ups[i], 1, 0);
        drawable->drawDownArrowButton(downs[i], 1, 0);
    }
    drawable->drawGrayBorder(rect);
}

int zekPartSelector::partAt(int px, int py) const {
    for (int i = 0; i < 3; ++i)
        if (areas[i].contains(px, py)) return i;
    return -1;
}

void zekPartSelector::onMousePressed(MouseEvent& event) {
    requestFocus(this);
    const int part = partAt(event.x, event.y);
    if (part < 0) return;
    // Set after the focus request, because gaining the focus puts the selection back to the first
    // part.
    selectedPart = part;
    // A disabled picker still moves its selection, but its arrows change nothing.
    if (isEnabled()) {
        if (ups[part].contains(event.x, event.y))
            changePart(part, Change::ArrowUp);
        else if (downs[part].contains(event.x, event.y))
            changePart(part, Change::ArrowDown);
    }
    repaint();
}

void zekPartSelector::onDoubleClick(MouseEvent& event) {
    onMousePressed(event);
}

void zekPartSelector::onMouseWheel(MouseEvent& event) {
    if (event.wheelDelta == 0) return;
    int px = 0;
    int py = 0;
    getCursorPos(px, py);
    const int part = partAt(px, py);
    if (part < 0) return;
    // Turning away from the user moves the value down, whatever the size of the turn.
    changePart(part, event.wheelDelta > 0 ? Change::KeyDown : Change::KeyUp);
    repaint();
}

int zekPartSelector::keyChange(Change change) {
    if (selectedPart < 0 || selectedPart > 2) return 0;
    changePart(selectedPart, change);
    repaint();
    return 1;
}

int zekPartSelector::onUp(KeyEvent&) {
    return keyChange(Change::KeyUp);
}

int zekPartSelector::onDown(KeyEvent&) {
    return keyChange(Change::KeyDown);
}

int zekPartSelector::onPageUp(KeyEvent&) {
    return keyChange(Change::PageUp);
}

int zekPartSelector::onPageDown(KeyEvent&) {
    return keyChange(Change::PageDown);
}

int zekPartSelector::onLeft(KeyEvent&) {
    // Wraps round: from the first part, or from none, it goes to the last.
    selectedPart = selectedPart <= 0 ? 2 : selectedPart - 1;
    repaint();
    return 1;
}

int zekPartSelector::onRight(KeyEvent&) {
    selectedPart = selectedPart < 0 || selectedPart >= 2 ? 0 : selectedPart + 1;
    repaint();
    return 1;
}

int zekPartSelector::onTab(KeyEvent& event) {
    // Unlike the left and right keys, Tab does not wrap. At the outer part it answers 0 and keeps
    // the selection, reporting the key as not used.
    if (event.shift != 0) {
        if (selectedPart <= 0) return 0;
        --selectedPart;
    } else {
        if (selectedPart >= 2) return 0;
        selectedPart = selectedPart < 0 ? 0 : selectedPart + 1;
    }
    repaint();
    return 1;
}

void zekPartSelector::onFocusGained(FocusEvent&) {
    selectedPart = 0;
    repaint();
}

void zekPartSelector::onFocusLost(FocusEvent&) {
    // The selection is kept; the highlight goes because paint also asks for the focus.
    repaint();
}
