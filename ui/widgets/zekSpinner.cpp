/*
 * Shows a number as text between two arrow buttons and changes it by steps or by typed digits.
 * Arrow presses, the timers of a held arrow, the wheel and the up and down keys go through stepUp
 * and stepDown, which end in setNumber, where the text is stored, the change event fired and the
 * window marked modified. Typing and deleting alter the text and repaint without that event. The
 * text is the state: each step reads its number back from it.
 */
#include "ui/widgets/zekSpinner.h"

#include "foundation/textRoutines.h"
#include "ui/windowing/zekDrawable.h"
#include "ui/windowing/zekWindow.h"

#include <algorithm>

namespace {

constexpr int kRepeatMs = 200;

} // namespace

zekSpinner::zekSpinner() {
    className = u"zekSpinner";
    increaseTimer.setId(kIncreaseTimerId);
    decreaseTimer.setId(kDecreaseTimerId);
}

zekSpinner::~zekSpinner() {
    // The timers were started with this object as their target, so they must not outlive it.
    increaseTimer.stop();
    decreaseTimer.stop();
}

void zekSpinner::paint(zekDrawable* drawable, const zekRect& rect) {
    if (drawable == nullptr) return;
    drawable->fillFace(rect);
    if (!isVisible() || rect.width == 0 || rect.height == 0) return;
    // Mouse presses are tested against these stored rectangles, so they match what was last drawn.
    decreaseArrow = zekRect(rect.x, rect.y, 18, rect.height);
    increaseArrow = zekRect(rect.right() - 17, rect.y, 18, rect.height);
    const int areaX = decreaseArrow.right() + 2;
    const zekRect area(areaX, rect.y, increaseArrow.x - 3 - areaX + 1, rect.height);

    drawable->setFont(u"Arial", 10, 0, 0, 0);
    drawable->fillFieldBackground(rect, isEnabled() ? 1 : 0);
    const zekColor ink = themeEnabledTextColor(isEnabled());
    drawable->setTextColor(ink);
    drawable->drawText(numberText, area, 4, 1, 1);

    if (isEnabled() && hasFocus()) {
        int caretX = area.x + area.width / 2;
        if (numberText.length() > 0) {
            const int textLeft = area.x + (area.width - drawable->getTextWidth(numberText)) / 2;
            // The caret can lie past the end, as after a step from 10 to 9 with the caret at 2;
            // drawing clamps a copy and leaves the field alone.
            const int shown = std::clamp(caret, 0, numberText.length());
            caretX = textLeft + drawable->getTextWidth(numberText.left(shown));
        }
        caretX = std::min(caretX, area.right());
        drawable->drawLineColored(caretX, area.y + 2, caretX, area.bottom() - 3 + 1, ink);
    }

    drawable->drawLeftArrowButton(decreaseArrow, 1);
    drawable->drawRightArrowButton(increaseArrow, 1);
    int px = 0;
    int py = 0;
    getCursorPos(px, py);
    // The pressed frame depends on where the cursor is, which is why every mouse move repaints.
    if (decreaseHeld && decreaseArrow.contains(px, py))
        drawable->drawButtonFrame(decreaseArrow, 0, zekString(), 4);
    if (increaseHeld && increaseArrow.contains(px, py))
        drawable->drawButtonFrame(increaseArrow, 0, zekString(), 4);
    drawable->drawGrayBorder(rect);
}

void zekSpinner::onMousePressed(MouseEvent& event) {
    requestFocus(this);
    increaseHeld = 0;
    decreaseHeld = 0;
    if (!isEnabled()) return;
    if (increaseArrow.contains(event.x, event.y)) {
        increaseHeld = 1;
        // The first step comes at once; the timer adds the repeats until the release stops it.
        stepUp();
        increaseTimer.start(this, kRepeatMs, 0);
    } else if (decreaseArrow.contains(event.x, event.y)) {
        decreaseHeld = 1;
        stepDown();
        decreaseTimer.start(this, kRepeatMs, 0);
    }
}

void zekSpinner::onMouseReleased(MouseEvent&) {
    increaseHeld = 0;
    decreaseHeld = 0;
    increaseTimer.stop();
    decreaseTimer.stop();
    repaint();
}

void zekSpinner::onDoubleClick(MouseEvent& event) {
    // Counts the second click as a full press and release, so it steps once and does not repeat.
    onMousePressed(event);
    onMouseReleased(event);
}

void zekSpinner::onMouseMoved(MouseEvent&) {
    repaint();
}

