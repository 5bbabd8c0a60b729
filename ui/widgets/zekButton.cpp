#include "ui/widgets/zekButton.h"

#include "ui/windowing/labelServices.h"
#include "ui/windowing/zekDrawable.h"

namespace {

// Where the last press on any push button happened; every button's action carries it, also an
// action raised by Space.
struct LastPress {
    int x = 0;
    int y = 0;
    int screenX = 0;
    int screenY = 0;
};

LastPress& lastPress() {
    static LastPress record;
    return record;
}

} // namespace

zekButton::zekButton() {
    className = u"zekButton";
}

zekButton::~zekButton() = default;

void zekButton::paint(zekDrawable* drawable, const zekRect& rect) {
    if (drawable == nullptr) return;
    drawable->fillFace(rect);
    if (!isVisible()) return;
    drawable->setFont(u"Arial", 10, 0, 0, 0);
    zekColor face = getBackgroundColor();
    zekColor ink = getForegroundColor();
    int px = 0;
    int py = 0;
    getCursorPos(px, py);
    if (isEnabled() && !pressed && rect.contains(px, py)) {
        face = themeHighlightColor();
        ink = themeHighlightTextColor();
    }
    const bool imageOnly = imagePosition == 2 && caption.length() == 0 && imagePath.length() > 0;
    drawable->setTextColor(ink);
    drawable->drawButton(rect, imageOnly ? zekString() : caption, isEnabled() ? 1 : 0, pressed, 0, 1,
                         imagePath, imagePosition == 2 ? 1 : 0, face, ink, 0);
    if (imageOnly) {
        const zekRect inner(rect.x + 2, rect.y + 2, rect.width - 4, rect.height - 4);
        zekRect placed = inner;
        drawable->drawImageFile(imagePath, inner, 1, placed, 4);
    }
    drawable->drawGrayBorder(rect);
}

void zekButton::onMousePressed(MouseEvent& event) {
    if (!active()) return;
    requestFocus(this);
    lastPress() = LastPress{event.x, event.y, event.screenX, event.screenY};
    pressed = 1;
    repaint();
}

void zekButton::onMouseReleased(MouseEvent& event) {
    if (!pressed) return;
    pressed = 0;
    repaint();
    if (contains(event.x, event.y)) fireAction();
}

void zekButton::onDoubleClick(MouseEvent& event) {
    onMousePressed(event);
    onMouseReleased(event);
}

void zekButton::onMouseMoved(MouseEvent&) {
    repaint();
}

int zekButton::onChar(KeyEvent& event) {
    if (event.keyChar != 32 || !active() || !hasFocus()) return 0;
    pressed = 1;
    repaint();
    fireAction();
    return 1;
}

void zekButton::onFocusGained(FocusEvent&) {
    if (active()) repaint();
}

void zekButton::onFocusLost(FocusEvent&) {
    if (!active()) return;
    pressed = 0;
    repaint();
}

void zekButton::setText(const zekString& text) {
    caption = translateLabel(text);
    repaint();
}

zekString& zekButton::getText(zekString& out) const {
    out = caption;
    return out;
}

void zekButton::setImage(const zekString& path, int value) {
    imagePath = path;
    imageValue = value;
    repaint();
}

void zekButton::setImagePosition(int code) {
    imagePosition = code;
    repaint();
}

void zekButton::fireAction() {
    if (!active()) return;
    ActionEvent event;
    event.setId(id);
    event.setSourceId(id);
    const LastPress& where = lastPress();
    event.x = where.x;
    event.y = where.y;
    event.screenX = where.screenX;
    event.screenY = where.screenY;
    repaint();
    fireActionEvent(&event);
}
