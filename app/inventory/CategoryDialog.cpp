#include "app/inventory/CategoryDialog.h"

#include "app/shell/App_Software.h"
#include "app/shell/RecordSelector.h"
#include "database/sqlForms.h"
#include "records/core/Product.h"
#include "ui/grids/zekRearranger.h"
#include "ui/windowing/messageServices.h"
#include "ui/windowing/zekDrawable.h"
#include "ui/windowing/zekTablePanel.h"

#include <vector>

namespace {

bool isSystemCategory(const zekString& name) {
    return name.equalsNoCase(u"System");
}

int wholeNumber(const zekString& text) {
    return static_cast<int>(text.toDouble());
}

// The 1-based place of the key among the rearranged items; 0 when it is not there.
int placeOf(const std::vector<zekProperty>& items, const zekString& key) {
    for (size_t i = 0; i < items.size(); ++i)
        if (items[i].key.equalsNoCase(key)) return static_cast<int>(i) + 1;
    return 0;
}

} // namespace

CategoryDialog::CategoryDialog(const zekString& type, int edit, int select)
    : SetupDialogBase(u"Category Setup", u"Edit Category", edit, select), categoryType(type) {}

CategoryDialog::~CategoryDialog() = default;

void CategoryDialog::onOpening(WindowEvent&) {
    nameCaption.setText(u"Category Name:");
    backgroundCaption.setText(u"Background Color:");
    textColorCaption.setText(u"Text Color:");
    sortOrderCaption.setText(u"Sort Order:");
    const bool colours = App_Software::getInstance()->isRestaurant();
    buildContent(20, [&](zekTablePanel& content, int row) {
        content.addRow(25, -1);
        content.add(&nameCaption, 0, row, 1, 1);
        content.add(&nameField, 1, row++, 4, 1);
        if (colours) {
            content.addRow(25, -1);
            content.add(&backgroundCaption, 0, row, 1, 1);
            content.add(&backgroundChooser, 1, row++, 1, 1);
            content.addRow(25, -1);
            content.add(&textColorCaption, 0, row, 1, 1);
            content.add(&textColorChooser, 1, row++, 1, 1);
        }
        content.addRow(25, -1);
        content.add(&sortOrderCaption, 0, row, 1, 1);
        content.add(&sortOrderField, 1, row++, 1, 1);
        return row;
    });

    nameField.setMaxLength(80);
    nameField.setText(resultName);
    backgroundChooser.setColor(themePanelColor());
    textColorChooser.setColor(themePanelTextColor());
    sortOrderField.setDecimalPlaces(0);
    // A preset category keeps its own colours and order unless the user changes them.
    Category preset;
    if (resultId.length() > 0 && preset.loadByZekuid(resultId)) {
        backgroundChooser.setColor(preset.BackgroundColor);
        textColorChooser.setColor(preset.ForegroundColor);
        sortOrderField.setValue(zekString::fromInt(preset.SortOrder));
    }
}

int CategoryDialog::saveRecord(int close) {
    if (resultId.length() > 0 && !category.loadByZekuid(resultId)) {
        showErrorMessage(u"Error updating existing category", u"");
        return 0;
    }
    Category edited = category;
    edited.Name = nameField.getText();
    edited.CategoryType = categoryType;
    edited.BackgroundColor = backgroundChooser.getColor();
    edited.ForegroundColor = textColorChooser.getColor();
    edited.SortOrder = wholeNumber(sortOrderField.getValue());
    if (isSystemCategory(edited.Name)) {
        showErrorMessage(u"The category [System] is reserved, it cannot be added or updated",
                         u"Error saving category");
        return 0;
    }
    zekString message;
    if (!edited.save(message)) {
        showErrorMessage(message, u"Error saving category");
        return 0;
    }
    category = edited;
    if (close) {
        closeWithRecord();
        return 1;
    }
    category.clear();
    clearForm();
    backgroundChooser.setColor(zekColor(255, 255, 255));
    textColorChooser.setColor(zekColor(0, 0, 0));
    requestFocus(&nameField);
    return 1;
}

void CategoryDialog::clearForm() {
    nameField.setText(zekString());
    sortOrderField.setValue(zekString());
}

void CategoryDialog::editRecord() {
    RecordSelector selector;
    zekString id, name;
    if (!selector.selectCategory(this, id, name, categoryType)) return;
    Category picked;
    if (!picked.loadByZekuid(id)) return;
    if (isSystemCategory(picked.Name)) {
        showErrorMessage(u"The 'System' category is reserved for system use, you cannot edit this category",
                         u"");
        return;
    }
    category = picked;
    nameField.setText(category.Name);
    backgroundChooser.setColor(category.BackgroundColor);
    textColorChooser.setColor(category.ForegroundColor);
    sortOrderField.setValue(zekString::fromInt(category.SortOrder));
    deleteButton.setEnabled(1);
}

