#pragma once

#include "ui/grids/zekMultiOptionsTable.h"
#include "ui/widgets/zekButton.h"
#include "ui/windowing/zekDialog.h"

#include <vector>

// "Product Add-on Selection": the sale screen's choice among the selections of a product's add-on
// set. Nothing is written; the opener reads the result flag and the chosen options.
class ProductAddOnsDialog : public zekDialog {
public:
    explicit ProductAddOnsDialog(const zekString& setName);
    ~ProductAddOnsDialog() override;

    void onOpening(WindowEvent& event) override;
    void defaultAction() override { acceptSelection(); }
    void cancelAction() override { cancelSelection(); }
    void actionPerformed(ActionEvent* event) override;

    void acceptSelection();
    void cancelSelection();

    int getResult() const { return result; }
    // Empty unless OK was pressed.
    std::vector<SelectedOption> getSelectedAddOns() const { return selections; }
    zekMultiOptionsTable& getTable() { return table; }
    zekButton& getOkButton() { return okButton; }
    zekButton& getCancelButton() { return cancelButton; }

private:
    // Copied from the constructor.
    zekString setName;
    // Filled by OK.
    std::vector<SelectedOption> selections;
    zekMultiOptionsTable table;
    zekButton okButton;
    zekButton cancelButton;
    int result = 0;
};

// Fills the table with the set's active selections of the current location: a group per group
// name as first loaded, each option with its price and default flag, in the given sort (empty:
// the most recently updated first). 1 when the rows could be read.
int loadAddOnSet(zekMultiOptionsTable& table, const zekString& setName, const zekString& sortColumn);
