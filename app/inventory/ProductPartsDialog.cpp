/*
 * Shows the serial-numbered parts of one product and lets the user add, rename and delete them or
 * change their consignment mark. Grid rows carry the part's zekuid, and renaming and deleting load
 * the record from it through selectedPart and readProductPart instead of relying on the displayed
 * cells. Both ask their questions first and begin a transaction afterwards, reading the part again
 * inside it, so no lock is held while a prompt waits. The grid is changed after the database work
 * has succeeded, so a failed command leaves the list as it was.
 */
#include "app/inventory/ProductPartsDialog.h"

#include "app/inventory/ProductConsignmentDialog.h"

#include "database/sqlForms.h"
#include "records/core/Consignment.h"
#include "records/core/OrderDetail.h"
#include "records/core/OrderFullfilment.h"
#include "records/core/ProductPart.h"
#include "records/core/Returns.h"
#include "records/core/recordSupport.h"
#include "records/core/unitStock.h"
#include "ui/dialogs/zekGetStringDialog.h"
#include "ui/dialogs/zekInputDialog.h"
#include "ui/windowing/messageServices.h"
#include "ui/windowing/zekTablePanel.h"

#include <vector>

namespace {

constexpr const char16_t* kId = u"itemid";
constexpr const char16_t* kSerial = u"SerialNumber";
constexpr const char16_t* kInStock = u"IsInStock";
constexpr const char16_t* kConsignment = u"IsConsignment";

constexpr const char16_t* kNoProductTitle = u"No product is currently selected";
constexpr const char16_t* kDuplicateTitle = u"Duplicate serial number";
constexpr const char16_t* kDuplicateText =
    u"The serial number you have entered already exists for this product";

zekString flagText(int flag) {
    return flag ? u"Y" : u"N";
}

// The tables that copy a sold part's serial number.
std::vector<zekString> serialTables() {
    // Shared by the rename and the full delete. A table added here is covered by both; the rename
    // adds the consignment table on its own, so a full delete does not remove rows from that one.
    return {OrderDetail::tableName(), Returns::tableName(), OrderFullfilment::tableName()};
}

// Gives an empty text when there is no record database. Call it before a rollback, whose own
// database work could replace the error.
zekString lastDatabaseError() {
    zekString text;
    if (IDatabase* db = getRecordDatabase()) db->getLastError(text);
    return text;
}

// Deleting the lines of an order that stands would leave its total, payments and the customer's
// balance charging for a unit that is no longer on it: such an order is taken off or voided first.
// 1 when no line of the unit stands on an order that is not voided; 0 with the refusal and its title,
// or with the database's error.
int noSaleStands(const zekString& productId, const zekString& serialNumber, zekString& message,
                 zekString& title) {
    // Two outcomes return 0: a failed lookup leaves title untouched and message as the lookup set
    // it, while a sale that stands fills both. An empty standing after a successful lookup means
    // that nothing blocks the delete.
    zekString standing;
    if (!unitStandingSale(productId, serialNumber, standing, message)) return 0;
    if (standing.length() == 0) return 1;
    title = u"Part Not Deleted";
    message = unitOnStandingSaleMessage(serialNumber, standing);
    return 0;
}

// Writes the whole row from the record, so loading and adding show a part in the same way. The kId
// cell must be filled, because later commands find the record through it.
void setRow(zekGridMemory& list, std::int64_t row, const ProductPart& part) {
    list.setValue(row, kId, part.zekuid);
    list.setValue(row, kSerial, part.SerialNumber);
    list.setValue(row, kInStock, flagText(part.IsInStock));
    list.setValue(row, kConsignment, flagText(part.IsConsignment));
}

} // namespace

// The message is written on failure and left alone on success, so callers can chain this with
// other steps that share one message.
int readProductPart(const zekString& partId, ProductPart& part, zekString& message) {
    if (part.loadByZekuid(partId)) return 1;
    message = u"Error retrieving the selected part record from the database";
    return 0;
}

