#pragma once

#include "foundation/zekRect.h"
#include "foundation/zekString.h"
#include "ui/widgets/zekTextFieldHelper.h"
#include "ui/windowing/zekComponent.h"

// The input for values with a shape: telephone numbers and dates through a mask, amounts with
// fixed decimal places, e-mail addresses. The editing engine does the work on the field's own
// text; every edit marks the window modified and is reported with the text before and after it.
class zekMaskedField : public zekComponent {
public:
    zekMaskedField();
    ~zekMaskedField() override;

    // No event; a value without literals is laid out by the next paint.
    void setValue(const zekString& value);
    void getValue(zekString& out);
    zekString getValue();
    void setMask(const zekString& mask);
    void setDecimalPlaces(int places);
    void setTelephoneKind();
    void setEmailKind();
    void setKeyboardEnabled(int flag);
    // The field draws its own frame, lighter while disabled: the component's border, drawn
    // after the paint, would cover it.
    void setBorder(int flag) { frame = flag; }
    int hasBorder() const { return frame; }

    const zekString& getText() const { return text; }
    zekTextFieldHelper& getEngine() { return engine; }
    const zekRect& getKeyboardSpot() const { return keyboardSpot; }

    int validate() override;
    void paint(zekDrawable* drawable, const zekRect& rect) override;
    void onMousePressed(MouseEvent& event) override;
    void onMouseReleased(MouseEvent& event) override;
    void onDoubleClick(MouseEvent& event) override;
    void onRightPressed(MouseEvent& event) override;
    void onMouseMoved(MouseEvent& event) override;
    int onChar(KeyEvent& event) override;
    int onLeft(KeyEvent& event) override;
    int onRight(KeyEvent& event) override;
    int onHome(KeyEvent& event) override;
    int onEnd(KeyEvent& event) override;
    int onInsert(KeyEvent& event) override;
    int onDelete(KeyEvent& event) override;
    int onBackspace(KeyEvent& event) override;
    int onEnter(KeyEvent& event) override;
    void onFocusGained(FocusEvent& event) override;
    void onFocusLost(FocusEvent& event) override;

private:
    // Marks the window modified (when asked), repaints and sends old > new.
    void reportEdit(const zekString& before, bool markModified);
    void openKeyboard();

    zekTextFieldHelper engine;
    zekString text;
    zekString remembered;
    zekRect keyboardSpot{0, 0, 1, 1};
    int keyboardEnabled = 1;
    int frame = 1;
};
