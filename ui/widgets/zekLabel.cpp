/*
 * Paints a single line of text and measures it. Both go through shownText with the same font
 * settings, so the measured width is that of the string really drawn.
 */
#include "ui/widgets/zekLabel.h"

#include "foundation/clipboard.h"
#include "ui/windowing/zekDrawable.h"
#include "ui/windowing/zekPopupMenu.h"

zekLabel::zekLabel() {
    className = u"zekLabel";
    alignment = 2;
    bold = 0;
    italic = 0;
    setFocusable(0);
}

zekLabel::~zekLabel() = default;

void zekLabel::setText(const zekString& value) {
    text = value;
    repaint();
}

// The text the paint draws: right alignment keeps a blank from the edge, a framed left one from the frame.
zekString zekLabel::shownText() const {
    // The blank goes into a copy, so getText and the Copy command still give the text as it was
    // set.
    zekString shown = text;
    if (alignment == 2)
        shown.appendChar(u' ');
    else if (alignment == 0 && border != 0)
        shown = u' ' + shown;
    return shown;
}

int zekLabel::getTextWidth() const {
    // Measuring uses its own drawable with a 1 by 1 image, so it works outside a paint; nothing is
    // drawn.
    zekDrawable measure;
    measure.getNativeGraphic().createImage(1, 1);
    measure.setFont(fontName, fontSize, bold, italic, 0);
    return measure.getTextWidth(shownText());
}

void zekLabel::paint(zekDrawable* drawable, const zekRect& rect) {
    if (drawable == nullptr) return;
    drawable->fillFace(rect);
    if (!isVisible()) return;
    zekColor back;
    zekColor fore;
    getPanelColors(back, fore);
    drawable->setFont(fontName, fontSize, bold, italic, 0);
    drawable->fillRect(rect, back);
    drawable->setTextColor(fore);
    drawable->drawText(shownText(), rect, alignment, 1, 1);
    // A border takes precedence: a framed label shows no underline.
    if (border != 0) {
        drawable->drawGrayBorder(rect);
    } else if (underline != 0) {
        const int bottom = rect.y + rect.height - 1;
        // The line runs one pixel above the last row: for y 10 and height 20 it is at 28.
        drawable->drawLineColored(rect.x, bottom - 1, rect.x + rect.width - 1, bottom - 1, fore);
    }
}

void zekLabel::onRightPressed(MouseEvent& event) {
    zekPopupMenu menu;
    menu.addItem(u"Copy", kCopyCommand, 1);
    // An empty label leaves the clipboard as it was.
    if (menu.show(event.screenX, event.screenY, getWindow()) == kCopyCommand && text.length() > 0)
        copyToClipboard(text);
}