void zekSpinner::onMouseWheel(MouseEvent& event) {
    wheelRemainder += event.wheelDelta;
    // Small deltas add up across events: three of 50 make 150, giving one step and a remainder of
    // 30. Division truncates toward zero, so -150 gives -1 and -30, and just one of the loops
    // runs.
    const int steps = wheelRemainder / 120;
    wheelRemainder %= 120;
    if (steps == 0) return;
    setRepaintEnabled(0);
    for (int i = 0; i < steps; ++i) stepUp();
    for (int i = 0; i < -steps; ++i) stepDown();
    setRepaintEnabled(1);
}

void zekSpinner::timerFired(std::int64_t timerId) {
    if (!isEnabled()) return;
    if (timerId == kIncreaseTimerId)
        stepUp();
    else if (timerId == kDecreaseTimerId)
        stepDown();
}

void zekSpinner::clampCaret() {
    caret = std::clamp(caret, 0, numberText.length());
}

int zekSpinner::onChar(KeyEvent& event) {
    if (!typing() || !editable || !isDigitChar(event.keyChar)) return 0;
    if (caret < 0) caret = 0;
    // A digit overwrites the one at the caret and is appended only at the end.
    if (caret < numberText.length())
        numberText.setCharAt(caret, event.keyChar);
    else
        numberText.appendChar(event.keyChar);
    ++caret;
    // Digits are dropped from the end until the number fits: with a maximum of 50, typing 9 at the
    // start of 12 gives 92, then 9. The test against 0 stops the loop from erasing a zero when the
    // maximum is negative.
    while (numberText.length() > 0 && numberText.toLong() > 0 && numberText.toLong() > maximum)
        numberText.removeCharAt(numberText.length() - 1);
    if (caret > numberText.length()) caret = numberText.length();
    repaint();
    return 1;
}

int zekSpinner::onUp(KeyEvent&) {
    stepUp();
    return 1;
}

int zekSpinner::onDown(KeyEvent&) {
    stepDown();
    return 1;
}

int zekSpinner::onLeft(KeyEvent&) {
    if (!typing()) return 0;
    caret = std::clamp(caret - 1, 0, numberText.length());
    repaint();
    return 1;
}

int zekSpinner::onRight(KeyEvent&) {
    if (!typing()) return 0;
    caret = std::clamp(caret + 1, 0, numberText.length());
    repaint();
    return 1;
}

int zekSpinner::onBackspace(KeyEvent&) {
    if (!typing() || !editable) return 0;
    clampCaret();
    // Nothing to remove, yet the key still counts as handled.
    if (caret == 0) return 1;
    numberText.removeCharAt(caret - 1);
    --caret;
    repaint();
    return 1;
}

int zekSpinner::onDelete(KeyEvent&) {
    if (!typing() || !editable) return 0;
    clampCaret();
    if (caret == numberText.length()) return 1;
    numberText.removeCharAt(caret);
    repaint();
    return 1;
}

void zekSpinner::onFocusGained(FocusEvent&) {
    repaint();
}

void zekSpinner::onFocusLost(FocusEvent&) {
    repaint();
}

// The current number is not moved into the new range.
void zekSpinner::setRange(int low, int high, int amount) {
    minimum = low;
    maximum = high;
    step = amount;
    repaint();
}

void zekSpinner::setText(const zekString& text) {
    setNumber(text.toLong());
}

zekString& zekSpinner::getText(zekString& out) const {
    out = numberText;
    return out;
}

void zekSpinner::setNumber(long number) {
    // An equal number ends here, with no event and no modified mark.
    if (numberText.toLong() == number) return;
    numberText = zekString::fromLong(number);
    repaint();
    ChangeEvent event;
    event.setId(id);
    event.setSourceId(id);
    event.newText = numberText;
    // The text is already stored, so a listener that reads it back gets the new number. The event
    // is a local, so its pointer must not be kept.
    fireDataChangeEvent(&event);
    if (zekWindow* w = getWindow()) w->setModified(1);
}

// The last step is cut short at the limit: from 95 by 10 with a maximum of 100 it lands on 100.
void zekSpinner::stepUp() {
    const long n = numberText.toLong();
    if (n >= maximum) return;
    // 64-bit so that a large step cannot wrap past the maximum.
    const long long next = static_cast<long long>(n) + step;
    setNumber(next > maximum ? maximum : static_cast<long>(next));
}

void zekSpinner::stepDown() {
    const long n = numberText.toLong();
    if (minimum >= n) return;
    const long long next = static_cast<long long>(n) - step;
    setNumber(next < minimum ? minimum : static_cast<long>(next));
}

// Governs typing, backspace and delete only; arrows, wheel and the up and down keys still step.
void zekSpinner::setEditable(int flag) {
    editable = flag;
}
