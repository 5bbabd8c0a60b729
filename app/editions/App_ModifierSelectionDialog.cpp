#include "app/editions/App_ModifierSelectionDialog.h"

#include "app/editions/modifierLists.h"
#include "app/shell/imageButtons.h"
#include "records/operations/Modifier.h"
#include "ui/grids/tableExport.h"
#include "ui/grids/zekGridType.h"
#include "ui/windowing/events.h"
#include "ui/windowing/messageServices.h"
#include "ui/windowing/zekTablePanel.h"

namespace {

constexpr const char16_t* kName = u"name";
constexpr const char16_t* kPrice = u"price";

} // namespace

App_ModifierSelectionDialog::App_ModifierSelectionDialog() {
    setTitle(u"Product Modifiers");
}

App_ModifierSelectionDialog::~App_ModifierSelectionDialog() = default;

void App_ModifierSelectionDialog::onOpening(WindowEvent&) {
    setSize(900, 500);
    setCentered(1);
    setUpImageButtons(this, {{&addCustomButton, u"Add Custom Modifier", nullptr},
                             {&okButton, u"OK", u"ok.gif"},
                             {&cancelButton, u"Cancel", u"cancel.gif"}});
    setUpModifierPickers(this, categoryList, u"Category", modifierGrid, u"Available Modifiers");
    customCaption.setText(u"Custom Modifier");
    customCaption.setAlignment(4);
    customCaption.setBackgroundColor(zekColor(53, 102, 153));
    customCaption.setForegroundColor(zekColor(255, 255, 255));
    customCaption.setBorder(1);
    nameCaption.setText(u"Name:");
    priceCaption.setText(u"Price:");
    selectedList.setTitle(u"Selected Modifiers");
    selectedList.setShowRowNumbers(0);
    selectedList.addColumn(kName, u"Name", 200, 0, 0, zekGridType::Text);
    selectedList.addColumn(kPrice, u"Price", 100, 2, 0, zekGridType::Text);
    zekTablePanel* content = getContentPanel();
    if (content != nullptr) {
        content->setMargins(20, 20, 20, 20);
        for (int size : {150, 10, zekTablePanel::FILL, 10, 100, 100, 100}) content->addColumn(size, -1);
        for (int size : {25, 25, 25, 25, 10, 25, 25, zekTablePanel::FILL, 10, 30}) content->addRow(size, -1);
        content->add(&categoryList, 0, 0, 1, 10);
        content->add(&modifierGrid, 2, 0, 1, 10);
        content->add(&customCaption, 4, 0, 3, 1);
        content->add(&nameCaption, 4, 1, 1, 1);
        content->add(&nameField, 5, 1, 2, 1);
        content->add(&priceCaption, 4, 2, 1, 1);
        content->add(&priceField, 5, 2, 1, 1);
        content->add(&addCustomButton, 5, 3, 2, 1);
        content->add(&selectedList, 4, 5, 3, 3);
        content->add(&okButton, 5, 9, 1, 1);
        content->add(&cancelButton, 6, 9, 1, 1);
    }
    loadCategories();
    result = 0;
}

void App_ModifierSelectionDialog::loadCategories() {
    loadModifierCategories(categoryList);
}

void App_ModifierSelectionDialog::loadModifiers(const zekString& categoryId) {
    modifierGrid.removeAllItems();
    std::vector<Modifier> modifiers;
    loadCategoryModifiers(categoryId, modifiers);
    for (const Modifier& modifier : modifiers) {
        modifierGrid.addItem(modifier.Name, modifier.zekuid);
        modifierGrid.setItemProperty(modifier.zekuid, kPrice, zekString::fromDouble(modifier.Price, 2));
    }
}

void App_ModifierSelectionDialog::addRow(const zekString& name, const zekString& price) {
    const std::int64_t row = selectedList.addRow(0);
    if (row < 0) return;
    selectedList.setValue(row, kName, name);
    selectedList.setValue(row, kPrice, price);
}

void App_ModifierSelectionDialog::actionPerformed(ActionEvent* event) {
    if (event == nullptr) return;
    const std::int64_t source = event->getSourceId();
    if (source == categoryList.getId()) {
        loadModifiers(event->commandText);
    } else if (source == modifierGrid.getId()) {
        zekString id, name;
        zekColor back, text;
        if (!categoryList.getSelectedItem(id, name, back, text)) return;
        addRow(event->firstText, modifierGrid.getItemProperty(event->commandText, kPrice));
    } else if (source == addCustomButton.getId()) {
        addCustomModifier();
    } else if (source == okButton.getId()) {
        defaultAction();
    } else if (source == cancelButton.getId()) {
        cancelAction();
    }
}

void App_ModifierSelectionDialog::addCustomModifier() {
    zekString name = nameField.getText();
    if (name.trim().length() == 0) {
        showWarningMessage(u"You did not enter a custom modifier name", u"Missing entry");
        return;
    }
    zekString price = priceField.getValue();
    price.trim();
    // The price goes on the sale as it stands, so only a plain number (or nothing) is taken.
    double value = 0;
    if (price.length() > 0 && !readWholeNumber(price, value)) {
        showWarningMessage(u"The custom modifier's price must be a number, such as 1.50", u"Invalid price");
        return;
    }
    addRow(name, price);
}

void App_ModifierSelectionDialog::defaultAction() {
    if (selectedList.getRowCount() == 0) {
        showWarningMessage(u"You did not select any modifiers", u"No selection made");
        return;
    }
    selected.clear();
    for (std::int64_t row = 0; row < selectedList.getRowCount(); ++row) {
        ChosenModifier chosen;
        selectedList.getValue(row, kName, chosen.name);
        selectedList.getValue(row, kPrice, chosen.price);
        selected.push_back(chosen);
    }
    result = 1;
    closeWindow();
}

void App_ModifierSelectionDialog::cancelAction() {
    result = 0;
    closeWindow();
}
