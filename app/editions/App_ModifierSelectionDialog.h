#pragma once

#include "app/shell/screenServices.h"
#include "ui/grids/zekGridMemory.h"
#include "ui/widgets/zekButton.h"
#include "ui/widgets/zekButtonGrid.h"
#include "ui/widgets/zekButtonMenu.h"
#include "ui/widgets/zekLabel.h"
#include "ui/widgets/zekMaskedField.h"
#include "ui/widgets/zekTextField.h"
#include "ui/windowing/zekDialog.h"

#include <vector>

// "Product Modifiers": picks modifiers for one sale line from the categories, or types custom
// ones, and hands the list back after OK. It stores nothing.
class App_ModifierSelectionDialog : public zekDialog {
public:
    App_ModifierSelectionDialog();
    ~App_ModifierSelectionDialog() override;

    void onOpening(WindowEvent& event) override;
    void actionPerformed(ActionEvent* event) override;
    void defaultAction() override;
    void cancelAction() override;

    void loadCategories();
    void loadModifiers(const zekString& categoryId);
    void addCustomModifier();

    // 1 after OK, with the chosen modifiers in the order they were picked.
    int result = 0;
    std::vector<ChosenModifier> selected;

    zekButtonMenu categoryList;
    zekButtonGrid modifierGrid;
    zekTextField nameField;
    zekMaskedField priceField;
    zekButton addCustomButton, okButton, cancelButton;
    zekGridMemory selectedList;

private:
    void addRow(const zekString& name, const zekString& price);

    zekLabel customCaption, nameCaption, priceCaption;
};
