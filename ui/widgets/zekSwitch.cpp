#include "ui/widgets/zekSwitch.h"

#include "ui/windowing/zekDrawable.h"

namespace {

// Black as both colours: the button face takes the theme's panel colours.
void plainHalf(zekDrawable* drawable, const zekRect& half, const zekString& text) {
    const zekColor black(0, 0, 0);
    drawable->drawButton(half, text, 1, 0, 0, 1, zekString(), 0, black, black, 0);
}

} // namespace

zekSwitch::zekSwitch() : firstText(u"ON"), secondText(u"OFF") {
    className = u"zekSwitch";
}

zekSwitch::~zekSwitch() = default;

void zekSwitch::drawSelectedHalf(zekDrawable* drawable, const zekRect& half, const zekString& text) {
    drawable->fillRect(half, themeHighlightColor());
    drawable->setTextColor(themeHighlightTextColor());
    drawable->drawText(text, half, 4, 1, 1);
    const zekRect square(half.right() - half.height + 1, half.y, half.height, half.height);
    drawable->drawCheckBox(square, 1, 1, 4, 1);
}

void zekSwitch::paint(zekDrawable* drawable, const zekRect& rect) {
    if (drawable == nullptr) return;
    drawable->setFont(u"Arial", 10, 0, 0, 0);
    drawable->fillFace(rect);
    firstHalf = zekRect(rect.x, rect.y, rect.width / 2, rect.height);
    const int secondX = firstHalf.right() + 1;
    secondHalf = zekRect(secondX, rect.y, rect.right() - secondX + 1, rect.height);
    if (value.equalsNoCase(firstText)) {
        plainHalf(drawable, secondHalf, secondText);
        drawSelectedHalf(drawable, firstHalf, firstText);
    } else if (value.equalsNoCase(secondText)) {
        plainHalf(drawable, firstHalf, firstText);
        drawSelectedHalf(drawable, secondHalf, secondText);
    } else {
        plainHalf(drawable, firstHalf, firstText);
        plainHalf(drawable, secondHalf, secondText);
    }
    drawable->drawGrayBorder(rect);
}

void zekSwitch::choose(const zekString& text) {
    if (value.equalsNoCase(text)) return;
    value = text;
    repaint();
    ActionEvent event;
    event.setId(1);
    event.setSourceId(id);
    event.firstText = text;
    event.secondText = text;
    event.commandText = text;
    fireActionEvent(&event);
}

void zekSwitch::onMousePressed(MouseEvent& event) {
    requestFocus(this);
    if (firstHalf.contains(event.x, event.y))
        choose(firstText);
    else if (secondHalf.contains(event.x, event.y))
        choose(secondText);
}

void zekSwitch::onDoubleClick(MouseEvent& event) {
    onMousePressed(event);
}

int zekSwitch::onLeft(KeyEvent&) {
    toggle();
    return 1;
}

int zekSwitch::onRight(KeyEvent&) {
    toggle();
    return 1;
}

void zekSwitch::onFocusGained(FocusEvent&) {
    repaint();
}

void zekSwitch::onFocusLost(FocusEvent&) {
    repaint();
}

void zekSwitch::setTexts(const zekString& first, const zekString& second) {
    if (first.length() == 0 && second.length() == 0) return;
    firstText = first;
    secondText = second;
    repaint();
}

void zekSwitch::setValue(const zekString& text) {
    if (!text.equalsNoCase(firstText) && !text.equalsNoCase(secondText)) return;
    value = text;
    repaint();
}

zekString& zekSwitch::getValue(zekString& out) const {
    out = value;
    return out;
}

void zekSwitch::toggle() {
    value = value.equalsNoCase(firstText) ? secondText : firstText;
    repaint();
}
