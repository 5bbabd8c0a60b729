#include "app/settings/PaymentMethodDialog.h"

#include "app/settings/setupKit.h"
#include "app/shell/imageButtons.h"
#include "foundation/zekFile.h"
#include "records/core/PaymentMethod.h"
#include "records/core/recordSupport.h"
#include "ui/dialogs/zekGetStringDialog.h"
#include "ui/grids/zekGridType.h"
#include "ui/windowing/dialogServices.h"
#include "ui/windowing/events.h"
#include "ui/windowing/messageServices.h"
#include "ui/windowing/zekApplication.h"
#include "ui/windowing/zekTablePanel.h"

#include <vector>

namespace {

constexpr int kFill = zekTablePanel::FILL;

// A name that names a file of the images folder and nothing else.
bool isPlainFileName(const zekString& name) {
    return name.length() > 0 && name.indexOf(u"/") < 0 && name.indexOf(u"\\") < 0;
}

} // namespace

PaymentMethodDialog::PaymentMethodDialog() {
    nameCaption.setText(u"Name:");
    nameHint.setText(u"  Cash, Credit Card, Check, Gift Card,...");
    nameHint.setAlignment(kSetupAlignLeft);
    typeCaption.setText(u"Map to Method Type:");
    nameField.setMaxLength(80);
    std::vector<zekString> types;
    PaymentMethod::getPaymentTypes(types);
    for (const zekString& type : types) typeList.addItem(type, type, 1);
    grid.setShowRowNumbers(0);
    grid.setRowHeight(48);
    grid.addColumn(kIconColumn, u"", 1, kSetupAlignCentred, 0, zekGridType::Image);
    grid.addColumn(kNameColumn, u"Method Name", 2, kSetupAlignLeft, 0, zekGridType::Text);
    grid.addColumn(kTypeColumn, u"Method Type", 2, kSetupAlignLeft, 0, zekGridType::Text);
    grid.addColumn(kIdColumn, u"methodid", 1, kSetupAlignLeft, 0, zekGridType::Text, zekString(), 9, 2,
                   zekColor(255, 255, 255), zekColor(0, 0, 0), 0);
}

PaymentMethodDialog::~PaymentMethodDialog() = default;

void PaymentMethodDialog::onOpening(WindowEvent&) {
    setTitle(u"Payment Methods Setup");
    setSize(700, 550);
    setCentered(1);
    setUpImageButtons(this, {{&addButton, u"Add Method", u"add.gif"},
                             {&deleteButton, u"Delete Method", u"delete.gif"},
                             {&renameButton, u"Rename Method", u"edit.gif"},
                             {&pictureButton, u"Assign Picture", u"picture.gif"},
                             {&closeButton, u"Close", u"close.gif"}});
    if (zekTablePanel* content = getContentPanel()) {
        content->setMargins(20, 20, 20, 20);
        for (int size : {180, 180, kFill, 5, 100, 100}) content->addColumn(size, -1);
        for (int size : {30, 30, 30, 10, kFill, 10, 30}) content->addRow(size, -1);
        content->add(&nameCaption, 0, 0, 1, 1);
        content->add(&nameField, 1, 0, 1, 1);
        content->add(&nameHint, 2, 0, 4, 1);
        content->add(&typeCaption, 0, 1, 1, 1);
        content->add(&typeList, 1, 1, 1, 1);
        content->add(&addButton, 1, 2, 1, 1);
        content->add(&grid, 0, 4, 6, 1);
        content->add(&deleteButton, 0, 6, 1, 1);
        content->add(&renameButton, 1, 6, 1, 1);
        content->add(&pictureButton, 2, 6, 3, 1);
        content->add(&closeButton, 5, 6, 1, 1);
    }
    result = 0;
    loadPaymentMethods();
}

void PaymentMethodDialog::defaultAction() {
    result = 1;
    closeWindow();
}

void PaymentMethodDialog::cancelAction() {
    result = 0;
    closeWindow();
}

void PaymentMethodDialog::actionPerformed(ActionEvent* event) {
    if (event == nullptr) return;
    const std::int64_t source = event->getSourceId();
    if (source == addButton.getId())
        addMethod();
    else if (source == deleteButton.getId())
        deleteMethod();
    else if (source == renameButton.getId())
        renameMethod();
    else if (source == pictureButton.getId())
        assignPicture();
    else if (source == closeButton.getId())
        cancelAction();
}

zekString PaymentMethodDialog::picturePath(const zekString& name) {
    return isPlainFileName(name) ? setupImagePath(name + u".gif") : zekString();
}

void PaymentMethodDialog::appendRow(const zekString& name, const zekString& type, const zekString& id) {
    const std::int64_t row = grid.addRow(0);
    if (row < 0) return;
    grid.setValue(row, kIconColumn, picturePath(name));
    grid.setValue(row, kNameColumn, name);
    grid.setValue(row, kTypeColumn, type);
    grid.setValue(row, kIdColumn, id);
    grid.selectRow(row);
}

void PaymentMethodDialog::loadPaymentMethods() {
    grid.setRepaintEnabled(0);
    grid.removeAllRows();
    std::vector<PaymentMethod> methods;
    PaymentMethod::loadAllActive(methods);
    for (const PaymentMethod& method : methods) appendRow(method.Name, method.PaymentType, method.zekuid);
    grid.setRepaintEnabled(1);
}

