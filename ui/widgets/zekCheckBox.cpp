/*
 * Draws a captioned box and flips its state on a mouse press or Space. Both inputs pass through
 * pressAndToggle into toggle, which sends the action; setChecked stores a state and marks the
 * window modified but sends no action.
 */
#include "ui/widgets/zekCheckBox.h"

#include "ui/windowing/labelServices.h"
#include "ui/windowing/zekDrawable.h"
#include "ui/windowing/zekWindow.h"

// eventId takes the component's id as it is at construction; toggle sends it as the action's id,
// next to the source id.
zekCheckBox::zekCheckBox() : eventId(id) {
    className = u"zekCheckBox";
    alignment = 0;
}

zekCheckBox::~zekCheckBox() = default;

void zekCheckBox::paint(zekDrawable* drawable, const zekRect& rect) {
    if (drawable == nullptr) return;
    drawable->fillFace(rect);
    if (!isVisible()) return;
    drawable->setFont(u"Arial", 10, 0, 0, 0);
    drawable->drawCheckOption(rect, caption, checked, isEnabled() ? 1 : 0, hasFocus() ? 1 : 0, alignment, 0);
}

void zekCheckBox::pressAndToggle() {
    pressed = 1;
    repaint();
    toggle();
    pressed = 0;
    repaint();
}

void zekCheckBox::onMousePressed(MouseEvent&) {
    if (!active()) return;
    requestFocus(this);
    pressAndToggle();
}

void zekCheckBox::onDoubleClick(MouseEvent& event) {
    onMousePressed(event);
}

void zekCheckBox::onRightPressed(MouseEvent& event) {
    if (editLabelTranslation(this, zekPoint(event.screenX, event.screenY), caption, 1) != 0) repaint();
}

int zekCheckBox::onChar(KeyEvent& event) {
    // 32 is the space character. The answer is 1 only when the key toggled the box.
    if (event.keyChar != 32 || !active() || !hasFocus()) return 0;
    pressAndToggle();
    return 1;
}

void zekCheckBox::onFocusGained(FocusEvent&) {
    repaint();
}

void zekCheckBox::onFocusLost(FocusEvent&) {
    repaint();
}

void zekCheckBox::setText(const zekString& text) {
    caption = text;
    repaint();
}

void zekCheckBox::setChecked(int flag) {
    checked = flag;
    if (zekWindow* w = getWindow()) w->setModified(1);
    repaint();
}

void zekCheckBox::toggle() {
    if (!active()) return;
    // A non-zero state becomes 0, so a 2 stored by setChecked also flips to unchecked.
    checked = checked != 0 ? 0 : 1;
    repaint();
    ActionEvent event;
    event.setId(eventId);
    event.setSourceId(id);
    event.firstText = caption;
    if (zekWindow* w = getWindow()) w->setModified(1);
    fireActionEvent(&event);
}
