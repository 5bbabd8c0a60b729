#pragma once

#include "ui/grids/zekGridMemory.h"
#include "ui/widgets/zekButton.h"
#include "ui/windowing/zekDialog.h"

class ProductPart;

// The part of that key as it is stored now; 0 with the text of the box for a selected part that
// cannot be read. The commands read it again inside their transaction, so that what a till wrote
// to the unit while a prompt stood open is kept.
int readProductPart(const zekString& partId, ProductPart& part, zekString& message);

// "Product Parts": the serial-numbered units of one product. A rename carries the new serial
// number into the product's order lines, returns, fulfilments and the unit's consignment row; a
// full delete removes the order lines, returns and fulfilments, refused while an order that stands
// holds a line of the unit; either is one transaction, and nothing is written when it cannot begin.
class ProductPartsDialog : public zekDialog {
public:
    explicit ProductPartsDialog(const zekString& productId);
    ~ProductPartsDialog() override;

    void onOpening(WindowEvent& event) override;
    void defaultAction() override;
    void cancelAction() override;
    void actionPerformed(ActionEvent* event) override;

    void addPart();
    void editPart();
    void deletePart();
    void editConsignment();

    // The product's zekuid, from the opener.
    zekString productId;
    zekGridMemory parts;
    zekButton addButton, editButton, deleteButton, consignmentButton, closeButton;
    // 1 after the default action.
    int result = 0;

private:
    void loadParts();
    // The selected row's part; 0 after the box that says why there is none.
    int selectedPart(ProductPart& part, const zekString& noneText);
};