ProductPartsDialog::ProductPartsDialog(const zekString& productId) : productId(productId) {
    prepareDialogButton(addButton, u"Add Part", u"add.gif", this);
    prepareDialogButton(editButton, u"Edit Part", u"edit.gif", this);
    prepareDialogButton(deleteButton, u"Delete Part", u"delete.gif", this);
    prepareDialogButton(consignmentButton, u"Is Consignment", u"associate.gif", this);
    prepareDialogButton(closeButton, u"Close", u"close.gif", this);
    parts.setTitle(u"Product Parts");
    parts.setShowRowNumbers(0);
    parts.addColumn(kSerial, u"Serial#", 50, 0, 0, zekGridType::Text);
    parts.addColumn(kInStock, u"In Stock", 25, 0, 0, zekGridType::Text);
    parts.addColumn(kConsignment, u"Consignment", 25, 0, 0, zekGridType::Text);
    // Holds the zekuid that selectedPart and editConsignment read back from the chosen row.
    parts.addColumn(kId, u"itemid", 30, 0, 0, zekGridType::Text, zekString(), 9, 2, zekColor(255, 255, 255),
                    zekColor(0, 0, 0), 0);
}

ProductPartsDialog::~ProductPartsDialog() = default;

void ProductPartsDialog::onOpening(WindowEvent&) {
    setTitle(u"Product Parts");
    setSize(700, 500);
    setCentered(1);
    result = 0;
    if (zekTablePanel* content = getContentPanel()) {
        content->setMargins(20, 20, 20, 20);
        for (int size : {zekTablePanel::FILL, 10, 140}) content->addColumn(size, -1);
        // Seven rows: four for the command buttons, a filling one that pushes Close down, and two
        // more below it. The grid spans all seven, so its row span must change along with this
        // list.
        for (int size : {30, 30, 30, 30, zekTablePanel::FILL, 30, 30}) content->addRow(size, -1);
        content->add(&parts, 0, 0, 1, 7);
        content->add(&addButton, 2, 0, 1, 1);
        content->add(&editButton, 2, 1, 1, 1);
        content->add(&deleteButton, 2, 2, 1, 1);
        content->add(&consignmentButton, 2, 3, 1, 1);
        content->add(&closeButton, 2, 6, 1, 1);
    }
    loadParts();
}

void ProductPartsDialog::loadParts() {
    // Emptied first, so that opening the dialog again does not list the parts twice.
    parts.removeAllRows();
    std::vector<ProductPart> rows;
    recordLoadList(rows, {{u"ProductID", productId}});
    for (const ProductPart& part : rows) {
        const std::int64_t row = parts.addRow(0);
        // A negative index means that no row was added, and setRow must not be given one.
        if (row < 0) break;
        setRow(parts, row, part);
    }
}

void ProductPartsDialog::defaultAction() {
    result = 1;
    closeWindow();
}

void ProductPartsDialog::cancelAction() {
    result = 0;
    closeWindow();
}

void ProductPartsDialog::actionPerformed(ActionEvent* event) {
    if (event == nullptr) return;
    const auto source = event->getSourceId();
    if (source == closeButton.getId())
        cancelAction();
    else if (source == addButton.getId())
        addPart();
    else if (source == editButton.getId())
        editPart();
    else if (source == deleteButton.getId())
        deletePart();
    else if (source == consignmentButton.getId())
        editConsignment();
}

void ProductPartsDialog::addPart() {
    if (productId.length() == 0) {
        showErrorMessage(u"Product ID not set", zekString());
        return;
    }
    zekString serial;
    // A cancelled prompt and an empty serial number both end the command without a message.
    if (!zekGetStringDialog::getString(this, u"Enter the new part serial number:", serial, 0,
                                       u"Part Serial Number", -1, -1) ||
        serial.length() == 0)
        return;
    ProductPart existing;
    // The check is made within this product, so the same serial number may exist under another
    // product.
    if (existing.loadByProductAndSerialNumber(productId, serial)) {
        showErrorMessage(kDuplicateText, kDuplicateTitle);
        return;
    }
    ProductPart part;
    part.SerialNumber = serial;
    part.ProductID = productId;
    zekString message;
    if (!part.save(message)) {
        showErrorMessage(message, zekString());
        return;
    }
    const std::int64_t row = parts.addRow(0);
    // The part is already stored here, so a row that cannot be added costs the display and not the
    // record.
    if (row >= 0) setRow(parts, row, part);
    parts.repaint();
}

