/*
 * Keeps one colour, paints it as a bordered swatch and lets a press replace it through the colour
 * dialog. A change is stored first and then repainted.
 */
#include "ui/widgets/zekColorChooserField.h"

#include "ui/windowing/dialogServices.h"
#include "ui/windowing/zekDrawable.h"

zekColorChooserField::zekColorChooserField() : color(0, 0, 0) {
    className = u"zekColorChooserField";
    setFocusable(0);
}

zekColorChooserField::~zekColorChooserField() = default;

void zekColorChooserField::setColor(const zekColor& value) {
    color.assign(value);
    repaint();
}

void zekColorChooserField::paint(zekDrawable* drawable, const zekRect& rect) {
    if (!drawable) return;
    drawable->fillFace(rect);
    if (!isVisible()) return;
    drawable->fillRect(rect, color);
    drawable->drawRectColored(rect, zekColor(128, 128, 128));
}

void zekColorChooserField::onMousePressed(MouseEvent&) {
    // The dialog starts from its own defaults, not from the field's colour.
    zekColor chosen;
    // An answer other than 1 drops the dialog's colour and keeps the current one without a
    // repaint.
    if (dialogServices().getColor(this, chosen) != 1) return;
    color.assign(chosen);
    repaint();
}
