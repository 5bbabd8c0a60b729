#include "ui/windowing/zekCaptionBar.h"

#include "ui/windowing/labelServices.h"
#include "ui/windowing/zekDrawable.h"
#include "ui/windowing/zekPicture.h"

#include <algorithm>

zekCaptionBar::zekCaptionBar() {
    className = u"zekCaptionBar";
}

zekCaptionBar::~zekCaptionBar() = default;

void zekCaptionBar::setTitle(const zekString& text) {
    title = translateLabel(text);
}

void zekCaptionBar::paint(zekDrawable* drawable, const zekRect& rect) {
    minimizeRect = zekRect();
    maximizeRect = zekRect();
    closeRect = zekRect();
    if (drawable == nullptr) return;
    drawable->fillFace(rect);
    if (!isVisible()) return;
    zekDrawable::ColorSaver colors(*drawable);
    drawable->fillBlueGradient(rect);

    const zekColor white(255, 255, 255);
    drawable->setFont(u"Arial", 10, 1, 0, 0);
    drawable->setTextColor(white);
    drawable->drawText(u"   " + title, rect, 0, 1, 1);

    const int right = rect.x + rect.width - 1;
    const int h = std::min(18, rect.height - 4);
    const int top = rect.y + (rect.height - h) / 2;
    // A button 21 pixels wide ending at edge, never left of the bar.
    auto place = [&](int edge) { return zekRect(std::max(rect.x, edge - 20), top, 21, h); };
    int edge = right - 10;
    if (closeShown != 0) {
        closeRect = place(edge);
        drawable->fillRedGradient(closeRect);
        drawable->drawText(u"X", closeRect, 4, 1, 1);
        drawable->drawRectColored(closeRect, white);
        edge = closeRect.x - 5;
    }
    if (maximizeShown != 0) {
        maximizeRect = place(edge);
        drawable->drawRectColored(maximizeRect, white);
        edge = maximizeRect.x - 5;
    }
    if (minimizeShown != 0) {
        minimizeRect = place(edge);
        drawable->drawText(u"-", minimizeRect, 4, 1, 1);
        drawable->drawRectColored(minimizeRect, white);
    }
    drawable->drawGrayBorder(rect);
}

void zekCaptionBar::onMousePressed(MouseEvent& event) {
    if (listener == nullptr) return;
    if (closeShown != 0 && closeRect.contains(event.x, event.y))
        listener->onClose();
    else if (maximizeShown != 0 && maximizeRect.contains(event.x, event.y))
        listener->onMaximize();
    else if (minimizeShown != 0 && minimizeRect.contains(event.x, event.y))
        listener->onMinimize();
}

void zekCaptionBar::onDoubleClick(MouseEvent& event) {
    pressOnDoubleClick(*this, event);
}
