#include "ui/widgets/zekTextFieldHelper.h"

#include "foundation/clipboard.h"
#include "foundation/textRoutines.h"
#include "ui/windowing/INativeWindow.h"
#include "ui/windowing/zekApplication.h"
#include "ui/windowing/zekComponent.h"
#include "ui/windowing/zekDrawable.h"
#include "ui/windowing/zekPopupMenu.h"

#include <algorithm>

namespace {

bool isMaskPosition(char16_t unit) {
    return unit == u'#' || unit == u'*';
}

} // namespace

zekTextFieldHelper::zekTextFieldHelper() = default;

zekTextFieldHelper::~zekTextFieldHelper() = default;

// ---- Kind ----

void zekTextFieldHelper::setTextKind() {
    kind = kTextKind;
}

void zekTextFieldHelper::setMask(const zekString& value) {
    kind = kMaskKind;
    mask = value;
}

void zekTextFieldHelper::setTelephoneKind() {
    kind = kTelephoneKind;
    getApplication().getPhoneMask(mask);
}

void zekTextFieldHelper::setDecimalPlaces(int places) {
    kind = kDecimalKind;
    decimalPlaces = places;
}

void zekTextFieldHelper::setEmailKind() {
    kind = kEmailKind;
}

// ---- Key state ----

bool zekTextFieldHelper::shiftDown() {
    bool shift = false, ctrl = false, left = false;
    nativePlatform().getKeyState(shift, ctrl, left);
    return shift;
}

bool zekTextFieldHelper::ctrlDown() {
    bool shift = false, ctrl = false, left = false;
    nativePlatform().getKeyState(shift, ctrl, left);
    return ctrl;
}

bool zekTextFieldHelper::leftButtonDown() {
    bool shift = false, ctrl = false, left = false;
    nativePlatform().getKeyState(shift, ctrl, left);
    return left;
}

// ---- Helpers ----

void zekTextFieldHelper::clampCaret(const zekString& text) {
    caret = std::clamp(caret, 0, text.length());
}

void zekTextFieldHelper::clearSelection() {
    selectionActive = 0;
    selectAll = 0;
}

void zekTextFieldHelper::selectAnchorToCaret() {
    selectionStart = std::min(anchor, caret);
    selectionEnd = std::max(anchor, caret);
}

void zekTextFieldHelper::select(int start, int end) {
    selectionStart = start;
    selectionEnd = end;
    selectionActive = 1;
    anchor = start;
}

void zekTextFieldHelper::insertAtCaret(zekString& text, char16_t unit) {
    if (caret < scrollStart)
        caret = scrollStart;
    else
        caret = std::min(caret, text.length());
    text.insertCharAt(caret, unit);
    ++caret;
    if (caret > lastVisible) scrollNeeded = 1;
}

void zekTextFieldHelper::extendToMask(zekString& text) const {
    for (int i = text.length(); i < mask.length(); ++i)
        text.appendChar(isMaskPosition(mask.charAt(i)) ? u'_' : mask.charAt(i));
}

zekString zekTextFieldHelper::emptyLayout() const {
    zekString layout;
    extendToMask(layout);
    return layout;
}

bool zekTextFieldHelper::isValueChar(int unit) const {
    return kind == kTelephoneKind ? isDigitChar(unit) : isAlphaNumericChar(unit);
}

zekString zekTextFieldHelper::valueCharacters(const zekString& text) const {
    zekString value;
    for (int i = 0; i < text.length(); ++i) {
        if (isValueChar(text.charAt(i))) value.appendChar(text.charAt(i));
    }
    return value;
}

bool zekTextFieldHelper::typingAccepts(const zekString& text, int at, char16_t unit) const {
    if (kind == kDecimalKind) {
        // Without places a point could only make a value that the field cannot hold.
        if (unit == u'.') return decimalPlaces > 0 && text.indexOf(u".") < 0;
        if (!isDigitChar(unit)) return false;
        const int point = text.indexOf(u".");
        if (point < 0 || at <= point) return true;
        const int after = text.length() - point - 1;
        return after < 1 || after < decimalPlaces;
    }
    if (kind == kEmailKind) {
        if (!isAlphaNumericChar(unit) && unit != u'.' && unit != u'@' && unit != u'_') return false;
        if (unit == u'@') return text.indexOf(u"@") < 0;
        if (unit == u'.') return at > 0 && text.charAt(at - 1) != u'.' && text.charAt(at) != u'.';
    }
    return true;
}

