#pragma once

#include "ui/windowing/zekComponent.h"

// An etched rule that divides a form: horizontal across the middle with an optional bold caption
// (placed by the alignment: 0 near the left, 2 near the right, otherwise centred), or vertical
// down the middle. Takes no focus and sends no events.
class zekSeparator : public zekComponent {
public:
    zekSeparator();
    ~zekSeparator() override;
    void paint(zekDrawable* drawable, const zekRect& rect) override;
    void onRightPressed(MouseEvent& event) override;

    // Neither repaints: screens set them before the first paint.
    void setText(const zekString& text) { caption = text; }
    void setHorizontal(int flag) { horizontal = flag; }
    const zekString& getText() const { return caption; }
    int isHorizontal() const { return horizontal; }

private:
    zekString caption;
    int horizontal = 1;
};
