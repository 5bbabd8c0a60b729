#pragma once

#include "records/core/Supplier.h"
#include "ui/widgets/zekButton.h"
#include "ui/widgets/zekComboBox.h"
#include "ui/widgets/zekLabel.h"
#include "ui/widgets/zekMaskedField.h"
#include "ui/widgets/zekTextField.h"
#include "ui/windowing/zekDialog.h"

// The supplier set-up: adds and edits suppliers. Mode 0 saves and stays open ("Save") or closes
// ("Save and Close"); mode 1 only saves and closes ("Save/Select"). The opener reads the result flag
// and getSelectedSupplier after showModal.
class SupplierDialog : public zekDialog {
public:
    explicit SupplierDialog(int mode);
    ~SupplierDialog() override;

    void onOpening(WindowEvent& event) override;
    void defaultAction() override;
    void cancelAction() override;
    void actionPerformed(ActionEvent* event) override;

    // The supplier last saved or found during the dialog's life; 0 when there is none.
    int getSelectedSupplier(zekString& id, zekString& name) const;

    int saveSupplier(int close);
    void findSupplier();
    void showSupplier();
    void readForm();

    // 1 only after the closing save succeeded.
    int result = 0;

    zekButton findButton;
    zekButton saveButton;
    zekButton closingSaveButton;
    zekButton closeButton;
    zekTextField nameField;
    zekTextField contactNameField;
    zekTextField contactEmailField;
    zekTextField address1Field;
    zekTextField address2Field;
    zekTextField websiteField;
    zekTextField accountNumberField;
    zekMaskedField telephoneField;
    zekComboBox paymentTermCombo;

    const Supplier& getSupplier() const { return supplier; }

private:
    Supplier supplier; // the supplier being added or edited
    int mode = 0;
    zekLabel nameCaption;
    zekLabel contactNameCaption;
    zekLabel telephoneCaption;
    zekLabel emailCaption;
    zekLabel address1Caption;
    zekLabel address2Caption;
    zekLabel websiteCaption;
    zekLabel accountCaption;
    zekLabel paymentTermCaption;
    // Written by each successful save and each find; nothing empties them.
    zekString resultSupplierId;
    zekString resultSupplierName;
};
