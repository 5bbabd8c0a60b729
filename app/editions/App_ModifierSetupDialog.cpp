#include "app/editions/App_ModifierSetupDialog.h"

#include "app/editions/App_ModifierDetailDialog.h"
#include "app/editions/modifierLists.h"
#include "app/shell/imageButtons.h"
#include "app/shell/screenServices.h"
#include "records/core/Category.h"
#include "records/operations/Modifier.h"
#include "ui/windowing/events.h"
#include "ui/windowing/messageServices.h"
#include "ui/windowing/zekDrawable.h"
#include "ui/windowing/zekTablePanel.h"

#include <vector>

App_ModifierSetupDialog::App_ModifierSetupDialog() {
    setTitle(u"Product Modifier Setup");
}

App_ModifierSetupDialog::~App_ModifierSetupDialog() = default;

void App_ModifierSetupDialog::onOpening(WindowEvent&) {
    setSize(800, 500);
    setCentered(1);
    setUpImageButtons(this, {{&addCategoryButton, u"Add Category", u"add.gif"},
                             {&renameCategoryButton, u"Rename Category", u"rename.gif"},
                             {&deleteCategoryButton, u"Delete Category", u"delete.gif"},
                             {&addModifierButton, u"Add Modifier", u"add.gif"},
                             {&closeButton, u"Close", u"close.gif"}});
    setUpModifierPickers(this, categoryList, u"Modifier Category", modifierGrid, u"Modifiers");
    zekTablePanel* content = getContentPanel();
    if (content != nullptr) {
        content->setMargins(20, 20, 20, 20);
        for (int size : {150, 10, zekTablePanel::FILL, 10, 140}) content->addColumn(size, -1);
        for (int size : {30, 5, 30, 5, zekTablePanel::FILL, 5, 30, 5, 30, 5, 30}) content->addRow(size, -1);
        content->add(&categoryList, 0, 0, 1, 5);
        content->add(&addCategoryButton, 0, 6, 1, 1);
        content->add(&renameCategoryButton, 0, 8, 1, 1);
        content->add(&deleteCategoryButton, 0, 10, 1, 1);
        content->add(&modifierGrid, 2, 0, 1, 11);
        content->add(&addModifierButton, 4, 0, 1, 1);
        content->add(&closeButton, 4, 10, 1, 1);
    }
    modifierCount = 0;
    loadCategories();
}

void App_ModifierSetupDialog::loadCategories() {
    loadModifierCategories(categoryList);
}

void App_ModifierSetupDialog::loadModifiers(const zekString& categoryId, const zekString& categoryName) {
    modifierGrid.removeAllItems();
    modifierGrid.setTitle(categoryName);
    modifierCount = 0;
    shownCategoryId = categoryId;
    std::vector<Modifier> modifiers;
    loadCategoryModifiers(categoryId, modifiers);
    for (const Modifier& modifier : modifiers) {
        modifierGrid.addItem(modifier.Name, modifier.zekuid);
        ++modifierCount;
    }
}

int App_ModifierSetupDialog::selectedCategory(zekString& id, zekString& name) const {
    zekColor back, text;
    return categoryList.getSelectedItem(id, name, back, text);
}

void App_ModifierSetupDialog::actionPerformed(ActionEvent* event) {
    if (event == nullptr) return;
    const std::int64_t source = event->getSourceId();
    if (source == closeButton.getId()) {
        closeWindow();
    } else if (source == addCategoryButton.getId()) {
        addCategory();
    } else if (source == renameCategoryButton.getId()) {
        renameCategory();
    } else if (source == deleteCategoryButton.getId()) {
        deleteCategory();
    } else if (source == addModifierButton.getId()) {
        addModifier();
    } else if (source == modifierGrid.getId()) {
        editModifier(event->commandText);
    } else if (source == categoryList.getId()) {
        loadModifiers(event->commandText, event->firstText);
    }
}

void App_ModifierSetupDialog::addCategory() {
    zekString id, name;
    if (!inventoryScreens().showCategoryForm(this, u"MODIFIER", id, name)) return;
    categoryList.addItem(name, id, zekString(), themePanelColor(), themePanelTextColor());
}

void App_ModifierSetupDialog::renameCategory() {
    zekString id, name;
    if (!selectedCategory(id, name)) return;
    if (!inventoryScreens().showCategoryForm(this, u"MODIFIER", id, name)) return;
    categoryList.setItemText(id, name);
}

void App_ModifierSetupDialog::deleteCategory() {
    if (modifierCount > 0) {
        showErrorMessage(u"Selected category contains modifiers, to delete a category, you must first delete "
                         u"all the modifiers belonging to the category.",
                         u"you can only delete categories that have no modifiers");
        return;
    }
    if (showQuestionMessage(u"Are you sure you want to delete the selected category?", u"Confirm deletion",
                            kQuestionYesNo) != kAnswerYes)
        return;
    if (Category::deactivate(shownCategoryId)) loadCategories();
}

void App_ModifierSetupDialog::addModifier() {
    zekString id, name;
    if (!selectedCategory(id, name)) {
        showWarningMessage(u"You must first select a category to add the modifier to",
                           u"No category selected");
        return;
    }
    App_ModifierDetailDialog form(id, zekString());
    form.showModal(this);
    if (!form.result) return;
    modifierGrid.addItem(form.getName(), form.getModifierKey());
    ++modifierCount;
}

void App_ModifierSetupDialog::editModifier(const zekString& modifierId) {
    zekString id, name;
    if (!selectedCategory(id, name)) return;
    App_ModifierDetailDialog form(id, modifierId);
    form.showModal(this);
    if (form.result) {
        modifierGrid.updateItem(modifierId, form.getName(), zekString(), zekColor(), zekColor());
    } else if (form.deleted) {
        modifierGrid.removeItem(modifierId);
        --modifierCount;
    }
}
