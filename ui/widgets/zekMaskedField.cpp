/*
 * Lets the user edit a shaped value by handing keys, mouse input and painting to an editing engine
 * that works on the field's text in place. A key that can change the text first copies it; when
 * the engine answers that something changed, the copy goes to reportEdit, which repaints and sends
 * a ChangeEvent. A second copy, remembered, holds the text as of the last setValue or the last
 * change reported on leaving, and losing the focus compares against it. So one visit to the field
 * can yield an event per edit and a further one for the whole change.
 */
#include "ui/widgets/zekMaskedField.h"

#include "foundation/themes.h"
#include "ui/windowing/dialogServices.h"
#include "ui/windowing/zekApplication.h"
#include "ui/windowing/zekDrawable.h"
#include "ui/windowing/zekWindow.h"

zekMaskedField::zekMaskedField() {
    className = u"zekMaskedField";
}

zekMaskedField::~zekMaskedField() = default;

// Resets the base of the focus-loss comparison along with the text, so a value set by the program
// is not reported as a change when the focus goes. Clearing validationShown also takes back the
// highlight of an earlier validation.
void zekMaskedField::setValue(const zekString& value) {
    text = value;
    remembered = value;
    validationShown = 0;
    repaint();
}

void zekMaskedField::getValue(zekString& out) {
    out = engine.getValue(text);
}

zekString zekMaskedField::getValue() {
    return engine.getValue(text);
}

void zekMaskedField::setMask(const zekString& mask) {
    engine.setMask(mask);
    repaint();
}

void zekMaskedField::setDecimalPlaces(int places) {
    engine.setDecimalPlaces(places);
    repaint();
}

void zekMaskedField::setTelephoneKind() {
    engine.setTelephoneKind();
    repaint();
}

void zekMaskedField::setEmailKind() {
    engine.setEmailKind();
    repaint();
}

void zekMaskedField::setKeyboardEnabled(int flag) {
    keyboardEnabled = flag;
    repaint();
}

// Sets validationShown even when the value passes, so a required field that becomes empty later is
// highlighted by paint without another call. A value of blanks counts as missing here.
int zekMaskedField::validate() {
    validationShown = 1;
    if (!isRequired()) return 1;
    zekString value = getValue();
    if (value.trim().length() > 0) return 1;
    repaint();
    return 0;
}

void zekMaskedField::reportEdit(const zekString& before, bool markModified) {
    if (markModified) {
        if (zekWindow* w = getWindow()) w->setModified(1);
    }
    repaint();
    // The event goes out last, so a handler already finds the new text in the field and, where
    // asked for, the window marked as modified.
    ChangeEvent event;
    event.id = id;
    event.sourceId = id;
    event.oldText = before;
    event.newText = text;
    fireDataChangeEvent(&event);
}

// ---- Keys ----

int zekMaskedField::onChar(KeyEvent& event) {
    // The engine changes text in place, so the old text has to be copied before the call.
    const zekString before = text;
    if (engine.onChar(text, event.keyChar)) reportEdit(before, true);
    return 1;
}

int zekMaskedField::onDelete(KeyEvent&) {
    const zekString before = text;
    if (engine.onDelete(text)) reportEdit(before, true);
    return 1;
}

int zekMaskedField::onBackspace(KeyEvent&) {
    const zekString before = text;
    if (engine.onBackspace(text)) reportEdit(before, true);
    return 1;
}

int zekMaskedField::onInsert(KeyEvent&) {
    const zekString before = text;
    if (engine.onInsert(text)) reportEdit(before, false);
    return 1;
}

int zekMaskedField::onLeft(KeyEvent&) {
    if (engine.onLeft(text)) repaint();
    return 1;
}

int zekMaskedField::onRight(KeyEvent&) {
    if (engine.onRight(text)) repaint();
    return 1;
}

int zekMaskedField::onHome(KeyEvent&) {
    if (engine.onHome(text)) repaint();
    return 1;
}

int zekMaskedField::onEnd(KeyEvent&) {
    if (engine.onEnd(text)) repaint();
    return 1;
}

int zekMaskedField::onEnter(KeyEvent&) {
    // An empty field sends no action, yet the key still counts as handled.
    if (text.length() == 0) return 1;
    repaint();
    ActionEvent action;
    action.id = id;
    action.sourceId = id;
    action.firstText = text;
    fireActionEvent(&action);
    return 1;
}

// ---- Focus ----

void zekMaskedField::onFocusGained(FocusEvent&) {
    engine.onFocusGained();
    repaint();
}