void CategoryDialog::deleteRecord() {
    if (category.zekuid.length() == 0 || isSystemCategory(category.Name)) return;
    const zekString id = category.zekuid;
    zekString replacement;
    const int handle = recordOpenFirstRow(Product::tableName(), {{u"CategoryID", id}});
    const bool hasProducts = handle != 0 && getRecordDatabase()->RecordsetMoveFirst(handle);
    recordClose(handle);
    if (hasProducts) {
        showWarningMessage(
            u"There is one or more products in the system which are associated with this category, "
            u"please click OK to select another category that you wish to associate these "
            u"products with before this category is permanently deleted",
            u"");
        RecordSelector selector;
        zekString name;
        if (!selector.selectCategory(this, replacement, name, categoryType)) return;
        if (replacement.equalsNoCase(id)) {
            showErrorMessage(
                u"The category you selected is the same as the category you are attempting to delete",
                u"Error");
            return;
        }
    }
    if (showQuestionMessage(u"Are you sure you want to permanently delete this category?",
                            u"Confirm Deletion", kQuestionYesNo) != kAnswerYes)
        return;
    // The products move and the category goes together, or neither happens.
    RecordTransaction transaction;
    if (!transaction.begun()) return;
    if (replacement.length() > 0) {
        SqlStatement move(u"UPDATE Product SET CategoryID = ? WHERE CategoryID = ?");
        move.values.push_back(SqlValue::ofText(replacement));
        move.values.push_back(SqlValue::ofText(id));
        if (!recordExecute(move)) {
            // Not while the box waits: every other till's save would wait on the write lock.
            transaction.rollback();
            showErrorMessage(u"An error occurred while updating the products with the replacement category",
                             u"");
            return;
        }
    }
    if (!Category::deactivate(id) || !transaction.commit()) return;
    showInformationMessage(u"Record deleted", u"");
    category.clear();
    clearForm();
    deleteButton.setEnabled(0);
}

int CategoryDialog::RearrangeCategories(zekComponent* owner) {
    std::vector<Category> categories;
    recordLoadList(categories, {{u"CategoryType", zekString(u"STOCK")}}, u"SortOrder", 1);
    zekRearrangerDialog dialog;
    dialog.setTitle(u"Rearrange Categories");
    for (const Category& c : categories) dialog.addItem(c.Name, c.zekuid);
    dialog.showModal(owner);
    if (!dialog.accepted) return 0;
    std::vector<zekProperty> items;
    dialog.getItems(items);
    int matched = 0;
    for (Category& c : categories) {
        const int place = placeOf(items, c.zekuid);
        if (place == 0) continue;
        c.SortOrder = place;
        zekString message;
        c.save(message);
        matched = 1;
    }
    return matched;
}

int CategoryDialog::RearrangeCategoryItems(zekComponent* owner, const zekString& categoryId) {
    std::vector<RecordCondition> conditions;
    if (categoryId.toDouble() > 0) conditions.push_back({u"CategoryID", categoryId});
    const int handle = recordOpen(Product::tableName(), conditions, u"SortOrder", 1);
    IDatabase* db = getRecordDatabase();
    if (handle == 0) {
        zekString error;
        if (db != nullptr) db->getLastError(error);
        ::showErrorMessage(owner, error, u"Error in CategoryDialog::RearrangeCategoryItems");
        return 0;
    }
    std::vector<zekString> ids;
    zekRearrangerDialog dialog;
    dialog.setTitle(u"Rearrange Category Items");
    if (db->RecordsetMoveFirst(handle)) {
        do {
            zekString id, name;
            db->RecordsetGetFieldValue(handle, u"zekuid", id);
            db->RecordsetGetFieldValue(handle, u"Name", name);
            ids.push_back(id);
            dialog.addItem(name, id);
        } while (db->RecordsetMoveNext(handle));
    }
    recordClose(handle);
    dialog.showModal(owner);
    if (!dialog.accepted) return 0;
    std::vector<zekProperty> items;
    dialog.getItems(items);
    int matched = 0;
    for (const zekString& id : ids) {
        const int place = placeOf(items, id);
        if (place == 0) continue;
        SqlStatement order(u"UPDATE Product SET SortOrder = ? WHERE zekuid = ?");
        order.values.push_back(SqlValue::ofInteger(place));
        order.values.push_back(SqlValue::ofText(id));
        recordExecute(order);
        matched = 1;
    }
    return matched;
}
