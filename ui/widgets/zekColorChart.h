#pragma once

#include "foundation/zekColor.h"
#include "foundation/zekRect.h"
#include "ui/windowing/zekComponent.h"

#include <vector>

// The palette of the colour dialog: 49 fixed swatches in seven rows of seven. A press on a
// swatch reports its index, in decimal in both texts of a SelectionEvent, and the dialog asks
// the chart for that swatch's colour. Hits use the rectangles of the last paint.
class zekColorChart : public zekComponent {
public:
    struct Swatch {
        zekColor color;
        zekRect rect;
    };

    zekColorChart();
    ~zekColorChart() override;

    // 1 and the colour for an index of a swatch; 0 and color unchanged otherwise.
    int getSwatchColor(int index, zekColor& color) const;
    const std::vector<Swatch>& getSwatches() const { return swatches; }

    void paint(zekDrawable* drawable, const zekRect& rect) override;
    void onMousePressed(MouseEvent& event) override;
    // Exactly like a press.
    void onDoubleClick(MouseEvent& event) override;

private:
    std::vector<Swatch> swatches;
    int columns = 7;
    int rows = 7;
};
