#pragma once

#include "ui/windowing/zekComponent.h"

// A two-state switch of two halves, "ON" and "OFF" unless set otherwise; the value is the text of
// the selected half, empty until the first choice.
class zekSwitch : public zekComponent {
public:
    zekSwitch();
    ~zekSwitch() override;
    void paint(zekDrawable* drawable, const zekRect& rect) override;
    void onMousePressed(MouseEvent& event) override;
    void onDoubleClick(MouseEvent& event) override;
    int onLeft(KeyEvent& event) override;
    int onRight(KeyEvent& event) override;
    void onFocusGained(FocusEvent& event) override;
    void onFocusLost(FocusEvent& event) override;

    // Ignored when both are empty; the value stays as it is.
    void setTexts(const zekString& first, const zekString& second);
    // Only a text equal to one of the halves' (any letter case) is taken, as given.
    void setValue(const zekString& text);
    zekString& getValue(zekString& out) const;
    // Switches to the other half without an event; from no value to the first.
    void toggle();

    const zekRect& getFirstHalf() const { return firstHalf; }
    const zekRect& getSecondHalf() const { return secondHalf; }

private:
    void drawSelectedHalf(zekDrawable* drawable, const zekRect& half, const zekString& text);
    void choose(const zekString& text);

    zekRect firstHalf;
    zekRect secondHalf;
    zekString value;
    zekString firstText;
    zekString secondText;
};
