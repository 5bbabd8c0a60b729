#include "app/inventory/ProductAddOnSetupDialog.h"

#include "app/inventory/ProductAddOnsDialog.h"
#include "app/inventory/TextFieldCheckBoxDialog.h"
#include "app/shell/App_Software.h"
#include "records/core/recordSupport.h"
#include "records/operations/ProductAddOn.h"
#include "ui/dialogs/zekGetStringDialog.h"
#include "ui/dialogs/zekInputDialog.h"
#include "ui/windowing/events.h"
#include "ui/windowing/messageServices.h"
#include "ui/windowing/zekTablePanel.h"

#include <cmath>

namespace {

constexpr int kFill = zekTablePanel::FILL;

// Shows the text and check box form; 1 after OK with the answer in text and check.
int askTextAndCheck(zekComponent* owner, const zekString& label, const zekString& caption, zekString& text,
                    int& check) {
    TextFieldCheckBoxDialog form;
    form.labelText = label;
    form.checkBoxCaption = caption;
    form.value = text;
    form.checkValue = check;
    form.showModal(owner);
    if (!form.getResult()) return 0;
    text = form.value;
    check = form.checkValue;
    return 1;
}

} // namespace

ProductAddOnSetupDialog::ProductAddOnSetupDialog() = default;
ProductAddOnSetupDialog::~ProductAddOnSetupDialog() = default;

void ProductAddOnSetupDialog::onOpening(WindowEvent&) {
    setTitle(App_Software::getInstance()->isRestaurant() ? u"Item Add-on Setup" : u"Product Add-on Setup");
    setSize(800, 600);
    setCentered(1);
    result = 0;
    prepareDialogButton(doneButton, u"Done", u"close.gif", this);
    prepareDialogButton(newSetButton, u"New Add-on", u"add.gif", this);
    prepareDialogButton(addGroupButton, u"Add Group", u"add.gif", this);
    prepareDialogButton(addSelectionButton, u"Add Selection to Selected Group", u"add.gif", this);
    prepareDialogButton(deleteGroupButton, u"Delete Group", u"delete.gif", this);
    setLabel.setText(u"Add-on Name:");
    if (zekTablePanel* content = getContentPanel()) {
        content->setMargins(20, 20, 20, 20);
        for (int size : {120, 250, 120, kFill, 80, 80}) content->addColumn(size, -1);
        for (int size : {30, 10, kFill, 10, 30}) content->addRow(size, -1);
        content->add(&setLabel, 0, 0, 1, 1);
        content->add(&setChoice, 1, 0, 3, 1);
        content->add(&newSetButton, 4, 0, 2, 1);
        content->add(&table, 0, 2, 6, 1);
        content->add(&addGroupButton, 0, 4, 1, 1);
        content->add(&addSelectionButton, 1, 4, 1, 1);
        content->add(&deleteGroupButton, 2, 4, 1, 1);
        content->add(&doneButton, 5, 4, 1, 1);
    }
    table.setTitle(u"Add-on Groups/Selections");
    table.setEditMode(1);
    table.setListener(this, 1, 0);
    setChoice.removeAllItems();
    for (const zekString& name : ProductAddOn::loadDistinctNames()) setChoice.addItem(name, name, 1);
    setChoice.setSelectionHandler(this);
}

zekString ProductAddOnSetupDialog::chosenSet() const {
    zekString name;
    setChoice.getSelectedText(name);
    return name;
}

void ProductAddOnSetupDialog::selectionPerformed(SelectionEvent* event) {
    if (event == nullptr || event->getSourceId() != setChoice.getId()) return;
    showSet();
}

void ProductAddOnSetupDialog::showSet() {
    table.removeAll();
    const zekString name = chosenSet();
    if (name.length() == 0) return;
    // Oldest first, so that of several defaults of a group the newest is the one shown.
    if (loadAddOnSet(table, name, u"CreatedDate")) table.setTitle(name + u" selections");
}

void ProductAddOnSetupDialog::newSet() {
    zekString name;
    if (!zekGetStringDialog::getString(this, u"Add-on Name:", name, 0, zekString(), -1, -1) ||
        name.length() == 0)
        return;
    if (setChoice.indexOfText(name) >= 0) return;
    setChoice.addItem(name, name, 1);
    setChoice.selectText(name);
    // The set exists in the database once its first selection is saved.
    table.removeAll();
}

void ProductAddOnSetupDialog::addGroup() {
    const zekString set = chosenSet();
    if (set.length() == 0) return;
    zekString group;
    int multiple = 0;
    if (!askTextAndCheck(this, u"Add-on Group Name", u"Multi-Selection", group, multiple)) return;
    ProductAddOn existing;
    if (existing.loadByProductAddOnNameAndGroupName(set, group)) {
        showErrorMessage(
            u"The add-on group name (" + group + u") already exist under the product add-on " + set, u"");
        return;
    }
    // Written with its first selection.
    table.addGroup(group, multiple);
}