bool zekTextFieldHelper::typingWouldInsert(zekString text, int at, const zekString& pasted) const {
    if (kind != kDecimalKind && kind != kEmailKind) return true;
    // Dropping only the refused characters would change the value ("12,50" would become 1250).
    at = std::clamp(at, 0, text.length());
    for (int i = 0; i < pasted.length(); ++i) {
        const char16_t unit = pasted.charAt(i);
        if (!isTypableChar(unit) || !typingAccepts(text, at, unit)) return false;
        text.insertCharAt(at++, unit);
    }
    return true;
}

int zekTextFieldHelper::maskPositionAtOrBefore(const zekString& text, int index) const {
    int nearest = -1;
    int firstFree = -1;
    for (int i = 0; i < mask.length(); ++i) {
        if (!isMaskPosition(mask.charAt(i))) continue;
        if (nearest < 0 || i <= index) nearest = i;
        if (firstFree < 0 && !isValueChar(text.charAt(i))) firstFree = i;
    }
    if (nearest < 0) return index;
    // Typing past the first free position would be closed up by the next layout anyway.
    return firstFree >= 0 ? std::min(nearest, firstFree) : nearest;
}

// ---- Focus ----

void zekTextFieldHelper::onFocusGained() {
    caret = scrollStart = lastVisible = selectionStart = anchor = 0;
    selectionEnd = -1;
    scrollNeeded = locate = selectionActive = 0;
    selectAll = 1;
}

void zekTextFieldHelper::onFocusLost() {
    onFocusGained();
    selectAll = 0;
}

// ---- Keys ----

int zekTextFieldHelper::onLeft(zekString& text) {
    if (text.length() == 0) return 0;
    clampCaret(text);
    const bool shift = shiftDown();
    if (caret == 0) {
        if (shift || (!selectionActive && !selectAll)) return 0;
        clearSelection();
        return 1;
    }
    if (ctrlDown()) {
        --caret;
        while (caret > 0 && text.charAt(caret) == u' ') --caret;
        while (caret > 0 && text.charAt(caret) != u' ') --caret;
        if (text.charAt(caret) == u' ') ++caret;
        selectionActive = 0;
    } else if (shift) {
        if (!selectionActive) {
            anchor = caret;
            selectionActive = 1;
        }
        --caret;
        selectAnchorToCaret();
    } else {
        --caret;
        selectionActive = 0;
    }
    if (caret < scrollStart) scrollStart = caret;
    selectAll = 0;
    return 1;
}

int zekTextFieldHelper::onRight(zekString& text) {
    if (text.length() == 0) return 0;
    clampCaret(text);
    const int length = text.length();
    const bool shift = shiftDown();
    if (caret == length) {
        if (shift || (!selectionActive && !selectAll)) return 0;
        clearSelection();
        return 1;
    }
    if (ctrlDown()) {
        while (caret < length && text.charAt(caret) == u' ') ++caret;
        while (caret < length && text.charAt(caret) != u' ') ++caret;
        while (caret < length && text.charAt(caret) == u' ') ++caret;
        selectionActive = 0;
    } else if (shift) {
        if (!selectionActive) {
            anchor = caret;
            selectionActive = 1;
        }
        ++caret;
        selectAnchorToCaret();
    } else {
        ++caret;
        selectionActive = 0;
    }
    if (caret > lastVisible) scrollNeeded = 1;
    selectAll = 0;
    return 1;
}

int zekTextFieldHelper::onHome(zekString& text) {
    clampCaret(text);
    if (caret == 0) return onLeft(text);
    if (shiftDown()) {
        if (!selectionActive) {
            anchor = caret;
            selectionActive = 1;
        }
        selectionStart = 0;
        selectionEnd = anchor;
    } else {
        selectionActive = 0;
    }
    caret = 0;
    scrollStart = 0;
    selectAll = 0;
    return 1;
}

