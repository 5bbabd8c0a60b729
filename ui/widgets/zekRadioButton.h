#pragma once

#include "ui/windowing/zekComponent.h"

#include <vector>

// One option of a radio group: its text, its value and where it was last painted.
struct RadioOption {
    zekString text;
    int value = 0;
    zekRect rect;
};

// A whole group of radio options in one component, in a column (alignment 5, the default) or a
// row (6), at most one selected. Options that do not fit are left out and reached by scrolling
// the visible range with the arrow keys.
class zekRadioButton : public zekComponent {
public:
    zekRadioButton();
    ~zekRadioButton() override;
    int validate() override;
    void paint(zekDrawable* drawable, const zekRect& rect) override;
    void onMousePressed(MouseEvent& event) override;
    void onDoubleClick(MouseEvent& event) override;
    void onRightPressed(MouseEvent& event) override;
    int onUp(KeyEvent& event) override;
    int onDown(KeyEvent& event) override;
    int onLeft(KeyEvent& event) override;
    int onRight(KeyEvent& event) override;
    void onFocusGained(FocusEvent& event) override;
    void onFocusLost(FocusEvent& event) override;

    void addOption(const zekString& text, int value);
    // The first option of that text (any letter case); no match changes nothing.
    void selectText(const zekString& text);
    zekString& getSelectedText(zekString& out) const;
    void setHorizontal(int flag);

    const std::vector<RadioOption>& getOptions() const { return options; }
    int getSelectedIndex() const { return selected; }
    int getFirstVisible() const { return firstVisible; }
    int getLastVisible() const { return lastVisible; }

private:
    bool active() const { return isEnabled() && isVisible(); }
    // The index of the shown option at the point, or -1.
    int optionAt(int px, int py);
    // Moves the visible range one option back (-1) or forward (1) where there is more to show.
    int scroll(int direction);
    void layOutRow(zekDrawable* drawable, const zekRect& rect, int d);
    void layOutColumn(zekDrawable* drawable, const zekRect& rect, int d);
    void drawOption(zekDrawable* drawable, int index, const zekRect& hit);

    std::vector<RadioOption> options;
    int selected = -1;
    int firstVisible = 0;
    int lastVisible = -1;
};
