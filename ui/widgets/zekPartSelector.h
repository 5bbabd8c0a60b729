#pragma once

#include "ui/windowing/zekComponent.h"

// The common body of the date and time pickers: three parts side by side, each with a small up
// arrow over a down arrow at its right end. One part at a time is selected (highlighted while
// the picker has the focus); arrows, keys and the wheel change it. No events are sent and the
// window is never marked modified: screens read the value when they save.
class zekPartSelector : public zekComponent {
public:
    // The ways a part is changed; each picker has its rules per part.
    enum class Change { ArrowUp, ArrowDown, KeyUp, KeyDown, PageUp, PageDown };

    zekPartSelector();
    ~zekPartSelector() override;
    void paint(zekDrawable* drawable, const zekRect& rect) override;
    void onMousePressed(MouseEvent& event) override;
    void onDoubleClick(MouseEvent& event) override;
    void onMouseWheel(MouseEvent& event) override;
    int onUp(KeyEvent& event) override;
    int onDown(KeyEvent& event) override;
    int onPageUp(KeyEvent& event) override;
    int onPageDown(KeyEvent& event) override;
    int onLeft(KeyEvent& event) override;
    int onRight(KeyEvent& event) override;
    int onTab(KeyEvent& event) override;
    void onFocusGained(FocusEvent& event) override;
    void onFocusLost(FocusEvent& event) override;

    // -1 none, else 0 to 2 from the left.
    int getSelectedPart() const { return selectedPart; }
    const zekRect& getPartArea(int part) const { return areas[part]; }
    const zekRect& getPartUp(int part) const { return ups[part]; }
    const zekRect& getPartDown(int part) const { return downs[part]; }

protected:
    // The text shown in a part, without the leading blank.
    virtual zekString partText(int part) const = 0;
    virtual void changePart(int part, Change change) = 0;

    int selectedPart = -1;

private:
    int partAt(int px, int py) const;
    int keyChange(Change change);

    zekRect areas[3];
    zekRect ups[3];
    zekRect downs[3];
};