int zekTextFieldHelper::onEnd(zekString& text) {
    clampCaret(text);
    if (caret == text.length()) return onRight(text);
    if (shiftDown()) {
        if (!selectionActive) {
            anchor = caret;
            selectionActive = 1;
        }
        selectionStart = anchor;
        selectionEnd = text.length();
    } else {
        selectionActive = 0;
    }
    caret = text.length();
    if (caret > lastVisible) scrollNeeded = 1;
    selectAll = 0;
    return 1;
}

void zekTextFieldHelper::deleteSelection(zekString& text) {
    int start = 0;
    int end = 0;
    if (selectAll) {
        end = text.length();
    } else if (selectionActive && selectionStart < selectionEnd) {
        start = std::max(selectionStart, 0);
        end = std::min(selectionEnd, text.length());
    }
    if (start >= end) return;
    if (isMaskKind()) {
        for (int i = start; i < end && i < mask.length(); ++i) text.setCharAt(i, u'_');
    } else {
        text = text.left(start) + text.substring(end);
    }
    caret = start;
    if (start < scrollStart) scrollNeeded = 1;
    clearSelection();
}

int zekTextFieldHelper::onChar(zekString& text, char16_t unit) {
    if (!isTypableChar(unit)) return 0;
    const bool ctrl = ctrlDown();
    if (ctrl && (unit == u'C' || unit == u'c')) {
        if (text.length() > 0) copyToClipboard(text);
        return 0;
    }
    if (ctrl && (unit == u'V' || unit == u'v')) {
        paste(text);
        caret = 0;
        return 1;
    }
    deleteSelection(text);
    if (kind == kDecimalKind || kind == kEmailKind) {
        clampCaret(text);
        if (typingAccepts(text, caret, unit)) insertAtCaret(text, unit);
    } else if (isMaskKind()) {
        zekString work = text;
        caret = std::clamp(caret, 0, mask.length());
        if (work.length() < mask.length()) extendToMask(work);
        while (caret < work.length() && caret < mask.length() && !isMaskPosition(mask.charAt(caret))) ++caret;
        if (caret > lastVisible) scrollNeeded = 1;
        if (caret < work.length() && caret < mask.length()) {
            const char16_t position = mask.charAt(caret);
            if ((position == u'#' && isDigitChar(unit)) || position == u'*') {
                work.setCharAt(caret, unit);
                ++caret;
            }
        }
        text = work;
    } else {
        insertAtCaret(text, unit);
    }
    clearSelection();
    return 1;
}

int zekTextFieldHelper::onBackspace(zekString& text) {
    clampCaret(text);
    const int before = text.length();
    if (caret == 0 || before == 0) {
        deleteSelection(text);
        caret = 0;
        return text.length() != before ? 1 : 0;
    }
    deleteSelection(text);
    if (text.length() != before) return 1;
    if (isMaskKind()) {
        caret = std::min(caret, mask.length());
        if (caret > 0) --caret;
        while (caret > 0 && caret < mask.length() && !isMaskPosition(mask.charAt(caret))) --caret;
        if (caret < text.length() && caret < mask.length() && isMaskPosition(mask.charAt(caret)))
            text.setCharAt(caret, u'_');
    } else {
        text.removeCharAt(caret - 1);
        --caret;
    }
    if (scrollStart > 0) --scrollStart;
    clearSelection();
    return 1;
}

int zekTextFieldHelper::onDelete(zekString& text) {
    clampCaret(text);
    const int before = text.length();
    deleteSelection(text);
    if (text.length() != before) return 1;
    if (isMaskKind()) {
        text = emptyLayout();
        caret = 0;
        scrollStart = 0;
    } else if (caret < text.length()) {
        text.removeCharAt(caret);
    }
    clearSelection();
    return 1;
}

int zekTextFieldHelper::onInsert(zekString& text) {
    if (ctrlDown()) {
        if (text.length() > 0) copyToClipboard(text);
    } else if (shiftDown()) {
        paste(text);
        clearSelection();
    }
    return 1;
}

