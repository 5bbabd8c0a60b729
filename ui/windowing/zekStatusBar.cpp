#include "ui/windowing/zekStatusBar.h"

#include "ui/windowing/zekDrawable.h"

zekStatusBar::zekStatusBar() {
    className = u"zekStatusBar";
    setFocusable(0);
}

zekStatusBar::~zekStatusBar() = default;

void zekStatusBar::paint(zekDrawable* drawable, const zekRect& rect) {
    if (drawable == nullptr) return;
    drawable->fillFace(rect);
    if (!isVisible()) return;
    zekDrawable::ColorSaver colors(*drawable);
    const int right = rect.x + rect.width - 1;
    drawable->setFont(u"Arial", 10, 0, 0, 0);
    drawable->setTextColor(themeTextColor());
    // The two texts may overlap; neither is clipped against the other.
    const zekRect area(rect.x + 10, rect.y, rect.width - 20, rect.height);
    if (leftText.length() > 0) drawable->drawText(leftText, area, 0, 1, 1);
    if (rightText.length() > 0) drawable->drawText(rightText, area, 2, 1, 1);
    drawable->drawLineColored(rect.x, rect.y, right + 1, rect.y, zekColor(255, 255, 255));
    drawable->drawLineColored(rect.x, rect.y + 1, right + 1, rect.y + 1, zekColor(172, 168, 153));
}
