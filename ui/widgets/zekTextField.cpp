#include "ui/widgets/zekTextField.h"

#include "foundation/clipboard.h"
#include "foundation/themes.h"
#include "ui/windowing/INativeWindow.h"
#include "ui/windowing/dialogServices.h"
#include "ui/windowing/zekApplication.h"
#include "ui/windowing/zekDrawable.h"
#include "ui/windowing/zekPopupMenu.h"
#include "ui/windowing/zekWindow.h"

#include <algorithm>

namespace {

constexpr int kMenuCopy = 1;
constexpr int kMenuPaste = 2;
constexpr int kScrollInterval = 25;

bool leftButtonDown() {
    bool shift = false, ctrl = false, left = false;
    nativePlatform().getKeyState(shift, ctrl, left);
    return left;
}

} // namespace

zekTextField::zekTextField() {
    className = u"zekTextField";
    leftScrollTimer.setId(kLeftScrollTimer);
    rightScrollTimer.setId(kRightScrollTimer);
}

zekTextField::~zekTextField() = default;

void zekTextField::setText(const zekString& value) {
    text = value;
    validationShown = 0;
    repaint();
}

void zekTextField::setPassword(int flag) {
    password = flag ? 1 : 0;
    repaint();
}

void zekTextField::setHint(const zekString& value) {
    hint = value;
    repaint();
}

void zekTextField::setKeyboardButton(int flag) {
    keyboardButton = flag;
    repaint();
}

bool zekTextField::isKeyboardButtonShown() const {
    return keyboardButton != 0 && getApplication().isOnScreenKeyboardEnabled() != 0 && isEnabled();
}

int zekTextField::validate() {
    validationShown = 1;
    if (!isRequired()) return 1;
    zekString trimmed = text;
    if (trimmed.trim().length() > 0) return 1;
    repaint();
    return 0;
}

zekString zekTextField::shownText() const {
    if (!password) return text;
    zekString stars;
    return stars.fill(u'*', text.length());
}

bool zekTextField::showsRequiredHighlight() const {
    return isRequired() && validationShown != 0 && text.length() == 0;
}

void zekTextField::textChanged() {
    ChangeEvent event;
    event.id = id;
    event.sourceId = id;
    event.newText = text;
    fireDataChangeEvent(&event);
}

void zekTextField::select(int start, int end) {
    anchor = start;
    selectionStart = start;
    selectionEnd = end;
    selectionActive = 1;
}

void zekTextField::selectAnchorToCaret() {
    selectionStart = std::min(anchor, caret);
    selectionEnd = std::max(anchor, caret);
}

void zekTextField::locateAt(int px) {
    clickPoint.x = px;
    locate = 1;
    repaint();
}

void zekTextField::stopTimers() {
    leftScrollTimer.stop();
    rightScrollTimer.stop();
}

// ---- Editing ----

int zekTextField::deleteSelection() {
    if (text.length() == 0 || !selectionActive || selectionStart >= selectionEnd) {
        selectionActive = 0;
        return 0;
    }
    const int start = std::max(selectionStart, 0);
    const int end = std::min(selectionEnd, text.length());
    const int oldLastVisible = lastVisible;
    text = text.left(start) + text.substring(end);
    caret = std::clamp(start, 0, text.length());
    selectionActive = 0;
    if (caret <= oldLastVisible) {
        // Keep the view where it was: recompute it as if the caret were still at its old end.
        const int kept = caret;
        caret = std::min(oldLastVisible + 1, text.length());
        scrollNeeded = 1;
        repaint();
        caret = kept;
    }
    repaint();
    return 1;
}

zekString zekTextField::getSelectedText() const {
    if (!selectionActive) return zekString();
    const int start = std::max(selectionStart, 0);
    const int end = std::min(selectionEnd, text.length());
    return start < end ? text.substring(start, end - start) : zekString();
}

void zekTextField::copySelection() {
    // The desktop clipboard is readable by every program: a password never goes there.
    if (password || getWindow() == nullptr) return;
    const zekString selected = getSelectedText();
    if (selected.length() > 0) copyToClipboard(selected);
}

void zekTextField::paste() {
    if (!isEnabled() || getWindow() == nullptr) return;
    zekString clip;
    if (!pasteFromClipboard(clip) || clip.length() == 0) return;
    deleteSelection();
    zekString cleaned;
    for (int i = 0; i < clip.length(); ++i) {
        const char16_t unit = clip.charAt(i);
        if (unit == 9)
            cleaned.append(u"    ");
        else if (unit != 13)
            cleaned.appendChar(unit);
    }
    // Only what fits goes in: cutting the result would drop the text after the caret.
    if (maxLength > 0) cleaned = cleaned.left(std::max(maxLength - text.length(), 0));
    caret = std::clamp(caret, 0, text.length());
    text = text.left(caret) + cleaned + text.substring(caret);
    caret += cleaned.length();
    scrollNeeded = 1;
    repaint();
    textChanged();
}