void zekMaskedField::onFocusLost(FocusEvent&) {
    if (zekWindow* w = getWindow()) w->hideCaret();
    engine.onFocusLost();
    repaint();
    // A difference in letter case alone is not reported: "abc" turned into "ABC" sends nothing
    // here and leaves remembered at "abc".
    if (!text.equalsNoCase(remembered)) {
        ChangeEvent event;
        event.id = id;
        event.sourceId = id;
        event.oldText = remembered;
        event.newText = text;
        // Updated before the event is sent, so if a handler makes the field lose the focus again,
        // the same change is not reported twice.
        remembered = text;
        fireDataChangeEvent(&event);
    }
}

// ---- Mouse ----

void zekMaskedField::openKeyboard() {
    // These starting values serve the kinds that have none of their own: the mask is filled for a
    // mask field, maximum and places for a decimal field. A kind without a case gets the plain
    // text keyboard.
    int mode = zekTextFieldHelper::kTextKind;
    zekString mask;
    double maximum = 9;
    int places = 2;
    switch (engine.getKind()) {
    case zekTextFieldHelper::kEmailKind:
        mode = zekTextFieldHelper::kEmailKind;
        break;
    case zekTextFieldHelper::kMaskKind:
        mode = zekTextFieldHelper::kMaskKind;
        mask = engine.getMask();
        break;
    case zekTextFieldHelper::kDecimalKind:
        mode = zekTextFieldHelper::kDecimalKind;
        maximum = engine.getMaximumValue();
        places = engine.getDecimalPlaces();
        break;
    case zekTextFieldHelper::kTelephoneKind:
        mode = zekTextFieldHelper::kTelephoneKind;
        break;
    default:
        break;
    }
    const zekString before = text;
    // The dialog gets a copy, so a zero answer leaves the field's text as it was and sends no
    // event.
    zekString value = text;
    if (!dialogServices().showKeyboard(this, mode, mask, maximum, places, zekString(), value)) return;
    text = value;
    reportEdit(before, false);
}

void zekMaskedField::onMousePressed(MouseEvent& event) {
    requestFocus(this);
    // Tested before the engine sees the press, so a press that opens the keyboard is not also
    // taken as one inside the text.
    if (keyboardEnabled && getApplication().isOnScreenKeyboardEnabled() && isEnabled() &&
        keyboardSpot.contains(event.x, event.y)) {
        openKeyboard();
        return;
    }
    engine.onMousePressed(zekPoint(event.x, event.y), text, this);
    repaint();
}

void zekMaskedField::onMouseReleased(MouseEvent&) {
    engine.onMouseReleased();
    repaint();
}

void zekMaskedField::onMouseMoved(MouseEvent&) {
    if (!hasFocus()) return;
    int px = 0, py = 0;
    getCursorPos(px, py);
    if (engine.onMouseMoved(zekPoint(px, py), text, this)) repaint();
}

void zekMaskedField::onDoubleClick(MouseEvent&) {
    showTooltip(x, y + height, tooltipText);
}

void zekMaskedField::onRightPressed(MouseEvent& event) {
    const zekString before = text;
    if (engine.onRightPressed(zekPoint(event.screenX, event.screenY), text, this)) reportEdit(before, true);
}

// ---- Painting ----

void zekMaskedField::paint(zekDrawable* drawable, const zekRect& rect) {
    if (drawable == nullptr) return;
    // The face is filled before the visibility test, so hiding the field wipes what it had
    // painted.
    drawable->fillFace(rect);
    if (!isVisible()) return;
    const bool highlight = isRequired() && validationShown != 0 && getValue().length() == 0;
    drawable->setFont(u"Courier New", 10, 0, 0, 0);
    if (highlight) {
        drawable->fillRequiredFieldHighlight(rect);
        drawable->setTextColor(themeEditTextColor());
    } else {
        drawable->fillFieldBackground(rect, isEnabled() ? 1 : 0);
        drawable->setTextColor(themeEnabledTextColor(isEnabled()));
    }
    keyboardSpot = zekRect(rect.x + rect.width, rect.y, 1, 1);
    // The text gets a margin of 4 pixels at the left and 2 at top and bottom: a field of 100 by 24
    // leaves the engine 96 by 20.
    engine.paint(drawable, zekRect(rect.x + 4, rect.y + 2, rect.width - 4, rect.height - 4), text,
                 hasFocus() ? 1 : 0, this);
    if (frame != 0) {
        if (isEnabled())
            drawable->drawGrayBorder(rect);
        else
            drawable->drawRectColored(rect, zekColor(204, 204, 204));
    }
}
