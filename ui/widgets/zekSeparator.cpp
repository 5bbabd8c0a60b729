/*
 * Draws an etched line over the panel colour and, when horizontal, lays a bold caption on it by
 * filling the label's area with the background first. The geometry is worked out afresh from the
 * rectangle at every paint. A right press passes the caption to the label translation editor and
 * repaints when that returns non-zero.
 */
#include "ui/widgets/zekSeparator.h"

#include "ui/windowing/labelServices.h"
#include "ui/windowing/zekDrawable.h"

namespace {

// The caption keeps this far from the end it is placed near.
constexpr int kCaptionInset = 30;

} // namespace

zekSeparator::zekSeparator() {
    className = u"zekSeparator";
    alignment = 0;
    setFocusable(0);
}

zekSeparator::~zekSeparator() = default;

void zekSeparator::paint(zekDrawable* drawable, const zekRect& rect) {
    if (drawable == nullptr) return;
    drawable->fillFace(rect);
    if (!isVisible()) return;
    zekColor background;
    zekColor text;
    getPanelColors(background, text);
    drawable->fillRect(rect, background);
    if (!horizontal) {
        drawable->drawEtchedVerticalLine(rect.x + rect.width / 2, rect.y, rect.height);
        return;
    }
    drawable->drawEtchedHorizontalLine(rect.x, rect.y + rect.height / 2, rect.width);
    if (caption.length() == 0) return;

    drawable->setFont(u"Arial", 10, 1, 0, 0);
    const zekString label = u" " + caption + u" ";
    const int m = drawable->getTextWidth(label);
    // A label wider than the rule is dropped whole, leaving the plain line.
    if (m > rect.width) return;
    int left = rect.x + (rect.width - m) / 2;
    if (alignment == 0) {
        // The inset can only pull the label left of centre: in a width of 200, a label of 60 moves
        // from 70 to 30, while one of 160 stays at 20.
        if (left > rect.x + kCaptionInset) left = rect.x + kCaptionInset;
    } else if (alignment == 2) {
        if (rect.right() - (left + m) > kCaptionInset) left = rect.right() - kCaptionInset - m;
    }
    const zekRect area(left, rect.y, m, rect.height);
    // Fills leave out the last column and row: one more hides the line under the whole label.
    drawable->fillRect(zekRect(left, rect.y, m + 1, rect.height + 1), background);
    drawable->setTextColor(text);
    drawable->drawText(label, area, 0, 1, 1);
}

void zekSeparator::onRightPressed(MouseEvent& event) {
    if (caption.length() == 0) return;
    if (editLabelTranslation(this, zekPoint(event.screenX, event.screenY), caption, 1) != 0) repaint();
}
