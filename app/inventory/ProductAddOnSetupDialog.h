#pragma once

#include "ui/grids/zekMultiOptionsTable.h"
#include "ui/widgets/zekButton.h"
#include "ui/widgets/zekComboBox.h"
#include "ui/widgets/zekLabel.h"
#include "ui/windowing/handlers.h"
#include "ui/windowing/zekDialog.h"

// The add-on sets: groups of selections, each group single or multiple choice, that products
// name and the sale screen offers. Groups, selections and group changes are written as made;
// typed prices when "Done" is pressed.
class ProductAddOnSetupDialog : public zekDialog,
                                public zekSelectionHandler,
                                public zekMultiOptionsTableListener {
public:
    ProductAddOnSetupDialog();
    ~ProductAddOnSetupDialog() override;

    void onOpening(WindowEvent& event) override;
    void defaultAction() override { saveChanges(); }
    void cancelAction() override;
    void actionPerformed(ActionEvent* event) override;
    void selectionPerformed(SelectionEvent* event) override;

    int editGroup(OptionRow& header, int& choiceMode) override;
    int addSelection(OptionRow& header, int choiceMode) override;
    int deleteOption(OptionRow& option, zekString& key, zekString& name) override;
    int editOption(zekString group, zekString& key, zekString& name) override { return 0; }

    // Stores the typed prices and closes; stays open, after the database's error, when they
    // cannot all be stored.
    void saveChanges();

    int getResult() const { return result; }
    zekComboBox& getSetChoice() { return setChoice; }
    zekMultiOptionsTable& getTable() { return table; }
    zekButton& getNewSetButton() { return newSetButton; }
    zekButton& getAddGroupButton() { return addGroupButton; }
    zekButton& getAddSelectionButton() { return addSelectionButton; }
    zekButton& getDeleteGroupButton() { return deleteGroupButton; }
    zekButton& getDoneButton() { return doneButton; }

private:
    zekString chosenSet() const;
    void showSet();
    void newSet();
    void addGroup();
    void addSelectionToCurrentGroup();
    void deleteGroup();
    // Asks for a selection of the group and stores it; 1 when it was added to the table.
    int addSelectionEntry(const zekString& group, int choiceMode);
    int storePrices(zekString& message);

    zekLabel setLabel;
    zekComboBox setChoice;
    zekMultiOptionsTable table;
    zekButton newSetButton;
    zekButton addGroupButton;
    zekButton addSelectionButton;
    zekButton deleteGroupButton;
    zekButton doneButton;
    // 1 after Done; nobody reads it.
    int result = 0;
};