int zekTextFieldHelper::paste(zekString& text) {
    zekString clip;
    if (!pasteFromClipboard(clip) || clip.length() == 0) return 0;
    if (!typingWouldInsert(selectAll ? zekString() : text, selectAll ? 0 : caret, clip)) return 0;
    if (selectAll) deleteSelection(text);
    if (caret <= 0) {
        text = clip + text;
        caret = clip.length();
    } else if (caret >= text.length()) {
        text.append(clip);
        caret = text.length();
    } else {
        text = text.left(caret) + clip + text.substring(caret);
        caret += clip.length();
    }
    scrollNeeded = 1;
    return 1;
}

// ---- Mouse ----

int zekTextFieldHelper::onMousePressed(const zekPoint& point, zekString&, zekComponent* host) {
    clickPoint = point;
    locate = 1;
    selectionActive = 1;
    selectAll = 0;
    if (host) host->repaint();
    if (shiftDown()) {
        selectAnchorToCaret();
    } else {
        anchor = selectionStart = selectionEnd = caret;
    }
    return 1;
}

int zekTextFieldHelper::onMouseMoved(const zekPoint& point, zekString&, zekComponent* host) {
    if (!selectionActive || !leftButtonDown()) return 0;
    clickPoint = point;
    locate = 1;
    if (host) host->repaint();
    selectAnchorToCaret();
    return 1;
}

int zekTextFieldHelper::onMouseReleased() {
    return 1;
}

int zekTextFieldHelper::onRightPressed(const zekPoint& screenPoint, zekString& text, zekComponent*) {
    zekPopupMenu menu;
    menu.addItem(u"Copy", kCopyCommand, 1);
    menu.addItem(u"Paste", kPasteCommand, 1);
    menu.addItem(u"Cut", kCutCommand, 1);
    const int choice = menu.show(screenPoint.x, screenPoint.y, nullptr);
    if (choice == kCopyCommand) {
        copyToClipboard(text);
    } else if (choice == kPasteCommand) {
        zekString clip;
        if (pasteFromClipboard(clip) && typingWouldInsert(zekString(), 0, clip)) text = clip;
        caret = std::clamp(caret, 0, text.length());
        scrollStart = lastVisible = std::max(text.length() - 1, 0);
    } else if (choice == kCutCommand) {
        text = zekString();
        caret = scrollStart = 0;
        lastVisible = -1;
    } else {
        return 0;
    }
    selectionStart = 0;
    selectionEnd = -1;
    clearSelection();
    return 1;
}

// ---- Value ----

zekString zekTextFieldHelper::getValue(zekString& text) {
    if (isMaskKind() && mask.length() > 0) text = valueCharacters(text);
    return text;
}

// ---- Painting ----

void zekTextFieldHelper::layoutForDisplay(zekString& text) {
    if (!isMaskKind()) return;
    if (mask.length() == 0) {
        text = zekString();
        return;
    }
    bool complete = text.length() == mask.length();
    for (int i = 0; complete && i < mask.length(); ++i) {
        if (mask.charAt(i) == u'#' && !isDigitChar(text.charAt(i))) complete = false;
    }
    if (complete) {
        for (int i = 0; i < mask.length(); ++i) {
            if (!isMaskPosition(mask.charAt(i))) text.setCharAt(i, mask.charAt(i));
        }
        return;
    }
    const zekString value = valueCharacters(text);
    int next = 0;
    zekString laid;
    for (int i = 0; i < mask.length(); ++i) {
        const char16_t position = mask.charAt(i);
        if (position == u'#')
            laid.appendChar(next < value.length() ? value.charAt(next++) : u' ');
        else if (position == u'*')
            laid.appendChar(next < value.length() ? value.charAt(next++) : u'_');
        else
            laid.appendChar(position);
    }
    text = laid;
}

int zekTextFieldHelper::caretIndexAt(zekDrawable* drawable, int clickX, int areaX, const zekString& text) {
    if (scrollStart < 0 || scrollStart >= text.length()) scrollStart = 0;
    if (text.length() == 0) return 0;
    int index = scrollStart;
    while (index < text.length() &&
           clickX > areaX + drawable->getTextWidth(text.substring(scrollStart, index - scrollStart + 1)))
        ++index;
    return index;
}

