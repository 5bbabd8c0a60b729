#pragma once

#include "ui/dialogs/zekInputDialog.h"
#include "ui/widgets/zekCheckBox.h"
#include "ui/widgets/zekLabel.h"
#include "ui/widgets/zekMaskedField.h"
#include "ui/widgets/zekTextField.h"

// Who owns goods sold on consignment, for a whole product or for one serial-numbered unit of it,
// and the least price agreed with the owner.
class ProductConsignmentDialog : public zekInputDialog {
public:
    ProductConsignmentDialog();
    ~ProductConsignmentDialog() override;

    void onOpening(WindowEvent& event) override;

    // Loads the product's (or the unit's, when partId is given) consignment, lets the user change
    // it and stores the answer. 1 when a change was stored, with mark 1 for on consignment and 0
    // for taken off; 0 leaves mark untouched.
    static int editConsignment(zekComponent* owner, const zekString& productId, const zekString& partId,
                               int& mark);

    int getResult() const { return isConfirmed(); }
    zekCheckBox& getConsignmentCheck() { return consignmentCheck; }
    zekTextField& getOwnerNameField() { return ownerNameField; }
    zekTextField& getOwnerIdentificationField() { return ownerIdentificationField; }
    zekMaskedField& getPriceField() { return priceField; }

    // In/out.
    int consignmentMark = 0;
    zekString ownerName;
    zekString ownerIdentification;
    double minimumSellingPrice = 0;

protected:
    int acceptInput() override;

private:
    zekLabel ownerNameLabel;
    zekLabel ownerIdentificationLabel;
    zekLabel priceLabel;
    zekTextField ownerNameField;
    zekTextField ownerIdentificationField;
    zekMaskedField priceField;
    zekCheckBox consignmentCheck;
};
