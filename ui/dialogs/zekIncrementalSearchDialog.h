#pragma once

#include "ui/grids/zekGridDatabase.h"
#include "ui/widgets/zekButton.h"
#include "ui/widgets/zekCheckBox.h"
#include "ui/widgets/zekComboBox.h"
#include "ui/widgets/zekLabel.h"
#include "ui/widgets/zekSwitch.h"
#include "ui/widgets/zekTextField.h"
#include "ui/windowing/zekDialog.h"

#include <memory>
#include <vector>

// A button that the caller adds; its value tells which one closed the dialog.
struct SearchDialogButton {
    zekString value;
    zekString caption;
    zekButton button;
};

// One column of the result grid.
struct SearchResultColumn {
    zekString fieldName;
    zekString caption;
    int width = 100;
    int typeCode = 1;
    int alignment = 0;
};

// The record picker that searches as the user types: every change of the text reloads the grid
// with the rows whose search columns match it. The typed text reaches the database only as a
// bound value.
class zekIncrementalSearchDialog : public zekDialog, public zekMouseHandler, public zekDataChangeHandler {
public:
    static constexpr int kShownExtraButtons = 4;

    zekIncrementalSearchDialog();
    ~zekIncrementalSearchDialog() override;

    void setTable(const zekString& table, const zekString& orderColumn, int ascending);
    void addColumn(const SearchResultColumn& column);
    void addSearchField(const zekString& columnName, const zekString& caption);
    // A condition written by the calling code, always applied; its "?" markers take the values.
    void setFilter(const zekString& condition, const std::vector<zekString>& values = {});
    void setResultColumns(const zekString& keyColumn, const zekString& displayColumn);
    void addButton(const zekString& caption, const zekString& value);
    int getSelection(zekString& key, zekString& display) const;
    int getChosenButton(zekString& value) const;

    void search();
    void showAllRecords();
    void selectCurrentRow();

    void onOpening(WindowEvent& event) override;
    void defaultAction() override;
    void cancelAction() override;
    void actionPerformed(ActionEvent* event) override;
    void mousePerformed(MouseEvent* event) override;
    void dataChanged(ChangeEvent* event) override;

    zekGridDatabase grid;
    zekLabel searchCaption;
    zekTextField searchField;
    zekLabel limitCaption;
    zekComboBox searchBy;
    zekCheckBox pauseBox;
    zekCheckBox allFieldsBox;
    zekSwitch matchSwitch;
    std::vector<std::unique_ptr<SearchDialogButton>> extraButtons;
    std::vector<zekString> searchFields;
    zekButton selectButton;
    zekButton cancelButton;
    zekButton showAllButton;
    int accepted = 0;

private:
    // Loads the grid with the fixed condition and, when given, the typed one beside it.
    void loadWith(const zekString& typed, const std::vector<zekString>& typedValues);

    zekString table;
    zekString keyColumn;
    zekString displayColumn;
    zekString orderColumn;
    int ascending = 1;
    zekString fixedCondition;
    std::vector<zekString> fixedValues;
    zekString selectedKey;
    zekString selectedDisplay;
    zekString chosenButton;
};
