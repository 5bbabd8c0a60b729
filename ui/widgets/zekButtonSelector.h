#pragma once

#include "ui/widgets/LabelledRectItem.h"
#include "ui/windowing/zekComponent.h"

#include <vector>

// A row of equal buttons of which exactly one is selected once the first is added, like a
// segmented control. Clicking another button selects it and sends an ActionEvent whose id is the
// button's value read as a number.
class zekButtonSelector : public zekComponent {
public:
    zekButtonSelector();
    ~zekButtonSelector() override;
    void paint(zekDrawable* drawable, const zekRect& rect) override;
    void onMousePressed(MouseEvent& event) override;
    void onDoubleClick(MouseEvent& event) override;
    void onFocusGained(FocusEvent& event) override;
    void onFocusLost(FocusEvent& event) override;

    // Ignored for an empty value; the first item added becomes the selected one.
    void addItem(const zekString& text, const zekString& value);
    // 0 and both texts empty without a selection.
    int getSelectedItem(zekString& text, zekString& value) const;

    const std::vector<LabelledRectItem>& getItems() const { return items; }
    int getSelectedIndex() const { return selected; }

private:
    std::vector<LabelledRectItem> items;
    int selected = -1;
};
