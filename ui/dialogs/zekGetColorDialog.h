#pragma once

#include "foundation/zekColor.h"
#include "ui/dialogs/zekInputDialog.h"
#include "ui/widgets/zekColorChart.h"
#include "ui/widgets/zekLabel.h"
#include "ui/widgets/zekTextField.h"
#include "ui/windowing/handlers.h"

// Picks a colour from the chart or by its red, green and blue parts, with a preview that follows
// both. Enter and Escape reach the focused control; only the buttons end it.
class zekGetColorDialog : public zekInputDialog, public zekSelectionHandler, public zekDataChangeHandler {
public:
    zekGetColorDialog();
    ~zekGetColorDialog() override;

    // 1 after OK with the colour; 0 leaves it. The owner is used as given: none shows nothing.
    static int getColor(zekComponent* owner, zekColor& color);

    void onOpening(WindowEvent& event) override;
    // A chart cell fills the three fields and the preview.
    void selectionPerformed(SelectionEvent* event) override;
    // Typing in a field updates the preview.
    void dataChanged(ChangeEvent* event) override;

    zekColor getChosenColor() const { return color; }
    zekColorChart& getChart() { return chart; }
    zekTextField& getRedField() { return red; }
    zekTextField& getGreenField() { return green; }
    zekTextField& getBlueField() { return blue; }
    zekLabel& getPreview() { return preview; }

protected:
    int acceptInput() override;

private:
    zekColorChart chart;
    zekTextField red;
    zekTextField green;
    zekTextField blue;
    zekLabel preview;
    zekColor color;
};
