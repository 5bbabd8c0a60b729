/*
 * Takes one consignment record through its whole round: find it or start blank, show the form,
 * then store or delete it. The static editConsignment is the way in: it fills a dialog's public
 * fields, onOpening moves them into the controls, and acceptInput moves them back on OK. With a
 * part id the work concerns one unit, whose flag is saved in the same transaction as the record;
 * without one it concerns the product as a whole.
 */
#include "app/inventory/ProductConsignmentDialog.h"

#include "app/inventory/ProductPartsDialog.h"
#include "records/core/Consignment.h"
#include "records/core/ProductPart.h"
#include "records/core/recordSupport.h"
#include "ui/windowing/zekTablePanel.h"

namespace {
constexpr int kFill = zekTablePanel::FILL;
} // namespace

ProductConsignmentDialog::ProductConsignmentDialog() = default;
ProductConsignmentDialog::~ProductConsignmentDialog() = default;

void ProductConsignmentDialog::onOpening(WindowEvent&) {
    beginContent(500, 240);
    ownerNameLabel.setText(u"Owner Name:");
    ownerIdentificationLabel.setText(u"Owner Identification:");
    priceLabel.setText(u"Minimum Selling Price:");
    priceField.setDecimalPlaces(2);
    consignmentCheck.setText(u"Consignment");
    // Row 4 is a 15-high gap, so the buttons go into row 5, in the two 80-wide columns at the
    // right.
    zekTablePanel& content = layoutContent(20, 10, 20, 10, {200, kFill, 80, 80}, {25, 25, 25, 25, 15, 25});
    content.add(&consignmentCheck, 1, 0, 3, 1);
    content.add(&ownerNameLabel, 0, 1, 1, 1);
    content.add(&ownerNameField, 1, 1, 3, 1);
    content.add(&ownerIdentificationLabel, 0, 2, 1, 1);
    content.add(&ownerIdentificationField, 1, 2, 3, 1);
    content.add(&priceLabel, 0, 3, 1, 1);
    content.add(&priceField, 1, 3, 1, 1);
    content.add(&getOkButton(), 2, 5, 1, 1);
    content.add(&getCancelButton(), 3, 5, 1, 1);
    consignmentCheck.setChecked(consignmentMark != 0 ? 1 : 0);
    ownerNameField.setText(ownerName);
    ownerIdentificationField.setText(ownerIdentification);
    priceField.setValue(zekString::fromDouble(minimumSellingPrice, 2));
}

// The public fields are overwritten before the check, so after a refusal they already hold what
// was typed. They count as an answer only once getResult is non-zero.
int ProductConsignmentDialog::acceptInput() {
    consignmentMark = consignmentCheck.isChecked() != 0 ? 1 : 0;
    ownerName = ownerNameField.getText();
    ownerIdentification = ownerIdentificationField.getText();
    minimumSellingPrice = priceField.getValue().toDouble();
    // The owner's name is demanded only while the box is ticked. Unticking with an empty name is
    // accepted, since the record is then to be removed.
    if (consignmentMark != 0 && ownerName.length() == 0) {
        showErrorMessage(u"Please enter the owner name", u"");
        return 0;
    }
    return 1;
}

// The form runs before the transaction begins, so none is held open while the user types; storing
// starts after OK. The parameter mark is set on the last step alone, once the commit has
// succeeded.
int ProductConsignmentDialog::editConsignment(zekComponent* owner, const zekString& productId,
                                              const zekString& partId, int& mark) {
    // Boxes go over the main window when no owner is given.
    zekComponent* boxOwner = ownerOrMainWindow(owner);
    ProductPart part;
    zekString message;
    // An empty part id stands for the whole product, and the choice made here steers the lookup,
    // the title, the serial number and the saving of the unit.
    const bool forUnit = partId.length() > 0;
    if (forUnit && !readProductPart(partId, part, message)) {
        if (boxOwner != nullptr) boxOwner->showErrorMessage(message, u"");
        return 0;
    }
    Consignment record;
    if (forUnit)
        record.loadByProductIDAndSerialNumber(part.ProductID, part.SerialNumber);
    else
        record.loadByProductID(productId);
    // A record that was found carries an id. Without one the form opens unticked, and a tick will
    // create the row.
    const bool found = record.zekuid.length() > 0;

    ProductConsignmentDialog dialog;
    dialog.setTitle(forUnit ? u"Part Consignment Detail" : u"Product Consignment Detail");
    dialog.consignmentMark = found ? 1 : 0;
    dialog.ownerName = record.OwnerName;
    dialog.ownerIdentification = record.OwnerIdentification;
    dialog.minimumSellingPrice = record.MinimumSellingPrice;
    dialog.runOver(owner);
    if (!dialog.getResult()) return 0;
    // Off consignment and no row to take away: nothing to store.
    if (dialog.consignmentMark == 0 && !found) return 0;

    // The unit's flag follows the row in the same transaction: a unit marked without its owner's
    // row, or the other way round, is never left behind.
    RecordTransaction transaction;
    // From here stored carries the outcome along: each step runs only while the earlier ones
    // succeeded, and the first failure falls through to the rollback and the message at the end.
    int stored = transaction.begun() ? 1 : recordFailWithLastError(message);
    // Read again under the write lock: a till may have sold the unit while the form stood open, and
    // only its consignment flag is this form's to set.
    if (stored && forUnit) stored = readProductPart(partId, part, message);
    if (stored && dialog.consignmentMark != 0) {
        record.ProductID = productId;
        // The blank serial number marks a record for the whole product; a unit's record carries
        // the serial number just read again.
        record.SerialNumber = forUnit ? part.SerialNumber : zekString();
        record.OwnerName = dialog.ownerName;
        record.OwnerIdentification = dialog.ownerIdentification;
        record.MinimumSellingPrice = dialog.minimumSellingPrice;
        stored = record.validateAndSave(message);
    } else if (stored) {
        // There is a row to delete here, because an unticked form without a found record has
        // already returned above.
        stored = Consignment::deleteRow(record.zekuid);
        if (!stored) recordFailWithLastError(message);
    }
    if (stored && forUnit) {
        part.IsConsignment = dialog.consignmentMark;
        stored = part.save(message);
    }
    if (stored) stored = transaction.commit();
    if (!stored) {
        transaction.rollback();
        // The failed step's own message comes first and the last database error second; with
        // neither, or with no window to show it over, the method just returns 0.
        if (message.length() == 0) recordFailWithLastError(message);
        if (message.length() > 0 && boxOwner != nullptr) boxOwner->showErrorMessage(message, u"");
        return 0;
    }
    mark = dialog.consignmentMark;
    return 1;
}