int zekTextFieldHelper::scrollStartForCaret(zekDrawable* drawable, const zekRect& area,
                                            const zekString& text) {
    clampCaret(text);
    const int first = caret < text.length() ? caret : caret - 1;
    int leftmost = first + 1;
    zekString run;
    for (int i = first; i >= 0; --i) {
        const zekString candidate = text.charAt(i) + run;
        if (drawable->getTextWidth(candidate) > area.width) break;
        run = candidate;
        leftmost = i;
    }
    return leftmost;
}

int zekTextFieldHelper::paintFocused(zekDrawable* drawable, const zekRect& area, const zekString& text,
                                     int focused, zekComponent* host) {
    const zekColor caretColor = drawable->getTextColor();
    textRect = area;
    if (scrollStart < 0 || scrollStart >= text.length()) scrollStart = 0;
    clampCaret(text);

    int runLength = 0;
    while (scrollStart + runLength < text.length() &&
           drawable->getTextWidth(text.substring(scrollStart, runLength + 1)) <= area.width)
        ++runLength;
    const zekString run = text.substring(scrollStart, runLength);
    const int shown = std::clamp(caret - scrollStart, 0, runLength);
    int caretX = area.x + (shown > 0 ? drawable->getTextWidth(run.left(shown)) : 0);
    drawable->drawText(run, area, 0, 1, 1);
    lastVisible = scrollStart + runLength - 1;

    if (selectAll && text.length() > 0) {
        selectionStart = 0;
        selectionEnd = text.length();
    }
    if (selectAll || (selectionActive && selectionStart < selectionEnd)) {
        const zekColor enabledText = themeEnabledTextColor(host == nullptr || host->isEnabled());
        const int from = std::max(selectionStart, scrollStart);
        const int to = std::min(selectionEnd - 1, lastVisible);
        if (to < from) {
            drawable->setTextColor(enabledText);
            drawable->drawText(run, area, 0, 1, 1);
        } else {
            const zekString before = text.substring(scrollStart, from - scrollStart);
            const zekString selected = text.substring(from, to - from + 1);
            const zekString after = text.substring(to + 1, lastVisible - to);
            const int beforeWidth = drawable->getTextWidth(before);
            const int afterWidth = drawable->getTextWidth(after);
            const zekRect selectedRect(area.x + beforeWidth, area.y,
                                       drawable->getTextWidth(run) - beforeWidth - afterWidth, area.height);
            drawable->setTextColor(enabledText);
            drawable->drawText(before, zekRect(area.x, area.y, beforeWidth, area.height), 0, 1, 1);
            drawable->fillRect(selectedRect, themeHighlightColor());
            drawable->setTextColor(themeHighlightTextColor());
            drawable->drawText(selected, selectedRect, 0, 1, 1);
            drawable->setTextColor(enabledText);
            drawable->drawText(after,
                               zekRect(selectedRect.x + selectedRect.width, area.y, afterWidth, area.height),
                               0, 1, 1);
            caretX = caret > selectionStart ? selectedRect.x + selectedRect.width - 1 : selectedRect.x;
        }
    }
    if (focused && host && host->hasFocus()) {
        const int lineX = caretX + (text.length() == 0 ? 1 : 0);
        drawable->drawLineColored(lineX, area.y, lineX, area.y + area.height - 1, caretColor);
    }
    return lastVisible;
}

void zekTextFieldHelper::paint(zekDrawable* drawable, const zekRect& rect, zekString& text, int focused,
                               zekComponent* host) {
    if (drawable == nullptr) return;
    layoutForDisplay(text);
    const zekRect area(rect.x + 2, rect.y + 1, rect.width - 4, rect.height - 2);
    if (focused) {
        if (locate) {
            int index = caretIndexAt(drawable, clickPoint.x, area.x, text);
            if (isMaskKind()) index = maskPositionAtOrBefore(text, index);
            caret = selectionStart = selectionEnd = index;
        } else if (scrollNeeded) {
            scrollStart = scrollStartForCaret(drawable, area, text);
        }
        paintFocused(drawable, area, text, focused, host);
        locate = 0;
        scrollNeeded = 0;
    } else {
        drawable->drawText(text, area, 0, 1, 1);
    }
    if (host) drawable->setTextColor(host->getForegroundColor());
}
