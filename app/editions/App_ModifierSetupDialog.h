#pragma once

#include "ui/widgets/zekButton.h"
#include "ui/widgets/zekButtonGrid.h"
#include "ui/widgets/zekButtonMenu.h"
#include "ui/windowing/zekDialog.h"

// "Product Modifier Setup": the modifier categories and the modifiers of the one shown. Changes
// are saved as they are made; Close only closes.
class App_ModifierSetupDialog : public zekDialog {
public:
    App_ModifierSetupDialog();
    ~App_ModifierSetupDialog() override;

    void onOpening(WindowEvent& event) override;
    void actionPerformed(ActionEvent* event) override;
    void defaultAction() override { closeWindow(); }
    void cancelAction() override { closeWindow(); }

    void loadCategories();
    void loadModifiers(const zekString& categoryId, const zekString& categoryName);

    zekButtonMenu categoryList;
    zekButtonGrid modifierGrid;
    zekButton addCategoryButton, renameCategoryButton, deleteCategoryButton, addModifierButton, closeButton;
    int getModifierCount() const { return modifierCount; }

private:
    void addCategory();
    void renameCategory();
    void deleteCategory();
    void addModifier();
    void editModifier(const zekString& modifierId);
    int selectedCategory(zekString& id, zekString& name) const;

    int modifierCount = 0;     // buttons of the shown category
    zekString shownCategoryId; // the category whose modifiers the grid lists
};
