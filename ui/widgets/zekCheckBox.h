#pragma once

#include "ui/windowing/zekComponent.h"

// A captioned yes/no box. A click or Space toggles it on the press and sends an ActionEvent;
// every change, also one made by a screen while loading a record, marks the window modified.
class zekCheckBox : public zekComponent {
public:
    zekCheckBox();
    ~zekCheckBox() override;
    void paint(zekDrawable* drawable, const zekRect& rect) override;
    void onMousePressed(MouseEvent& event) override;
    void onDoubleClick(MouseEvent& event) override;
    void onRightPressed(MouseEvent& event) override;
    int onChar(KeyEvent& event) override;
    void onFocusGained(FocusEvent& event) override;
    void onFocusLost(FocusEvent& event) override;

    // Shown as given, not translated.
    void setText(const zekString& text);
    const zekString& getText() const { return caption; }
    void setChecked(int flag);
    int isChecked() const { return checked; }
    int isPressed() const { return pressed; }
    // The user's change: flips the state and sends the action.
    void toggle();

private:
    bool active() const { return isEnabled() && isVisible(); }
    // The pressed look around one toggle.
    void pressAndToggle();

    zekString caption;
    int checked = 0;
    int pressed = 0;
    int eventId = 0;
};
