#include "ui/widgets/zekTimeField.h"

#include "foundation/clipboard.h"
#include "ui/windowing/zekDrawable.h"
#include "ui/windowing/zekFont.h"
#include "ui/windowing/zekPopupMenu.h"

namespace {

constexpr int kMenuCopy = 1;
constexpr int kMenuPaste = 2;

zekString twoDigits(int value) {
    zekString text;
    return text.setInt(value, 2, u'0');
}

// The up button at the part's right, half its height; the down button below it.
void arrowButtons(const zekRect& part, zekRect& up, zekRect& down) {
    const int right = part.x + part.width - 1;
    int bx = right - 12;
    int bw = 13;
    if (bx < part.x) {
        bx = part.x;
        bw = part.width;
    }
    const int half = part.height / 2;
    up = zekRect(bx, part.y, bw, half);
    down = zekRect(bx, part.y + part.height - 1 - half, bw, half);
}

} // namespace

zekTimeField::zekTimeField() {
    className = u"zekTimeField";
}

zekTimeField::~zekTimeField() = default;

void zekTimeField::setTime(const zekString& value) {
    if (value.length() != 4) return;
    int h = value.left(2).stripLeadingZeros().toInt();
    minute = value.right(2).stripLeadingZeros().toInt();
    if (h >= 13) {
        amPm = u"PM";
        h -= 12;
    } else if (h == 12) {
        amPm = u"PM";
    } else {
        amPm = u"AM";
        if (h == 0) h = 12;
    }
    hour = h;
    repaint();
}

void zekTimeField::getTime(zekString& out) const {
    int h = hour;
    if (isPm() && h < 12)
        h += 12;
    else if (!isPm() && h == 12)
        h = 0;
    out = twoDigits(h) + twoDigits(minute);
}

zekString zekTimeField::getTime() const {
    zekString text;
    getTime(text);
    return text;
}

void zekTimeField::toggleAmPm() {
    amPm = isPm() ? u"AM" : u"PM";
    repaint();
}

void zekTimeField::copyTime() {
    if (getWindow() == nullptr) return;
    copyToClipboard(getTime());
}

void zekTimeField::pasteTime() {
    if (!isEnabled() || getWindow() == nullptr) return;
    zekString clip;
    if (!pasteFromClipboard(clip) || clip.length() != 4) return;
    setTime(clip);
    repaint();
}

bool zekTimeField::stepHour(int delta) {
    if ((delta > 0 && hour >= 12) || (delta < 0 && hour <= 0)) return false;
    hour += delta;
    return true;
}

bool zekTimeField::stepMinute(int delta) {
    if ((delta > 0 && minute >= 59) || (delta < 0 && minute <= 0)) return false;
    minute += delta;
    return true;
}

// ---- Keys ----

int zekTimeField::onLeft(KeyEvent&) {
    if (selectedPart > kHourPart) --selectedPart;
    repaint();
    return 1;
}

int zekTimeField::onRight(KeyEvent&) {
    if (selectedPart < kAmPmPart) ++selectedPart;
    repaint();
    return 1;
}

int zekTimeField::onUp(KeyEvent&) {
    bool changed = false;
    if (selectedPart == kHourPart)
        changed = stepHour(1);
    else if (selectedPart == kMinutePart)
        changed = stepMinute(1);
    else if (isPm()) {
        amPm = u"AM";
        changed = true;
    }
    if (changed) repaint();
    return 1;
}

int zekTimeField::onDown(KeyEvent&) {
    bool changed = false;
    if (selectedPart == kHourPart)
        changed = stepHour(-1);
    else if (selectedPart == kMinutePart)
        changed = stepMinute(-1);
    else if (!isPm()) {
        amPm = u"PM";
        changed = true;
    }
    if (changed) repaint();
    return 1;
}

int zekTimeField::onChar(KeyEvent& event) {
    if (!isEnabled()) return 0;
    const char16_t unit = event.keyChar;
    if (event.ctrl && (unit == u'C' || unit == u'c'))
        copyTime();
    else if (event.ctrl && (unit == u'V' || unit == u'v'))
        pasteTime();
    return 1;
}

int zekTimeField::onInsert(KeyEvent& event) {
    if (!isEnabled()) return 0;
    if (event.ctrl)
        copyTime();
    else if (event.shift)
        pasteTime();
    return 1;
}

void zekTimeField::onFocusGained(FocusEvent&) {
    repaint();
}