void PaymentMethodDialog::addMethod() {
    zekString name = nameField.getText();
    name.trim();
    if (name.length() == 0) {
        showErrorMessage(u"Please enter the name of the payment method you wish to add", u"No name entered");
        return;
    }
    zekString type;
    typeList.getSelectedValue(type);
    if (typeList.getSelectedIndex() < 0 || type.length() == 0) {
        showErrorMessage(u"Please select the method name to associate with this new payment method",
                         u"No method type selected");
        return;
    }
    PaymentMethod method;
    method.Name = name;
    method.PaymentType = type;
    zekString message;
    if (!method.validateAndSave(message)) {
        showErrorMessage(message, u"Error");
        return;
    }
    appendRow(method.Name, method.PaymentType, method.zekuid);
    nameField.setText(zekString());
    typeList.selectIndex(-1);
}

int PaymentMethodDialog::selectedMethod(const char16_t* nothingSelected, zekString& id, zekString& type,
                                        std::int64_t& row) {
    row = grid.getSelectedRow();
    if (row < 0 || row >= grid.getRowCount()) {
        showErrorMessage(nothingSelected, u"Nothing selected");
        return 0;
    }
    grid.getValue(row, kIdColumn, id);
    grid.getValue(row, kTypeColumn, type);
    return 1;
}

int PaymentMethodDialog::isProtectedType(const zekString& type) {
    PaymentMethod cash, giftCard;
    PaymentMethod::loadCashMethod(cash);
    PaymentMethod::loadGiftCardMethod(giftCard);
    return (cash.PaymentType.length() > 0 && type.equalsNoCase(cash.PaymentType)) ||
                   (giftCard.PaymentType.length() > 0 && type.equalsNoCase(giftCard.PaymentType))
               ? 1
               : 0;
}

int PaymentMethodDialog::selectedChangeable(const char16_t* nothingSelected, const char16_t* protectedText,
                                            zekString& id, std::int64_t& row) {
    zekString type;
    if (!selectedMethod(nothingSelected, id, type, row)) return 0;
    if (!isProtectedType(type)) return 1;
    showErrorMessage(protectedText, u"Warning");
    return 0;
}

void PaymentMethodDialog::deleteMethod() {
    zekString id;
    std::int64_t row = -1;
    if (!selectedChangeable(u"Please select the payment method you wish to deactivate",
                            u"You cannot deactivate the CASH and/or GiftCard payment methods.", id, row))
        return;
    if (showQuestionMessage(u"Are you sure you want to deactivate the selected payment method?",
                            u"Confirm Deactivation", kQuestionYesNo) != kAnswerYes)
        return;
    if (!PaymentMethod::deactivate(id)) {
        zekString error;
        if (IDatabase* db = getRecordDatabase()) db->getLastError(error);
        showErrorMessage(u"Error deactivating selected payment method: " + error, u"Error");
        return;
    }
    grid.deleteRow(row);
    nameField.setText(zekString());
}

void PaymentMethodDialog::renameMethod() {
    zekString id;
    std::int64_t row = -1;
    if (!selectedChangeable(u"Please select the payment method you wish to rename",
                            u"You cannot rename the CASH and/or GiftCard payment methods.", id, row))
        return;
    zekString newName;
    if (!zekGetStringDialog::getString(this, u"New Name", newName, 0, u"Please enter the new name", -1, -1))
        return;
    PaymentMethod method;
    if (!method.loadByZekuid(id)) {
        showErrorMessage(u"Error loading selected payment method info", u"Error");
        return;
    }
    const zekString oldPicture = picturePath(method.Name);
    method.Name = newName;
    zekString message;
    if (!method.validateAndSave(message)) {
        showErrorMessage(message, u"Error");
        return;
    }
    // The picture goes with the method to its new name.
    const zekString newPicture = picturePath(newName);
    if (oldPicture.length() > 0 && newPicture.length() > 0 && oldPicture.compare(newPicture) != 0 &&
        zekFile::exists(oldPicture)) {
        zekFile::deleteFile(newPicture);
        zekFile::renameFile(oldPicture, newPicture);
    }
    grid.setValue(row, kNameColumn, newName);
    grid.setValue(row, kIconColumn, newPicture);
    nameField.setText(zekString());
}

void PaymentMethodDialog::assignPicture() {
    zekString id, type;
    std::int64_t row = -1;
    if (!selectedMethod(u"Please select the payment method to which you wish to assign a picture", id, type,
                        row))
        return;
    zekString path;
    if (!dialogServices().chooseFile(this, true, u"gif", zekString(), u"gif", zekString(), path) ||
        !zekFile::exists(path))
        return;
    if (!path.endsWith(u".gif", false)) {
        showErrorMessage(u"Only GIF type image files are supported", u"Invalid image type");
        return;
    }
    PaymentMethod method;
    if (!method.loadByZekuid(id)) {
        showErrorMessage(u"Error updating the payment method record", zekString());
        return;
    }
    const zekString target = picturePath(method.Name);
    if (target.length() == 0) {
        showErrorMessage(
            u"The name of this payment method cannot be used as a picture file name; rename it without "
            u"'/' or '\\' first",
            u"Invalid name");
        return;
    }
    zekFile::createFolders(getApplication().getImagesFolder());
    if (zekFile::copyFile(path, target, false)) grid.setValue(row, kIconColumn, target);
}