// Takes the part from the database and not from the grid, whose cells may be older than the
// record. The caller supplies the text for a missing selection, and since both failures show their
// own box, callers just return on 0.
int ProductPartsDialog::selectedPart(ProductPart& part, const zekString& noneText) {
    const std::int64_t row = parts.getSelectedRow();
    if (row < 0) {
        showWarningMessage(noneText, zekString());
        return 0;
    }
    zekString id, message;
    parts.getValue(row, kId, id);
    if (!readProductPart(id, part, message)) {
        showErrorMessage(message, zekString());
        return 0;
    }
    return 1;
}

void ProductPartsDialog::editPart() {
    if (productId.length() == 0) {
        showWarningMessage(u"You must select an existing product in order to edit a part", kNoProductTitle);
        return;
    }
    ProductPart part;
    if (!selectedPart(part, u"Please select the part you wish to edit")) return;
    zekString newSerial;
    // Besides a cancel or an empty text, a serial number equal to the current one without regard
    // to case ends the command. Changing "ab1" to "AB1" therefore does nothing.
    if (!zekGetStringDialog::getString(this, u"Enter the part new serial number:", newSerial, 0,
                                       u"New Serial Number", -1, -1) ||
        newSerial.length() == 0 || newSerial.equalsNoCase(part.SerialNumber))
        return;
    if (showQuestionMessage(u"Are you sure you want to rename the serial number of this part to " +
                                newSerial + u"? This action cannot be reversed!",
                            u"Confirm renaming of the part serial number", kQuestionYesNo) != kAnswerYes)
        return;
    ProductPart holder;
    // Checked before the transaction begins, so a duplicate is reported without taking the write
    // lock.
    if (holder.loadByProductAndSerialNumber(productId, newSerial)) {
        showErrorMessage(kDuplicateText, kDuplicateTitle);
        return;
    }

    RecordTransaction transaction;
    zekString message;
    // Not begun (the file busy at another workstation): nothing may be written outside it.
    int written = transaction.begun() ? 1 : recordFailWithLastError(message);
    // Read again under the write lock: a till may have sold or taken back the unit while the
    // prompt stood open, and only its serial number is this command's to change.
    const zekString partId = part.zekuid;
    // The key is passed as a copy because part is the object being refilled. From here on, written
    // carries the outcome: once it is 0, later steps are skipped and message keeps the first
    // failure's text.
    if (written) written = readProductPart(partId, part, message);
    // Its rows are renamed from the serial number it holds now: another workstation may have
    // renamed it, with its rows, since the prompt opened.
    const zekString oldSerial = part.SerialNumber;
    if (written) {
        part.SerialNumber = newSerial;
        written = part.save(message);
        // A save can fail without giving a text; the database's error then keeps the box from
        // being blank.
        if (!written && message.length() == 0) message = lastDatabaseError();
    }
    // The unit's owner's row moves with it too, or the renamed unit would be flagged with no owner
    // while the old serial's next unit found one.
    std::vector<zekString> renamed = serialTables();
    renamed.push_back(Consignment::tableName());
    // If the update of Returns fails, for example, the loop stops before OrderFullfilment and
    // Consignment, and the rollback below undoes the part's own save and the OrderDetail update.
    for (const zekString& table : renamed) {
        if (!written) break;
        // The product condition is needed because another product may use the same serial number.
        // The values must follow the order of the question marks: new serial number, old serial
        // number, product.
        SqlStatement update(u"UPDATE " + table +
                            u" SET SerialNumber = ? WHERE SerialNumber = ? AND ProductID = ?");
        update.values = sqlTextValues({newSerial, oldSerial, productId});
        written = recordExecute(update);
        if (!written) message = lastDatabaseError();
    }
    // A failed commit counts as a failed write, so it takes the same path through rollback and
    // message, and the grid keeps the old serial number.
    if (written && !transaction.commit()) {
        written = 0;
        message = lastDatabaseError();
    }
    if (!written) {
        // Rolled back before the box is shown, so the transaction does not stay open until the
        // user answers it.
        transaction.rollback();
        showErrorMessage(message, zekString());
        return;
    }
    parts.setValue(parts.getSelectedRow(), kSerial, newSerial);
    parts.repaint();
}

