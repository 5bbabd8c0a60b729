/*
 * Shows a group of options as a row or a column and keeps the index of the chosen one. Painting
 * lays out from firstVisible until an option no longer fits, and records where each drawn option
 * lies and which was the last. Mouse hits and scrolling rely on that record, so a scroll step
 * moves firstVisible and leaves the rest to the next paint. A press selects, marks the window
 * modified and sends an ActionEvent; selecting by text does the same without the event.
 */
#include "ui/widgets/zekRadioButton.h"

#include "ui/windowing/labelServices.h"
#include "ui/windowing/zekDrawable.h"
#include "ui/windowing/zekWindow.h"

#include <algorithm>

zekRadioButton::zekRadioButton() {
    className = u"zekRadioButton";
    alignment = 5;
}

zekRadioButton::~zekRadioButton() = default;

int zekRadioButton::validate() {
    validationShown = 1;
    // A selection index of -1 means no choice yet, which fails a required group only.
    if (!isRequired() || selected >= 0) return 1;
    repaint();
    return 0;
}

void zekRadioButton::drawOption(zekDrawable* drawable, int index, const zekRect& hit) {
    // Records the hit area, circle and text together, for optionAt. Options must be drawn in
    // rising order, since the last one drawn becomes lastVisible.
    options[index].rect = hit;
    lastVisible = index;
    drawable->drawRadioOption(hit, options[index].text, index == selected ? 1 : 0, isEnabled() ? 1 : 0, 0);
}

void zekRadioButton::layOutRow(zekDrawable* drawable, const zekRect& rect, int d) {
    const bool rightToLeft = isRightToLeftLanguage();
    const int top = d < rect.height ? rect.y + (rect.height - d) / 2 : rect.y + 10;
    // Left to right: where the next circle starts; right to left: where it ends.
    int edge = rightToLeft ? rect.right() - 23 : rect.x + 22;
    // Left to right with x 0, d 16 and a text 40 wide: the circle starts at 22, the text at 40 and
    // ends at 89, so the hit area is 68 wide and the next circle starts at 94. An option whose
    // text would pass the edge ends the row and is not drawn in part.
    for (int i = firstVisible; i < static_cast<int>(options.size()); ++i) {
        const int textWidth = drawable->getTextWidth(options[i].text) + 10;
        if (rightToLeft) {
            const int boxX = edge - d + 1;
            const int textX = boxX - 2 - textWidth;
            if (textX < rect.x) break;
            drawOption(drawable, i, zekRect(textX, top, edge - textX + 1, d));
            edge = textX - 1 - (d + 4);
        } else {
            const int textX = edge + d + 2;
            const int textRight = textX + textWidth - 1;
            if (textRight > rect.right()) break;
            drawOption(drawable, i, zekRect(edge, top, textRight - edge + 1, d));
            edge = textRight + 1 + 4;
        }
    }
}

void zekRadioButton::layOutColumn(zekDrawable* drawable, const zekRect& rect, int d) {
    int top = rect.y;
    for (int i = firstVisible; i < static_cast<int>(options.size()); ++i) {
        // With d 16 and a height of 58 from 0, options start at 0, 21 and 42; the third ends at
        // 57, the last pixel, and a fourth at 63 is left out.
        if (top + d - 1 > rect.bottom()) break;
        drawOption(drawable, i, zekRect(rect.x + 4, top, rect.width - 12, d));
        top += d + 5;
    }
}

void zekRadioButton::paint(zekDrawable* drawable, const zekRect& rect) {
    if (drawable == nullptr) return;
    drawable->fillFace(rect);
    if (!isVisible()) return;
    drawable->setFont(u"Arial", 10, 0, 0, 0);
    drawable->setTextColor(themeTextColor());
    const int d = std::min(drawable->getLineHeight() + 2, rect.height);
    // An empty range to start with; drawOption raises it as options are drawn.
    lastVisible = firstVisible - 1;
    if (alignment == 6)
        layOutRow(drawable, rect, d);
    else
        layOutColumn(drawable, rect, d);
}

int zekRadioButton::optionAt(int px, int py) {
    const int count = static_cast<int>(options.size());
    // Brings the range back inside the list, for instance before the first paint, when lastVisible
    // is -1. Options outside the range are not tested because they keep the rectangle of an
    // earlier paint. An empty list gives no turn of the loop and -1.
    if (firstVisible < 0 || firstVisible >= count) firstVisible = 0;
    if (lastVisible < firstVisible || lastVisible > count - 1) lastVisible = count - 1;
    for (int i = firstVisible; i <= lastVisible; ++i)
        if (options[i].rect.contains(px, py)) return i;
    return -1;
}

void zekRadioButton::onMousePressed(MouseEvent& event) {
    if (!active()) return;
    requestFocus(this);
    const int index = optionAt(event.x, event.y);
    if (index < 0) return;
    selected = index;
    repaint();
    ActionEvent action;
    // The event carries the option's value as its id and the group's own id as the source.
    // Pressing the option already selected reports it again.
    action.setId(options[index].value);
    action.setSourceId(id);
    action.firstText = options[index].text;
    if (zekWindow* w = getWindow()) w->setModified(1);
    fireActionEvent(&action);
}

void zekRadioButton::onDoubleClick(MouseEvent& event) {
    onMousePressed(event);
}

void zekRadioButton::onRightPressed(MouseEvent& event) {
    const int index = optionAt(event.x, event.y);
    if (index < 0) return;
    if (editLabelTranslation(this, zekPoint(event.screenX, event.screenY), options[index].text, 1) != 0)
        repaint();
}

int zekRadioButton::scroll(int direction) {
    if (!active()) return 0;
    // With five options and 0 to 2 shown, a step forward makes firstVisible 1, and the next paint
    // finds the new lastVisible. Once option 4 is shown, a further step answers 0.
    if (direction < 0 && firstVisible > 0)
        --firstVisible;
    else if (direction > 0 && lastVisible < static_cast<int>(options.size()) - 1)
        ++firstVisible;
    else
        return 0;
    repaint();
    return 1;
}

int zekRadioButton::onUp(KeyEvent&) {
    // The keys across the direction of the layout answer 0, so they are not used up by the group.
    return alignment == 6 ? 0 : scroll(-1);
}

int zekRadioButton::onDown(KeyEvent&) {
    return alignment == 6 ? 0 : scroll(1);
}

int zekRadioButton::onLeft(KeyEvent&) {
    return alignment == 6 ? scroll(-1) : 0;
}

int zekRadioButton::onRight(KeyEvent&) {
    return alignment == 6 ? scroll(1) : 0;
}

void zekRadioButton::onFocusGained(FocusEvent&) {
    repaint();
}

void zekRadioButton::onFocusLost(FocusEvent&) {
    repaint();
}

void zekRadioButton::addOption(const zekString& text, int value) {
    options.push_back(RadioOption{text, value, zekRect()});
    repaint();
}

void zekRadioButton::selectText(const zekString& text) {
    for (int i = 0; i < static_cast<int>(options.size()); ++i) {
        // Options with equal texts resolve to the first of them.
        if (options[i].text.compareNoCase(text) != 0) continue;
        selected = i;
        if (zekWindow* w = getWindow()) w->setModified(1);
        repaint();
        return;
    }
}

zekString& zekRadioButton::getSelectedText(zekString& out) const {
    if (selected >= 0 && selected < static_cast<int>(options.size()))
        out = options[selected].text;
    else
        out = zekString();
    return out;
}

void zekRadioButton::setHorizontal(int flag) {
    alignment = flag != 0 ? 6 : 5;
    repaint();
}
