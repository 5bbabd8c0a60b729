#pragma once

#include "app/inventory/receivingScreenKit.h"
#include "ui/dialogs/zekInputDialog.h"
#include "ui/widgets/zekComboBox.h"
#include "ui/widgets/zekLabel.h"
#include "ui/widgets/zekTextField.h"

// The entry form of one stock entry: supplier, quantity and cost per unit. The opener sets the
// three texts, shows it, and reads them back when the result flag is 1.
class ProductInventoryItemDialog : public zekInputDialog {
public:
    ProductInventoryItemDialog();
    ~ProductInventoryItemDialog() override;

    void onOpening(WindowEvent& event) override;

    int getResult() const { return isConfirmed(); }
    zekComboBox& getSupplierChoice() { return supplierChoice; }
    zekTextField& getQuantityField() { return quantityField; }
    zekTextField& getCostField() { return costField; }

    // In/out: the supplier's zekuid and the two texts as typed.
    zekString supplierId;
    zekString quantityText;
    zekString costText;
    // The quantity text as read by an accepted OK; what the opener stores.
    ReceivedQuantity quantity;

protected:
    int acceptInput() override;

private:
    zekLabel supplierLabel;
    zekLabel quantityLabel;
    zekLabel costLabel;
    zekComboBox supplierChoice;
    zekTextField quantityField;
    zekTextField costField;
};