void zekTimeField::onFocusLost(FocusEvent&) {
    repaint();
}

// ---- Mouse ----

void zekTimeField::onMousePressed(MouseEvent& event) {
    requestFocus(this);
    const bool active = isEnabled();
    const int px = event.x;
    const int py = event.y;
    if (hourPart.contains(px, py)) {
        selectedPart = kHourPart;
        if (active && hourUp.contains(px, py))
            stepHour(1);
        else if (active && hourDown.contains(px, py))
            stepHour(-1);
    } else if (minutePart.contains(px, py)) {
        selectedPart = kMinutePart;
        if (active && minuteUp.contains(px, py))
            stepMinute(1);
        else if (active && minuteDown.contains(px, py))
            stepMinute(-1);
    } else if (amPmPart.contains(px, py)) {
        selectedPart = kAmPmPart;
        if (active && amPmUp.contains(px, py) && !isPm())
            amPm = u"PM";
        else if (active && amPmDown.contains(px, py) && isPm())
            amPm = u"AM";
    }
    repaint();
}

void zekTimeField::onDoubleClick(MouseEvent& event) {
    onMousePressed(event);
}

void zekTimeField::onMouseWheel(MouseEvent& event) {
    int px = event.x;
    int py = event.y;
    getCursorPos(px, py);
    const bool forward = event.wheelDelta > 0;
    const int delta = forward ? 1 : -1;
    bool changed = false;
    if (event.wheelDelta == 0) return;
    if (hourPart.contains(px, py))
        changed = stepHour(delta);
    else if (minutePart.contains(px, py))
        changed = stepMinute(delta);
    else if (amPmPart.contains(px, py) && forward != isPm()) {
        amPm = forward ? u"PM" : u"AM";
        changed = true;
    }
    if (changed) repaint();
}

void zekTimeField::onRightPressed(MouseEvent& event) {
    zekPopupMenu menu;
    menu.addItem(u"Copy", kMenuCopy, 1);
    if (isEnabled()) menu.addItem(u"Paste", kMenuPaste, 1);
    const int choice = menu.show(event.screenX, event.screenY, getWindow());
    if (choice == kMenuCopy)
        copyTime();
    else if (choice == kMenuPaste)
        pasteTime();
}

// ---- Painting ----

void zekTimeField::paintPart(zekDrawable* drawable, const zekRect& part, int which, const zekString& text) {
    if (hasFocus() && selectedPart == which) {
        drawable->fillGradient(part, themeHighlightColor(), themeHighlightColor());
        drawable->setTextColor(themeHighlightTextColor());
    } else {
        drawable->setTextColor(themePanelTextColor());
    }
    drawable->drawText(u' ' + text, part, 0, 1, 1);
    drawable->drawGrayBorder(part);
}

void zekTimeField::paint(zekDrawable* drawable, const zekRect& rect) {
    if (drawable == nullptr || !isRepaintEnabled()) return;
    drawable->fillFace(rect);
    if (!isVisible() || rect.width == 0 || rect.height == 0) return;
    if (isEnabled())
        drawable->drawButton(rect, zekString(), 1, 0, 0, 0, zekString(), 0, themeFaceColor(),
                             themeFaceColor(), 0);
    else
        drawable->fillRect(rect, themeFaceColor());
    drawable->setFont(defaultFontName, defaultFontSize, 0, 0, 0);

    const int third = rect.width / 3;
    hourPart = zekRect(rect.x, rect.y, third, rect.height);
    minutePart = zekRect(hourPart.x + hourPart.width, rect.y, third, rect.height);
    const int amPmX = minutePart.x + minutePart.width;
    amPmPart = zekRect(amPmX, rect.y, rect.x + rect.width - amPmX, rect.height);
    arrowButtons(hourPart, hourUp, hourDown);
    arrowButtons(minutePart, minuteUp, minuteDown);
    arrowButtons(amPmPart, amPmUp, amPmDown);

    paintPart(drawable, hourPart, kHourPart, twoDigits(hour));
    paintPart(drawable, minutePart, kMinutePart, twoDigits(minute));
    paintPart(drawable, amPmPart, kAmPmPart, amPm);
    for (const zekRect* up : {&hourUp, &minuteUp, &amPmUp}) drawable->drawUpArrowButton(*up, 1, 0);
    for (const zekRect* down : {&hourDown, &minuteDown, &amPmDown})
        drawable->drawDownArrowButton(*down, 1, 0);
    drawable->drawGrayBorder(rect);
}