void ProductAddOnSetupDialog::addSelectionToCurrentGroup() {
    zekString group;
    int mode = 0;
    if (!table.getCurrentGroup(group, mode)) {
        showErrorMessage(u"Please select the group that you want to add the new selection to",
                         u"No add-on group is currently selected");
        return;
    }
    if (chosenSet().length() == 0) return;
    addSelectionEntry(group, mode);
}

void ProductAddOnSetupDialog::deleteGroup() {
    zekString group;
    int mode = 0;
    if (!table.getCurrentGroup(group, mode)) {
        showErrorMessage(u"Please select the group you wish to delete",
                         u"No addOn group is currently selected");
        return;
    }
    const zekString set = chosenSet();
    if (set.length() == 0) return;
    if (showQuestionMessage(u"Are you sure you want to delete the selected addOn group?", u"Confirm Deletion",
                            kQuestionYesNo) != kAnswerYes)
        return;
    if (ProductAddOn::deactivateGroup(set, group)) table.removeGroup(group);
}

int ProductAddOnSetupDialog::addSelectionEntry(const zekString& group, int choiceMode) {
    const zekString set = chosenSet();
    if (set.length() == 0) return 0;
    zekString name;
    int isDefault = 0;
    if (!askTextAndCheck(this, u"Selection Name", u"Is Default Selection", name, isDefault)) return 0;
    ProductAddOn selection;
    selection.ProductAddOnName = set;
    selection.GroupName = group;
    selection.AddOnName = name;
    selection.AddOnDescription = name;
    selection.IsMultiSelect = choiceMode != 0 ? 1 : 0;
    selection.IsDefaultSelection = isDefault;
    selection.AddOnPrice = 0;
    zekString message;
    if (!selection.save(message)) {
        showErrorMessage(u"Error adding the new selection to the selected group: " + message, u"");
        return 0;
    }
    table.addOption(group, name, name, selection.zekuid, 0, isDefault, zekString());
    return 1;
}

int ProductAddOnSetupDialog::editGroup(OptionRow& header, int& choiceMode) {
    const zekString set = chosenSet();
    if (set.length() == 0) return 0;
    if (table.countOptions(header.group) == 0) {
        showWarningMessage(u"The selected group does not have any selections, you cannot edit an empty group",
                           u"");
        return 0;
    }
    ProductAddOn row;
    if (!row.loadByProductAddOnNameAndGroupName(set, header.group)) {
        showErrorMessage(u"Error loading the addOn group info from the database", u"Database error");
        return 0;
    }
    zekString name = header.group;
    int multiple = choiceMode != 0 ? 1 : 0;
    if (!askTextAndCheck(this, u"Add-on Group Name", u"Multi-Selection", name, multiple)) return 0;
    ProductAddOn taken;
    if (!name.equalsNoCase(header.group) && taken.loadByProductAddOnNameAndGroupName(set, name)) {
        showErrorMessage(u"This group name (" + name + u") already exists under the selected add-on", u"");
        return 0;
    }
    if (!ProductAddOn::updateGroup(set, header.group, name, multiple)) return 0;
    header.group = name;
    choiceMode = multiple;
    return 1;
}

int ProductAddOnSetupDialog::addSelection(OptionRow& header, int choiceMode) {
    return addSelectionEntry(header.group, choiceMode);
}

int ProductAddOnSetupDialog::deleteOption(OptionRow&, zekString& key, zekString&) {
    if (key.length() == 0) return 0;
    if (showQuestionMessage(u"Delete selection?", u"Confirm Deletion", kQuestionYesNo) != kAnswerYes)
        return 0;
    return ProductAddOn::deactivate(key);
}

int ProductAddOnSetupDialog::storePrices(zekString& message) {
    RecordTransaction transaction;
    if (!transaction.begun()) return recordFailWithLastError(message);
    for (int index = 0; index < table.getRowCount(); ++index) {
        zekString group, name, text, key, note;
        int isHeader = 0, selected = 0;
        double price = 0;
        if (!table.getRow(index, group, isHeader, name, text, key, price, selected, note) || isHeader)
            continue;
        ProductAddOn selection;
        if (!selection.loadByZekuid(key)) continue;
        if (std::fabs(selection.AddOnPrice - price) < 0.01) continue;
        selection.AddOnPrice = price;
        if (!selection.save(message)) {
            if (message.length() == 0) recordFailWithLastError(message);
            return 0;
        }
    }
    if (!transaction.commit()) return recordFailWithLastError(message);
    return 1;
}

void ProductAddOnSetupDialog::saveChanges() {
    zekString message;
    if (!storePrices(message)) {
        showErrorMessage(message, u"");
        return;
    }
    result = 1;
    closeWindow();
}

void ProductAddOnSetupDialog::cancelAction() {
    result = 0;
    closeWindow();
}

void ProductAddOnSetupDialog::actionPerformed(ActionEvent* event) {
    if (event == nullptr) return;
    const int source = event->getSourceId();
    if (source == newSetButton.getId())
        newSet();
    else if (source == addGroupButton.getId())
        addGroup();
    else if (source == addSelectionButton.getId())
        addSelectionToCurrentGroup();
    else if (source == deleteGroupButton.getId())
        deleteGroup();
    else if (source == doneButton.getId())
        saveChanges();
}