void ProductPartsDialog::deletePart() {
    if (productId.length() == 0) {
        showWarningMessage(u"You must select an existing product in order to delete a part", kNoProductTitle);
        return;
    }
    ProductPart part;
    if (!selectedPart(part, u"Please select the part you wish to delete")) return;
    // Answering No does not cancel the command: it limits the delete to the part itself, and the
    // next question still has to be confirmed.
    const bool withSales =
        showQuestionMessage(
            u"Do you want to delete all sales, returns, and fullfillment records associated with this part",
            u"Confirm deletion", kQuestionYesNo) == kAnswerYes;
    if (showQuestionMessage(u"Are you sure you want to delete this part? This action cannot be reversed!",
                            u"Confirm deletion", kQuestionYesNo) != kAnswerYes)
        return;

    // Only the full delete needs one; the part alone is a single write.
    std::unique_ptr<RecordTransaction> transaction;
    // With No to the first question the pointer stays null, and the later steps test it to know
    // whether there is anything to commit or roll back.
    if (withSales) {
        transaction = std::make_unique<RecordTransaction>();
        zekString message, title;
        // Not begun (the file busy at another workstation): nothing may be deleted outside it.
        int ready = transaction->begun() ? 1 : recordFailWithLastError(message);
        // Its rows go by the serial number it holds now: another workstation may have renamed it,
        // with its rows, while the questions stood.
        const zekString partId = part.zekuid;
        if (ready) ready = readProductPart(partId, part, message);
        // Asked inside the transaction and with the serial number just read, so the answer
        // concerns the same rows that the loop below deletes.
        if (ready) ready = noSaleStands(productId, part.SerialNumber, message, title);
        if (!ready) {
            transaction->rollback();
            // The title is empty unless noSaleStands refused because of a standing sale.
            showErrorMessage(message, title);
            return;
        }
    }
    int done = ProductPart::deactivate(part.zekuid);
    for (const zekString& table : serialTables()) {
        // For the part alone the loop ends on its first pass and leaves done as deactivate
        // returned it. In a full delete, a failed step stops the remaining tables.
        if (!done || !withSales) break;
        SqlStatement remove(u"DELETE FROM " + table + u" WHERE SerialNumber = ? AND ProductID = ?");
        remove.values = sqlTextValues({part.SerialNumber, productId});
        done = recordExecute(remove);
    }
    if (done && transaction) done = transaction->commit();
    if (!done) {
        // Fetched before the rollback, so that the text shown is that of the step that failed.
        const zekString message = lastDatabaseError();
        if (transaction) transaction->rollback();
        showErrorMessage(message, zekString());
        return;
    }
    // Reached after the commit, or after the single write when there is no transaction.
    parts.deleteRow(parts.getSelectedRow());
    parts.repaint();
}

void ProductPartsDialog::editConsignment() {
    if (productId.length() == 0) {
        showWarningMessage(u"You must select an existing product in order to edit a part", kNoProductTitle);
        return;
    }
    const std::int64_t row = parts.getSelectedRow();
    if (row < 0) {
        showWarningMessage(u"Please select a part first", zekString());
        return;
    }
    zekString partId;
    parts.getValue(row, kId, partId);
    int mark = 0;
    // The cell is rewritten from mark when the consignment dialog reports success; otherwise it
    // keeps its old letter. A mark of 1 shows Y and 0 shows N.
    if (ProductConsignmentDialog::editConsignment(this, productId, partId, mark))
        parts.setValue(row, kConsignment, flagText(mark));
    parts.repaint();
}