int zekTextField::onChar(KeyEvent& event) {
    if (!isEnabled()) return 0;
    const char16_t unit = event.keyChar;
    if (event.ctrl && (unit == u'A' || unit == u'a')) {
        if (text.length() == 0) return 1;
        select(0, text.length());
        caret = text.length();
        scrollNeeded = 1;
        repaint();
        textChanged();
        return 1;
    }
    if (event.ctrl && (unit == u'C' || unit == u'c')) {
        copySelection();
        return 1;
    }
    if (event.ctrl && (unit == u'V' || unit == u'v')) {
        paste();
        return 1;
    }
    const zekString before = text;
    deleteSelection();
    if (maxLength > 0 && text.length() >= maxLength) {
        repaint();
        if (!before.equalsNoCase(text)) textChanged();
        return 1;
    }
    caret = std::clamp(caret, 0, text.length());
    const bool atEnd = caret == text.length();
    text.insertCharAt(caret, unit);
    ++caret;
    if (atEnd) {
        scrollNeeded = 1;
    } else if (caret > lastVisible) {
        // Show one character beyond the caret.
        scrollNeeded = 1;
        ++caret;
        repaint();
        --caret;
    }
    repaint();
    textChanged();
    return 1;
}

int zekTextField::onBackspace(KeyEvent&) {
    if (!isEnabled() || text.length() == 0) return 0;
    if (!deleteSelection()) {
        caret = std::min(caret, text.length());
        if (caret <= 0) return 0;
        text.removeCharAt(caret - 1);
        --caret;
        if (scrollStart > 0) scrollNeeded = 1;
        repaint();
    }
    textChanged();
    return 1;
}

int zekTextField::onDelete(KeyEvent&) {
    if (!isEnabled()) return 0;
    if (!deleteSelection()) {
        caret = std::clamp(caret, 0, text.length());
        if (caret < text.length()) text.removeCharAt(caret);
        if (caret >= text.length() && scrollStart > 0) --scrollStart;
    }
    repaint();
    textChanged();
    return 1;
}

int zekTextField::onInsert(KeyEvent& event) {
    if (!isEnabled()) return 0;
    if (event.ctrl)
        copySelection();
    else if (event.shift)
        paste();
    return 1;
}

int zekTextField::onEnter(KeyEvent&) {
    if (!isEnabled() || !isVisible()) return 0;
    ActionEvent action;
    action.id = id;
    action.sourceId = id;
    action.firstText = text;
    fireActionEvent(&action);
    return 1;
}

// ---- Caret keys ----

int zekTextField::onLeft(KeyEvent& event) {
    caret = std::clamp(caret, 0, text.length());
    if (caret == 0) {
        if (!event.shift) selectionActive = 0;
    } else if (event.ctrl) {
        --caret;
        while (caret > 0 && text.charAt(caret) == u' ') --caret;
        while (caret > 0 && text.charAt(caret) != u' ') --caret;
        if (text.charAt(caret) == u' ') ++caret;
        selectionActive = 0;
    } else if (event.shift) {
        if (!selectionActive) select(caret, caret);
        --caret;
        selectAnchorToCaret();
    } else {
        --caret;
        selectionActive = 0;
    }
    if (caret < scrollStart) scrollStart = caret;
    repaint();
    return 1;
}

int zekTextField::onRight(KeyEvent& event) {
    caret = std::clamp(caret, 0, text.length());
    const int length = text.length();
    if (caret == length) {
        if (!event.shift) selectionActive = 0;
    } else if (event.ctrl) {
        while (caret < length && text.charAt(caret) == u' ') ++caret;
        while (caret < length && text.charAt(caret) != u' ') ++caret;
        while (caret < length && text.charAt(caret) == u' ') ++caret;
        selectionActive = 0;
    } else if (event.shift) {
        if (!selectionActive) select(caret, caret);
        ++caret;
        selectAnchorToCaret();
    } else {
        ++caret;
        selectionActive = 0;
    }
    if (caret > lastVisible) scrollNeeded = 1;
    repaint();
    return 1;
}

int zekTextField::onHome(KeyEvent& event) {
    caret = std::clamp(caret, 0, text.length());
    if (caret == 0) return onLeft(event);
    if (event.shift) {
        if (!selectionActive) select(caret, caret);
        caret = 0;
        selectAnchorToCaret();
    } else {
        selectionActive = 0;
    }
    caret = 0;
    scrollStart = 0;
    repaint();
    return 1;
}

