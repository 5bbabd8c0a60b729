#pragma once

#include "foundation/zekString.h"
#include "ui/windowing/zekComponent.h"

// A passive strip with a text at its left end and a second text at its right end.
class zekStatusBar : public zekComponent {
public:
    zekStatusBar();
    ~zekStatusBar() override;

    // Neither repaints; the next paint shows them.
    void setText(const zekString& text) { leftText = text; }
    void setRightText(const zekString& text) { rightText = text; }
    const zekString& getText() const { return leftText; }
    const zekString& getRightText() const { return rightText; }

    void paint(zekDrawable* drawable, const zekRect& rect) override;

private:
    zekString leftText;
    zekString rightText;
};
