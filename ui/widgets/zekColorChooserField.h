#pragma once

#include "foundation/zekColor.h"
#include "ui/windowing/zekComponent.h"

// The colour input of forms: a swatch of the current colour; a press opens the colour dialog and
// an OK there sets the colour. It fires no event: forms read the colour when they save.
class zekColorChooserField : public zekComponent {
public:
    zekColorChooserField();
    ~zekColorChooserField() override;

    // Each channel held in 0..255; repaints.
    void setColor(const zekColor& value);
    zekColor getColor() const { return color; }

    void paint(zekDrawable* drawable, const zekRect& rect) override;
    void onMousePressed(MouseEvent& event) override;

private:
    zekColor color;
};