int zekTextField::onEnd(KeyEvent& event) {
    caret = std::clamp(caret, 0, text.length());
    if (caret == text.length()) return onRight(event);
    if (event.shift) {
        if (!selectionActive) select(caret, caret);
        caret = text.length();
        selectAnchorToCaret();
    } else {
        selectionActive = 0;
    }
    caret = text.length();
    if (caret > lastVisible) scrollNeeded = 1;
    repaint();
    return 1;
}

// ---- Focus ----

void zekTextField::onFocusGained(FocusEvent&) {
    select(0, text.length());
    caret = text.length();
    scrollNeeded = 1;
    repaint();
}

void zekTextField::onFocusLost(FocusEvent&) {
    selectionActive = 0;
    repaint();
}

// ---- Mouse ----

void zekTextField::openKeyboard() {
    zekString value = text;
    if (!dialogServices().showKeyboard(this, password ? 15 : 1, zekString(), 9, 2, zekString(), value))
        return;
    text = value;
    repaint();
    textChanged();
}

void zekTextField::onMousePressed(MouseEvent& event) {
    requestFocus(this);
    if (isKeyboardButtonShown() && keyboardButtonRect.contains(event.x, event.y)) {
        openKeyboard();
        return;
    }
    const int before = caret;
    clickPoint = zekPoint(event.x, event.y);
    locate = 1;
    repaint();
    if (!event.shift) {
        select(caret, caret);
    } else {
        if (!selectionActive) select(before, before);
        selectAnchorToCaret();
    }
    repaint();
}

void zekTextField::onMouseMoved(MouseEvent& event) {
    if (!selectionActive || !event.leftButton) {
        stopTimers();
        repaint();
        return;
    }
    int px = 0, py = 0;
    getCursorPos(px, py);
    clickPoint.y = py;
    if (px < textRect.x) {
        locateAt(px);
        selectAnchorToCaret();
        repaint();
        leftScrollTimer.start(this, kScrollInterval, 0);
    } else if (px > textRect.x + textRect.width - 1) {
        locateAt(px);
        selectAnchorToCaret();
        repaint();
        rightScrollTimer.start(this, kScrollInterval, 0);
    } else {
        stopTimers();
        locateAt(px);
        selectAnchorToCaret();
        repaint();
    }
}

void zekTextField::onTimer(std::int64_t timerId) {
    if (timerId != kLeftScrollTimer && timerId != kRightScrollTimer) return;
    zekTimer& ticked = timerId == kLeftScrollTimer ? leftScrollTimer : rightScrollTimer;
    if (!leftButtonDown()) {
        ticked.stop();
        return;
    }
    int px = 0, py = 0;
    getCursorPos(px, py);
    const int right = textRect.x + textRect.width - 1;
    if (px >= textRect.x && px <= right) {
        stopTimers();
        return;
    }
    if (timerId == kLeftScrollTimer) {
        if (px >= textRect.x || caret <= 0) {
            ticked.stop();
            return;
        }
        --caret;
        if (caret < scrollStart) scrollStart = caret;
    } else {
        if (px <= right || caret >= text.length()) {
            ticked.stop();
            return;
        }
        ++caret;
        scrollNeeded = 1;
    }
    selectAnchorToCaret();
    repaint();
}

void zekTextField::onMouseReleased(MouseEvent&) {
    stopTimers();
    repaint();
}

void zekTextField::onDoubleClick(MouseEvent& event) {
    requestFocus(this);
    selectionActive = 0;
    if (text.length() == 0) return;
    clickPoint.y = event.y;
    locateAt(event.x);
    const int length = text.length();
    if (caret < length) {
        const bool word = text.isAlphaNumericAt(caret);
        int start = caret;
        while (start > 0 && text.isAlphaNumericAt(start - 1) == word) --start;
        int end = caret;
        while (end < length && text.isAlphaNumericAt(end) == word) ++end;
        select(start, end);
        caret = end;
        if (caret > lastVisible) scrollNeeded = 1;
    } else {
        select(0, length);
        caret = length;
        scrollNeeded = 1;
    }
    repaint();
}

void zekTextField::onRightPressed(MouseEvent& event) {
    zekPopupMenu menu;
    menu.addItem(u"Copy", kMenuCopy, 1);
    if (isEnabled()) menu.addItem(u"Paste", kMenuPaste, 1);
    const int choice = menu.show(event.screenX, event.screenY, getWindow());
    if (choice == kMenuCopy)
        copySelection();
    else if (choice == kMenuPaste)
        paste();
}

// ---- Painting ----

void zekTextField::paint(zekDrawable* drawable, const zekRect& rect) {
    if (drawable == nullptr) return;
    const bool highlight = showsRequiredHighlight();
    drawable->setFont(u"Courier New", 10, 0, 0, 0);
    if (highlight)
        drawable->fillRequiredFieldHighlight(rect);
    else
        drawable->fillFieldBackground(rect, isEnabled() ? 1 : 0);

    const bool button = isKeyboardButtonShown();
    const int rightEdge = rect.x + rect.width;
    keyboardButtonRect =
        button ? zekRect(rightEdge - kKeyboardButtonWidth, rect.y, kKeyboardButtonWidth, rect.height)
               : zekRect(rightEdge, rect.y, 1, 1);
    textRect = zekRect(rect.x + 3, rect.y + 2, keyboardButtonRect.x - rect.x - 2, rect.height - 4);
    const zekString shown = shownText();

    if (!isEnabled()) {
        drawable->setTextColor(themeEnabledTextColor(false));
        drawable->drawText(shown, textRect, alignment, 1, 1);
        drawable->drawGrayBorder(rect);
        return;
    }

    int caretX = textRect.x;
    if (text.length() == 0) {
        if (hint.length() > 0) {
            drawable->setTextColor(highlight ? themeEditTextColor() : zekColor(128, 128, 128));
            drawable->drawText(hint, textRect, 4, 1, 1);
        }
    } else {
        const int length = shown.length();
        if (scrollNeeded) {
            scrollNeeded = 0;
            caret = std::clamp(caret, 0, length);
            int first = caret < length ? caret : caret - 1;
            int leftmost = first + 1;
            for (int i = first; i >= 0; --i) {
                if (drawable->getTextWidth(shown.substring(i, first - i + 1)) > textRect.width) break;
                leftmost = i;
            }
            scrollStart = std::min(leftmost, length - 1);
        } else if (locate) {
            locate = 0;
            scrollStart = std::clamp(scrollStart, 0, length - 1);
            int index = scrollStart;
            while (index < length &&
                   textRect.x +
                           drawable->getTextWidth(shown.substring(scrollStart, index - scrollStart + 1)) -
                           1 <=
                       clickPoint.x)
                ++index;
            caret = index;
        }
        scrollStart = std::clamp(scrollStart, 0, length - 1);
        const int rightLimit = textRect.x + textRect.width - 1;
        int runLength = 0;
        while (scrollStart + runLength < length &&
               textRect.x + drawable->getTextWidth(shown.substring(scrollStart, runLength + 1)) - 1 <=
                   rightLimit)
            ++runLength;
        lastVisible = scrollStart + runLength - 1;
        const zekString run = shown.substring(scrollStart, runLength);
        const int beforeCaret = std::clamp(caret - scrollStart, 0, runLength);
        caretX = textRect.x + drawable->getTextWidth(run.left(beforeCaret));
        const zekColor black = themeEnabledTextColor(true);
        drawable->setTextColor(black);
        const int from = std::max(selectionStart, scrollStart);
        const int to = std::min(selectionEnd - 1, lastVisible);
        if (selectionActive && selectionStart < selectionEnd && from <= to) {
            const zekString before = shown.substring(scrollStart, from - scrollStart);
            const zekString selected = shown.substring(from, to - from + 1);
            const zekString after = shown.substring(to + 1, lastVisible - to);
            const int beforeWidth = drawable->getTextWidth(before);
            const int afterWidth = drawable->getTextWidth(after);
            const zekRect selectedRect(textRect.x + beforeWidth, textRect.y,
                                       drawable->getTextWidth(run) - beforeWidth - afterWidth,
                                       textRect.height);
            drawable->drawText(before, zekRect(textRect.x, textRect.y, beforeWidth, textRect.height), 0, 1,
                               1);
            drawable->fillRect(selectedRect, themeHighlightColor());
            drawable->setTextColor(themeHighlightTextColor());
            drawable->drawText(selected, selectedRect, 0, 1, 1);
            drawable->setTextColor(black);
            drawable->drawText(
                after, zekRect(selectedRect.x + selectedRect.width, textRect.y, afterWidth, textRect.height),
                0, 1, 1);
            caretX = caret > selectionStart ? selectedRect.x + selectedRect.width - 1 : selectedRect.x;
        } else {
            drawable->drawText(run, textRect, 0, 1, 1);
        }
    }

    if (button) {
        drawable->drawButton(keyboardButtonRect, zekString(), 1, 0, 0, 0, zekString(), 0, themeFaceColor(),
                             themeTextColor(), 0);
        zekRect drawn;
        drawable->drawImageFile(getApplication().getImagesFolder() + u"/keyboard.gif", keyboardButtonRect, 1,
                                drawn, 4);
    }
    if (hasFocus()) {
        const int x = std::clamp(caretX, textRect.x, textRect.x + textRect.width - 1);
        drawable->drawLineColored(x, textRect.y, x, textRect.y + textRect.height - 1, zekColor(0, 0, 0));
    }
    drawable->drawGrayBorder(rect);
}
